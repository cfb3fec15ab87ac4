// Keys that come while a drag in a view is held, sent as the platform's
// events through the loop: a drag keeps its press, its tool and its pointer
// until its release (Space pressed or let go meanwhile changes the next
// press; Return ends nothing), and an arrow nudges by its own step while the
// drag goes on from there. A drag whose press no view took is a hover.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/face_pick.h"
#include "core/gizmo_centre.h"
#include "core/view_state.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "platform/cursor.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "render/pick_renders.h"
#include "support/editor_fixture.h"
#include "support/keep_camera.h"

namespace {

namespace cc = ControlCodes;
constexpr int kFront = ID_VIEWS_FRONT;
constexpr int kSpace = platform::kKeySpace, kRight = platform::kKeyRight;
constexpr float kNudge = 0.002f;  // one arrow step of the move modifier

// The 3D view's pick, answering its x handle wherever the press is.
int32_t XHandlePick(int32_t, int32_t, int32_t, platform::Canvas*, int32_t, float, float, float, float, float,
                    const TVertex&, int32_t, const TVertex&) {
  return 10;
}

class KeysDuringDragsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    app().nFront = TTransform{1, 0, 0, 0};
    // Small and near the middle, so that the gizmo's arrows and a drag of
    // them lie inside the front view.
    model_ = Build("tri", ModelType::Polygon, {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}}, {{0, 1, 2, 0}});
    app().CurrentModel = model_;
    app().CurrentModifier = 0;
  }
  void TearDown() override {
    gSnapOn = 0;
    EditorTest::TearDown();
  }

  TMControl& View() { return CtlOfKind(kFront, cc::View2D); }
  TVertexSel& V(int k) { return Vertexes[Models[size_t(model_)]->VertexStart + k]; }
  void SelectAll() {
    for (int k = 0; k < 3; ++k) V(k).sel = 1, V(k).weight = 1;
  }
  int Selected() {
    int n = 0;
    for (int k = 0; k < 3; ++k) n += V(k).sel;
    return n;
  }
  // The point of the front view's x handle, 60 pixels right of the gizmo's
  // middle, as the drawn view places it; the pointer hovers it.
  Point OnXHandle() {
    Redraw();
    const Point x = GizmoXHandle(View());
    MoveTo(kFront, x.x, x.y);
    EXPECT_EQ(app().AxisFront, 1) << "the pointer is on the x handle";
    return x;
  }
  // A point of the front view far from the triangle and its gizmo.
  Point EmptyPoint() { return {40, View().nHeight - 40}; }
  // A band over the whole triangle in the front view, pressed above its
  // left and dragged down to the right in two moves; `between` runs after
  // the first. The button is left held.
  template <class F>
  void BandOverTheTriangle(F between) {
    const TMControl& v = View();
    const float G = float(std::min(v.nWidth, v.nHeight) - 80);
    const auto px = [&](float a) { return int(v.nWidth * 0.5f + a * G); };
    const auto py = [&](float b) { return int(v.nHeight * 0.5f - b * G); };
    Press(kFront, px(-0.1f), py(0.3f));
    MoveTo(kFront, px(0.1f), py(0.1f));
    between();
    MoveTo(kFront, px(0.3f), py(-0.1f));
  }

  int model_ = -1;
};

