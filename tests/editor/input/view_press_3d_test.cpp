// The press in the 3D view. The face and group picks are replaced by fakes
// that answer a chosen code (core/face_pick.h, SetGroupPick); one test at
// the end picks a real face through the editor's 3D canvas.
#include <gtest/gtest.h>

#include <vector>

#include "core/face_pick.h"
#include "editor/input/press_views.h"
#include "framework/control_codes.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/keys.h"
#include "render/pick_renders.h"
#include "support/editor_fixture.h"
#include "support/keep_camera.h"

namespace {

constexpr int kView = ID_VIEWS_GL_VIEW;
constexpr int kNothing = 0, kXHandle = 10, kYHandle = 11, kZHandle = 12;
int32_t Face(int k) { return 32 + k; }  // the pick code of face k of the object

int32_t g_code = 0;        // what the fake face pick answers
int g_facePicks = 0;       // how often it was asked
int32_t g_handlesShown = -1;  // the gizmo it was given: its handles shown, its centre
TVertex g_centre;
int32_t g_groupAxis = 0;   // what the fake group pick answers
int g_groupPicks = 0;

int32_t FakeFacePick(int32_t, int32_t, int32_t, platform::Canvas*, int32_t, float, float, float, float, float,
                     const TVertex&, int32_t shown, const TVertex& centre) {
  ++g_facePicks;
  g_handlesShown = shown;
  g_centre = centre;
  return g_code;
}

int32_t FakeGroupPick(int32_t, int32_t, int32_t, platform::Canvas*, int32_t, float, float, float, float, float) {
  ++g_groupPicks;
  return g_groupAxis;
}

using qvtest::KeepCamera;

class View3dPressTest : public qvtest::EditorTest {
 protected:
  KeepCamera camera_;
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    SetFacePick(&FakeFacePick);
    cmds::SetGroupPick(&FakeGroupPick);
    g_code = g_groupAxis = 0;
    g_facePicks = g_groupPicks = 0;
    quads_ = TwoQuads();
    app().CurrentModel = quads_;
    app().CurrentSelector = 0;
  }
  void TearDown() override {
    cmds::SetGroupPick(nullptr);
    InstallPickRenders();
    CurrentPick = 0;
    CurrentGroupModifier = 0;
    EditorTest::TearDown();
  }

  // Two quads that share no vertex: A is vertices 0..3 and faces 0, 1
  // (corners 0 1 2 and 0 2 3); B is vertices 4..7 and faces 2, 3.
  static int TwoQuads() {
    return Build("quads", ModelType::Polygon,
                 {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}},
                 {{0, 1, 2, 0}, {0, 2, 3, 0}, {4, 5, 6, 0}, {4, 6, 7, 0}});
  }
  TVertexSel& V(int i) { return Vertexes[Models[quads_]->VertexStart + i]; }
  TFaceVertex& Flags(int k) { return FaceSelect[Models[quads_]->FaceStart + k]; }
  // The selected vertices, as a list of their numbers within the object.
  std::vector<int> Selected() {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) {
      if (V(i).sel != 0) out.push_back(i);
    }
    return out;
  }
  // The faces whose three flags are set.
  std::vector<int> Flagged() {
    std::vector<int> out;
    for (int k = 0; k < 4; ++k) {
      if (Flags(k).v1 != 0 && Flags(k).v2 != 0 && Flags(k).v3 != 0) out.push_back(k);
    }
    return out;
  }
  void FlagFace(int k) { Flags(k).v1 = Flags(k).v2 = Flags(k).v3 = 1; }

  void PressWith(int32_t code, int mods = 0) {
    g_code = code;
    Output([&] { PressHook(kView, -1, -1, mods); });
  }

  int quads_ = -1;
};

using Ints = std::vector<int>;

