// The key hook's commands, keys sent as platform events through the loop
// (Linux modifiers: Ctrl is the command key, Alt the control key).
#include <gtest/gtest.h>

#include <vector>

#include "core/gizmo_centre.h"
#include "core/view_state.h"
#include "editor/views/view_layouts.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "platform/keys.h"
#include "render/render_state.h"
#include "render/selection_overlay.h"
#include "support/editor_fixture.h"

namespace {

using Ints = std::vector<int>;
constexpr int kCtrl = platform::kModCommand;  // the command key
constexpr int kAlt = platform::kModControl;   // the control key
constexpr int kShift = platform::kModShift;
constexpr int kMinus = 189, kEquals = 187, kSpace = platform::kKeySpace;

class KeyCommandsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    model_ = AddObject("tri", ModelType::Polygon);
    app().CurrentModel = model_;
    MoveTo(ID_VIEWS_FRONT);
  }
  void TearDown() override {
    gSnapOn = 0;
    CurrentPick = 0;
    BackgroundCol = 0;
    BackgroundGrid = 1;
    GLLightOn = 1;
    nFullxy = TTransform{};
    EditorTest::TearDown();
  }

  TVertexSel& V(int k) { return Vertexes[Models[size_t(model_)]->VertexStart + k]; }
  // Redraw requests made by one key press and release.
  int RedrawsOf(int key, int mods = 0) {
    const int before = RedrawUIs();
    Key(key, mods);
    return RedrawUIs() - before;
  }

  int model_ = -1;
};

TEST_F(KeyCommandsTest, AltSCyclesTheSnapStepsAndKeepsOtherValues) {
  const Ints cycle = {1, 2, 4, 5, 10, 15, 20, 0};
  Ints seen;
  for (size_t i = 0; i < cycle.size(); ++i) {
    Key('S', kAlt);
    seen.push_back(gSnapOn);
  }
  EXPECT_EQ(seen, cycle);
  EXPECT_EQ(app().CurrentModifier, 0) << "Alt+S chooses no modifier";
  gSnapOn = 3;
  Key('S', kAlt);
  EXPECT_EQ(gSnapOn, 3);
}