// The front view's x handle dragged 60 pixels to the right in 20 moves with
// the move, rotate or scale modifier, Right tapped at move 10 or held from
// there (a repeat at each of the next six moves); then back to the point of
// the last key. There the selection is where that key put it, whatever the
// modifier: the drag goes on from the nudged place. The drag's working copy
// was shifted by what the nudge did to each vertex, which is right for a
// move only: back there a rotate drag lay off the nudged place. A move drag ends where the drag alone
// puts it, one nudge further per arrow event. One Undo after the drag puts
// the selection back where it was before the last arrow.
TEST_F(KeysDuringDragsTest, AnArrowDuringAHandleDragNudgesByItsOwnStep) {
  constexpr int kMove = 0, kRotate = 2;
  SelectAll();
  const std::vector<TVertex> start = {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}};
  struct Row {
    const char* name;
    int modifier, taps, repeats, then;
  } const rows[] = {
      {"move, no key", kMove, 0, 0, 0},        {"move, a tap at move 10", kMove, 1, 0, 0},
      {"move, held from move 10", kMove, 1, 6, 0}, {"rotate, a tap at move 10", kRotate, 1, 0, 0},
      {"rotate, held from move 10", kRotate, 1, 6, 0},
  };
  const auto place = [&] {
    std::vector<TVertex> p;
    for (int k = 0; k < 3; ++k) p.emplace_back(V(k).x, V(k).y, V(k).z);
    return p;
  };
  float alone = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    for (int k = 0; k < 3; ++k) V(k).x = start[k].x, V(k).y = start[k].y, V(k).z = start[k].z;
    MarkObjectChanged(model_);
    app().CurrentModifier = r.modifier;
    const Point at = OnXHandle();
    Press(kFront, at.x, at.y);
    const int last = 10 + r.repeats;  // the move of the last arrow event
    std::vector<TVertex> before, nudged;
    for (int i = 1; i <= 20; ++i) {
      MoveTo(kFront, at.x + 3 * i, at.y);
      if (r.taps == 0 || i < 10 || i > last) continue;
      before = place();
      if (i == 10) KeyDown(kRight);
      else KeyRepeat(kRight);
      if (i == last && r.repeats == 0) KeyUp(kRight);
      if (r.then != 0) Key(r.then);
      nudged = place();
    }
    if (r.repeats > 0) KeyUp(kRight);
    const float travel = V(0).x - start[0].x;
    if (r.modifier == kMove) {
      if (r.taps == 0) alone = travel;
      EXPECT_GT(alone, 0.0f) << "the drag moved the selection";
      EXPECT_NEAR(travel, alone + float(r.taps + r.repeats) * kNudge, 1e-4f);
      EXPECT_FLOAT_EQ(V(0).y, start[0].y) << "the nudge and the drag move along x only";
    }
    if (r.taps > 0) {
      EXPECT_GT(std::abs(nudged[1].x - before[1].x) + std::abs(nudged[1].y - before[1].y), 1e-4f) << "a nudge";
      for (int i = 19; i >= last; --i) MoveTo(kFront, at.x + 3 * i, at.y);
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(V(k).x, nudged[k].x, 2e-5f) << "vertex " << k << " back at the key's point";
        EXPECT_NEAR(V(k).y, nudged[k].y, 2e-5f) << "vertex " << k;
        EXPECT_NEAR(V(k).z, nudged[k].z, 2e-5f) << "vertex " << k;
      }
    }
    Release();
    EXPECT_EQ(Selected(), 3);
    if (r.taps == 0) continue;
    Undo(model_);
    for (int k = 0; k < 3; ++k) {
      EXPECT_FLOAT_EQ(V(k).x, before[k].x) << "vertex " << k << " after Undo";
      EXPECT_FLOAT_EQ(V(k).y, before[k].y) << "vertex " << k;
    }
    SelectAll();
  }
  app().CurrentModifier = kMove;
}

// An arrow during a drag whose modifier has no nudge of its own (scale,
// shear, the squashes, noise, bend, twist, pinch, the pivot move) moves
// nothing, and the drag goes on as its press made it: it ends where the same
// drag without the key ends (it was re-based at the key, and a squash drag
// ended about 1 % of the shape away). The key still takes its undo
// snapshot: one Undo after the release puts back what the arrow found.
// One test per modifier, so that the shards share them out.
class AnArrowThatNudgesNothingTest : public KeysDuringDragsTest, public testing::WithParamInterface<int> {};

TEST_P(AnArrowThatNudgesNothingTest, LeavesTheDragAsPressed) {
  const std::vector<TVertex> start = {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}};
  const auto place = [&] {
    std::vector<float> p;
    for (int k = 0; k < 3; ++k) p.insert(p.end(), {V(k).x, V(k).y, V(k).z});
    const TVertex& axis = Models[size_t(model_)]->Axis;
    p.insert(p.end(), {axis.x, axis.y, axis.z});
    return p;
  };
  const int modifier = GetParam();
  std::vector<float> ends[2], atKey;
  for (int withKey : {0, 1}) {
    for (int k = 0; k < 3; ++k) V(k).x = start[k].x, V(k).y = start[k].y, V(k).z = start[k].z;
    Models[size_t(model_)]->Axis = TVertex(0, 0, 0);
    SelectAll();
    MarkObjectChanged(model_);
    app().CurrentModifier = modifier;
    const Point at = OnXHandle();
    platform::SeedRnd(7);  // the noise's factors, rolled at the press
    Press(kFront, at.x, at.y);
    for (int i = 1; i <= 12; ++i) {
      MoveTo(kFront, at.x + 5 * i, at.y + 2 * i);
      if (withKey == 0 || i != 6) continue;
      atKey = place();
      Key(kRight);
      EXPECT_EQ(place(), atKey) << "the arrow moved something";
    }
    ends[withKey] = place();
    Release();
  }
  EXPECT_NE(ends[0], atKey) << "the drag changed nothing after the key";
  EXPECT_EQ(ends[1], ends[0]) << "the key changed the drag";
  Undo(model_);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(V(k).x, atKey[size_t(3 * k)]) << "vertex " << k << " after Undo";
    EXPECT_EQ(V(k).y, atKey[size_t(3 * k + 1)]) << "vertex " << k << " after Undo";
  }
  app().CurrentModifier = 0;
}

