// The release hook: selection bands in the three 2D views, the click's
// vertex trace and handle reset, the pivot commit, the 3D view's axis and
// group grabs, and what every release leaves behind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/deformers.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "support/editor_fixture.h"

namespace {

class MouseUpTest : public qvtest::EditorTest {
 protected:
  // 27 vertices on the lattice {-1, 0, 1} in x, y and z, each a corner of
  // a face (selections are made through the faces).
  int AddLattice() {
    std::vector<std::array<float, 3>> v;
    for (float x : {-1.0f, 0.0f, 1.0f}) {
      for (float y : {-1.0f, 0.0f, 1.0f}) {
        for (float z : {-1.0f, 0.0f, 1.0f}) v.push_back({x, y, z});
      }
    }
    std::vector<std::array<int32_t, 4>> f;
    for (int i = 0; i < 27; ++i) f.push_back({i, (i + 1) % 27, (i + 2) % 27, 0});
    const int slot = Build("lattice", ModelType::Polygon, v, f);
    app().CurrentModel = slot;
    return slot;
  }

  // The view's plane made simple: 10 pixels per grid step (0.1 unit), its
  // centre at the control's midpoint.
  TMControl& PlainView(int id) {
    TMControl& view = Ctl(id);
    EXPECT_EQ(view.nType, ControlCodes::View2D);
    view.nWidth = view.nHeight = 180;
    for (TTransform* t : {&app().nFront, &app().nLeft, &app().nTop}) *t = TTransform{1.0f, 0.0f, 0.0f, 0.0f};
    return view;
  }

  // The window point of plane coordinates (across, up) in model units.
  static float Px(const TMControl& view, float across) { return float(view.nXMid) + across * 100.0f; }
  static float Py(const TMControl& view, float up) { return float(view.nYMid) - up * 100.0f; }

  std::set<int> Selected(int model) {
    std::set<int> s;
    for (int i = Models[model]->VertexStart; i <= Models[model]->VertexEnd; ++i) {
      if (Vertexes[i].sel != 0) s.insert(i - Models[model]->VertexStart);
    }
    return s;
  }

  // The release hook as the framework calls it after a press on `pressed`,
  // the pointer over `under` (direct: a shared display's own focus and
  // pointer events would add redraws and output lines).
  void ReleaseHook(const TMControl& pressed, TMControl* under) {
    app().PrevDownCtrl = pressed.nArrayPos;
    app().CurrentDownCtrl = -1;
    app().MMouseUp(3, 4, 0, 0, 0, under);
  }

