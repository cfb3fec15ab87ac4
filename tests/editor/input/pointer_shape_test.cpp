// The pointer hook, its calls recorded through the pointer seam, and the
// text-field hook.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "command_fixture.h"
#include "support/key_events.h"
#include "editor/input/pointer_seam.h"
#include "model/bone.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "platform/keys.h"

namespace {

using cmds::PointerCall;
using Calls = std::vector<cmds::PointerRecord>;

class PointerShapeTest : public qvtest::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    cmds::SetPointerRecorder(&calls_);
  }
  void TearDown() override {
    cmds::SetPointerRecorder(nullptr);
    EditorTest::TearDown();
  }
  // The code the hook applies for the control, from a code none of the
  // rows gives, so every call applies something.
  int Shape(TMControl* c, int ctrl, int shift, int down) { return ShapeAt(c, {1, 1}, ctrl, shift, down); }
  int ShapeAt(TMControl* c, Point p, int ctrl, int shift, int down) {
    app().CurrentCursor = -1;
    app().MMouseCursor(p.x, p.y, ctrl, 0, shift, down, c);
    return app().CurrentCursor;
  }
  TMControl& Front() { return CtlOfKind(ID_VIEWS_FRONT, ControlCodes::View2D); }
  // Every vertex of the current object selected, or none: the gizmo shown or not.
  void SelectCurrent(int on) { VertexSelectOff(app().CurrentModel, on); }

  Calls calls_;
};

TEST_F(PointerShapeTest, TwoDViewModifierShapes) {
  const struct {
    int ctrl, shift, down, code;
  } rows[] = {{0, 0, 0, 0},    {2, 0, 0, -603}, {0, 1, 0, -602}, {2, 1, 0, -602},
              {0, 0, 1, -604}, {2, 0, 1, -606}, {0, 1, 1, -605}, {2, 1, 1, -605}};
  for (int tool : {0, 3}) {
    app().CurrentSelector = tool;
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << "tool " << tool << " " << r.ctrl << r.shift << r.down);
      EXPECT_EQ(Shape(&Front(), r.ctrl, r.shift, r.down), r.code);
    }
  }
  for (const auto& [tool, up, down] : {std::tuple{1, -804, -805}, {17, -804, -805}, {16, -804, -805}, {2, -601, -601}}) {
    app().CurrentSelector = tool;
    EXPECT_EQ(Shape(&Front(), 0, 0, 0), up) << tool;
    EXPECT_EQ(Shape(&Front(), 2, 1, 1), down) << tool;
  }
}

// Points from the gizmo's middle (pixels right, up): on the horizontal
// handle, on the vertical one, where the two meet, on neither.
constexpr int kRight[] = {60, 0}, kUp[] = {0, 70}, kBoth[] = {10, 10}, kOff[] = {-60, -60};

// With a selection (or the pivot mode) a gizmo handle under the pointer
// gives a resize shape, whatever the keys; off the handles the modifier
// shape stays. The handles are judged at the hook's own point, not read from
// what the move before lit: each row starts with the other answer stored
// (none lit on a handle, the horizontal one lit off them).
TEST_F(PointerShapeTest, GizmoHandleShapes) {
  struct Row {
    int view;
    const int* at;
    int ctrl, code;
  };
  const Row rows[] = {{ID_VIEWS_FRONT, kUp, 2, 9},  {ID_VIEWS_FRONT, kRight, 0, 8}, {ID_VIEWS_FRONT, kBoth, 0, 10},
                      {ID_VIEWS_FRONT, kOff, 0, 0}, {ID_VIEWS_FRONT, kOff, 2, -603}, {ID_VIEWS_TOP, kUp, 0, 9},
                      {ID_VIEWS_TOP, kRight, 0, 8}, {ID_VIEWS_TOP, kBoth, 0, 10},   {ID_VIEWS_LEFT, kRight, 0, 8},
                      {ID_VIEWS_LEFT, kUp, 0, 9},   {ID_VIEWS_LEFT, kBoth, 0, 10},  {ID_VIEWS_LEFT, kOff, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.view << " at " << r.at[0] << ", " << r.at[1]);
    TMControl& view = CtlOfKind(r.view, ControlCodes::View2D);
    const int horizontal = r.view == ID_VIEWS_LEFT ? 4 : 1;
    app().AxisFront = app().AxisTop = app().AxisLeft = r.code >= 8 ? 0 : horizontal;
    SelectCurrent(1);
    const Point p = GizmoPoint(view, r.at[0], r.at[1]);
    EXPECT_EQ(ShapeAt(&view, p, r.ctrl, 0, 0), r.code);
    SelectCurrent(0);
    app().MoveObjectAxis = 1;
    EXPECT_EQ(ShapeAt(&view, GizmoPoint(view, r.at[0], r.at[1]), r.ctrl, 0, 0), r.code);
    app().MoveObjectAxis = 0;
    const int plain = ShapeAt(&view, p, r.ctrl, 0, 0);
    EXPECT_TRUE(plain == 0 || plain == -603) << "no gizmo without a selection: " << plain;
  }
  // A view showing its other side draws no gizmo: no handle lies under the pointer.
  SelectCurrent(1);
  const Point on = GizmoXHandle(Front());
  app().ShowBack = 1;
  EXPECT_EQ(ShapeAt(&Front(), on, 0, 0, 0), 0);
  app().ShowBack = 0;
  EXPECT_EQ(ShapeAt(&Front(), on, 0, 0, 0), 8);
}