// Vertex mode: a plain press adds the face's corners to what is selected,
// ctrl takes them away, a press on empty space clears every vertex and
// face flag.
TEST_F(View3dPressTest, VertexModeAddsRemovesAndClears) {
  CurrentPick = 0;
  V(5).sel = 1;
  PressWith(Face(1));
  EXPECT_EQ(Selected(), (Ints{0, 2, 3, 5}));
  EXPECT_EQ(app().GotVertexColor, 1);
  PressWith(Face(1), platform::kModControl);
  EXPECT_EQ(Selected(), (Ints{5}));
  FlagFace(3);
  PressWith(kNothing);
  EXPECT_EQ(Selected(), Ints{});
  EXPECT_EQ(Flagged(), Ints{});
  EXPECT_EQ(app().GotVertexColor, 0);
}

// Face mode: "toggle, +ctrl off, +shift on"; the plain press leaves the
// pressed face the only one selected, the vertices as they were.
TEST_F(View3dPressTest, FaceModeFlagsTheFaces) {
  CurrentPick = 2;
  V(6).sel = 1;
  FlagFace(0);
  FlagFace(2);
  PressWith(Face(2));
  EXPECT_EQ(Flagged(), (Ints{2}));
  EXPECT_EQ(Selected(), (Ints{6}));
  PressWith(Face(3), platform::kModShift);
  EXPECT_EQ(Flagged(), (Ints{2, 3}));
  PressWith(Face(3), platform::kModShift | platform::kModControl);
  EXPECT_EQ(Flagged(), (Ints{2, 3}));
  PressWith(Face(2), platform::kModControl);
  EXPECT_EQ(Flagged(), (Ints{3}));
  PressWith(kNothing);
  EXPECT_EQ(Flagged(), Ints{});
  EXPECT_EQ(Selected(), (Ints{6})) << "empty space keeps the vertices in face mode";
}

