// The press in a 2D view: what it records for the drags, the voxel box it
// collapses and the bone tools it applies, called as the press hook is
// (PressHook: the framework's own press steps do nothing for a view).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "editor/input/key_commands.h"
#include "editor/input/view_drag_start.h"
#include "model/bone.h"
#include "model/editor_modes.h"
#include "model/store_marks.h"
#include "support/editor_fixture.h"

namespace {

constexpr int kFront = ID_VIEWS_FRONT, kTop = ID_VIEWS_TOP, kLeft = ID_VIEWS_LEFT;
constexpr float kA = 0.25f, kB = -0.35f;  // the plane point the tests press: cells 2 and -4

class View2dPressTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    for (TTransform* t : {&app().nFront, &app().nTop, &app().nLeft}) *t = TTransform{1, 0, 0, 0};
  }

  TMControl& View(int id) {
    TMControl& c = Ctl(id);
    EXPECT_EQ(c.nDrawType, ControlCodes::View2D) << id;
    return c;
  }
  // Pixels per model unit at scale 1: ten grid steps of min(w - 80, h - 80) / 10.
  float G(int id) { return float(std::min(View(id).nWidth, View(id).nHeight) - 80); }
  // The control point of plane point (a, b), the view's pans (pixels) added.
  int X(int id, float a) {
    const cmds::ViewPans p = cmds::PansOf(app(), id);
    return int(std::lround(View(id).nWidth * 0.5f + p.view->*p.h + a * G(id)));
  }
  int Y(int id, float b) {
    const cmds::ViewPans p = cmds::PansOf(app(), id);
    return int(std::lround(View(id).nHeight * 0.5f + p.view->*p.v - b * G(id)));
  }
  // Pans the view by h pixels sideways and v down.
  void Pan(int id, float h, float v) {
    const cmds::ViewPans p = cmds::PansOf(app(), id);
    p.view->*p.h = h;
    p.view->*p.v = v;
  }

  // One press at plane point (a, b); returns what it printed.
  std::string PressAt(int id, float a = kA, float b = kB, int mods = 0) {
    return Output([&] { PressHook(id, X(id, a), Y(id, b), mods); });
  }

  static void SetBox(int32_t v) { gSnapX = gSnapX1 = gSnapY = gSnapY1 = gSnapZ = gSnapZ1 = v; }

  int Current(int kind) {
    const int m = AddObject("current", kind);
    app().CurrentModel = m;
    return m;
  }

  // A rig whose root bone is its current bone; joint = second root point + move.
  TBone& RigWithRoot() {
    const int rig = Current(ModelType::Rig);
    auto root = std::make_shared<TBone>();
    root->refNumber = 1;
    Models[rig]->BoneSystem = root;
    Models[rig]->CurrentBone = root;
    Models[rig]->CurrentBoneRef = 1;
    app().BoneEditing = 1;
    return *root;
  }
  static const TVertexSel& Base(int rig) { return Vertexes[Models[rig]->VertexStart + 1]; }
};

TEST(ViewCellTest, CellsOfPlaneCoordinates) {
  struct Row {
    float v;
    int cell;
  };
  const Row rows[] = {
      {0.04f, 0},
      {-0.04f, -1},
      {0.5f, 5},
      {-0.5f, -6},  // on a boundary below 0: the cell below it
      {0.0f, 0},
      {1e30f, INT32_MAX},  // a pointer far off a tiny view stays within the integers
      {-1e30f, INT32_MIN},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Row& r : rows) EXPECT_EQ(cmds::VoxelCell(r.v), r.cell) << r.v;
}

// The box collapses onto the pressed cell in the view's plane, panned or
// not; the third axis keeps its corners. One redraw.
TEST_F(View2dPressTest, VoxelModeCollapsesTheBoxOntoThePressedCell) {
  struct Row {
    int view;
    float panH, panV;
    int32_t x, x1, y, y1, z, z1;
  };
  const Row rows[] = {
      {kFront, 0, 0, 2, 2, -4, -4, 50, 50},   {kLeft, 0, 0, 50, 50, -4, -4, 2, 2},
      {kTop, 0, 0, 2, 2, 50, 50, -4, -4},     {kFront, 47, 0, 2, 2, -4, -4, 50, 50},
      {kLeft, -53, 0, 50, 50, -4, -4, 2, 2},  {kTop, 61, 0, 2, 2, 50, 50, -4, -4},
      {kFront, -38, 29, 2, 2, -4, -4, 50, 50}, {kTop, 0, -44, 2, 2, 50, 50, -4, -4},
  };
  gVoxelOn = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.view << " panned " << r.panH << ", " << r.panV);
    Pan(r.view, r.panH, r.panV);
    SetBox(50);
    const int redraws = RedrawUIs();
    PressAt(r.view);
    EXPECT_EQ(gSnapX, r.x);
    EXPECT_EQ(gSnapX1, r.x1);
    EXPECT_EQ(gSnapY, r.y);
    EXPECT_EQ(gSnapY1, r.y1);
    EXPECT_EQ(gSnapZ, r.z);
    EXPECT_EQ(gSnapZ1, r.z1);
    EXPECT_EQ(RedrawUIs() - redraws, 1);
    Pan(r.view, 0, 0);
  }
}