// One move onto a handle and one off it, through the framework's order
// (the pointer hook before the move hook that lights): after each the shape
// and the lit handles agree.
TEST_F(PointerShapeTest, OneMoveOntoAHandleAndOneOffIt) {
  SelectCurrent(1);
  for (int tool : {0, 3}) {
    app().CurrentSelector = tool;
    for (int id : {ID_VIEWS_FRONT, ID_VIEWS_TOP, ID_VIEWS_LEFT}) {
      SCOPED_TRACE(testing::Message() << "tool " << tool << " view " << id);
      TMControl& view = CtlOfKind(id, ControlCodes::View2D);
      const Point on = GizmoXHandle(view), off = GizmoPoint(view, kOff[0], kOff[1]);
      MoveTo(id, on.x, on.y);
      EXPECT_EQ(app().ModifierAxis.y, 1.0f);
      EXPECT_EQ(app().ModifierAxis.x + app().ModifierAxis.z, 3.0f) << "the horizontal handle is not lit";
      EXPECT_EQ(app().CurrentCursor, 8);
      MoveTo(id, off.x, off.y);
      EXPECT_EQ(app().ModifierAxis.x + app().ModifierAxis.y + app().ModifierAxis.z, 3.0f) << "a handle stays lit";
      EXPECT_EQ(app().CurrentCursor, 0);
    }
  }
}

// A view drag keeps the shape of the handle its press grabbed wherever the
// pointer goes, and through a key pressed and let go off the handle; a
// band's press grabbed none, and over a handle its pointer stays the band's.
TEST_F(PointerShapeTest, ADragKeepsTheShapeOfTheHandleItsPressGrabbed) {
  app().CurrentSelector = 0;
  SelectCurrent(1);
  for (int id : {ID_VIEWS_FRONT, ID_VIEWS_TOP, ID_VIEWS_LEFT}) {
    SCOPED_TRACE(id);
    TMControl& view = CtlOfKind(id, ControlCodes::View2D);
    const Point on = GizmoXHandle(view), off = GizmoPoint(view, kOff[0], kOff[1]);
    Press(id, on.x, on.y);
    EXPECT_EQ(app().CurrentCursor, 8);
    EXPECT_EQ(ShapeAt(&view, off, 0, 0, 1), 8);
    MoveTo(id, off.x, off.y);
    KeyDown(platform::kKeyShift, platform::kModShift);
    EXPECT_EQ(app().CurrentCursor, 8);
    KeyUp(platform::kKeyShift);
    EXPECT_EQ(app().CurrentCursor, 8);
    Release();
    Press(id, off.x, off.y);
    EXPECT_EQ(app().CurrentCursor, -604);
    EXPECT_EQ(ShapeAt(&view, on, 0, 0, 1), -604);
    Release();
  }
}

