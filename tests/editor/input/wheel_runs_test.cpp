// Wheel steps queued behind one another, as they pile up behind a slow
// redraw: taken in one pump, each step is handled, in order with the moves
// and keys among them, the window is drawn once for the run, and the editor
// ends where the same steps handled one at a time (each then drawn) leave
// it. Every control that takes the wheel: the object list and its strip
// with many objects listed, a 2D view's pan over a big model, a slider, the
// material browser and the load page's file list; and a run of wheel steps,
// moves and keys over a view.
//
// Most cases first turn the wheel once over their control, one step at a
// time. Each step acts on the control under the pointer, as it does alone,
// however many steps reach the editor together: not on a control the wheel
// acted on before (a slider the list page's tab hid, which would take the
// object's undo snapshot unseen; a view the pointer has left), not on
// nothing at a fresh start after the layout changed.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/control_codes.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "platform/filesys.h"
#include "platform/keys.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"
#include "support/key_events.h"
#include "support/temp_dir.h"

namespace {

using qvtest::KeyEvents;

constexpr int kUp = 1, kDown = -1;

struct WheelCase {
  const char* name;
  std::function<void()> reset;  // the editor as the steps find it
  std::function<KeyEvents()> events;
  std::function<std::vector<std::string>()> state;
};

class WheelRunsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
    for (int i = 0; i < 60; ++i) AddObject("p" + std::to_string(i), ModelType::Polygon);
    sheet_ = BuildSheet(40);
    for (const char* d : {"a", "b", "c"}) platform::CreateDir(root_ / d, true);
    for (const char* f : {"a/one.txt", "b/one.txt", "b/two.txt"}) std::ofstream(root_ / f) << "x";
  }
  void TearDown() override {
    BackgroundGrid = 1;
    EditorTest::TearDown();
  }

  // A flat sheet of side x side quads in the front plane, two triangles each.
  static int BuildSheet(int side) {
    std::vector<std::array<float, 3>> vs;
    std::vector<std::array<int32_t, 4>> fs;
    for (int j = 0; j <= side; ++j) {
      for (int i = 0; i <= side; ++i) vs.push_back({float(i) / float(side) - .5f, float(j) / float(side) - .5f, 0});
    }
    for (int j = 0; j < side; ++j) {
      for (int i = 0; i < side; ++i) {
        const int a = j * (side + 1) + i;
        fs.push_back({a, a + 1, a + side + 2, 0});
        fs.push_back({a, a + side + 2, a + side + 1, 0});
      }
    }
    const int m = Build("sheet", ModelType::Polygon, vs, fs);
    Models[m]->Visible = 1;
    return m;
  }

  // The control the current page shows of that kind (the first).
  TMControl& Shown(int kind, int id = -1) {
    return FirstShown([kind, id](const TMControl& c) { return c.nType == kind && (id < 0 || c.nID == id); },
                      "control of kind " + std::to_string(kind));
  }

  // The pointer onto the control, the wheel turned up and down there one
  // step at a time: the wheel acts on it.
  void WheelOnce(const TMControl& c, int dx = -1, int dy = -1) {
    const Point p = PointIn(c, dx, dy);
    Output([&] { Feed(KeyEvents().MoveTo(p.x, p.y).Wheel(kUp).Wheel(kDown).events, true); });
    ASSERT_EQ(app().CurrentWheelCtrl, c.nArrayPos);
  }

  std::vector<std::string> Run(const WheelCase& c, bool oneAtATime) {
    c.reset();
    const KeyEvents events = c.events();
    drawn_ = app().RedrawUIDrawn;
    glDrawn_ = app().RedrawGLDrawn;
    Output([&] { Feed(events.events, oneAtATime); });
    return c.state();
  }

  // The list page with the sheet current, the wheel acting on its list (or
  // on the strip beside it), the list scrolled to three rows before the
  // last offset the list's end allows.
  void ListNearItsEnd(bool strip) {
    T3dEditor& a = app();
    Output([&] { ClickOn(Ctl(ID_TOOLBAR_LIST)); });
    a.CurrentModel = sheet_;
    TMControl& list = Shown(ControlCodes::ObjectList);
    WheelOnce(strip ? Ctl(ID_LIST_SCROLL, LAYER_LIST) : list);
    a.ObjectListOffset = 0;
    // Steps down until the end holds the list, the lists walked at each
    // (as held steps do), nothing drawn.
    a.HoldRedraws();
    a.RedrawUI();
    for (int last = -1; a.ObjectListOffset != last;) {
      last = a.ObjectListOffset;
      a.MMouseWheel(0, list.nX, list.nY, 0, &list);
    }
    a.ForgetHeld();
    ASSERT_GT(a.ObjectListOffset, 10) << "the list does not scroll";
    a.ObjectListOffset -= 3;
    Redraw();
  }
  std::vector<std::string> ListState() {
    return {std::to_string(app().ObjectListOffset), std::to_string(app().ObjectListEnd)};
  }

  // The object editor in four views, the sheet current and all selected with
  // the move modifier.
  void FrontView() {
    T3dEditor& a = app();
    Output([&] { ClickOn(Ctl(ID_TOOLBAR_OBJECT_EDITOR)); });
    a.CurrentModel = sheet_;
    for (int i = Models[sheet_]->VertexStart; i <= Models[sheet_]->VertexEnd; ++i) Vertexes[i].sel = 1;
    MarkSelectionChanged();
    a.CurrentModifier = 0;
    BackgroundGrid = 1;
    TMControl& front = Shown(ControlCodes::View2D, ID_VIEWS_FRONT);
    WheelOnce(front, 10, 10);
    a.nFront.y = 0;
    for (int i = Models[sheet_]->VertexStart; i <= Models[sheet_]->VertexEnd; ++i) Vertexes[i].x = float(i % 41);
    MarkObjectChanged(sheet_);
    Redraw();
  }
  std::vector<std::string> FrontState() {
    std::vector<std::string> s = {std::to_string(app().nFront.y),
                                  std::to_string(Shown(ControlCodes::View2D, ID_VIEWS_FRONT).nThumbY),
                                  std::to_string(int(BackgroundGrid))};
    for (int i = Models[sheet_]->VertexStart; i <= Models[sheet_]->VertexStart + 41; ++i) {
      s.push_back(std::to_string(Vertexes[i].x) + "," + std::to_string(Vertexes[i].y));
    }
    return s;
  }

  std::vector<WheelCase> Cases() {
    T3dEditor& a = app();
    std::vector<WheelCase> cases;
    // Down past the list's end, then up: each step down finds the end from
    // the scene (the list is walked, not drawn).
    auto listSteps = [] { return KeyEvents().Wheel(kDown, 6).Wheel(kUp); };
    cases.push_back({"the object list, many objects listed",
                     [this] { ListNearItsEnd(false); }, listSteps,
                     [this] { return ListState(); }});
    cases.push_back({"the object list's strip",
                     [this] { ListNearItsEnd(true); }, listSteps,
                     [this] { return ListState(); }});
    // The front view's pan over the sheet, up and down.
    cases.push_back({"a 2D view over a big model", [this] { FrontView(); },
                     [] { return KeyEvents().Wheel(kUp, 3).Wheel(kDown).Wheel(kUp, 2); },
                     [this] { return FrontState(); }});
    // Steps, moves and keys: the pan, an arrow's nudge (the pointer in the
    // view), the grid's key, a move elsewhere in the view.
    cases.push_back({"wheel steps, moves and keys over a view", [this] { FrontView(); },
                     [this] {
                       const Point p = PointIn(Shown(ControlCodes::View2D, ID_VIEWS_FRONT), 10, 10);
                       return KeyEvents()
                           .Wheel(kUp, 2)
                           .Press(platform::kKeyRight)
                           .MoveTo(p.x + 6, p.y + 4)
                           .Wheel(kUp)
                           .Press('G')
                           .Press(platform::kKeyUp, platform::kModShift)
                           .MoveTo(p.x + 12, p.y + 2)
                           .Wheel(kDown, 2);
                     },
                     [this] { return FrontState(); }});
    // A storm's slider: down is the right arrow's step, up the left's; each
    // steps from the value read back from the scene (which truncates: from
    // 100, a step up reads back 97 x 0.961, 93).
    cases.push_back({"a storm's slider",
                     [this, &a] {
                       Output([&] {
                         ClickOn(Ctl(ID_TOOLBAR_LIST));
                         ClickOn(Ctl(414));  // "Particles"
                         ClickOn(Ctl(ID_LIST_STORM_NEW));
                       });
                       ASSERT_TRUE(LiveModel(a.CurrentModel) && Models[a.CurrentModel]->StormDefs);
                       WheelOnce(Ctl(ID_LIST_STORM_XMOV));
                       Models[a.CurrentModel]->StormDefs->xmov = 100 * 0.000031f;
                       Redraw();
                     },
                     [] { return KeyEvents().Wheel(kDown, 3).Wheel(kUp).Wheel(kDown, 2); },
                     [this, &a] {
                       const TModel* m = LiveModel(a.CurrentModel);
                       return std::vector<std::string>{std::to_string(m && m->StormDefs ? m->StormDefs->xmov : -1),
                                                       std::to_string(Ctl(ID_LIST_STORM_XMOV).nPos)};
                     }});
    // The material browser: four slots a step, 0 to 52.
    cases.push_back({"the material browser",
                     [this, &a] {
                       Output([&] { ClickOn(Ctl(ID_TOOLBAR_TEXTURE)); });
                       WheelOnce(Shown(ControlCodes::MaterialBrowser));
                       a.materialBrowserStart = 40;
                       Redraw();
                     },
                     [] { return KeyEvents().Wheel(kDown, 5).Wheel(kUp).Wheel(kDown); },
                     [&a] { return std::vector<std::string>{std::to_string(a.materialBrowserStart)}; }});
    // The load page's list of a/, b/ and c/, a/ lit: up steps on past the
    // end (the clamp is the browser's own settle step), down back, up on.
    cases.push_back({"the load page's file list",
                     [this, &a] {
                       Output([&] {
                         ClickOn(Ctl(ID_TOOLBAR_LOAD));
                         a.Folder[0]->SetDir(root_.path() + "/");
                         a.RedrawUI();
                       });
                       WheelOnce(Ctl(ID_LOAD_FILE_LIST), 40, 12);
                       Output([&] { Click(ID_LOAD_FILE_LIST, 40, 12); });  // the first row lit
                     },
                     [] { return KeyEvents().Wheel(kUp, 4).Wheel(kDown).Wheel(kUp); },
                     [this, &a] {
                       return std::vector<std::string>{a.Folder[0]->CurrDir.substr(root_.path().size()),
                                                       std::to_string(Ctl(ID_LOAD_FILE_LIST).nPos),
                                                       a.Folder[0]->CurrFile};
                     }});
    // One notch aims the wheel at the Selection Range slider (at 0 it
    // stays 0, taking the undo snapshot), an edit takes its own snapshot,
    // the list page's tab hides the slider; then notches over the list.
    cases.push_back({"the object list after a slider the tab hid",
                     [this, &a] {
                       Output([&] { ClickOn(Ctl(ID_TOOLBAR_OBJECT_EDITOR)); });
                       a.CurrentModel = sheet_;
                       TMControl& range = Ctl(ID_EDITOR_SELECTION_RANGE);
                       const Point p = PointIn(range);
                       Output([&] { Feed(KeyEvents().MoveTo(p.x, p.y).Wheel(kUp).events, true); });
                       ASSERT_EQ(a.CurrentWheelCtrl, range.nArrayPos);
                       ASSERT_EQ(range.nPos, 0);
                       Vertexes[Models[sheet_]->VertexStart].x = 7;
                       UndoStore(sheet_);
                       Vertexes[Models[sheet_]->VertexStart].x = 9;
                       MarkObjectChanged(sheet_);
                       Output([&] { ClickOn(Ctl(ID_TOOLBAR_LIST)); });
                       a.ObjectListOffset = 0;
                       Redraw();
                     },
                     [this] {
                       const Point p = PointIn(Shown(ControlCodes::ObjectList));
                       return KeyEvents().MoveTo(p.x, p.y).Wheel(kDown, 5);
                     },
                     [this, &a] {
                       return std::vector<std::string>{std::to_string(a.ObjectListOffset),
                                                       std::to_string(Ctl(ID_EDITOR_SELECTION_RANGE).nPos),
                                                       std::to_string(CurrentUndoModel),
                                                       std::to_string(UVertexes.empty() ? -1 : UVertexes[0].x)};
                     }});
    // The wheel last acted on the front view; notches over the top view.
    cases.push_back({"the top view after the front view",
                     [this, &a] {
                       FrontView();
                       a.nTop.z = 0;
                       Redraw();
                     },
                     [this] {
                       const Point p = PointIn(Shown(ControlCodes::View2D, ID_VIEWS_TOP), 10, 10);
                       return KeyEvents().MoveTo(p.x, p.y).Wheel(kUp, 5);
                     },
                     [this, &a] {
                       return std::vector<std::string>{std::to_string(a.nFront.y), std::to_string(a.nTop.z)};
                     }});
    // The wheel last acted on the object list; notches over the front view
    // beside it.
    cases.push_back({"the front view after the object list",
                     [this, &a] {
                       Output([&] { ClickOn(Ctl(ID_TOOLBAR_LIST)); });
                       WheelOnce(Shown(ControlCodes::ObjectList));
                       a.ObjectListOffset = 0;
                       a.nFront.y = 0;
                       Redraw();
                     },
                     [this] {
                       const Point p = PointIn(Shown(ControlCodes::View2D, ID_VIEWS_FRONT), 10, 10);
                       return KeyEvents().MoveTo(p.x, p.y).Wheel(kDown, 3);
                     },
                     [this, &a] {
                       return std::vector<std::string>{std::to_string(a.ObjectListOffset), std::to_string(a.nFront.y)};
                     }});
    // A fresh start's wheel (aimed at nothing), everything selected to move,
    // the one-and-three layout, W (one large view), a click in the front
    // view where its four-view rectangle had it, the pointer to the middle
    // of the views' area, notches down, Escape.
    cases.push_back({"the front view after the layout, W and a click",
                     [this, &a] {
                       Output([&] {
                         ClickOn(Ctl(ID_TOOLBAR_OBJECT_EDITOR));
                         ClickOn(Ctl(ID_VIEWBAR_3VIEW));
                         Click(ID_VIEWS_FRONT, 20, 20);  // the active view
                       });
                       a.CurrentModel = sheet_;
                       a.CurrentWheelCtrl = -1;
                       a.nFront.x = a.nFront.y = 0;
                       Redraw();
                     },
                     [this] {
                       const TMControl& front = Ctl(ID_VIEWS_FRONT);
                       const TMControl& right = Ctl(ID_VIEWS_GL_VIEW);  // the four views' far corner
                       const Point layout = PointIn(Ctl(ID_VIEWBAR_13VIEW));
                       return KeyEvents()
                           .Press('A', platform::kModCommand)
                           .Press('M')
                           .MoveTo(layout.x, layout.y)
                           .ButtonDown()
                           .ButtonUp()
                           .Press('W')
                           .MoveTo(front.nX + front.nWidth * 3 / 10, front.nY + front.nHeight * 6 / 10)
                           .ButtonDown()
                           .ButtonUp()
                           .MoveTo((front.nX + right.nX1) / 2, (front.nY + right.nY1) / 2)
                           .Wheel(kDown, 3)
                           .Press(platform::kKeyEscape);
                     },
                     [this, &a] {
                       return std::vector<std::string>{std::to_string(a.nFront.x), std::to_string(a.nFront.y),
                                                       std::to_string(Ctl(ID_VIEWS_FRONT).nWidth)};
                     }});
    return cases;
  }

  int sheet_ = -1;
  int drawn_ = 0, glDrawn_ = 0;
  qvtest::TempDir root_;
};