// What every press records: the band start, the view's transform for the
// pan and zoom drags, the active view; the box stays out of voxel mode.
TEST_F(View2dPressTest, PressRecordsBandStartPansAndView) {
  struct Row {
    int view;
    TTransform T3dCore::*transform;
    float TTransform::*h;
    float TTransform::*v;
  };
  const Row rows[] = {
      {kFront, &T3dCore::nFront, &TTransform::x, &TTransform::y},
      {kTop, &T3dCore::nTop, &TTransform::x, &TTransform::z},
      {kLeft, &T3dCore::nLeft, &TTransform::z, &TTransform::y},
  };
  SetBox(7);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.view);
    TMControl& c = View(r.view);
    TTransform& t = app().*r.transform;
    t = TTransform{2, 11, 12, 13};
    app().SelectEnd.col = 1;
    app().CurrentStartModifier = 5;
    const int redraws = RedrawUIs();
    PressHook(r.view, 30, 40);
    EXPECT_EQ(app().CurrentView, r.view);
    EXPECT_EQ(app().SelectEnd.col, 0);
    EXPECT_EQ(app().SelectStart.x, float(c.nX + 30));
    EXPECT_EQ(app().SelectStart.y, float(c.nY + 40));
    EXPECT_EQ(app().SelectStart.col, c.nArrayPos);
    EXPECT_EQ(app().CurrentStartModifier, -2) << "no handle under the pointer: a band";
    EXPECT_EQ(app().nModTrans.scale, 2.0f);
    EXPECT_EQ(app().nModTrans.x, t.*r.h);
    EXPECT_EQ(app().nModTrans.y, t.*r.v);
    EXPECT_EQ(RedrawUIs() - redraws, 1);
    t = TTransform{1, 0, 0, 0};
  }
  EXPECT_EQ(gSnapX, 7);
  EXPECT_EQ(gSnapZ1, 7);
}