INSTANTIATE_TEST_SUITE_P(Modifiers, AnArrowThatNudgesNothingTest, testing::Values(1, 3, 4, 5, 6, 7, 8, 9, 10));

// A wavy sheet of 31 x 31 vertices (1,800 faces), all selected, about the
// origin: coordinates that a turn by no angle about the gizmo's centre,
// c + (v - c), does not give back.
int BuildRoundingSheet() {
  constexpr int kSide = 31;
  std::vector<std::array<float, 3>> vertices;
  std::vector<std::array<int32_t, 4>> faces;
  for (int j = 0; j < kSide; ++j) {
    for (int i = 0; i < kSide; ++i) {
      const float x = -0.2f + 0.0137f * float(i), y = -0.2f + 0.0131f * float(j);
      vertices.push_back({x, y, 0.03f * std::sin(7 * x) * std::cos(5 * y)});
    }
  }
  for (int j = 0; j + 1 < kSide; ++j) {
    for (int i = 0; i + 1 < kSide; ++i) {
      const int a = j * kSide + i;
      faces.push_back({a, a + 1, a + kSide + 1, 0});
      faces.push_back({a, a + kSide + 1, a + kSide, 0});
    }
  }
  const int sheet = qvtest::BuildObject("sheet", ModelType::Polygon, vertices, faces);
  for (int32_t v = Models[size_t(sheet)]->VertexStart; v <= Models[size_t(sheet)]->VertexEnd; ++v) {
    Vertexes[v].sel = 1, Vertexes[v].weight = 1;
  }
  MarkSelectionChanged();
  return sheet;
}

// Whether a turn of the current object by no angle about the gizmo's centre
// would move a coordinate: the deformers rebuild a vertex as c + (v - c).
bool ATurnByNothingRounds(const T3dCore& core) {
  const TVertex g = GizmoOf(core).centre;
  const float c[] = {g.x, -g.y, g.z};
  const TModel& m = *Models[size_t(core.CurrentModel)];
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
    const float p[] = {Vertexes[v].x, Vertexes[v].y, Vertexes[v].z};
    for (int a = 0; a < 3; ++a) {
      if (c[a] + (p[a] - c[a]) != p[a]) return true;
    }
  }
  return false;
}