  // What the move hook leaves after a band drag from a to b.
  void Band(const TMControl& view, float a0, float b0, float a1, float b1) {
    app().SelectStart = TVertexCol{Px(view, a0), Py(view, b0), 0, view.nArrayPos};
    app().SelectEnd = TVertexCol{Px(view, a1), Py(view, b1), 0, 1};
  }
};

// The band [-0.5, 1.5] across by [-0.5, 0.5] up, dragged both ways, selects
// the lattice points inside it in each view's own plane.
TEST_F(MouseUpTest, BandSelectsTheSameVerticesEitherWay) {
  struct View {
    int id;
    int across, up;  // lattice axes: 0 x, 1 y, 2 z
  } const views[] = {{ID_VIEWS_FRONT, 0, 1}, {ID_VIEWS_LEFT, 2, 1}, {ID_VIEWS_TOP, 0, 2}};
  StartAt(1120, 760);
  const int m = AddLattice();
  for (const View& v : views) {
    std::set<int> inside;
    for (int i = 0; i < 27; ++i) {
      const int c[3] = {i / 9 - 1, i / 3 % 3 - 1, i % 3 - 1};
      if (c[v.across] >= 0 && c[v.up] == 0) inside.insert(i);
    }
    ASSERT_EQ(inside.size(), 6u);
    for (bool backwards : {false, true}) {
      SCOPED_TRACE(testing::Message() << "view " << v.id << (backwards ? " backwards" : ""));
      VertexSelectOff(m, 0);
      Press(v.id);
      TMControl& view = PlainView(v.id);
      if (backwards) {
        Band(view, 1.5f, 0.5f, -0.5f, -0.5f);
      } else {
        Band(view, -0.5f, -0.5f, 1.5f, 0.5f);
      }
      Release();
      EXPECT_EQ(Selected(m), inside);
      EXPECT_EQ(app().SelectEnd.col, 0);
      EXPECT_EQ(app().GotVertexColor, 1);
    }
  }
  // A band over no vertex clears the selection; the hand tool selects nothing.
  Press(ID_VIEWS_FRONT);
  Band(PlainView(ID_VIEWS_FRONT), 2.0f, 2.0f, 3.0f, 3.0f);
  Release();
  EXPECT_TRUE(Selected(m).empty());
  EXPECT_EQ(app().GotVertexColor, 0);
  app().CurrentSelector = 1;
  Press(ID_VIEWS_FRONT);
  Band(PlainView(ID_VIEWS_FRONT), -0.5f, -0.5f, 1.5f, 0.5f);
  Release();
  EXPECT_TRUE(Selected(m).empty());
}

// The release acts on the pressed view wherever the pointer lands: over
// another view, or over a disabled control (the hook then gets none).
TEST_F(MouseUpTest, BandEndsOverOtherControls) {
  StartAt(1120, 760);
  const int m = AddLattice();
  TMControl& other = Ctl(ID_VIEWS_TOP);
  for (bool disabled : {false, true}) {
    SCOPED_TRACE(disabled ? "disabled" : "enabled");
    VertexSelectOff(m, 0);
    Press(ID_VIEWS_FRONT);
    other.bEnabled = disabled ? 0 : 1;
    MoveTo(ID_VIEWS_TOP);  // the band's end follows the pointer: set it after the move
    Band(PlainView(ID_VIEWS_FRONT), -1.5f, -1.5f, 1.5f, 1.5f);
    Release();
    EXPECT_EQ(Selected(m).size(), 27u);
    EXPECT_EQ(app().PrevDownCtrl, -1);
  }
}

// A click (no band): nothing selected, the handles cleared, the temporary
// hand ended, and the vertex tool's trace exactly when createVertexFace is 0.
// The press and its band go through the platform's events elsewhere.
TEST_F(MouseUpTest, ClickTracesAndClears) {
  struct Case {
    int id, createVertexFace;
    std::string printed;
  } const cases[] = {
      {ID_VIEWS_FRONT, 0, "create vertex\n12.0000000 -0.500000000 0\ncurrentModel=@\n"},
      {ID_VIEWS_LEFT, 0, "create vertex\n12.0000000 -0.500000000\n"},
      {ID_VIEWS_TOP, 0, "create vertex\n12.0000000 -0.500000000\n"},
      {ID_VIEWS_FRONT, -1, ""},
      {ID_VIEWS_TOP, 1, ""},
  };
  StartAt(1120, 760);
  const int m = AddLattice();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.id << " createVertexFace " << c.createVertexFace);
    VertexSelectOff(m, 0);
    Vertexes[Models[m]->VertexStart + 4].sel = 1;
    TMControl& view = PlainView(c.id);
    app().SelectEnd.col = 0;  // as the press left it
    // The press point: 12 grid steps right of the centre, half a step below.
    app().SelectStart = TVertexCol{float(view.nXMid + 120), float(view.nYMid + 5), 0, view.nArrayPos};
    app().createVertexFace = c.createVertexFace;
    app().AxisFront = 1, app().AxisLeft = 2, app().AxisTop = 4;
    app().CurrentSelector |= 16;
    const int redraws = RedrawUIs();
    std::string want = c.printed;
    if (const size_t at = want.find('@'); at != std::string::npos) want.replace(at, 1, std::to_string(m));
    EXPECT_EQ(Output([&] { ReleaseHook(view, &view); }), want);
    EXPECT_EQ(Selected(m), std::set<int>{4});
    EXPECT_EQ(app().AxisFront + app().AxisLeft + app().AxisTop, 0);
    EXPECT_EQ(app().CurrentSelector, 0);
    EXPECT_EQ(app().PrevDownCtrl, -1);
    EXPECT_EQ(app().CurrentStartModifier, -1);
    EXPECT_EQ(RedrawUIs(), redraws + 1);  // the temporary hand's; the click itself draws nothing
  }
}