// Edge mode changes only the flags the pick clears; connected mode selects
// the quad of the hit face only; object mode the whole object.
TEST_F(View3dPressTest, EdgeConnectedAndObjectModes) {
  CurrentPick = 1;
  V(1).sel = V(4).sel = 1;
  FlagFace(2);
  PressWith(Face(0));
  EXPECT_EQ(Selected(), (Ints{1, 4}));
  EXPECT_EQ(Flagged(), Ints{});

  CurrentPick = 4;
  V(5).sel = 1;
  PressWith(Face(0));
  EXPECT_EQ(Selected(), (Ints{0, 1, 2, 3}));

  CurrentPick = 3;
  VertexSelectOff(quads_, 0);
  PressWith(Face(3));
  EXPECT_EQ(Selected(), (Ints{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Object mode takes the face rule on the corners ("toggle, +ctrl off,
// +shift on"), then the whole object follows any vertex left selected.
TEST_F(View3dPressTest, ObjectModeKeys) {
  struct Row {
    Ints before;
    int mods;
    Ints after;
  };
  const Ints all{0, 1, 2, 3, 4, 5, 6, 7}, corners{0, 1, 2};
  constexpr int kShift = platform::kModShift, kCtrl = platform::kModControl;
  const Row rows[] = {
      {corners, 0, {}},    {corners, kShift, all}, {corners, kCtrl, {}}, {corners, kShift | kCtrl, all},
      {{}, 0, all},        {{}, kShift, all},      {{}, kCtrl, {}},
  };
  CurrentPick = 3;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "mods " << r.mods << ", " << r.before.size() << " selected before");
    VertexSelectOff(quads_, 0);
    for (int v : r.before) V(v).sel = 1;
    PressWith(Face(0), r.mods);
    EXPECT_EQ(Selected(), r.after);
    EXPECT_EQ(app().GotVertexColor, r.after.empty() ? 0 : 1);
  }
}

// A press on empty space clears every vertex in vertex and edge modes; the
// other modes keep the vertices. The plain press clears the face flags in
// every mode.
TEST_F(View3dPressTest, EmptySpaceByPickMode) {
  struct Row {
    int pick;
    bool clears;
  };
  for (const Row r : {Row{0, true}, Row{1, true}, Row{2, false}, Row{3, false}, Row{4, false}}) {
    SCOPED_TRACE(r.pick);
    CurrentPick = r.pick;
    VertexSelectOff(quads_, 0);
    V(1).sel = V(6).sel = 1;
    FlagFace(2);
    PressWith(kNothing);
    EXPECT_EQ(Selected(), r.clears ? Ints{} : (Ints{1, 6}));
    EXPECT_EQ(Flagged(), Ints{});
    EXPECT_EQ(app().GotVertexColor, r.clears ? 0 : 1);
  }
}

// A face picked in face mode selects no vertex, yet the colour panel takes
// the selection's colour from it.
TEST_F(View3dPressTest, FaceOnlyPickGivesTheSelectionsColour) {
  const int red = AddColor(200, 40, 30, 255);
  for (int32_t f = Models[quads_]->FaceStart; f <= Models[quads_]->FaceEnd; ++f) {
    FaceCols[f].col1 = FaceCols[f].col2 = FaceCols[f].col3 = red;
  }
  CurrentPick = 2;
  app().GotVertexColor = 0;
  app().ColVertexRGBA = TRGBAColor();
  PressWith(Face(3));
  ASSERT_EQ(Selected(), Ints{});
  ASSERT_EQ(Flagged(), (Ints{3}));
  EXPECT_EQ(app().GotVertexColor, 1);
  EXPECT_NEAR(app().ColVertexRGBA.r, 200.0f, 1.0f);
  EXPECT_NEAR(app().ColVertexRGBA.g, 40.0f, 1.0f);
  EXPECT_NEAR(app().ColVertexRGBA.b, 30.0f, 1.0f);
  EXPECT_NEAR(app().ColVertexRGBA.a, 255.0f, 1.0f);
}

// The release after a pick gives the picked selection its weights: the
// next arrow nudge in a 2D view moves what was picked, not what the weights
// of an earlier selection named.
TEST_F(View3dPressTest, ReleaseWeighsThePickForTheNextNudge) {
  struct Row {
    int pick, face;
    Ints stale, moved;  // weighted before the press; moved by the nudge
  };
  // No rings: the weights are the pick's alone. The next test starts the
  // editor modes afresh, so nothing is put back.
  CurrentVertexWeight = 0;
  for (const Row& r : {Row{0, 0, {4, 5, 6, 7}, {0, 1, 2}}, Row{2, 2, {0, 1, 2, 3}, {4, 5, 6}}}) {
    SCOPED_TRACE(r.pick);
    CurrentPick = r.pick;
    VertexSelectOff(quads_, 0);
    for (int v = 0; v < 8; ++v) V(v).weight = 0;
    for (int v : r.stale) V(v).weight = 1;
    g_code = Face(r.face);
    Output([&] {
      Press(kView);
      Release();
    });
    app().CurrentView = ID_VIEWS_FRONT;  // as the "Front" button leaves it
    float before[8];
    for (int v = 0; v < 8; ++v) before[v] = V(v).x;
    Output([&] { Key(platform::kKeyRight, platform::kModShift); });
    Ints moved;
    for (int v = 0; v < 8; ++v) {
      if (V(v).x != before[v]) moved.push_back(v);
    }
    EXPECT_EQ(moved, r.moved);
    EXPECT_NEAR(V(r.moved.front()).x - before[r.moved.front()], 0.1f, 1e-5f);
  }
}

// A handle hit grabs its axis and keeps the others; anything else sets all
// three back to 1. In face mode a plain press on a handle clears the flags.
TEST_F(View3dPressTest, HandleHitsGrabTheirAxis) {
  struct Row {
    int32_t code;
    TVertex before, after;
  };
  const Row rows[] = {
      {kYHandle, {2, 1, 1}, {2, 2, 1}}, {kXHandle, {1, 1, 2}, {2, 1, 2}}, {kZHandle, {1, 1, 1}, {1, 1, 2}},
      {Face(0), {2, 2, 2}, {1, 1, 1}},  {kNothing, {1, 2, 1}, {1, 1, 1}},
  };
  CurrentPick = 2;
  for (const Row& r : rows) {
    FlagFace(1);
    app().ModifierAxis = r.before;
    PressWith(r.code);
    EXPECT_EQ(app().ModifierAxis.x, r.after.x) << r.code;
    EXPECT_EQ(app().ModifierAxis.y, r.after.y) << r.code;
    EXPECT_EQ(app().ModifierAxis.z, r.after.z) << r.code;
    if (r.code >= kXHandle && r.code <= kZHandle) {
      EXPECT_EQ(Flagged(), Ints{}) << r.code;
    }
  }
}

// The handles the pick is given are those of the gizmo as the state places
// it at the press, whatever the last picture showed (nothing is drawn here
// between the changes and the presses): by the selection and the pivot
// settings, none in face pick.
TEST_F(View3dPressTest, ThePickTakesTheGizmoTheStatePlaces) {
  struct Row {
    const char* what;
    int pick;
    std::vector<int> selected;
    int useAxis, modifier;
    int shown;
    TVertex centre;  // down-y
  };
  Models[quads_]->Axis = TVertex(0.5f, 0.25f, 2);
  const Row rows[] = {
      {"quad B selected", 0, {4, 5, 6, 7}, 0, 0, 1, {3.5f, -0.5f, 0}},
      {"then quad A", 0, {0, 1, 2, 3}, 0, 0, 1, {0.5f, -0.5f, 0}},
      {"about the pivot", 0, {0, 1}, 1, 1, 1, {0.5f, 0.25f, 2}},
      {"nothing selected", 0, {}, 0, 0, 0, {0.5f, 0.25f, 2}},
      {"face pick", 2, {4, 5, 6, 7}, 0, 0, 0, {0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CurrentPick = r.pick;
    for (int i = 0; i < 8; ++i) V(i).sel = 0;
    for (int i : r.selected) V(i).sel = 1;
    MarkSelectionChanged();
    app().UseObjectAxis = r.useAxis;
    app().CurrentModifier = r.modifier;
    PressWith(kNothing, platform::kModShift);  // shift: the press changes no selection
    EXPECT_EQ(g_handlesShown, r.shown);
    if (r.shown) {
      EXPECT_EQ(g_centre.x, r.centre.x);
      EXPECT_EQ(g_centre.y, r.centre.y);
      EXPECT_EQ(g_centre.z, r.centre.z);
    }
  }
}

// A group takes the member-handle pick with any tool, while a group tool is
// chosen; with the arrow (0) the press only prepares the drag.
TEST_F(View3dPressTest, GroupPickGrabsTheMemberAxis) {
  app().CurrentModel = AddObject("group", ModelType::Group);
  CurrentGroupModifier = 2;
  app().CurrentSelector = 1;
  g_groupAxis = 4;
  const int ui = RedrawUIs(), gl = RedrawGLs();
  PressWith(kNothing);
  EXPECT_EQ(GroupModifierActive, 4);
  EXPECT_EQ(app().ModifierAxis.x, 1.0f);
  EXPECT_EQ(app().ModifierAxis.y, 1.0f);
  EXPECT_EQ(app().ModifierAxis.z, 2.0f);
  EXPECT_EQ(RedrawUIs() - ui, 1);
  EXPECT_EQ(RedrawGLs() - gl, 1);
  EXPECT_EQ(g_facePicks, 0);

  CurrentGroupModifier = 0;
  PressWith(kNothing);
  EXPECT_EQ(g_groupPicks, 1);
  EXPECT_EQ(GroupModifierActive, 0);
  EXPECT_EQ(RedrawUIs() - ui, 1);
}

// With the hand, zoom or rotate tool, or Space held (16), nothing is picked,
// but the view and the drag's start values are recorded, and the window is
// redrawn once when the press made the 3D view the active view (not again
// while it stays so). A light only records them too; a rig picks handles
// with the select tool.
TEST_F(View3dPressTest, OtherToolsAndKindsOnlyRecordTheDragStart) {
  nFullrot = TTransform{1, 10, 20, 0};
  nFullxy = TTransform{3, 4, 5, 0};
  const int light = AddObject("light", ModelType::Light);
  struct Row {
    int model, selector;
  };
  const Row rows[] = {{quads_, 1}, {quads_, 2}, {quads_, 3}, {quads_, 16}, {light, 0}};
  for (const Row& r : rows) {
    app().CurrentModel = r.model;
    app().CurrentSelector = r.selector;
    app().CurrentView = 101;
    app().CurrentStartModifier = -1;
    app().nModTrans = app().nModRotTrans = TTransform{};
    const int ui = RedrawUIs(), gl = RedrawGLs();
    PressWith(Face(0));
    EXPECT_EQ(g_facePicks, 0) << r.selector;
    EXPECT_EQ(RedrawUIs() - ui, 1) << "the 3D view made the active view";
    EXPECT_EQ(RedrawGLs() - gl, 0);
    EXPECT_EQ(app().CurrentView, kView);
    PressWith(Face(0));
    EXPECT_EQ(RedrawUIs() - ui, 1) << "the 3D view active already";
    EXPECT_EQ(app().CurrentStartModifier, -2);
    EXPECT_EQ(app().nModRotTrans.x, 10.0f);
    EXPECT_EQ(app().nModRotTrans.y, 20.0f);
    EXPECT_EQ(app().nModTrans.x, 4.0f);
    EXPECT_EQ(app().nModTrans.y, 5.0f);
    EXPECT_EQ(app().nModTrans.scale, 3.0f);
  }
  EXPECT_EQ(Selected(), Ints{});

  const int rig = AddObject("rig", ModelType::Rig);
  app().CurrentModel = rig;
  app().CurrentSelector = 0;
  Vertexes[Models[rig]->VertexStart].sel = 1;
  PressWith(kYHandle);
  EXPECT_EQ(g_facePicks, 1);
  EXPECT_EQ(app().ModifierAxis.y, 2.0f);
  EXPECT_EQ(Vertexes[Models[rig]->VertexStart].sel, 1) << "a rig's pick changes no selection";
}

// No current object: the press is ignored.
TEST_F(View3dPressTest, NoCurrentObjectIgnoresThePress) {
  app().CurrentModel = -1;
  app().CurrentView = 102;
  const int ui = RedrawUIs();
  PressWith(Face(0));
  EXPECT_EQ(app().CurrentView, 102);
  EXPECT_EQ(g_facePicks, 0);
  EXPECT_EQ(RedrawUIs(), ui);
}

// The drag centre: the pivot (y negated) with the "axis" toggle and a
// modifier; the pivot move records its base from the pivot either way.
TEST_F(View3dPressTest, CentreAndPivotBase) {
  Models[quads_]->Axis = TVertex(0.5f, 0.25f, 2);
  app().UseObjectAxis = 1;
  app().CurrentModifier = 3;
  tempAxisX = -1;
  PressWith(kNothing);
  EXPECT_EQ(app().CurrentAxisMid.y, -0.25f);
  EXPECT_EQ(tempAxisX, -1.0f) << "only the pivot move records a base here";
  app().UseObjectAxis = 0;
  app().CurrentModifier = 10;
  for (int i = 0; i < 8; ++i) V(i).sel = 0, V(i).weight = 0;
  V(4).sel = V(6).sel = 1;  // (3, 0, 0) and (4, 1, 0): the box's centre (3.5, 0.5, 0)
  PressWith(kNothing);
  EXPECT_EQ(app().CurrentAxisMid.x, 3.5f);
  EXPECT_EQ(app().CurrentAxisMid.y, 0.5f);
  EXPECT_EQ(app().CurrentAxisMid.z, 0.0f);
  EXPECT_EQ(tempAxisX, 0.5f);
  EXPECT_EQ(tempAxisY, 0.25f);
  EXPECT_EQ(tempAxisZ, 2.0f);
}

// Through the loop, each event drawn before the next: with the front view
// active and drawn with its frame, the pointer brought over the 3D view
// (the hover drawn) and pressed there. The press makes the 3D view the
// active view, and the picture it leaves shows the front view's frame gone,
// whatever object is current and whatever the tool: objects of every kind
// with the select tool, and the tools that pick nothing (the polygon's and
// the rig's hand, zoom, rotate and Space's hand; a group without a group
// tool). Its release draws the same.
TEST_F(View3dPressTest, APressThatMakesTheViewActiveShowsIt) {
  BeginLoop();
  const TMControl& front = CtlOfKind(ID_VIEWS_FRONT, ControlCodes::View2D);
  // Pure yellow pixels along the front view's top edge: the active view's frame.
  auto framed = [&front] {
    const platform::Pixmap shot = WindowPixels();
    int n = 0;
    for (int y = front.nY; y < front.nY + 2; ++y)
      for (int x = front.nX + 4; x < front.nX + front.nWidth - 4; ++x) n += shot.ReadPixel(x, y) == 0xFFFF00FFu;
    return n;
  };
  struct Row {
    const char* what;
    int kind, selector;
  };
  const Row rows[] = {
      {"storm", ModelType::Storm, 0},      {"plant", ModelType::Plant, 0},   {"text", ModelType::Text, 0},
      {"light", ModelType::Light, 0},      {"wind", ModelType::Wind, 0},     {"voxel", ModelType::Voxel, 0},
      {"pose", ModelType::Pose, 0},        {"animation", ModelType::Animation, 0},
      {"figure", ModelType::Figure, 0},    {"group", ModelType::Group, 0},   {"rig, hand", ModelType::Rig, 1},
      {"polygon, hand", ModelType::Polygon, 1}, {"polygon, zoom", ModelType::Polygon, 2},
      {"polygon, rotate", ModelType::Polygon, 3}, {"polygon, Space", ModelType::Polygon, 16},
      {"polygon, select", ModelType::Polygon, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    app().CurrentModel = r.kind == ModelType::Polygon ? quads_ : AddObject(r.what, r.kind);
    app().CurrentSelector = r.selector;
    app().CurrentView = ID_VIEWS_FRONT;
    Output([&] {
      app().RedrawUI();
      MoveTo(kView);
    });
    ASSERT_GT(framed(), 0) << "the front view drawn active";
    Output([&] { PressHere(); });
    EXPECT_EQ(app().CurrentView, kView);
    EXPECT_EQ(framed(), 0) << "the press left the front view's frame in the picture";
    Output([&] { Release(); });
    EXPECT_EQ(framed(), 0);
    app().CurrentSelector = 0;
  }
}

// Clicks queued before the window's close, through the loop: a pick that
// nothing before the close could show or save (only presses and moves on
// the views stand between) is not rendered, nor are the weights walked at
// its release; one with a click on another control or a key between it
// and the close is (a modifier key alone excepted), as is every pick with
// no close behind it.
TEST_F(View3dPressTest, APickAQuitHidesIsNotRendered) {
  BeginLoop();
  using platform::Event;
  uint32_t when = 100000;
  // In the middle of a control; in a 2D view near its corner, where no
  // vertex lies (a press there selects nothing).
  auto click = [&when](const TMControl& c) {
    const Point p = PointIn(c, c.nType == ControlCodes::View2D ? 10 : -1, c.nType == ControlCodes::View2D ? 10 : -1);
    Event down{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0};
    down.timed = true;
    down.when = when += 1000;  // never a double click
    return std::vector<Event>{{platform::kEventMouseMove, nullptr, 0, 0, p.x, p.y}, down,
                              {platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0}};
  };
  const TMControl& view = CtlOfKind(kView, ControlCodes::GLView);
  const TMControl& front = CtlOfKind(ID_VIEWS_FRONT, ControlCodes::View2D);
  const TMControl& grid = Ctl(ID_VIEWS_GRID);
  const Event close{platform::kEventWindowClose, nullptr, 0, 0, 0, 0};
  const Event key{platform::kEventKeyDown, nullptr, 'G', 0, 0, 0};
  const Event alt{platform::kEventKeyDown, nullptr, platform::kKeyAlt, 0, 0, 0};  // Alt+F4's, say
  struct Case {
    const char* name;
    std::vector<const TMControl*> clicks;
    std::vector<Event> after;  // behind the third click
    bool quit;
    int picks;
  };
  const std::vector<Case> cases = {
      {"in the 3D view, then the close", {&view, &view, &view, &view}, {}, true, 0},
      {"in the 3D and the front view", {&view, &front, &view, &front}, {}, true, 0},
      {"a button between", {&view, &view, &grid, &view, &view}, {}, true, 2},
      {"a key between", {&view, &view, &view, &view}, {key}, true, 3},
      {"Alt alone between", {&view, &view, &view, &view}, {alt}, true, 0},
      {"no close", {&view, &view, &view, &view}, {}, false, 4},
  };
  const int32_t grid0 = BackgroundGrid;  // the button and the key toggle it
  g_code = Face(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_facePicks = 0;
    for (int i = 0; i < 8; ++i) V(i).sel = 0, V(i).weight = 0;
    MarkSelectionChanged();
    std::vector<Event> events;
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      for (const Event& e : click(*c.clicks[i])) events.push_back(e);
      if (i == 2) events.insert(events.end(), c.after.begin(), c.after.end());
    }
    if (c.quit) events.push_back(close);
    Output([&] { Feed(events, false); });
    EXPECT_EQ(g_facePicks, c.picks);
    EXPECT_EQ(!Selected().empty(), c.picks > 0) << "the pick's corners selected";
    EXPECT_EQ(V(0).weight > 0, c.picks > 0) << "the release's weights";
  }
  // With corners selected before, a walk of the weights would weigh them:
  // a release the close hides leaves them unweighed.
  for (int i = 0; i < 8; ++i) V(i).sel = i < 3 ? 1 : 0, V(i).weight = 0;
  MarkSelectionChanged();
  std::vector<Event> hidden = click(view);
  hidden.push_back(close);
  Output([&] { Feed(hidden, false); });
  EXPECT_EQ(V(0).weight, 0) << "a release the close hides walked the weights";
  BackgroundGrid = grid0;
}

// A real pick: a press in the middle of the 3D view selects the face there
// in face mode, picked through the view's own canvas. The hook is called
// directly: on a display shared with other test programs a window of theirs
// can move the pointer between the harness's move and press.
class View3dRealPickTest : public qvtest::EditorTest {
 protected:
  KeepCamera camera_;
};

TEST_F(View3dRealPickTest, PressOnAFaceSelectsIt) {
  StartAt(1120, 760);
  const int m = Build("big", ModelType::Polygon,
                      {{-20, -20, 0}, {20, -20, 0}, {0, 20, 0}, {60, 60, 0}, {61, 60, 0}, {60, 61, 0}},
                      {{0, 1, 2, 0}, {3, 4, 5, 0}});
  app().CurrentModel = m;
  CurrentPick = 2;
  nFullrot = TTransform{1, -90, 0, 0};  // the eye on +z, looking at the origin
  nFullxy = TTransform{2, 0, 0, 0};
  Redraw();  // makes the 3D canvas
  ASSERT_NE(app().AppGlCanvas, nullptr);
  const int gl = RedrawGLs();
  Output([&] { PressHook(kView); });
  const int32_t f = Models[m]->FaceStart;
  EXPECT_EQ(FaceSelect[f].v1 + FaceSelect[f].v2 + FaceSelect[f].v3, 3);
  EXPECT_EQ(FaceSelect[f + 1].v1 + FaceSelect[f + 1].v2 + FaceSelect[f + 1].v3, 0);
  EXPECT_EQ(app().CurrentView, kView);
  EXPECT_GT(RedrawGLs(), gl);
  CurrentPick = 0;
}

}  // namespace