// An arrow whose nudge moves nothing during a drag whose modifier has a
// nudge: the 3D view's select-tool handle drag (the 3D view has no plane to
// nudge in) with the move, rotate and scale modifiers, and a front-view
// handle drag under each snap step that cuts the arrow's step (0.002, with
// Shift 0.1) to nothing. The drag ends where the same drag without the key
// ends. The nudge took the positions at the key for the drag's working copy,
// and the next move added the whole travel again from there.
// The rows marked "sheet" drag a sheet whose coordinates a turn by no angle
// does not give back: there the 3D view's turn, which the rotate modifier's
// left and right arrows make with every key that sets an angle, still
// rebuilt the vertices, an ulp off, counted that as a nudge and re-based the
// drag, which then took its centre again from the turned box.
constexpr int kGL = ID_VIEWS_GL_VIEW, kMove = 0, kScale = 1, kRotate = 2, kShift = platform::kModShift;
constexpr int kCmd = platform::kModCommand, kAlt = platform::kModControl;
struct CutRow {
  const char* name;
  int view, modifier, snap, mods;
  bool sheet = false;
  int key = kRight;
};
const CutRow kCutRows[] = {
    {"3D, move", kGL, kMove, 0, 0},       {"3D, rotate", kGL, kRotate, 0, 0},
    {"3D, scale", kGL, kScale, 0, 0},     {"3D, move, Shift", kGL, kMove, 0, kShift},
    {"snap 1", kFront, kMove, 1, 0},      {"snap 2", kFront, kMove, 2, 0},
    {"snap 4", kFront, kMove, 4, 0},      {"snap 5", kFront, kMove, 5, 0},
    {"snap 10", kFront, kMove, 10, 0},    {"snap 15", kFront, kMove, 15, 0},
    {"snap 20", kFront, kMove, 20, 0},    {"snap 2, Shift", kFront, kMove, 2, kShift},
    {"snap 4, Shift", kFront, kMove, 4, kShift},   {"snap 5, Shift", kFront, kMove, 5, kShift},
    {"snap 10, Shift", kFront, kMove, 10, kShift}, {"snap 15, Shift", kFront, kMove, 15, kShift},
    {"snap 20, Shift", kFront, kMove, 20, kShift},
    {"sheet, 3D, rotate", kGL, kRotate, 0, 0, true},
    {"sheet, 3D, rotate, Shift", kGL, kRotate, 0, kShift, true},
    {"sheet, 3D, rotate, Ctrl", kGL, kRotate, 0, kCmd, true},
    {"sheet, 3D, rotate, Alt+Shift", kGL, kRotate, 0, kAlt | kShift, true},
    {"sheet, 3D, rotate, Left", kGL, kRotate, 0, 0, true, platform::kKeyLeft},
    {"sheet, 3D, move", kGL, kMove, 0, 0, true},
    {"sheet, 3D, scale", kGL, kScale, 0, 0, true},
    {"sheet, front, rotate, Up", kFront, kRotate, 0, 0, true, platform::kKeyUp},
    {"sheet, front, rotate, Down", kFront, kRotate, 0, kShift, true, platform::kKeyDown},
};

// One test per row, so that the shards share them out.
class AnArrowCutToNothingTest : public KeysDuringDragsTest, public testing::WithParamInterface<CutRow> {};

TEST_P(AnArrowCutToNothingTest, LeavesTheDragAsPressed) {
  const qvtest::KeepCamera camera;
  SetFacePick(&XHandlePick);
  const std::vector<TVertex> start = {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}};
  const int sheet = BuildRoundingSheet();
  std::vector<TVertexSel> sheetStart;
  Vertexes.CopyInside(Models[size_t(sheet)]->VertexStart, Models[size_t(sheet)]->VertexEnd, sheetStart);
  const auto place = [&] {
    std::vector<float> p;
    const TModel& m = *Models[size_t(app().CurrentModel)];
    for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
      p.insert(p.end(), {Vertexes[v].x, Vertexes[v].y, Vertexes[v].z});
    }
    return p;
  };
  const TMControl& gl = CtlOfKind(kGL, cc::GLView);
  const CutRow& r = GetParam();
  std::vector<float> ends[2], atKey;
  app().CurrentModel = r.sheet ? sheet : model_;
  for (int withKey : {0, 1}) {
    for (int k = 0; k < 3; ++k) V(k).x = start[k].x, V(k).y = start[k].y, V(k).z = start[k].z;
    for (size_t k = 0; k < sheetStart.size(); ++k) {
      Vertexes[Models[size_t(sheet)]->VertexStart + int64_t(k)] = sheetStart[k];
    }
    SelectAll();
    MarkObjectChanged(model_);
    MarkObjectChanged(sheet);
    app().CurrentModifier = r.modifier;
    gSnapOn = r.snap;
    // Zoomed so that a snap step is 25 pixels: the 30 pixels before the
    // key pass one, the 60 of the drag two.
    app().nFront.scale = r.snap > 0 ? 25.0f / (float(r.snap) * 0.1f * float(std::min(View().nWidth, View().nHeight) - 80)) : 1;
    const Point at = r.view == kGL ? Point{gl.nWidth / 2, gl.nHeight / 2} : OnXHandle();
    Press(r.view, at.x, at.y);
    for (int i = 1; i <= 6; ++i) {
      MoveTo(r.view, at.x + 10 * i, at.y);
      if (withKey == 0 || i != 3) continue;
      atKey = place();
      if (r.sheet && r.view == kGL && r.modifier == kRotate) {
        EXPECT_TRUE(ATurnByNothingRounds(app())) << "the sheet's coordinates round at the key";
      }
      Key(r.key, r.mods);
      EXPECT_EQ(place(), atKey) << "the arrow moved something";
    }
    ends[withKey] = place();
    Release();
  }
  EXPECT_NE(ends[0], atKey) << "the drag changed nothing after the key";
  EXPECT_EQ(ends[1], ends[0]) << "the key changed the drag";
  InstallPickRenders();
  app().CurrentModel = model_;
  app().CurrentModifier = 0;
  app().nFront.scale = 1;
}

