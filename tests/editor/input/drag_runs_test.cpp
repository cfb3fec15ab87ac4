// Every kind of drag, its moves queued behind one another as a busy program
// finds them: taken in one pump, a press, 50 moves and a release draw the
// window a few times, not once or twice per move, and leave the same state
// as the same events handled one at a time (each then drawn). Between two
// pumps the picture follows: each run of moves is drawn. When handling the
// run takes longer than a redraw, it is drawn in between as well, to the
// same end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/face_pick.h"
#include "editor/input/key_commands.h"
#include "editor/input/press_views.h"
#include "model/bone.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "render/pick_renders.h"
#include "support/editor_fixture.h"
#include "support/keep_camera.h"

namespace {

namespace cc = ControlCodes;
using platform::Event;

constexpr int kMoves = 50;
constexpr int kXHandleCode = 10;  // the face pick's code for the x handle

int32_t XHandlePick(int32_t, int32_t, int32_t, platform::Canvas*, int32_t, float, float, float, float, float,
                    const TVertex&, int32_t, const TVertex&) {
  return kXHandleCode;
}

// One drag: what it starts from, where it goes, what it changes.
struct DragCase {
  std::string name;
  std::function<void()> reset;  // everything the drag reads, as before it
  std::function<TMControl&()> control;
  int fromX, fromY, toX, toY;   // inside the control, pixels from its top-left
  std::function<std::vector<double>()> state;
  bool spaceHeld = false;       // Space down before the press, its repeats between the moves
};

class DragRunsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
  }
  void TearDown() override {
    InstallPickRenders();
    CurrentPick = 0;
    EditorTest::TearDown();
  }

  TMControl& Shown(int kind, int id) {
    T3dEditor& a = app();
    const int page = a.CurrentPage;
    for (int i = a.PageStart[size_t(page)]; i <= a.PageEnd[size_t(page)]; ++i) {
      TMControl* c = a.Control(i);
      if (!c || c->nType != kind || (id != kAnyId && c->nID != id) || c->nWidth <= 0) continue;
      if (!a.OnShownLayer(*c)) continue;
      if (a.GetControl(page, c->nX + c->nWidth / 2, c->nY + c->nHeight / 2) != i) continue;
      return *c;
    }
    ADD_FAILURE() << "no control of kind " << kind << " and number " << id << " is shown and hit";
    return *a.Control(0);
  }

  // The drag's events, in order: the press, the moves, the release (with
  // Space's down, repeats and up around them when it is held).
  std::vector<Event> Events(const DragCase& d) {
    const TMControl& c = d.control();
    std::vector<Event> out;
    auto at = [&](uint32_t id, int i) {
      const int x = c.nX + d.fromX + (d.toX - d.fromX) * i / kMoves;
      const int y = c.nY + d.fromY + (d.toY - d.fromY) * i / kMoves;
      // The move to the press is made with no button held, the rest with it.
      const int data = id == platform::kEventMouseMove && i == 0 ? 0 : platform::kMouseLeft;
      return Event{id, nullptr, data, 0, x, y};
    };
    auto key = [](uint32_t id) { return Event{id, nullptr, cmds::keys::kSpace, 0, 0, 0}; };
    if (d.spaceHeld) out.push_back(key(platform::kEventKeyDown));
    out.push_back(at(platform::kEventMouseMove, 0));
    out.push_back(at(platform::kEventMouseDown, 0));
    for (int i = 1; i <= kMoves; ++i) {
      out.push_back(at(platform::kEventMouseMove, i));
      if (d.spaceHeld && i % 5 == 0) {
        // A held key's repeat comes with the character it types (SDL's text input).
        out.push_back(key(platform::kEventKeyRepeat));
        out.push_back(Event{platform::kEventKeyChar, nullptr, ' ', 0, 0, 0});
      }
    }
    out.push_back(at(platform::kEventMouseUp, kMoves));
    if (d.spaceHeld) out.push_back(key(platform::kEventKeyUp));
    return out;
  }

  // The drag's start as the user sees it, a while after the last press (two
  // presses on one point in quick succession would be a double click).
  void Reset(const DragCase& d) {
    AdvanceClock(2000);
    d.reset();
    Output([&] { app().RedrawUI(); });
  }

  void Post(const std::vector<Event>& events, size_t from, size_t to) {
    for (size_t i = from; i < to && i < events.size(); ++i) platform::PostEvent(events[i]);
  }

  // The drag handled one event at a time; its state after.
  std::vector<double> OneAtATime(const DragCase& d) {
    Reset(d);
    const std::vector<Event> events = Events(d);
    Output([&] {
      for (size_t i = 0; i < events.size(); ++i) {
        Post(events, i, i + 1);
        HandlePending();
      }
    });
    return d.state();
  }

  qvtest::KeepCamera camera_;
  static constexpr int kAnyId = -1000000;
};

}  // namespace