// A key judges the handles at the pointer's point, as a move there does, in
// the view under the pointer only (not in the focused one elsewhere), and
// whatever bits the hover stored.
TEST_F(PointerShapeTest, AKeyJudgesTheHandlesAtThePointersPoint) {
  app().CurrentSelector = 0;
  SelectCurrent(1);
  TMControl& front = Front();
  app().SetLiveControl(&front);
  const Point on = GizmoXHandle(front), off = GizmoPoint(front, kOff[0], kOff[1]);
  MoveTo(ID_VIEWS_FRONT, on.x, on.y);
  ASSERT_EQ(app().AxisFront, 1);
  app().CurrentCursor = -1;
  KeyDown('M');
  EXPECT_EQ(app().CurrentCursor, 8);
  KeyUp('M');
  const Point empty = GizmoPoint(CtlOfKind(ID_VIEWS_TOP, ControlCodes::View2D), kOff[0], kOff[1]);
  MoveTo(ID_VIEWS_TOP, empty.x, empty.y);
  ASSERT_EQ(app().AxisFront, 0) << "the light follows the pointer into another view";
  app().CurrentCursor = -1;
  KeyDown('M');
  EXPECT_EQ(app().CurrentCursor, 0);
  KeyUp('M');
  struct Row {
    Point at;
    int stored, code;
  };
  for (const Row& r : {Row{on, 4, 8}, Row{on, 0, 8}, Row{off, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "stored " << r.stored);
    MoveTo(ID_VIEWS_FRONT, r.at.x, r.at.y);
    app().AxisFront = r.stored;
    app().CurrentCursor = -1;
    KeyDown('M');
    EXPECT_EQ(app().CurrentCursor, r.code);
    app().CurrentCursor = -1;
    KeyUp('M');
    EXPECT_EQ(app().CurrentCursor, r.code);
  }
}

// A key pressed or let go with the pointer at rest gives the shape a move
// to that point would give with the key's modifiers: the control under the
// pointer (never the focused one, which is elsewhere here, nor none), the
// handle under it, the tool. Shift gives the add or the second rotate
// pointer, Alt (the control key) the minus or the third, Ctrl (the command
// key) and a letter nothing. The move and the key come one at a time and
// queued in one pump.
TEST_F(PointerShapeTest, AKeyKeepsTheShapeOfTheControlUnderThePointer) {
  SelectCurrent(1);
  TMControl& front = Front();
  TMControl& gl = CtlOfKind(ID_VIEWS_GL_VIEW, ControlCodes::GLView);
  TMControl& field = Ctl(ID_NAME_FIELD, LAYER_EDITOR);
  const auto mid = [](const TMControl& c) { return Point{c.nWidth / 2, c.nHeight / 2}; };
  struct Place {
    const char* name;
    TMControl* c;
    Point at;
    int tool, plain, shift, ctrl;
  };
  const Place places[] = {
      {"text field", &field, mid(field), 0, -806, -806, -806},
      {"x handle", &front, GizmoXHandle(front), 0, 8, 8, 8},
      {"x handle, rotate tool", &front, GizmoXHandle(front), 3, 8, 8, 8},
      {"2D view off the handles", &front, GizmoPoint(front, kOff[0], kOff[1]), 0, 0, -602, -603},
      {"2D view, hand", &front, mid(front), 1, -804, -804, -804},
      {"3D view, rotate", &gl, mid(gl), 3, -607, -608, -609},
      {"3D view, hand", &gl, mid(gl), 1, -804, -804, -804},
      {"3D view, zoom", &gl, mid(gl), 2, -601, -601, -601}};
  struct Key {
    const char* name;
    int key, mods;
  };
  const Key keys[] = {{"Shift", platform::kKeyShift, platform::kModShift},
                      {"Alt", platform::kKeyAlt, platform::kModControl},
                      {"Ctrl", platform::kKeyControl, platform::kModCommand},
                      {"Q", 'Q', 0},
                      {"Shift+Q", 'Q', platform::kModShift},
                      {"Alt+Shift", platform::kKeyShift, platform::kModShift | platform::kModControl}};
  const TMControl& rest = Ctl(ID_EDITOR_WIND);
  for (bool oneAtATime : {true, false}) {
    for (const Place& p : places) {
      app().CurrentSelector = p.tool;
      app().SetLiveControl(p.c == &field ? &front : &field);
      const Point w = PointIn(*p.c, p.at.x, p.at.y);
      for (const Key& k : keys) {
        SCOPED_TRACE(testing::Message() << p.name << ", " << k.name << (oneAtATime ? "" : ", queued"));
        MoveOnto(rest);
        qvtest::KeyEvents press;
        press.MoveTo(w.x, w.y).events.push_back({platform::kEventKeyDown, nullptr, k.key, k.mods, 0, 0});
        Feed(press.events, oneAtATime);
        const int shift = (k.mods & platform::kModShift) != 0, ctrl = (k.mods & platform::kModControl) != 0;
        EXPECT_EQ(app().CurrentCursor, shift ? p.shift : ctrl ? p.ctrl : p.plain) << "pressed";
        Feed({{platform::kEventKeyUp, nullptr, k.key, 0, 0, 0}}, oneAtATime);
        EXPECT_EQ(app().CurrentCursor, p.plain) << "let go";
      }
    }
  }
}

TEST_F(PointerShapeTest, ThreeDViewTextFieldAndOtherControls) {
  TMControl& gl = CtlOfKind(ID_VIEWS_GL_VIEW, ControlCodes::GLView);
  app().CurrentSelector = 3;
  EXPECT_EQ(Shape(&gl, 0, 1, 0), -608);
  EXPECT_EQ(Shape(&gl, 2, 0, 0), -609);
  EXPECT_EQ(Shape(&gl, 2, 1, 0), -608);
  EXPECT_EQ(Shape(&gl, 0, 0, 0), -607);
  app().CurrentSelector = 1;
  EXPECT_EQ(Shape(&gl, 0, 0, 1), -805);
  app().CurrentSelector = 2;
  EXPECT_EQ(Shape(&gl, 0, 0, 0), -601);
  app().CurrentSelector = 17;  // the temporary hand is the 2D views' only
  EXPECT_EQ(Shape(&gl, 0, 0, 1), 0);
  EXPECT_EQ(Shape(&Ctl(ID_NAME_FIELD), 0, 0, 0), -806);
  EXPECT_EQ(Shape(&Ctl(ID_EDITOR_WIND), 2, 1, 1), 0);
  EXPECT_EQ(Shape(nullptr, 2, 1, 1), 0);
}

// Each change is applied once, by the setter of its range; back to a
// toolkit shape from an image or platform pointer the arrow comes first, so
// the toolkit shape (a handle's too) is the one left showing.
TEST_F(PointerShapeTest, AppliedOncePerChangeThroughTheSeam) {
  app().CurrentCursor = 0;
  app().CurrentSelector = 0;
  TMControl& front = Front();
  auto hook = [&](TMControl* c, int ctrl, int down) { app().MMouseCursor(1, 1, ctrl, 0, 0, down, c); };
  hook(&front, 0, 0);  // 0 again: nothing
  hook(&front, 2, 0);
  hook(&front, 2, 0);
  hook(&Ctl(ID_NAME_FIELD), 0, 0);
  hook(&front, 0, 0);
  SelectCurrent(1);
  const Point up = GizmoPoint(front, kUp[0], kUp[1]), both = GizmoPoint(front, kBoth[0], kBoth[1]);
  app().MMouseCursor(up.x, up.y, 0, 0, 0, 0, &front);
  app().MMouseCursor(both.x, both.y, 0, 0, 0, 0, &front);
  hook(&Ctl(ID_NAME_FIELD), 0, 0);
  app().MMouseCursor(up.x, up.y, 0, 0, 0, 0, &front);
  app().MMouseCursor(both.x, both.y, 1, 0, 1, 0, &front);  // Alt+Shift: the handles' shape stays
  app().MMouseCursor(1, 1, 0, 0, 1, 0, &front);
  app().MMouseCursor(both.x, both.y, 0, 0, 0, 0, &front);
  const Calls want = {{PointerCall::Image, -603},   {PointerCall::Platform, -806}, {PointerCall::Platform, 1},
                      {PointerCall::Toolkit, 0},    {PointerCall::Toolkit, 9},     {PointerCall::Toolkit, 10},
                      {PointerCall::Platform, -806}, {PointerCall::Platform, 1},   {PointerCall::Toolkit, 9},
                      {PointerCall::Toolkit, 10},   {PointerCall::Image, -602},    {PointerCall::Platform, 1},
                      {PointerCall::Toolkit, 10}};
  EXPECT_EQ(calls_, want);
}

// The space bar held over a 2D view: the open hand, closed while the button
// is held, whatever the tool; its release gives the tool's shape back.
TEST_F(PointerShapeTest, SpaceBarHandOverATwoDView) {
  app().CurrentSelector = 3;
  MoveTo(ID_VIEWS_FRONT);
  KeyDown(platform::kKeySpace);
  EXPECT_EQ(app().CurrentCursor, -804);
  Press(ID_VIEWS_FRONT);
  EXPECT_EQ(app().CurrentCursor, -805);
  MoveTo(ID_VIEWS_FRONT, 20, 20);
  EXPECT_EQ(app().CurrentCursor, -805);
  // The release ends the temporary hand and leaves no moved-over control:
  // the tool's shape until the pointer moves again with the space bar held.
  Release();
  EXPECT_EQ(app().CurrentCursor, 0);
  MoveTo(ID_VIEWS_FRONT, 30, 30);
  EXPECT_EQ(app().CurrentCursor, -804);
  KeyUp(platform::kKeySpace);
  EXPECT_EQ(app().CurrentCursor, 0);
  EXPECT_EQ(app().CurrentSelector, 3);
}

// A key pressed or let go while a band is dragged keeps the band's pointer
// (the pressed view, the button held), with the key's modifier shape: Shift
// gives the cross-add, Alt (the control key) the cross-minus.
TEST_F(PointerShapeTest, KeysDuringABandKeepTheBandPointer) {
  struct Row {
    int key, mods, code;
  };
  const Row rows[] = {{platform::kKeyShift, platform::kModShift, -605},
                      {platform::kKeyAlt, platform::kModControl, -606},
                      {platform::kKeyShift, platform::kModShift | platform::kModControl, -605}};
  app().CurrentSelector = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mods);
    Press(ID_VIEWS_FRONT, 20, 20);
    MoveTo(ID_VIEWS_FRONT, 60, 50);
    ASSERT_EQ(app().SelectEnd.col, 1) << "no band";
    EXPECT_EQ(app().CurrentCursor, -604);
    KeyDown(r.key, r.mods);
    EXPECT_EQ(app().CurrentCursor, r.code);
    KeyUp(r.key);
    EXPECT_EQ(app().CurrentCursor, -604) << "the key let go: the plain band pointer";
    Release();
  }
}