// A press on a gizmo handle starts the modifier's drag, also move (0);
// otherwise a band. The handles are judged at the press's point against the
// gizmo as the state places it (the selection's box, or the pivot), never
// from what the last move's hover left: keys may have moved, shown or taken
// away the gizmo since (queued, with no move or redraw between). The press
// sets the view's handle bits and ModifierAxis from what it finds.
TEST_F(View2dPressTest, AHandleUnderThePressStartsTheModifierDrag) {
  const int m = Current(ModelType::Polygon);
  TVertexSel* v = &Vertexes[Models[m]->VertexStart];
  for (int k = 0; k < 3; ++k) v[k].sel = 0, v[k].weight = 0;
  v[0].x = 0.1f, v[0].y = 0.2f, v[0].z = 0.3f;  // the gizmo's centre once selected
  Models[m]->Axis = TVertex(-0.3f, 0.1f, -0.2f);  // y counted down: plane point y -0.1
  MarkObjectChanged(m);
  MarkSelectionChanged();
  struct Row {
    const char* what;
    int view;
    float a, b;    // the gizmo's plane point
    int dx, dy;    // the press, in pixels from it (dy down)
    int selected, moveAxis, tool, stale, modifier;
    int start, bits;
  };
  const Row rows[] = {
      {"front x handle", kFront, 0.1f, 0.2f, 60, 0, 1, 0, 0, 0, 0, 0, 1},
      {"front y handle", kFront, 0.1f, 0.2f, 0, -60, 1, 0, 0, 0, 5, 5, 2},
      {"left z handle", kLeft, 0.3f, 0.2f, 60, 0, 1, 0, 0, 0, 2, 2, 4},
      {"left y handle", kLeft, 0.3f, 0.2f, 0, -60, 1, 0, 0, 0, 2, 2, 2},
      {"top x handle", kTop, 0.1f, 0.3f, 60, 0, 1, 0, 3, 0, 7, 7, 1},
      {"top z handle", kTop, 0.1f, 0.3f, 0, -60, 1, 0, 3, 0, 7, 7, 4},
      {"away from the handles, the hover lit them", kFront, 0.1f, 0.2f, -200, 150, 1, 0, 0, 3, 5, -2, 0},
      {"no gizmo, the hover lit a handle", kFront, 0.1f, 0.2f, 60, 0, 0, 0, 0, 1, 5, -2, 0},
      {"the pivot's gizmo, nothing selected", kFront, -0.3f, -0.1f, 60, 0, 0, 1, 0, 0, 10, 10, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    v[0].sel = r.selected;
    MarkSelectionChanged();
    app().MoveObjectAxis = r.moveAxis;
    app().CurrentSelector = r.tool;
    app().CurrentModifier = r.modifier;
    app().AxisFront = app().AxisLeft = app().AxisTop = r.stale;
    app().ModifierAxis = TVertex(1, 1, 1);
    PressHook(r.view, X(r.view, r.a) + r.dx, Y(r.view, r.b) + r.dy);
    EXPECT_EQ(app().CurrentStartModifier, r.start);
    const int bits = r.view == kFront ? app().AxisFront : r.view == kLeft ? app().AxisLeft : app().AxisTop;
    EXPECT_EQ(bits, r.bits);
    const TVertex& axis = app().ModifierAxis;
    EXPECT_EQ(axis.x, (r.bits & 1) ? 2.0f : 1.0f);
    EXPECT_EQ(axis.y, (r.bits & 2) ? 2.0f : 1.0f);
    EXPECT_EQ(axis.z, (r.bits & 4) ? 2.0f : 1.0f);
  }
  // The hand tool grabs no handle: its drag pans.
  v[0].sel = 1;
  MarkSelectionChanged();
  app().MoveObjectAxis = 0;
  app().CurrentSelector = 1;
  app().AxisFront = 1;
  PressHook(kFront, X(kFront, 0.1f) + 60, Y(kFront, 0.2f));
  EXPECT_EQ(app().CurrentStartModifier, -2);
  app().CurrentSelector = 0;
}

// The command key (reached only by a direct call: the framework turns a
// command press into a focus change) adds the temporary hand.
TEST_F(View2dPressTest, CommandPressAddsTheTemporaryHand) {
  const int rows[][2] = {{0, 16}, {2, 18}, {16, 16}};
  for (const auto& r : rows) {
    app().CurrentSelector = r[0];
    PressHook(kFront, -1, -1, platform::kModCommand);
    EXPECT_EQ(app().CurrentSelector, r[1]) << r[0];
  }
  app().CurrentSelector = 0;
  PressHook(kTop);
  EXPECT_EQ(app().CurrentSelector, 0) << "without the key the tool stays";
}

// The drag centre and the pivot base. The pivot is the centre while the
// "axis" toggle and a modifier other than move are on; else the centre of
// the selection's box as the state has it (not the box the last drawing
// left); a pivot move (10) takes its base from the pivot whether the toggle
// is on or not.
TEST_F(View2dPressTest, CentreAndPivotBaseTable) {
  struct Row {
    int useAxis, modifier;
    bool pivotCentre, baseRecorded;
  };
  const Row rows[] = {
      {0, 0, false, false}, {1, 0, false, false}, {0, 3, false, false},
      {1, 3, true, true},   {0, 10, false, true}, {1, 10, true, true},
  };
  const int m = Current(ModelType::Polygon);
  Models[m]->Axis = TVertex(0.3f, 0.4f, 0.5f);
  // Two selected corners at (6, 7, 8) and (8, 9, 10): the box's centre (7, 8, 9).
  TVertexSel* v = &Vertexes[Models[m]->VertexStart];
  v[0].x = 6, v[0].y = 7, v[0].z = 8, v[1].x = 8, v[1].y = 9, v[1].z = 10;
  for (int k = 0; k < 3; ++k) v[k].sel = k < 2 ? 1 : 0, v[k].weight = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.useAxis << " " << r.modifier);
    tempAxisX = tempAxisY = tempAxisZ = -1;
    app().UseObjectAxis = r.useAxis;
    app().CurrentModifier = r.modifier;
    app().CurrentAxisMid = TVertex(0, 0, 0);
    PressHook(kLeft);
    const TVertex& mid = app().CurrentAxisMid;
    EXPECT_EQ(mid.x, r.pivotCentre ? 0.3f : 7.0f);
    EXPECT_EQ(mid.y, r.pivotCentre ? -0.4f : 8.0f);
    EXPECT_EQ(mid.z, r.pivotCentre ? 0.5f : 9.0f);
    EXPECT_EQ(tempAxisX, r.baseRecorded ? 0.3f : -1.0f);
    EXPECT_EQ(tempAxisY, r.baseRecorded ? 0.4f : -1.0f);
    EXPECT_EQ(tempAxisZ, r.baseRecorded ? 0.5f : -1.0f);
  }
}