// The cases: built in the fixture (they need its controls), checked by one test.
class DragRunsCases : public DragRunsTest {
 protected:
  std::vector<DragCase> Cases() {
    std::vector<DragCase> cases;
    T3dEditor& a = app();
    const int quad = BuildQuad();
    auto vertices = [quad] {
      std::vector<double> v;
      for (int i = Models[quad]->VertexStart; i <= Models[quad]->VertexEnd; ++i) {
        v.insert(v.end(), {Vertexes[i].x, Vertexes[i].y, Vertexes[i].z});
      }
      return v;
    };
    auto resetQuad = [quad](int selected) {
      const float corners[4][2] = {{-.2f, -.2f}, {.2f, -.2f}, {.2f, .2f}, {-.2f, .2f}};
      for (int k = 0; k < 4; ++k) {
        TVertexSel& v = Vertexes[Models[quad]->VertexStart + k];
        v.x = corners[k][0], v.y = corners[k][1], v.z = 0;
        v.sel = selected, v.weight = float(selected);
      }
      VertexStoreTemp(quad);
      MarkObjectChanged(quad);
    };
    auto editorPage = [this, &a, quad] {
      a.CurrentModel = quad;
      a.CurrentSelector = 0;
      a.CurrentModifier = 0;
      a.CurrentStartModifier = -1;
      a.SelectEnd.col = 0;
      nFullrot = TTransform{1, -90, 0, 0};
      nFullxy = TTransform{2, 0, 0, 0};
      for (TTransform* t : {&a.nFront, &a.nTop, &a.nLeft}) *t = TTransform{1, 0, 0, 0};
      ShowLayers(LAYER_TOOLBAR | LAYER_VIEWS | LAYER_EDITOR);
      a.ResetControlPositions(-1, -1, 0);
    };
    auto gl = [this]() -> TMControl& { return Shown(cc::GLView, ID_VIEWS_GL_VIEW); };
    auto front = [this]() -> TMControl& { return Shown(cc::View2D, ID_VIEWS_FRONT); };
    auto camera = [] { return std::vector<double>{nFullrot.x, nFullrot.y, nFullxy.x, nFullxy.y, nFullxy.scale}; };

    // The 3D view: the select tool with three deformers through the x
    // handle, and the rotate, hand and zoom tools.
    for (int modifier : {0, 1, 2}) {
      cases.push_back({"3D select, modifier " + std::to_string(modifier),
                       [=, this, &a] {
                         editorPage();
                         resetQuad(1);
                         a.CurrentModifier = modifier;
                         SetFacePick(&XHandlePick);
                       },
                       gl, 200, 200, 260, 150, vertices});
    }
    for (int tool : {3, 1, 2}) {
      cases.push_back({"3D tool " + std::to_string(tool),
                       [=, this, &a] {
                         editorPage();
                         a.CurrentSelector = tool;
                       },
                       gl, 200, 200, 290, 140, camera});
    }
    // A 2D view: the band, the x handle of the gizmo, and the hand with
    // Space held (its repeats come between the moves).
    cases.push_back({"2D band",
                     [=, this, &a] {
                       editorPage();
                       resetQuad(0);
                     },
                     front, 20, 20, 300, 260,
                     [&a, vertices] {
                       std::vector<double> s{a.SelectEnd.x, a.SelectEnd.y};
                       for (int i = Models[a.CurrentModel]->VertexStart; i <= Models[a.CurrentModel]->VertexEnd; ++i)
                         s.push_back(Vertexes[i].sel);
                       return s;
                     }});
    cases.push_back({"2D handle",
                     [=, this, &a] {
                       editorPage();
                       resetQuad(1);
                     },
                     front, 0, 0, 0, 0, vertices});
    cases.push_back({"2D hand with Space held",
                     [=, this] { editorPage(); }, front, 100, 100, 180, 40,
                     [&a] { return std::vector<double>{a.nFront.x, a.nFront.y}; }, true});
    // A ruler.
    cases.push_back({"top ruler", [=, this] { editorPage(); },
                     [this]() -> TMControl& { return Shown(cc::ViewRulerTop, ID_VIEWS_FRONT); }, 10, 5, 120, 5,
                     [&a] { return std::vector<double>{a.nFront.x, a.RulerXPos}; }});
    // A slider and a colour bar on the texture page.
    auto texturePage = [=, this] {
      editorPage();
      ShowMainPage(ID_TOOLBAR_TEXTURE);
    };
    cases.push_back({"Reflect slider",
                     [=, this, &a] {
                       texturePage();
                       Models[quad]->reflect = 0;
                       Shown(cc::HorizontalFader, ID_TEXTURE_REFLECT).nPos = 0;
                     },
                     [this]() -> TMControl& { return Shown(cc::HorizontalFader, ID_TEXTURE_REFLECT); }, 0, 0, 0, 0,
                     [this, quad] {
                       return std::vector<double>{double(Shown(cc::HorizontalFader, ID_TEXTURE_REFLECT).nPos),
                                                  double(Models[quad]->reflect)};
                     }});
    cases.push_back({"red bar",
                     [=, this, &a] {
                       texturePage();
                       a.ColRGB = TRGBALColor{};
                     },
                     [this]() -> TMControl& { return Shown(cc::RedBar, kAnyId); }, 2, 5, 60, 5,
                     [&a] { return std::vector<double>{double(a.ColRGB.r), double(a.ColLRGB.r)}; }});
    // The object list, long enough to scroll past its end: its strip and
    // its rows.
    for (int k = 0; k < 40; ++k) AddObject("row " + std::to_string(k), ModelType::Polygon, false);
    auto listPage = [=, this, &a] {
      editorPage();
      ShowMainPage(ID_TOOLBAR_LIST);
      ShowListSection(ID_LIST_OBJECTS);
      a.ObjectListOffset = a.oldObjectListOffset = a.ObjectListPrevDragPos = 0;
      a.RulerYStart = a.RulerYPos = 0;
    };
    auto scroll = [&a] {
      return std::vector<double>{double(a.ObjectListOffset), double(a.oldObjectListOffset),
                                 double(a.ObjectListPrevDragPos)};
    };
    cases.push_back({"list scroll bar", listPage, [this]() -> TMControl& { return Shown(cc::ViewRulerLeft, ID_LIST_SCROLL); },
                     4, 300, 4, 2, scroll});
    cases.push_back({"list rows", listPage, [this]() -> TMControl& { return Shown(cc::ObjectList, kAnyId); }, 100, 300,
                     100, 2, scroll});
    // The bone map's box of the current bone.
    const int rig = AddObject("rig", ModelType::Rig);
    auto bone = std::make_shared<TBone>();
    bone->refNumber = 1, bone->kind = 1;
    bone->screenwidth = bone->screenheight = 6;
    cases.push_back({"bone map",
                     [=, this, &a] {
                       editorPage();
                       a.CurrentModel = rig;
                       Models[rig]->BoneSystem = Models[rig]->CurrentBone = bone;
                       Models[rig]->CurrentBoneRef = 1;
                       bone->screenx = bone->screeny = -3;
                       bone->isMoving = 1;
                       ShowMainPage(ID_TOOLBAR_BONE);
                     },
                     [this]() -> TMControl& { return Shown(cc::BoneMap, kAnyId); }, 100, 100, 20, 30,
                     [bone] { return std::vector<double>{double(bone->screenx), double(bone->screeny)}; }});
    return cases;
  }
};