INSTANTIATE_TEST_SUITE_P(Rows, AnArrowCutToNothingTest, testing::ValuesIn(kCutRows),
                         [](const testing::TestParamInfo<CutRow>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c != 0; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
                           }
                           return name;
                         });

// An arrow that moves the selection during a drag re-bases the drag, and
// takes the turn's and scale's centre again as a press does: a move drag
// grabbed at the corner of the two handles, Right at move 10, then R, turns
// the nudged selection about its own centre, as a press at the key's point
// with the rotate modifier does. It turned about the selection's centre at
// the press.
TEST_F(KeysDuringDragsTest, ARebasedDragTakesItsCentreAgain) {
  const std::vector<TVertex> start = {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}};
  const auto place = [&] {
    std::vector<TVertex> p;
    for (int k = 0; k < 3; ++k) p.emplace_back(V(k).x, V(k).y, V(k).z);
    return p;
  };
  std::vector<TVertex> ends[2];
  for (int fresh : {0, 1}) {
    for (int k = 0; k < 3; ++k) V(k).x = start[k].x, V(k).y = start[k].y, V(k).z = start[k].z;
    SelectAll();
    MarkObjectChanged(model_);
    app().CurrentModifier = 0;
    Point at = OnXHandle();
    at.x -= 40, at.y -= 20;  // the corner where both handles meet: a turn in the view's plane
    Press(kFront, at.x, at.y);
    for (int i = 1; i <= 10; ++i) MoveTo(kFront, at.x + 3 * i, at.y);
    Key(kRight);
    const Point key{at.x + 30, at.y};
    if (fresh != 0) {
      Release();
      Press(kFront, key.x, key.y);
      ASSERT_EQ(app().CurrentStartModifier, 0) << "the fresh press is on the handles";
    }
    Key('R');
    for (int i = 1; i <= 10; ++i) MoveTo(kFront, key.x + 2 * i, key.y + 4 * i);
    ends[fresh] = place();
    Release();
  }
  EXPECT_GT(std::abs(ends[1][1].y - ends[1][0].y), 1e-3f) << "the drag turned the selection";
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(ends[0][size_t(k)].x, ends[1][size_t(k)].x, 1e-5f) << "vertex " << k;
    EXPECT_NEAR(ends[0][size_t(k)].y, ends[1][size_t(k)].y, 1e-5f) << "vertex " << k;
    EXPECT_NEAR(ends[0][size_t(k)].z, ends[1][size_t(k)].z, 1e-5f) << "vertex " << k;
  }
  app().CurrentModifier = 0;
}

// Space pressed during a handle drag (and repeating, as a held key does):
// the drag goes on as the handle's, the view is not panned, and the pointer
// does not show the hand; the next press pans.
TEST_F(KeysDuringDragsTest, SpaceDuringAHandleDragChangesNeitherTheViewNorTheDrag) {
  SelectAll();
  const float x0 = V(0).x;
  const Point at = OnXHandle();
  const TTransform pans = app().nFront;
  Press(kFront, at.x, at.y);
  for (int i = 1; i <= 10; ++i) MoveTo(kFront, at.x + 3 * i, at.y);
  const float halfway = V(0).x - x0;
  KeyDown(kSpace);
  for (int i = 11; i <= 20; ++i) {
    KeyRepeat(kSpace);
    MoveTo(kFront, at.x + 3 * i, at.y);
    EXPECT_NE(app().CurrentCursor, platform::kPointerClosedHand) << "move " << i;
  }
  EXPECT_EQ(app().nFront.x, pans.x);
  EXPECT_EQ(app().nFront.y, pans.y);
  EXPECT_NEAR(V(0).x - x0, 2 * halfway, 1e-4f) << "the drag went on as the handle's";
  Release();
  EXPECT_EQ(Selected(), 3);

  KeyRepeat(kSpace);  // the release ended the hand; Space, still held, starts it again
  const Point e = EmptyPoint();
  Press(kFront, e.x, e.y);
  MoveTo(kFront, e.x + 25, e.y);
  Release();
  KeyUp(kSpace);
  EXPECT_EQ(app().nFront.x, pans.x + 25) << "the press after it pans";
  EXPECT_EQ(Selected(), 3);
}