// W steps 0 -> 2 -> 1 -> 0 and Alt+P toggles the one-view layout; each key
// draws the page once.
TEST_F(KeyCommandsTest, LayoutKeysRedrawOnceEach) {
  const struct {
    int key, mods, layout;
  } rows[] = {{'W', 0, 2}, {'W', 0, 1}, {'W', 0, 0}, {'P', kAlt, 1}, {'P', 0, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(RedrawsOf(r.key, r.mods), 1);
    EXPECT_EQ(app().CurrentDisplayView, r.layout);
  }
}

TEST_F(KeyCommandsTest, PickKeysLightOneMemberAndApplyThePickMode) {
  const int kPick = 5;  // Vertex, edge, face, unique, Object
  Ctl(ID_VIEWBAR_OBJECT).bSelected = 1;
  Ctl(ID_VIEWBAR_UNIQUE).bSelected = 1;
  CurrentPick = 3;
  V(0).sel = 1;  // one corner of the only face: face mode takes the whole face
  Key('F');
  EXPECT_EQ(CurrentPick, 2);
  EXPECT_EQ(LitRun(ID_VIEWBAR_VERTEX, kPick), (Ints{ID_VIEWBAR_FACE}));
  EXPECT_EQ(V(2).sel, 1) << "CheckSelect ran for face picking";
  Key('V');
  EXPECT_EQ(CurrentPick, 0);
  EXPECT_EQ(LitRun(ID_VIEWBAR_VERTEX, kPick), (Ints{ID_VIEWBAR_VERTEX}));
}

// M, S and R choose move, scale and rotate in both groups; "maxis" keeps
// its light and the pivot mode its flags.
TEST_F(KeyCommandsTest, ModifierKeysRelightBothGroups) {
  Ctl(ID_EDITOR_MAXIS).bSelected = 1;
  app().MoveObjectAxis = app().UseObjectAxis = 1;
  const struct {
    int key, modifier, panel, toolbar;
  } rows[] = {{'S', 1, ID_EDITOR_SCALE, ID_VIEWBAR_SCALE},
              {'R', 2, ID_EDITOR_ROTATE, ID_VIEWBAR_ROTATE},
              {'M', 0, ID_EDITOR_MOVE, ID_VIEWBAR_MOVE}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    Key(r.key);
    EXPECT_EQ(app().CurrentModifier, r.modifier);
    EXPECT_EQ(LitRun(ID_EDITOR_MOVE, 11), (Ints{r.panel, ID_EDITOR_MAXIS}));
    EXPECT_EQ(LitRun(ID_VIEWBAR_MOVE, 3), (Ints{r.toolbar}));
  }
  EXPECT_EQ(app().MoveObjectAxis, 1);
  EXPECT_EQ(app().UseObjectAxis, 1);
}

// A swaps select and rotate whatever the modifiers but Ctrl; the toolbar's
// tool group shows "select" after either.
TEST_F(KeyCommandsTest, ASwapsSelectAndRotate) {
  Ctl(ID_VIEWS_SELECT).bSelected = 0;
  Ctl(ID_VIEWS_ROTATE).bSelected = 0;
  Ctl(ID_VIEWBAR_HAND).bSelected = 1;
  Ctl(ID_VIEWBAR_SELECT).bSelected = 0;
  app().CurrentSelector = 1 | 16;
  const struct {
    int mods, selector;
    Ints lit;
  } rows[] = {{0, 0, {ID_VIEWS_SELECT}}, {kShift, 3, {ID_VIEWS_ROTATE}}, {kAlt, 0, {ID_VIEWS_SELECT}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.mods);
    Key('A', r.mods);
    EXPECT_EQ(app().CurrentSelector, r.selector);
    EXPECT_EQ(LitRun(ID_VIEWS_SELECT, 2), r.lit);
    EXPECT_EQ(LitRun(ID_VIEWBAR_SELECT, 3), (Ints{ID_VIEWBAR_SELECT}));
  }
}

TEST_F(KeyCommandsTest, CtrlASelectsEveryVertexWithWeightOne) {
  V(1).weight = 0.25f;
  FaceSelect[size_t(Models[size_t(model_)]->FaceStart)].v1 = 1;
  Key('A', kCtrl);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(V(k).sel, 1) << k;
    EXPECT_EQ(V(k).weight, 1.0f) << k;
  }
  EXPECT_EQ(FaceSelect[size_t(Models[size_t(model_)]->FaceStart)].v1, 0) << "corner flags cleared";
  EXPECT_EQ(app().CurrentSelector, 0) << "the tool stays";
}

// After Ctrl+A, "Current" takes the colour of the whole object, as after a
// band around it: an opaque colour, not the transparent black of no
// selection yet.
TEST_F(KeyCommandsTest, CtrlAGivesCurrentTheSelectionsColour) {
  const int face = Models[size_t(model_)]->FaceStart;
  const int32_t orange = AddColor(250, 120, 10, 255);
  FaceCols[size_t(face)].col1 = FaceCols[size_t(face)].col2 = FaceCols[size_t(face)].col3 = orange;
  ASSERT_EQ(app().GotVertexColor, 0);
  Key('A', kCtrl);
  EXPECT_EQ(app().GotVertexColor, 1);
  const TMControl& current = CtlOfKind(ID_ASSIGN, ControlCodes::VertexColorSum);
  ASSERT_EQ(app().GetControl(app().CurrentPage, PointIn(current).x, PointIn(current).y), current.nArrayPos);
  ClickOn(current);
  EXPECT_EQ(std::vector<int>({app().ColRGB.r, app().ColRGB.g, app().ColRGB.b, app().ColRGB.a}),
            std::vector<int>({250, 120, 10, 255}));
}

TEST_F(KeyCommandsTest, CtrlZRestoresOnceAndRedrawsEachTime) {
  for (int k = 0; k < 3; ++k) V(k).weight = 1;
  Key(platform::kKeyRight);  // takes the snapshot and nudges
  const float moved = V(0).x;
  ASSERT_NE(moved, 0.0f) << "nothing to undo";
  int before = RedrawUIs();
  Key('Z', kCtrl);
  EXPECT_EQ(V(0).x, 0.0f);
  EXPECT_EQ(RedrawUIs() - before, 1);
  V(0).x = 0.5f;
  before = RedrawUIs();
  Key('Z', kCtrl);
  EXPECT_EQ(V(0).x, 0.5f) << "the snapshot was used up";
  EXPECT_EQ(RedrawUIs() - before, 1);
  Key('Z');
  EXPECT_EQ(V(0).x, 0.5f);
}

