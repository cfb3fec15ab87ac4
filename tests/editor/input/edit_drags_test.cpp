// The move hook's editing: the 2D gizmo hover, the voxel box, the band, the
// deformer drags through a handle (2D) and with the select tool (3D), and the
// group member drags. The hook is called as the framework calls it; two
// tests drive the band and the handle drag through the platform's events.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "editor/input/view_drag_start.h"
#include "model/editor_modes.h"
#include "model/kind_records.h"
#include "model/selection.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "support/editor_fixture.h"

namespace {

namespace cc = ControlCodes;
constexpr int kFront = ID_VIEWS_FRONT, kTop = ID_VIEWS_TOP, kLeft = ID_VIEWS_LEFT;

class EditDragsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    for (TTransform* t : {&app().nFront, &app().nTop, &app().nLeft}) *t = TTransform{1, 0, 0, 0};
  }
  TMControl& View(int id) { return CtlOfKind(id, cc::View2D); }
  TMControl& GL() { return CtlOfKind(ID_VIEWS_GL_VIEW, cc::GLView); }
  // A move at the pixel offset (px, py) from the view's centre, y down.
  void Hover(int id, int px, int py, int down = 0) {
    TMControl& v = View(id);
    app().MMouseMove(v.nXMid - v.nX + px, v.nYMid - v.nY + py, 0, 0, 0, down, &v);
  }
  int Axis(int id) { return id == kFront ? app().AxisFront : id == kTop ? app().AxisTop : app().AxisLeft; }

  // Pixels per model unit at scale 1, and the control point of plane point (a, b).
  float G(int id) { return float(std::min(View(id).nWidth, View(id).nHeight) - 80); }
  int X(int id, float a) { return int(std::lround(View(id).nWidth * 0.5f + a * G(id))); }
  int Y(int id, float b) { return int(std::lround(View(id).nHeight * 0.5f - b * G(id))); }

  // A current object whose gizmo stands at its pivot, (ax, ay, 0) in down-y
  // model units (the scale modifier about the pivot), shown while its
  // vertices are selected (selected: 1).
  int PivotGizmo(float ax = 0, float ay = 0) {
    const int m = Build("g", ModelType::Polygon, {{0.2f, 0.2f, 0}, {0.4f, 0.2f, 0}, {0.2f, 0.4f, 0}}, {{0, 1, 2, 0}});
    Models[m]->Axis = TVertex(ax, ay, 0);
    VertexSelectOff(m, 1);
    app().CurrentModel = m;
    app().UseObjectAxis = 1;
    app().CurrentModifier = 1;
    return m;
  }

  // A polygon object with one vertex at (0.5, 0.5, 0), selected with weight 1.
  int OneVertex() {
    const int m = Build("v", ModelType::Polygon, {{0.5f, 0.5f, 0}, {0, 0, 0}, {0, 0, 1}}, {{0, 1, 2, 0}});
    for (int v = Models[m]->VertexStart; v <= Models[m]->VertexEnd; ++v) Vertexes[v].sel = 0, Vertexes[v].weight = 0;
    Vertexes[Models[m]->VertexStart].sel = 1;
    Vertexes[Models[m]->VertexStart].weight = 1;
    MarkSelectionChanged();
    VertexStoreTemp(m);
    app().CurrentModel = m;
    return m;
  }
};