// A pan whose Space goes up before the button (a focus loss lets every key
// go while the button is still held): the drag goes on panning, and its
// release selects nothing and unselects nothing, and leaves no band drawn.
TEST_F(KeysDuringDragsTest, SpaceLetGoDuringAPanKeepsThePanAndTheSelection) {
  SelectAll();
  const Point e = EmptyPoint();
  const float pan = app().nFront.x;
  KeyDown(kSpace);
  Press(kFront, e.x, e.y);
  for (int i = 1; i <= 20; ++i) MoveTo(kFront, e.x + i, e.y);
  KeyUp(kSpace);
  EXPECT_EQ(app().CurrentSelector, 0) << "the key's release ends the hand itself";
  for (int i = 21; i <= 40; ++i) MoveTo(kFront, e.x + i, e.y);
  EXPECT_EQ(app().nFront.x, pan + 40) << "the drag is still a pan";
  EXPECT_EQ(app().SelectEnd.col, 0) << "no band";
  Release();
  EXPECT_EQ(Selected(), 3);
}

// Space pressed during a band: it stays a band, and its release selects
// what it holds; the pans do not move.
TEST_F(KeysDuringDragsTest, SpaceDuringABandKeepsTheBand) {
  VertexSelectOff(model_, 0);
  const float pan = app().nFront.x;
  BandOverTheTriangle([this] {
    KeyDown(kSpace);
    KeyRepeat(kSpace);
  });
  EXPECT_EQ(app().nFront.x, pan);
  EXPECT_EQ(app().SelectEnd.col, 1) << "the band is still drawn";
  Release();
  KeyUp(kSpace);
  EXPECT_EQ(Selected(), 3);
}

// The 3D view orbits with the rotate tool; Space pressed during the orbit
// changes nothing of it (the temporary hand does nothing in the 3D view).
TEST_F(KeysDuringDragsTest, SpaceDuringAnOrbitKeepsTheOrbit) {
  const qvtest::KeepCamera camera;
  app().CurrentSelector = 3;
  TMControl& gl = CtlOfKind(ID_VIEWS_GL_VIEW, cc::GLView);
  nFullrot.x = -30, nFullrot.y = 10;
  const int x = gl.nWidth / 2, y = gl.nHeight / 2;
  Press(ID_VIEWS_GL_VIEW, x, y);
  MoveTo(ID_VIEWS_GL_VIEW, x + 10, y);
  KeyDown(kSpace);
  MoveTo(ID_VIEWS_GL_VIEW, x + 20, y);
  EXPECT_EQ(nFullrot.y, 30.0f);
  Release();
  KeyUp(kSpace);
}

// A press with the command key in a view only moves the keyboard focus: no
// view took that press, so the moves that follow with the button down are
// hovers, whatever the last drag in a view left behind (a Space pan in the
// front view, an orbit in the 3D view): nothing pans or turns, no band.
// They panned from the old pan's base and turned from the old orbit's.
TEST_F(KeysDuringDragsTest, ADragWhosePressNoViewTookIsAHover) {
  const qvtest::KeepCamera camera;
  const Point e = EmptyPoint();
  KeyDown(kSpace);
  Press(kFront, e.x, e.y);
  MoveTo(kFront, e.x + 25, e.y);
  Release();
  KeyUp(kSpace);
  const TTransform panned = app().nFront;
  Press(kFront, e.x, e.y - 30, platform::kModCommand);
  for (int i = 1; i <= 5; ++i) MoveTo(kFront, e.x + 8 * i, e.y - 30, platform::kModCommand);
  EXPECT_EQ(app().nFront.x, panned.x);
  EXPECT_EQ(app().nFront.y, panned.y);
  EXPECT_EQ(app().SelectEnd.col, 0) << "no band";
  Release(platform::kModCommand);

  app().CurrentSelector = 3;
  TMControl& gl = CtlOfKind(ID_VIEWS_GL_VIEW, cc::GLView);
  const int x = gl.nWidth / 2, y = gl.nHeight / 2;
  Press(ID_VIEWS_GL_VIEW, x, y);
  MoveTo(ID_VIEWS_GL_VIEW, x + 20, y);
  Release();
  const float yaw = nFullrot.y;
  Press(ID_VIEWS_GL_VIEW, x - 40, y, platform::kModCommand);
  for (int i = 1; i <= 5; ++i) MoveTo(ID_VIEWS_GL_VIEW, x - 40 + 8 * i, y + 4 * i, platform::kModCommand);
  EXPECT_EQ(nFullrot.y, yaw);
  Release(platform::kModCommand);
}