TEST_F(KeyCommandsTest, CtrlMinusAndEqualsZoomTheActiveViewInSinglePrecision) {
  app().CurrentView = 101;
  for (int i = 0; i < 9; ++i) Key(kMinus, kCtrl);
  EXPECT_NEAR(app().nFront.scale, 0.1f, 1e-6f);
  Key(kMinus, kCtrl);
  EXPECT_EQ(app().nFront.scale, 0.0001f);
  Key(kMinus, kCtrl);
  EXPECT_EQ(app().nFront.scale, 0.0001f);
  Key(kEquals, kCtrl);
  EXPECT_EQ(app().nFront.scale, 0.0001f + 0.1f);
  EXPECT_NEAR(app().nFront.scale, 0.1001f, 1e-7f);

  app().CurrentView = 106;  // the bottom view zooms the top view's transform
  Key(kEquals, kCtrl);
  EXPECT_EQ(app().nTop.scale, 1.1f);
}

TEST_F(KeyCommandsTest, CtrlZeroResetsTheActiveView) {
  const struct {
    int view;
    TTransform* t;
    TTransform want;
  } rows[] = {{105, &app().nFront, {1, 0, 130, 7}},
              {102, &app().nTop, {1, 0, 5, 0}},
              {107, &app().nLeft, {1, 6, 130, 0}},
              {104, &nFullxy, {1, 6, 1, 7}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.view);
    *r.t = TTransform{3, 6, 5, 7};
    app().CurrentView = r.view;
    Key('0', kCtrl);
    EXPECT_EQ(r.t->scale, r.want.scale);
    EXPECT_EQ(r.t->x, r.want.x);
    EXPECT_EQ(r.t->y, r.want.y);
    EXPECT_EQ(r.t->z, r.want.z);
  }
}

TEST_F(KeyCommandsTest, ZeroStepsTheDarkBackgroundAndTheFontGuides) {
  app().backgroundDark = app().ShowFontGrid = 0;
  const int want[4][2] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
  for (const auto& w : want) {
    Key('0');
    EXPECT_EQ(app().backgroundDark, w[0]);
    EXPECT_EQ(app().ShowFontGrid, w[1]);
  }
}

TEST_F(KeyCommandsTest, MinusAndEqualsWrapTheBackgroundPreset) {
  BackgroundCol = 0;
  Key(kMinus);
  EXPECT_EQ(BackgroundCol, 7);
  Key(kEquals);
  EXPECT_EQ(BackgroundCol, 0);
  BackgroundCol = 7;
  Key(kEquals, kAlt);  // only the command key zooms
  EXPECT_EQ(BackgroundCol, 0);
}