// Pivot mode: only a release ending a pivot drag of the current object
// commits the pivot; a click after another object's drag, or a band, leaves it.
TEST_F(MouseUpTest, PivotCommitNeedsAPivotDragOfTheCurrentObject) {
  StartAt(1120, 760);
  const int other = AddLattice();
  const int m = AddLattice();
  app().CurrentModifier = 10;
  tempAxisX = 1, tempAxisY = 2, tempAxisZ = 3;
  AxisMove(other, 5, 5, 5);  // a drag of another object, earlier
  const TVertex pivot(0.25f, 0.5f, 0.75f);

  Models[m]->Axis = pivot;
  Press(ID_VIEWS_FRONT);
  Release();
  EXPECT_EQ(Models[m]->Axis.x, pivot.x);

  Press(ID_VIEWS_FRONT);
  Band(PlainView(ID_VIEWS_FRONT), -0.5f, -0.5f, 0.5f, 0.5f);
  Release();
  EXPECT_EQ(Models[m]->Axis.x, pivot.x);

  // The press takes the drag base from the pivot the object has; the drag
  // moves it from there, and the release commits where the drag left it.
  Press(ID_VIEWS_FRONT);
  AxisMove(m, 0.5f, 0, 0);  // what the pivot drag does on each move
  Models[m]->Axis = TVertex(9, 9, 9);  // whatever happened to it since
  Release();
  EXPECT_EQ(Models[m]->Axis.x, 0.75f);
  EXPECT_EQ(Models[m]->Axis.y, 0.5f);
  EXPECT_EQ(Models[m]->Axis.z, 0.75f);
}

// The 3D view: the axis grab always ends; the group grab only with a group
// current; only a group, a polygon or a rig redraws.
TEST_F(MouseUpTest, View3dReleaseEndsTheGrabs) {
  struct Case {
    int kind;
    int groupActive, redraws;
  } const cases[] = {
      {ModelType::Group, 0, 1}, {ModelType::Polygon, 4, 1}, {ModelType::Rig, 4, 1}, {ModelType::Voxel, 4, 0},
  };
  StartAt(1120, 760);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    app().CurrentModel = AddObject("current", c.kind);
    app().ModifierAxis = TVertex(2.0f, 1.0f, 2.0f);
    GroupModifierActive = 4;
    const int redraws = RedrawUIs();
    ReleaseHook(Ctl(ID_VIEWS_GL_VIEW), nullptr);
    EXPECT_EQ(app().ModifierAxis.x + app().ModifierAxis.y + app().ModifierAxis.z, 3.0f);
    EXPECT_EQ(GroupModifierActive, c.groupActive);
    EXPECT_EQ(RedrawUIs(), redraws + c.redraws);
  }
}

// Without a current object the releases read and write no object.
TEST_F(MouseUpTest, NoCurrentObject) {
  StartAt(1120, 760);
  for (int id : {ID_VIEWS_FRONT, ID_VIEWS_GL_VIEW}) {
    Press(id);
    app().CurrentModel = -1;
    app().CurrentModifier = 10;
    PivotDragModel = -1;
    app().createVertexFace = 0;
    app().SelectEnd.col = 1;
    Output([&] { Release(); });
    EXPECT_EQ(app().PrevDownCtrl, -1);
    EXPECT_EQ(app().GotVertexColor, 0);
  }
  app().PrevDownCtrl = -1;
  EXPECT_EQ(app().MMouseUp(0, 0, 0, 0, 0, nullptr), 0);
}

}  // namespace