// The press copies the current object's positions as the deformers' base.
TEST_F(View2dPressTest, PressStoresTheDragBasePositions) {
  const int m = Current(ModelType::Polygon);
  const int32_t v = Models[m]->VertexStart + 1;
  TVertexes[v] = TVertex(-5, -5, -5);
  PressHook(kFront);
  EXPECT_EQ(TVertexes[v].x, Vertexes[v].x);
  EXPECT_EQ(TVertexes[v].y, Vertexes[v].y);
}

// Move (3) puts the rig's current joint at the plane point; ctrl keeps its
// horizontal offset; the arrow (-1) and a rig without a tree change nothing.
TEST_F(View2dPressTest, RigToolsAtThePlanePoint) {
  TBone& root = RigWithRoot();
  const int rig = app().CurrentModel;
  const float tolerance = 1.5f / G(kFront);
  CurrentBoneModifier = 3;
  PressAt(kFront);
  EXPECT_NEAR(Base(rig).x + root.movex, kA, tolerance);
  EXPECT_NEAR(Base(rig).y + root.movey, kB, tolerance);
  EXPECT_EQ(app().nTrans.scale, app().nFront.scale);

  root.movex = root.movey = 0;
  PressAt(kFront, kA, kB, platform::kModControl);
  EXPECT_EQ(root.movex, 0.0f) << "ctrl keeps the horizontal offset";
  EXPECT_NEAR(Base(rig).y + root.movey, kB, tolerance);

  root.movex = root.movey = 0;
  CurrentBoneModifier = -1;
  PressAt(kFront);
  EXPECT_EQ(root.movex, 0.0f);
  EXPECT_EQ(root.movey, 0.0f);

  CurrentBoneModifier = 3;
  Models[rig]->BoneSystem.reset();
  PressAt(kFront);
  EXPECT_EQ(root.movex, 0.0f) << "no tree, no bone call";
  EXPECT_EQ(app().CurrentView, kFront);
}

// Each bone tool changes its own fields of the current bone, with the view
// panned sideways and down: the turn tools (align, "setmin", "setmax") the
// front view's key angle, its lower or its upper limit, from the pointer's
// direction about the joint last drawn; "move" and "amend" put the joint at
// the plane point, and "amend" leaves the bone hanging from it where it was.
TEST_F(View2dPressTest, EachBoneToolActsOnItsOwnFields) {
  struct Row {
    int tool;
    bool key, min, max, joint, childStays;
  };
  const Row rows[] = {
      {0, true, false, false, false, false}, {1, false, true, false, false, false},
      {2, false, false, true, false, false}, {3, false, false, false, true, false},
      {4, false, false, false, true, true},
  };
  TBone& root = RigWithRoot();
  const int rig = app().CurrentModel;
  auto child = std::make_shared<TBone>();
  child->refNumber = 2;
  child->parent = Models[rig]->BoneSystem;
  root.child = child;
  const float tolerance = 1.5f / G(kFront);
  Pan(kFront, 37, -21);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tool);
    root.keyz = 90, root.keyzmin = root.keyzmax = 0;
    root.movex = root.movey = 0.5f;
    child->movex = child->movey = 0.2f;
    CurrentBoneModifier = r.tool;
    PressAt(kFront);
    EXPECT_EQ(root.keyz != 90, r.key) << root.keyz;
    EXPECT_EQ(root.keyzmin != 0, r.min) << root.keyzmin;
    EXPECT_EQ(root.keyzmax != 0, r.max) << root.keyzmax;
    if (r.joint) {
      EXPECT_NEAR(Base(rig).x + root.movex, kA, tolerance);
      EXPECT_NEAR(Base(rig).y + root.movey, kB, tolerance);
    } else {
      EXPECT_EQ(root.movex, 0.5f);
      EXPECT_EQ(root.movey, 0.5f);
    }
    // The child's joint, root.move + child.move from the base: kept by
    // "amend", carried along by "move".
    const float childX = root.movex + child->movex, childY = root.movey + child->movey;
    if (r.childStays) {
      EXPECT_NEAR(childX, 0.7f, 1e-5f);
      EXPECT_NEAR(childY, 0.7f, 1e-5f);
    } else {
      EXPECT_EQ(child->movex, 0.2f);
      EXPECT_EQ(child->movey, 0.2f);
    }
  }
}