TEST_F(KeyCommandsTest, DisplayToggles) {
  const struct {
    int key, mods, id;
    bool flips;
  } rows[] = {{'8', 0, ID_VIEWS_FADE, true},
              {'9', 0, ID_VIEWS_OUTLINE, true},
              {'D', 0, ID_VIEWS_DEFERREDLIGHTSHADOW, true},
              {'D', kShift, ID_VIEWS_DEFERREDLIGHTSHADOW, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    const int before = Ctl(r.id).bSelected;
    Key(r.key, r.mods);
    EXPECT_EQ(Ctl(r.id).bSelected, r.flips ? 1 - before : before);
  }
  BackgroundGrid = 1;
  Key('G');
  EXPECT_EQ(BackgroundGrid, 0);
  EXPECT_EQ(Ctl(ID_VIEWS_GRID).bSelected, 0);
  Key('G');
  EXPECT_EQ(Ctl(ID_VIEWS_GRID).bSelected, 1);
  GLLightOn = 0;
  Key('L');
  EXPECT_EQ(GLLightOn, 1);
  EXPECT_EQ(Ctl(ID_VIEWS_LIGHT).bSelected, 1);
}

TEST_F(KeyCommandsTest, EscapeInvertAndNormals) {
  V(0).sel = V(1).sel = 1;
  V(0).weight = V(1).weight = 1;
  app().GotVertexColor = 1;
  app().SelectEnd.col = 1;
  Key('I');
  EXPECT_EQ(V(2).sel, 1);
  EXPECT_EQ(V(0).sel, 0);
  const TFaceVertex before = FaceVerts[size_t(Models[size_t(model_)]->FaceStart)];
  Key('N', kAlt);
  const TFaceVertex after = FaceVerts[size_t(Models[size_t(model_)]->FaceStart)];
  EXPECT_EQ(after.v2, before.v3) << "the winding of a face with a selected vertex flips";
  Key('N');
  EXPECT_EQ(FaceVerts[size_t(Models[size_t(model_)]->FaceStart)].v2, after.v2);
  Key(platform::kKeyEscape);
  EXPECT_EQ(V(2).sel, 0);
  EXPECT_EQ(app().SelectEnd.col, 0);
  EXPECT_EQ(app().GotVertexColor, 0);
}

// Ctrl+A gives every vertex weight 1 besides sel; Esc must take both away,
// or the 2D views still box the object with its gizmo, the 3D view still
// marks its vertices and a deformer drag still moves them all.
TEST_F(KeyCommandsTest, EscapeAfterSelectAllLeavesNothingSelected) {
  Output([&] { Click(ID_EDITOR_PRIM_CREATE); });
  const int m = app().CurrentModel;
  ASSERT_NE(m, model_);
  const TModel& quad = *Models[size_t(m)];
  MoveTo(ID_VIEWS_FRONT);
  Key('A', kCtrl);
  Redraw();
  ASSERT_TRUE(GizmoOf(app()).shown) << "the views box the selection";
  ASSERT_FALSE(render::NothingSelected(m));

  Key(platform::kKeyEscape);
  for (int v = quad.VertexStart; v <= quad.VertexEnd; ++v) {
    EXPECT_EQ(Vertexes[size_t(v)].sel, 0) << v;
    EXPECT_EQ(Vertexes[size_t(v)].weight, 0.0f) << v;
  }
  EXPECT_TRUE(render::NothingSelected(m)) << "the 3D view's marks";
  Redraw();
  EXPECT_FALSE(GizmoOf(app()).shown) << "the 2D views' gizmo";
  Key('V');
  Redraw();
  EXPECT_TRUE(render::NothingSelected(m));
  EXPECT_FALSE(GizmoOf(app()).shown);

  // A move drag in the 3D view with the select tool, handle x grabbed.
  std::vector<float> xs;
  for (int v = quad.VertexStart; v <= quad.VertexEnd; ++v) xs.push_back(Vertexes[size_t(v)].x);
  TMControl& gl = CtlOfKind(ID_VIEWS_GL_VIEW, ControlCodes::GLView);
  VertexStoreTemp(m);
  app().CurrentSelector = 0;
  app().CurrentModifier = 0;
  app().ModifierAxis = TVertex(2, 1, 1);
  app().MouseDownX = app().MouseDownY = 10;
  HoldPress(gl);
  app().MMouseMove(200, 10, 0, 0, 0, 1, &gl);
  app().CurrentDownCtrl = -1;
  app().AppMouseDown = 0;
  for (int v = quad.VertexStart; v <= quad.VertexEnd; ++v)
    EXPECT_EQ(Vertexes[size_t(v)].x, xs[size_t(v - quad.VertexStart)]) << "vertex " << v << " moved";
}

// Space's press adds the temporary hand; the release of any key ends it.
TEST_F(KeyCommandsTest, SpaceHoldsTheTemporaryHandUntilAnyKeyIsReleased) {
  app().CurrentSelector = 3;
  KeyDown(kSpace);
  EXPECT_EQ(app().CurrentSelector, 19);
  KeyDown('M');
  EXPECT_EQ(app().CurrentSelector, 19);
  KeyUp('M');
  EXPECT_EQ(app().CurrentSelector, 3);
  KeyDown(kSpace);
  EXPECT_EQ(app().CurrentSelector, 19);
  KeyUp(kSpace);
  EXPECT_EQ(app().CurrentSelector, 3);
}

// Space held through a pan and let go after the button: a repeat between
// the press and the first move keeps the press, so the pan's release ends
// the hand; a repeat after it, Space still held, starts the hand again, and
// Space's release ends it. The next press over the view is the tool's.
TEST_F(KeyCommandsTest, SpaceLetGoAfterAPanLeavesNoHand) {
  app().CurrentSelector = 0;
  const float pan_x = app().nFront.x;
  KeyDown(kSpace);
  Press(ID_VIEWS_FRONT);
  KeyRepeat(kSpace);
  for (int dx = 10; dx <= 60; dx += 10) MoveTo(ID_VIEWS_FRONT, Ctl(ID_VIEWS_FRONT).nWidth / 2 + dx);
  EXPECT_NE(app().CurrentSelector & 16, 0) << "a repeat with the hand on changes nothing";
  EXPECT_NE(app().nFront.x, pan_x);  // it panned
  Release();
  EXPECT_EQ(app().CurrentSelector, 0);
  for (int i = 0; i < 3; ++i) KeyRepeat(kSpace);
  EXPECT_EQ(app().CurrentSelector, 16) << "Space is still held";
  KeyUp(kSpace);
  EXPECT_EQ(app().CurrentSelector, 0);
  EXPECT_EQ(app().CurrentDownCtrl, -1);
  const float panned = app().nFront.x;
  Press(ID_VIEWS_FRONT);
  MoveTo(ID_VIEWS_FRONT, Ctl(ID_VIEWS_FRONT).nWidth / 2 + 30);
  Release();
  EXPECT_EQ(app().nFront.x, panned) << "the next drag is the select tool's";
}

// Space held through two pans: the first's release ends the hand, the
// server's next repeat starts it again, so the second stroke pans too and
// the selection stays; after Space's release the hand is off. A repeat with
// the hand on draws nothing.
TEST_F(KeyCommandsTest, SpaceHeldThroughTwoPansPansTwice) {
  app().CurrentSelector = 0;
  for (int k = 0; k < 3; ++k) V(k).sel = 1, V(k).weight = 1;
  MarkSelectionChanged();
  const TMControl& front = Ctl(ID_VIEWS_FRONT);
  const int x = front.nWidth / 2, y = front.nHeight / 2;
  const float pan_x = app().nFront.x;
  KeyDown(kSpace);
  KeyRepeat(kSpace);
  for (int stroke = 0; stroke < 2; ++stroke) {
    SCOPED_TRACE(stroke);
    const int sy = y + 40 * stroke;
    Press(ID_VIEWS_FRONT, x, sy);
    for (int dx = 1; dx <= 60; ++dx) {
      if (dx % 20 == 0) {
        const int before = RedrawUIs();
        KeyRepeat(kSpace);
        EXPECT_EQ(RedrawUIs(), before);
      }
      MoveTo(ID_VIEWS_FRONT, x + dx, sy);
    }
    Release();
    EXPECT_EQ(app().nFront.x, pan_x + 60.0f * float(stroke + 1));
    KeyRepeat(kSpace);
  }
  KeyUp(kSpace);
  EXPECT_EQ(app().CurrentSelector, 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(V(k).sel, 1) << "vertex " << k;
}

// While a text field is edited a key is typed there and only redrawn: no
// command runs, yet an arrow still takes the undo snapshot.
TEST_F(KeyCommandsTest, KeysWhileATextFieldIsEditedOnlyRedraw) {
  app().EditControl = 1;
  CurrentUndoModel = -1;
  const int layout = app().CurrentDisplayView;
  for (int key : {int('W'), int('S'), kMinus, int(platform::kKeyRight)}) {
    SCOPED_TRACE(key);
    const int before = RedrawUIs();
    app().MKeyDown(10, 10, key, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(RedrawUIs() - before, 1);
  }
  EXPECT_EQ(app().CurrentDisplayView, layout);
  EXPECT_EQ(app().CurrentModifier, 0);
  EXPECT_EQ(BackgroundCol, 0);
  EXPECT_EQ(V(0).x, 0.0f);
  EXPECT_EQ(CurrentUndoModel, model_);
  app().EditControl = 0;
}

// With no current object (none, or a deleted one) the keys that act on it
// touch nothing, and still redraw.
TEST_F(KeyCommandsTest, KeysOnAMissingObjectTouchNothing) {
  for (int current : {-1, model_}) {
    SCOPED_TRACE(current);
    Models[size_t(model_)]->Deleted = current == model_ ? 1 : 0;
    app().CurrentModel = current;
    V(0).sel = 1;
    CurrentUndoModel = -1;
    const struct {
      int key, mods;
    } keys[] = {{platform::kKeyRight, 0}, {platform::kKeyEscape, 0}, {'A', kCtrl}, {'Z', kCtrl},
                {'V', 0},                 {'F', 0},                  {'I', 0}};
    for (const auto& k : keys) {
      const int before = RedrawUIs();
      Key(k.key, k.mods);
      EXPECT_GE(RedrawUIs() - before, 1) << k.key;
    }
    EXPECT_EQ(V(0).sel, 1);
    EXPECT_EQ(V(0).x, 0.0f);
    EXPECT_EQ(CurrentUndoModel, -1);
  }
  Models[size_t(model_)]->Deleted = 0;
}

}  // namespace