// The cases by name, one test each: every case redraws the window some
// sixty times, and as separate tests they spread over the program's shards.
const char* const kCaseNames[] = {
    "3D select, modifier 0", "3D select, modifier 1", "3D select, modifier 2", "3D tool 3", "3D tool 1",
    "3D tool 2", "2D band", "2D handle", "2D hand with Space held", "top ruler", "Reflect slider", "red bar",
    "list scroll bar", "list rows", "bone map"};

class DragRunsEachCase : public DragRunsCases, public ::testing::WithParamInterface<const char*> {};

TEST_P(DragRunsEachCase, QueuedMovesDrawAFewTimesAndEndAsOneAtATime) {
  std::vector<DragCase> cases = Cases();
  ASSERT_EQ(cases.size(), std::size(kCaseNames)) << "a case is missing from the names the tests are made from";
  auto found = std::find_if(cases.begin(), cases.end(), [](const DragCase& c) { return c.name == GetParam(); });
  ASSERT_NE(found, cases.end()) << "no case named " << GetParam();
  DragCase& d = *found;
  // Points that depend on what the page shows: the 2D handle drag starts on
  // the gizmo's x handle, which the views place; the slider's track starts
  // a third of the way in.
  if (d.name == "2D handle") {
    Reset(d);
    const Point x = GizmoXHandle(d.control());
    d.fromX = x.x, d.fromY = x.y;
    d.toX = d.fromX + 150, d.toY = d.fromY + 20;
  } else if (d.name == "Reflect slider") {
    Reset(d);
    const TMControl& c = d.control();
    d.fromX = c.nWidth / 3 + 4, d.toX = c.nWidth - 8;
    d.fromY = d.toY = c.nHeight / 2;
  }
  const std::vector<double> one = OneAtATime(d);

  Reset(d);
  const std::vector<double> before = d.state();
  const std::vector<Event> events = Events(d);
  const int drawn = app().RedrawUIDrawn, glDrawn = app().RedrawGLDrawn;
  Post(events, 0, events.size());
  Output([&] { HandlePending(); });
  EXPECT_NE(d.state(), before) << "the drag changed nothing";
  EXPECT_EQ(d.state(), one);
  EXPECT_LE(app().RedrawUIDrawn - drawn, 4);
  EXPECT_LE(app().RedrawGLDrawn - glDrawn, 4);

  // Pumped as the hand goes: the press, then two runs of moves with the
  // release. Each run is drawn once its last move is handled.
  Reset(d);
  size_t press = 0;
  while (events[press].id != platform::kEventMouseDown) ++press;
  const size_t half = press + 1 + kMoves / 2;
  Post(events, 0, press + 1);
  Output([&] { HandlePending(); });
  const int afterPress = app().RedrawUIDrawn + app().RedrawGLDrawn;
  const std::vector<double> pressed = d.state();
  Post(events, press + 1, half);
  Output([&] { HandlePending(); });
  EXPECT_GT(app().RedrawUIDrawn + app().RedrawGLDrawn, afterPress) << "the first run of moves was not drawn";
  const std::vector<double> halfway = d.state();
  EXPECT_NE(halfway, pressed) << "the first run of moves changed nothing";
  Post(events, half, events.size());
  Output([&] { HandlePending(); });
  EXPECT_NE(halfway, d.state());
  EXPECT_EQ(d.state(), one);

  // Taken in one pump again, but each event takes longer to handle than
  // a redraw: the run is drawn in between, and ends the same.
  Reset(d);
  const int drawnBefore = app().RedrawUIDrawn + app().RedrawGLDrawn;
  Post(events, 0, events.size());
  SlowHandling(20);
  Output([&] { HandlePending(); });
  AdvanceClock(0);  // the clock held again
  EXPECT_GE(app().RedrawUIDrawn + app().RedrawGLDrawn - drawnBefore, 5) << "the slow run was not drawn in between";
  EXPECT_EQ(d.state(), one);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragRunsEachCase, ::testing::ValuesIn(kCaseNames),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

// Space held: its first press turns the hand on and redraws; its repeats,
// and the characters they type, change nothing and draw nothing.
TEST_F(DragRunsTest, RepeatsOfAHeldSpaceDrawNothing) {
  auto key = [](uint32_t id) { return Event{id, nullptr, cmds::keys::kSpace, 0, 0, 0}; };
  const int asked = app().RedrawUIRequests;
  platform::PostEvent(key(platform::kEventKeyDown));
  Output([&] { HandlePending(); });
  EXPECT_EQ(app().CurrentSelector & 16, 16);
  EXPECT_EQ(app().RedrawUIRequests, asked + 1);
  const int drawn = app().RedrawUIDrawn;
  for (int k = 0; k < 5; ++k) {
    platform::PostEvent(key(platform::kEventKeyRepeat));
    platform::PostEvent(Event{platform::kEventKeyChar, nullptr, ' ', 0, 0, 0});
  }
  Output([&] { HandlePending(); });
  EXPECT_EQ(app().RedrawUIRequests, asked + 1);
  EXPECT_EQ(app().RedrawUIDrawn, drawn);
  platform::PostEvent(key(platform::kEventKeyUp));
  Output([&] { HandlePending(); });
  EXPECT_EQ(app().CurrentSelector & 16, 0);
}
