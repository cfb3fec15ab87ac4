// What the moves of a held view drag walk: the model only by the drag's own
// step, never the selection's box (core/gizmo_centre.h counts the boxes it
// works out), through the loop as the window's events come; and the test
// build's check that stops the program when one does.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/face_pick.h"
#include "core/gizmo_centre.h"
#include "editor/input/view_tools.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "platform/cursor.h"
#include "platform/events.h"
#include "render/pick_renders.h"
#include "support/editor_fixture.h"
#include "support/keep_camera.h"

namespace {

namespace cc = ControlCodes;

// The 3D view's pick, answering its x handle wherever the press is.
int32_t XHandlePick(int32_t, int32_t, int32_t, platform::Canvas*, int32_t, float, float, float, float, float,
                    const TVertex&, int32_t, const TVertex&) {
  return 10;
}

class DragWalksTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    app().nFront = app().nTop = app().nLeft = TTransform{1, 0, 0, 0};
    model_ = Build("tri", ModelType::Polygon, {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0.2f}}, {{0, 1, 2, 0}});
    app().CurrentModel = model_;
    for (int k = 0; k < 3; ++k) V(k).sel = 1, V(k).weight = 1;
    MarkSelectionChanged();
  }
  void TearDown() override {
    InstallPickRenders();
    app().CurrentModifier = 0;
    app().CurrentSelector = 0;
    EditorTest::TearDown();
  }
  TVertexSel& V(int k) { return Vertexes[Models[size_t(model_)]->VertexStart + k]; }
  float Sum() {
    float s = 0;
    for (int k = 0; k < 3; ++k) s += V(k).x + V(k).y + V(k).z;
    return s;
  }

  int model_ = -1;
};

// A handle drag in each 2D view with the move, rotate and scale modifiers
// and with the rotate tool, a band, and the 3D view's select-tool drag: 20
// moves work out no selection box, though the deformer marks the object at
// every step (only the pictures drawn, one for the run, work it out to draw
// the gizmo); the handle drag keeps its handle's shape. The pointer hook
// asked where the gizmo stands at every move of a handle drag, and so
// walked the whole object at every move.
TEST_F(DragWalksTest, AHeldDragsMovesWorkOutNoSelectionBox) {
  const qvtest::KeepCamera camera;
  SetFacePick(&XHandlePick);
  struct Row {
    const char* name;
    int view, tool, modifier;
    bool handle;  // pressed on the x handle (else away from the gizmo: a band)
  } const rows[] = {
      {"front, move", ID_VIEWS_FRONT, 0, 0, true},  {"front, rotate", ID_VIEWS_FRONT, 0, 2, true},
      {"front, scale", ID_VIEWS_FRONT, 0, 1, true}, {"front, rotate tool", ID_VIEWS_FRONT, 3, 0, true},
      {"top, move", ID_VIEWS_TOP, 0, 0, true},      {"left, shear", ID_VIEWS_LEFT, 0, 3, true},
      {"front, band", ID_VIEWS_FRONT, 0, 0, false}, {"3D, move", ID_VIEWS_GL_VIEW, 0, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    app().CurrentSelector = r.tool;
    app().CurrentModifier = r.modifier;
    Redraw();
    const bool gl = r.view == ID_VIEWS_GL_VIEW;
    const TMControl& view = gl ? CtlOfKind(r.view, cc::GLView) : CtlOfKind(r.view, cc::View2D);
    const Point at = gl ? Point{view.nWidth / 2, view.nHeight / 2}
                        : r.handle ? GizmoXHandle(view) : Point{30, view.nHeight - 30};
    MoveTo(r.view, at.x, at.y);
    Press(r.view, at.x, at.y);
    const float before = Sum();
    // The moves queued, as a hand's come behind a redraw: their redraws are
    // held and made once (a picture walks the box once, to draw the gizmo).
    std::vector<platform::Event> moves;
    for (int i = 1; i <= 20; ++i) {
      const Point p = PointIn(r.view, at.x + 3 * i, at.y - i);
      moves.push_back({platform::kEventMouseMove, nullptr, platform::kMouseLeft, 0, p.x, p.y});
    }
    const uint64_t walks = SelectionBoxWalks();
    const int drawn = app().RedrawUIDrawn + app().RedrawGLDrawn;
    Feed(moves, false);
    const int pictures = app().RedrawUIDrawn + app().RedrawGLDrawn - drawn;
    EXPECT_GE(pictures, 1);
    EXPECT_LE(SelectionBoxWalks() - walks, uint64_t(pictures)) << "boxes worked out by the drag's 20 moves";
    if (r.handle) {
      EXPECT_NE(Sum(), before) << "the drag changed the triangle";
      // The picture's gizmo is drawn round the box the moved triangle has
      // now: the counter counts that walk (a count that never moved would
      // pass the bound above whatever the moves did).
      EXPECT_GE(SelectionBoxWalks() - walks, 1u) << "the picture's box was not counted";
    }
    if (r.handle && !gl) {
      EXPECT_EQ(app().CurrentCursor, platform::kShapeSizeLeftRight) << "the handle's shape";
    }
    Release();
    Undo(model_);
    for (int k = 0; k < 3; ++k) V(k).sel = 1, V(k).weight = 1;
    MarkSelectionChanged();
  }
}

#ifndef NDEBUG
using DragWalksDeathTest = DragWalksTest;

// The test build stops a move's handling that works out a box while a view
// drag is held, naming the hook; with no drag held a box may be worked out.
// The redraws are held, as the loop holds them while it handles a move.
TEST_F(DragWalksDeathTest, TheTestBuildStopsAHeldDragsMoveThatWalksTheBox) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TMControl& front = CtlOfKind(ID_VIEWS_FRONT, cc::View2D);
  app().HoldRedraws();
  {
    const cmds::HeldDragMoveCheck check(app(), "the hover");
    MarkObjectChanged(model_);
    SelectionBoxOf(model_, 0);
  }
  HoldPress(front);
  EXPECT_DEATH(
      {
        const cmds::HeldDragMoveCheck check(app(), "the hover");
        MarkObjectChanged(model_);
        SelectionBoxOf(model_, 0);
      },
      "the hover walked the selection's box during a held view drag");
  app().Drag = {};
  app().ForgetHeld();
}
#endif

}  // namespace