TEST_F(PointerShapeTest, TypingIntoTheNameFieldRenamesTheCurrentObject) {
  const int m = AddObject("box", ModelType::Polygon);
  app().CurrentModel = m;
  Models[size_t(m)]->SetGuid();
  const std::string guid = Models[size_t(m)]->GUID;
  TMControl& field = Ctl(ID_NAME_FIELD, LAYER_EDITOR);
  field.strText = "box";
  EditorTest::ClickOn(field);
  ASSERT_NE(app().EditControl, 0) << "the field is not being edited";
  Key('K');
  EXPECT_EQ(Models[size_t(m)]->name, field.strText);
  EXPECT_NE(Models[size_t(m)]->name, "box");
  EXPECT_NE(Models[size_t(m)]->GUID, guid) << "the identity is renewed";

  Models[size_t(m)]->locked = 1;
  const std::string kept = Models[size_t(m)]->GUID;
  field.strText = "locked box";
  app().MEditChanged(&field);
  EXPECT_EQ(Models[size_t(m)]->name, "locked box");
  EXPECT_EQ(Models[size_t(m)]->GUID, kept);

  app().CurrentModel = -1;  // no object: nothing to rename
  field.strText = "nobody";
  app().MEditChanged(&field);
  EXPECT_EQ(Models[size_t(m)]->name, "locked box");
}

TEST_F(PointerShapeTest, TheBoneFieldRenamesTheCurrentBoneOnly) {
  const int rig = AddObject("rig", ModelType::Rig);
  app().CurrentModel = rig;
  TModel& m = *Models[size_t(rig)];
  m.BoneSystem = std::make_shared<TBone>();
  m.BoneSystem->name = "root";
  const std::string guid = m.GUID;
  TMControl& field = Ctl(ID_BONE_RIG_TEXT_FIELD);
  field.strText = "spine";
  app().MEditChanged(&field);
  EXPECT_EQ(m.BoneSystem->name, "root") << "no current bone";
  m.CurrentBone = m.BoneSystem;
  app().MEditChanged(&field);
  EXPECT_EQ(m.BoneSystem->name, "spine");
  EXPECT_EQ(m.GUID, guid);
  EXPECT_EQ(m.name, "rig");
  for (int id : {ID_TEXTURE_TEXT_FIELD, ID_SAVE_TEXT_FIELD}) {
    TMControl& other = Ctl(id);
    other.strText = "other";
    app().MEditChanged(&other);
  }
  EXPECT_EQ(m.name, "rig");
  EXPECT_EQ(m.BoneSystem->name, "spine");
}

}  // namespace