// One test per case, so that the shards share them out (each is slow under
// the sanitizers).
constexpr size_t kCaseCount = 11;
class WheelRunsCaseTest : public WheelRunsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(WheelRunsCaseTest, QueuedStepsDrawOnceAndEndAsOneAtATime) {
  const std::vector<WheelCase> cases = Cases();
  ASSERT_EQ(cases.size(), kCaseCount);
  const WheelCase& c = cases[GetParam()];
  SCOPED_TRACE(c.name);
  c.reset();
  const std::vector<std::string> before = c.state();
  const std::vector<std::string> one = Run(c, true);
  EXPECT_NE(one, before) << "the steps changed nothing";
  EXPECT_GT(app().RedrawUIDrawn - drawn_, 3) << "steps handled one at a time are each drawn";

  const std::vector<std::string> queued = Run(c, false);
  EXPECT_EQ(queued, one);
  EXPECT_EQ(app().RedrawUIDrawn - drawn_, 1) << "the run of wheel steps was not drawn once";
  EXPECT_EQ(app().RedrawGLDrawn - glDrawn_, 0);
}

INSTANTIATE_TEST_SUITE_P(EachCase, WheelRunsCaseTest, ::testing::Range<size_t>(0, kCaseCount));

// The picture after the run is the last step's: what a redraw after the
// steps one at a time shows.
TEST_F(WheelRunsTest, TheRunsPictureIsTheLastSteps) {
  const WheelCase c = Cases()[0];
  Run(c, true);
  const platform::Pixmap one = Screenshot("wheel_runs_one_at_a_time");
  Run(c, false);
  const platform::Pixmap queued = WindowPixels();
  ASSERT_EQ(queued.width, one.width);
  EXPECT_TRUE(queued.pixels == one.pixels) << "the run's picture differs from the steps' one at a time";
}

}  // namespace