// A key pressed and let go during a handle drag, a pan or an orbit (Space,
// A) keeps the drag's pointer: the handle's, the closed hand, the turn. The
// key's pointer refresh showed the focused control's arrow until the next
// move.
TEST_F(KeysDuringDragsTest, KeysDuringADragKeepItsPointer) {
  const qvtest::KeepCamera camera;
  SelectAll();
  TMControl& gl = CtlOfKind(ID_VIEWS_GL_VIEW, cc::GLView);
  struct Row {
    const char* name;
    std::function<void()> start;
    int pointer;
  } const rows[] = {
      {"handle drag",
       [&] {
         const Point at = OnXHandle();
         Press(kFront, at.x, at.y);
         MoveTo(kFront, at.x + 6, at.y);
       },
       platform::kShapeSizeLeftRight},
      {"pan",
       [&] {
         const Point e = EmptyPoint();
         KeyDown(kSpace);
         Press(kFront, e.x, e.y);
         KeyUp(kSpace);
         MoveTo(kFront, e.x + 6, e.y);
       },
       platform::kPointerClosedHand},
      {"orbit",
       [&] {
         app().CurrentSelector = 3;
         Press(ID_VIEWS_GL_VIEW, gl.nWidth / 2, gl.nHeight / 2);
         MoveTo(ID_VIEWS_GL_VIEW, gl.nWidth / 2 + 6, gl.nHeight / 2);
       },
       -607},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    app().CurrentSelector = 0;
    r.start();
    ASSERT_EQ(app().CurrentCursor, r.pointer) << "the drag's pointer";
    for (const int key : {kSpace, int('A')}) {
      KeyDown(key);
      EXPECT_EQ(app().CurrentCursor, r.pointer) << "key " << key << " pressed";
      KeyUp(key);
      EXPECT_EQ(app().CurrentCursor, r.pointer) << "key " << key << " let go";
    }
    Release();
  }
}

// Return tapped during a band, a handle drag or a pan, the keyboard focus on
// the toolbar's first control as at start: the drag goes on and its release
// ends it. The key's press action forgot the pressed control: the band's
// release reached no hook (it selected nothing and stayed drawn), the
// handle drag stopped, and the pan's later moves panned the view the
// pointer was over.
TEST_F(KeysDuringDragsTest, ReturnDuringADragKeepsTheDrag) {
  constexpr int kReturn = platform::kKeyEnter;
  VertexSelectOff(model_, 0);
  BandOverTheTriangle([this] { Key(kReturn); });
  Release();
  EXPECT_EQ(Selected(), 3) << "the band's release selects";
  EXPECT_EQ(app().SelectEnd.col, 0) << "and leaves no band drawn";

  const float x0 = V(0).x;
  const Point at = OnXHandle();
  Press(kFront, at.x, at.y);
  for (int i = 1; i <= 10; ++i) MoveTo(kFront, at.x + 3 * i, at.y);
  const float halfway = V(0).x - x0;
  Key(kReturn);
  for (int i = 11; i <= 20; ++i) MoveTo(kFront, at.x + 3 * i, at.y);
  EXPECT_NEAR(V(0).x - x0, 2 * halfway, 1e-4f) << "the handle drag went on";
  Release();

  const TTransform top = app().nTop;
  const Point e = EmptyPoint();
  KeyDown(kSpace);
  Press(kFront, e.x, e.y);
  MoveTo(kFront, e.x + 10, e.y);
  Key(kReturn);
  const float front = app().nFront.x;
  const TMControl& t = CtlOfKind(ID_VIEWS_TOP, cc::View2D);
  MoveTo(ID_VIEWS_TOP, t.nWidth / 2, t.nHeight / 2);
  MoveTo(ID_VIEWS_TOP, t.nWidth / 2 + 30, t.nHeight / 2);
  Release();
  KeyUp(kSpace);
  EXPECT_NE(app().nFront.x, front) << "the pan went on in its view";
  EXPECT_EQ(app().nTop.x, top.x) << "and left the top view alone";
  EXPECT_EQ(app().nTop.z, top.z);
}

}  // namespace