// Front view, gizmo at (0, 0): the handle boxes are strict at their edges.
TEST_F(EditDragsTest, HoverLightsTheHandleBoxes) {
  PivotGizmo();
  struct Row {
    int id, px, py, bits;
    TVertex axis;
  } const rows[] = {
      {kFront, 104, 0, 1, {2, 1, 1}}, {kFront, 105, 0, 0, {1, 1, 1}}, {kFront, 0, -99, 2, {1, 2, 1}},
      {kFront, 0, -100, 0, {1, 1, 1}}, {kFront, 0, 0, 3, {2, 2, 1}},  {kTop, 0, -99, 4, {1, 1, 2}},
      {kTop, 0, 99, 0, {1, 1, 1}},     {kTop, 0, 0, 5, {2, 1, 2}},    {kLeft, 104, 0, 4, {1, 1, 2}},
      {kLeft, 0, -99, 2, {1, 2, 1}},   {kLeft, -24, 4, 2, {1, 2, 1}}, {kLeft, -25, 4, 0, {1, 1, 1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "view " << r.id << " at " << r.px << ", " << r.py);
    app().AxisFront = app().AxisTop = app().AxisLeft = 7;  // differs from every answer
    Hover(r.id, r.px, r.py);
    EXPECT_EQ(Axis(r.id), r.bits);
    EXPECT_EQ(app().PrevAxis, r.bits);
    EXPECT_EQ(app().ModifierAxis.x, r.axis.x);
    EXPECT_EQ(app().ModifierAxis.y, r.axis.y);
    EXPECT_EQ(app().ModifierAxis.z, r.axis.z);
  }
  // The gizmo's centre and the view's pan move the boxes.
  PivotGizmo(50 / G(kFront), -20 / G(kFront));
  app().nFront.x = 10;
  Hover(kFront, 60 + 104, -20);
  EXPECT_EQ(app().AxisFront, 1);
}

// A redraw only with the button up and lit handles that change; the hover
// rests during a view drag; without a gizmo, with the hand or zoom tool and
// in another view it lights nothing: the light follows the pointer.
TEST_F(EditDragsTest, HoverRedrawsOnlyWhenTheLitHandlesChange) {
  const int m = PivotGizmo();
  const int ui = RedrawUIs();
  Hover(kFront, 104, 0);
  EXPECT_EQ(RedrawUIs(), ui + 1);
  Hover(kFront, 100, 0);
  EXPECT_EQ(RedrawUIs(), ui + 1);
  Hover(kFront, 0, -50, 1);  // button held: the set changes, no redraw
  EXPECT_EQ(app().AxisFront, 2);
  EXPECT_EQ(RedrawUIs(), ui + 1);
  Hover(kLeft, 300, 300);  // the front view's handle goes out with the pointer
  EXPECT_EQ(app().AxisFront, 0);
  EXPECT_EQ(app().PrevAxis, 0);
  EXPECT_EQ(app().ModifierAxis.y, 1);
  EXPECT_EQ(RedrawUIs(), ui + 2);
  Hover(kFront, 0, 0);
  EXPECT_EQ(RedrawUIs(), ui + 3);

  // A drag held (in this view or another: the record its press made) rests
  // the hover; no gizmo and the hand, zoom or temporary hand light nothing.
  struct Rest {
    int held, selected, moveObjectAxis, selector;
  } const rests[] = {{kFront, 1, 0, 0}, {kLeft, 1, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 0, 2}, {0, 1, 0, 16}};
  for (const Rest& r : rests) {
    VertexSelectOff(m, r.selected);
    app().MoveObjectAxis = r.moveObjectAxis;
    app().CurrentSelector = r.selector;
    if (r.held != 0) HoldPress(View(r.held));
    Hover(kFront, 104, 0);
    app().Drag = {};
    EXPECT_EQ(app().AxisFront, r.held != 0 ? 3 : 0) << r.held << " " << r.selected << " " << r.selector;
  }
  VertexSelectOff(m, 0), app().MoveObjectAxis = 1, app().CurrentSelector = 3;
  Hover(kFront, 104, 0);
  EXPECT_EQ(app().AxisFront, 1);  // the pivot move shows the gizmo too; rotate hovers
}

// The box from a press in cell (3, 5): moves in that cell cover it, the far
// corner follows the pointer, and z never crosses the pressed cell.
TEST_F(EditDragsTest, VoxelBoxFollowsThePointer) {
  gVoxelOn = 1;
  PressHook(kFront, X(kFront, 0.35f), Y(kFront, 0.55f));
  EXPECT_EQ(gSnapX, 3);
  EXPECT_EQ(gSnapY, 5);
  const auto drag = [&](int id, float a, float b) {
    HoldPress(View(id));
    app().MMouseMove(X(id, a), Y(id, b), 0, 0, 0, 1, &View(id));
  };
  const int ui = RedrawUIs();
  drag(kFront, 0.39f, 0.51f);
  EXPECT_EQ(gSnapX1, 4);
  EXPECT_EQ(gSnapY1, 4);
  EXPECT_EQ(RedrawUIs(), ui + 1);
  drag(kFront, 0.55f, 0.45f);
  EXPECT_EQ(gSnapX1, 6);
  EXPECT_EQ(gSnapY1, 3);
  EXPECT_EQ(cmds::VoxelCell(-0.1f), -2);

  PressHook(kLeft, X(kLeft, 0.35f), Y(kLeft, 0.55f));
  drag(kLeft, 0.15f, 0.55f);  // toward smaller z: held at the pressed cell
  EXPECT_EQ(gSnapZ1, 3);
  drag(kLeft, 0.65f, 0.55f);
  EXPECT_EQ(gSnapZ1, 6);
  EXPECT_EQ(gSnapY1, 4);

  PressHook(kTop, X(kTop, 0.35f), Y(kTop, 0.55f));
  drag(kTop, 0.35f, 0.85f);  // upward: z held at the pressed cell
  EXPECT_EQ(gSnapZ, 5);
  drag(kTop, 0.35f, 0.25f);  // downward lowers the start corner
  EXPECT_EQ(gSnapZ, 2);
  EXPECT_EQ(gSnapZ1, 5);
  EXPECT_EQ(gSnapX1, 4);
  gVoxelOn = 0;
}

// The band's end follows the pointer in window pixels; it redraws only in
// the view the band began in.
TEST_F(EditDragsTest, BandFollowsThePointerInItsOwnView) {
  TMControl& front = View(kFront);
  app().SelectStart = TVertexCol{0, 0, 0, front.nArrayPos};
  app().CurrentStartModifier = -2;
  HoldPress(front);
  const int ui = RedrawUIs();
  app().MMouseMove(40, 50, 0, 0, 0, 1, &front);
  EXPECT_EQ(app().SelectEnd.x, float(front.nX + 40));
  EXPECT_EQ(app().SelectEnd.y, float(front.nY + 50));
  EXPECT_EQ(app().SelectEnd.col, 1);
  EXPECT_EQ(RedrawUIs(), ui + 1);
  app().MMouseMove(40, 50, 0, 0, 0, 1, &View(kTop));
  EXPECT_EQ(app().SelectEnd.col, 1);
  EXPECT_EQ(RedrawUIs(), ui + 1);
}

// Through the events: a band around the triangle's corners selects them.
TEST_F(EditDragsTest, BandDragSelects) {
  const int m = OneVertex();
  VertexSelectOff(m, 0);
  Press(kFront, X(kFront, -0.25f), Y(kFront, 0.6f));
  MoveTo(kFront, X(kFront, 0.2f), Y(kFront, -0.2f));
  MoveTo(kFront, X(kFront, 0.6f), Y(kFront, -0.25f));
  Release();
  std::set<int> selected;
  for (int v = Models[m]->VertexStart; v <= Models[m]->VertexEnd; ++v)
    if (Vertexes[v].sel) selected.insert(v - Models[m]->VertexStart);
  EXPECT_EQ(selected, (std::set<int>{0, 1, 2}));
}

// A busy program finds a drag's moves queued behind one another: taken in
// one go, a press, 50 moves and a release leave the band's end at the last
// move and its selection made, with a few whole-window redraws rather than
// one or two per move (which left a real drag seconds behind the pointer).
TEST_F(EditDragsTest, QueuedBandMovesShareOneRedraw) {
  const int m = OneVertex();
  VertexSelectOff(m, 0);
  BeginLoop();
  auto post = [](uint32_t id, Point p) { platform::PostEvent({id, nullptr, platform::kMouseLeft, 0, p.x, p.y}); };
  const Point from = PointIn(kFront, X(kFront, -0.25f), Y(kFront, 0.6f));
  const Point to = PointIn(kFront, X(kFront, 0.6f), Y(kFront, -0.25f));
  post(platform::kEventMouseMove, from);
  post(platform::kEventMouseDown, from);
  constexpr int kMoves = 50;
  for (int i = 1; i <= kMoves; ++i) {
    post(platform::kEventMouseMove, {from.x + (to.x - from.x) * i / kMoves, from.y + (to.y - from.y) * i / kMoves});
  }
  post(platform::kEventMouseUp, to);
  const int drawn = app().RedrawUIDrawn;
  Output([&] { HandlePending(platform::kEventMouseUp); });  // what the window system queued after is left
  EXPECT_EQ(app().SelectEnd.x, float(to.x));
  EXPECT_EQ(app().SelectEnd.y, float(to.y));
  std::set<int> selected;
  for (int v = Models[m]->VertexStart; v <= Models[m]->VertexEnd; ++v)
    if (Vertexes[v].sel) selected.insert(v - Models[m]->VertexStart);
  EXPECT_EQ(selected, (std::set<int>{0, 1, 2}));
  EXPECT_LE(app().RedrawUIDrawn - drawn, 4);
}

// Through the events: hover the x handle of the drawn gizmo, press, drag one
// unit right: the selection moves one unit along x only, and undo puts it back.
TEST_F(EditDragsTest, HandleDragMovesTheSelection) {
  const int m = OneVertex();
  Redraw();
  const Point x = GizmoXHandle(View(kFront));
  MoveTo(kFront, x.x, x.y);
  ASSERT_EQ(app().AxisFront, 1);
  Press(kFront, x.x, x.y);
  EXPECT_EQ(app().CurrentStartModifier, 0);
  const std::string guid = Models[m]->GUID;
  MoveTo(kFront, x.x + int(G(kFront)), x.y + 30);
  EXPECT_FLOAT_EQ(Vertexes[Models[m]->VertexStart].x, 1.5f);
  EXPECT_FLOAT_EQ(Vertexes[Models[m]->VertexStart].y, 0.5f);
  EXPECT_NE(Models[m]->GUID, guid);  // a 2D deformer drag renews the identity
  Release();
  Undo(m);
  EXPECT_FLOAT_EQ(Vertexes[Models[m]->VertexStart].x, 0.5f);
}

// ctrl (Alt on Linux) gives scale, rotate and modify a tenth of the strength;
// move is unaffected. Compared by how far the one vertex goes.
TEST_F(EditDragsTest, FineStrengthWithCtrl) {
  const int m = OneVertex();
  TMControl& front = View(kFront);
  const int v0 = Models[m]->VertexStart;
  const auto travel = [&](int modifier, int ctrl) {
    Vertexes[v0].x = Vertexes[v0].y = 0.5f, Vertexes[v0].z = 0;
    VertexStoreTemp(m);
    app().CurrentModifier = modifier;
    app().CurrentStartModifier = modifier;
    app().ModifierAxis = TVertex(2, 2, 1);
    app().CurrentAxisMid = TVertex(0, 0, 0);
    HoldPress(front);
    app().MouseDownX = 100, app().MouseDownY = 100;
    app().MMouseMove(120, 90, ctrl, 0, 0, 1, &front);
    return std::hypot(Vertexes[v0].x - 0.5, Vertexes[v0].y - 0.5, double(Vertexes[v0].z));
  };
  for (int modifier : {1, 2, 3}) {
    SCOPED_TRACE(modifier);
    const double coarse = travel(modifier, 0), fine = travel(modifier, 2);
    EXPECT_GT(coarse, 0);
    EXPECT_NEAR(coarse / fine, 10.0, 0.2);
  }
  EXPECT_GT(travel(0, 0), 0);
  EXPECT_EQ(travel(0, 0), travel(0, 2));
}

// The 3D select-tool drag runs the deformer with the pressed view's number
// and renews no identity; with nothing pressed (no view took the press) a
// move with the button down is no drag: it changes and redraws nothing.
TEST_F(EditDragsTest, ThreeDDeformerDrag) {
  const int m = OneVertex();
  Models[m]->GUID = "kept";
  app().CurrentModifier = 0;
  app().MouseDownX = app().MouseDownY = 10;
  app().CurrentDownCtrl = -1;
  const int ui = RedrawUIs();
  app().MMouseMove(200, 10, 0, 0, 0, 1, &GL());
  EXPECT_EQ(Vertexes[Models[m]->VertexStart].x, 0.5f);
  EXPECT_EQ(RedrawUIs(), ui);
  HoldPress(GL());
  app().ModifierAxis = TVertex(2, 1, 1);  // the press grabbed the x handle
  app().MMouseMove(200, 10, 0, 0, 0, 1, &GL());
  EXPECT_GT(Vertexes[Models[m]->VertexStart].x, 0.5f);
  EXPECT_EQ(Models[m]->GUID, "kept");
  EXPECT_EQ(RedrawUIs(), ui + 1);
  app().CurrentModel = -1;  // no object: no deformer, no redraw
  app().MMouseMove(250, 10, 0, 0, 0, 1, &GL());
  EXPECT_EQ(RedrawUIs(), ui + 1);
}

// The group tool moves, scales and turns the selected member, relative to
// the previous call; nothing without a selected member.
TEST_F(EditDragsTest, GroupMemberDrags) {
  const int group = AddObject("group", ModelType::Group);
  app().CurrentModel = group;
  Models[group]->GroupObjects[2] = std::make_shared<TGroup>();
  TGroup& g = *Models[group]->GroupObjects[2];
  g.Scale = g.Rotate = g.BRotate = TVertex(1, 1, 1);
  g.Move = TVertex(0, 0, 0);
  HoldPress(GL());
  const auto drag = [&](int tool, int axis, int x, int y) {
    CurrentGroupModifier = tool;
    GroupModifierActive = axis;
    app().MMouseMove(x, y, 0, 0, 0, 1, &GL());
  };
  const int ui = RedrawUIs();
  Models[group]->GroupObjectSelect = -1;
  drag(3, 1, 90, 0);
  EXPECT_EQ(RedrawUIs(), ui);
  Models[group]->GroupObjectSelect = 2;

  app().MouseDownX = app().MouseDownY = 0;
  drag(3, 1, 90, 40);
  EXPECT_EQ(g.Rotate.x, 1 - 90);
  drag(3, 1, 90, 80);  // the same x again: nothing more, vertical motion ignored
  EXPECT_EQ(g.Rotate.x, 1 - 90);
  drag(3, 2, 180, 0);
  EXPECT_EQ(g.Rotate.y, 1 + 90);
  drag(4, 4, 170, 0);
  EXPECT_EQ(g.BRotate.z, 1 + 10);

  app().MouseDownX = app().MouseDownY = 0;
  drag(2, 1, 50, 0);  // one factor per call, whatever the distance
  EXPECT_FLOAT_EQ(g.Scale.x, 1.01f);
  drag(2, 1, 50, 0);
  EXPECT_FLOAT_EQ(g.Scale.x, 1.01f);
  drag(2, 1, 49, 0);
  EXPECT_FLOAT_EQ(g.Scale.x, 1.01f * 0.99f);
  drag(2, 2, 49, -1);  // up grows y
  EXPECT_FLOAT_EQ(g.Scale.y, 1.01f);

  const float G = app().GetGrid(GL(), nFullxy.scale);
  app().MouseDownX = app().MouseDownY = 0;
  drag(1, 2, 500, 43);  // y follows the vertical motion, in grid steps
  EXPECT_FLOAT_EQ(g.Move.y, 43 / G);
  EXPECT_EQ(g.Move.x, 0);
  drag(1, 4, 86, 43);
  EXPECT_FLOAT_EQ(g.Move.z, 86 / G);

  const int before = RedrawUIs();
  drag(0, 1, 10, 10);  // the tool off: nothing, no redraw
  drag(1, 0, 20, 20);  // no axis: no change, a redraw
  EXPECT_EQ(RedrawUIs(), before + 1);
  EXPECT_FLOAT_EQ(g.Move.y, 43 / G);
  Models[group]->GroupObjectSelect = 3;  // an empty slot: nothing
  drag(3, 1, 300, 0);
  EXPECT_EQ(RedrawUIs(), before + 1);
}

}  // namespace