// The align tool of a bone drag turns the key towards the pointer from the
// current bone's joint where the view places it at that move: a zoom of the
// view (Ctrl+equals) queued between the press and the drag's move finds the
// joint where the redraw it skipped draws it, and the key turns as with the
// key and the move handled one at a time. (The tool took the joint the last
// picture drew, before the zoom.)
TEST_F(View2dPressTest, AnAlignDragFindsTheJointAfterAQueuedZoom) {
  float keyz[2] = {0, 0};
  for (const bool oneAtATime : {true, false}) {
    SCOPED_TRACE(oneAtATime ? "one at a time" : "queued");
    app().nFront = TTransform{1, 0, 0, 0};
    TBone& root = RigWithRoot();
    root.movex = -0.6f, root.movey = 0.2f;
    root.keyz = 90;
    CurrentBoneModifier = 0;
    Redraw();
    Press(kFront, X(kFront, 0.1f), Y(kFront, 0.3f));
    const Point to = PointIn(kFront, X(kFront, 0.2f), Y(kFront, 0.3f));
    Feed({{platform::kEventKeyDown, nullptr, cmds::keys::kEquals, platform::kModCommand, 0, 0},
          {platform::kEventKeyUp, nullptr, cmds::keys::kEquals, platform::kModCommand, 0, 0},
          {platform::kEventMouseMove, nullptr, platform::kMouseLeft, 0, to.x, to.y}},
         oneAtATime);
    Release();
    EXPECT_EQ(app().nFront.scale, 1.1f) << "the zoom was made";
    keyz[oneAtATime ? 1 : 0] = root.keyz;
  }
  EXPECT_NEAR(keyz[0], keyz[1], 1e-3f);
}

// Voxel mode wins over bone editing: only the box changes.
TEST_F(View2dPressTest, VoxelModeWithBoneEditingChangesOnlyTheBox) {
  TBone& root = RigWithRoot();
  CurrentBoneModifier = 3;
  gVoxelOn = 1;
  SetBox(50);
  PressAt(kTop);
  EXPECT_EQ(root.movex, 0.0f);
  EXPECT_EQ(root.movez, 0.0f);
  EXPECT_EQ(gSnapX, 2);
  EXPECT_EQ(gSnapZ, -4);
}

// A pose moves its rig's root points in the top and left views (the call
// prints its trace line, with the pointer in pixels from the plane origin);
// the front view, a pose without a rig and one without a record call nothing.
TEST_F(View2dPressTest, PoseToolByViewAndRecord) {
  const int rig = AddObject("rig", ModelType::Rig);
  const int pose = Current(ModelType::Pose);
  Models[pose]->Pose = std::make_shared<TPose>();
  Models[pose]->Pose->rig = rig;
  app().BoneEditing = 1;
  auto traced = [&](int view) { return PressAt(view).find(" xy to 0=") != std::string::npos; };
  EXPECT_TRUE(traced(kLeft));
  const std::string top = PressAt(kTop);
  const size_t at = top.find(" xy to 0=");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(std::stoi(top.substr(at + 9)), X(kTop, kA) - View(kTop).nWidth * 0.5f, 1.0) << top;
  EXPECT_FALSE(traced(kFront));
  Models[pose]->Pose->rig = -1;
  EXPECT_FALSE(traced(kLeft));
  Models[pose]->Pose.reset();
  EXPECT_FALSE(traced(kLeft));
  EXPECT_EQ(app().CurrentView, kLeft) << "the rest of the press still runs";
}

// With no current object the press still records the view and the drag
// start, and touches no object.
TEST_F(View2dPressTest, NoCurrentObjectStillRecordsThePress) {
  app().CurrentModel = -1;
  app().UseObjectAxis = 1;
  app().CurrentModifier = 10;
  app().BoneEditing = 1;
  CurrentBoneModifier = 3;
  tempAxisX = -1;
  app().nLeft = TTransform{3, 0, 4, 5};
  const int redraws = RedrawUIs();
  PressHook(kLeft);
  EXPECT_EQ(app().CurrentView, kLeft);
  EXPECT_EQ(app().nModTrans.x, 5.0f);
  EXPECT_EQ(app().nModTrans.y, 4.0f);
  EXPECT_EQ(app().CurrentAxisMid.y, 0.0f) << "no object, no box: the origin";
  EXPECT_EQ(tempAxisX, -1.0f);
  EXPECT_EQ(RedrawUIs() - redraws, 1);
}

}  // namespace
