// Keys queued behind one another, as a typist's pile up behind a slow
// redraw: taken in one pump, each is handled, the window is drawn once for
// the run, and the editor ends where the same keys handled one at a time
// (each then drawn) leave it. A quit behind them is reached with nothing
// drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/views/view_layouts.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/keys.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"
#include "support/key_events.h"

namespace {

using platform::Event;

constexpr int kCtrl = platform::kModCommand, kShift = platform::kModShift;

using qvtest::KeyEvents;

struct KeyCase {
  const char* name;
  std::function<void()> reset;  // the editor as the keys find it
  KeyEvents keys;
  std::function<std::vector<std::string>()> state;
};

class KeyRunsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
    quad_ = BuildQuad();
    Models[quad_]->Visible = 1;
  }
  void TearDown() override {
    BackgroundGrid = 1;
    GLLightOn = 1;
    CurrentPick = 0;
    EditorTest::TearDown();
  }

  // The object editor with the quad current, unselected, in four views, the
  // pointer resting in the front view, a while after the last press.
  void EditorStart() {
    T3dEditor& a = app();
    AdvanceClock(2000);
    a.EditControl = 0;
    Models[quad_]->name = "quad";
    const float corners[4][2] = {{-.2f, -.2f}, {.2f, -.2f}, {.2f, .2f}, {-.2f, .2f}};
    for (int k = 0; k < 4; ++k) {
      TVertexSel& v = Vertexes[Models[quad_]->VertexStart + k];
      v.x = corners[k][0], v.y = corners[k][1], v.z = 0;
      v.sel = 0, v.weight = 0;
    }
    MarkObjectChanged(quad_);
    a.CurrentModel = quad_;
    a.CurrentSelector = a.CurrentModifier = 0;
    CurrentPick = 0;
    BackgroundGrid = GLLightOn = 1;
    Ctl(ID_VIEWS_FADE).bSelected = 0;
    Output([&] { SwitchView(a, 0); });
    Click(ID_VIEWS_FRONT);
    Output([&] { a.RedrawUI(); });
  }

  std::vector<std::string> Run(const KeyCase& c, bool oneAtATime) {
    c.reset();
    drawn_ = app().RedrawUIDrawn;
    glDrawn_ = app().RedrawGLDrawn;
    Output([&] { Feed(c.keys.events, oneAtATime); });
    return c.state();
  }

  // The quad's vertices: position, selection and weight.
  std::vector<std::string> QuadState() {
    std::vector<std::string> s;
    for (int i = Models[quad_]->VertexStart; i <= Models[quad_]->VertexEnd; ++i) {
      const TVertexSel& v = Vertexes[i];
      for (float f : {v.x, v.y, v.z, float(v.sel), v.weight}) s.push_back(std::to_string(f));
    }
    return s;
  }
  // Where the front view shows the gizmo's x arrow while the whole quad is
  // selected (its centre at the origin), in window pixels.
  qvtest::EditorTest::Point XArrow() {
    const TMControl& v = Ctl(ID_VIEWS_FRONT);
    return {v.nXMid + int(app().nFront.x) + 60, v.nYMid + int(app().nFront.y)};
  }

  std::vector<KeyCase> Cases() {
    T3dEditor& a = app();
    std::vector<KeyCase> cases;
    // The Name field clicked, 24 letters and digits typed (a press of the
    // field starts the edit with the caret at the end).
    auto name = [this, &a] {
      EditorStart();
      ClickOn(Ctl(ID_NAME_FIELD, LAYER_EDITOR));
      ASSERT_NE(a.EditControl, 0) << "the Name field did not start an edit";
    };
    auto named = [this, &a] {
      return std::vector<std::string>{Models[quad_]->name, Ctl(ID_NAME_FIELD, LAYER_EDITOR).strText,
                                      std::to_string(a.EditPos), std::to_string(a.EditControl)};
    };
    cases.push_back({"typing into the Name field", name, KeyEvents().Type("abcdefghijklmnopqrstuvwx"), named});
    // Editing keys in the middle of the text: the caret moved, characters
    // taken out before and after it.
    cases.push_back({"editing the Name field", name,
                     KeyEvents()
                         .Type("chair0123")
                         .Press(platform::kKeyLeft, 0, 4)
                         .Press(platform::kKeyBackspace, 0, 3)
                         .Press(platform::kKeyDelete, 0, 2)
                         .Press(platform::kKeyEnd)
                         .Type("x"),
                     named});
    // Key commands: select all, the move modifier with nudges, the rotate
    // modifier with a turn, the selection inverted twice, the pick mode, a
    // layout, the grid and light, a toggle and the background.
    cases.push_back({"key commands", [this] { EditorStart(); },
                     KeyEvents()
                         .Press('A', kCtrl)
                         .Press('M')
                         .Press(platform::kKeyRight, 0, 3)
                         .Press(platform::kKeyUp, kShift)
                         .Press('R')
                         .Press(platform::kKeyLeft)
                         .Press('I', 0, 2)
                         .Press('F')
                         .Press('W')
                         .Press('G')
                         .Press('L')
                         .Press('8')
                         .Press(platform::kKeyEscape),
                     [this, &a] {
                       std::vector<std::string> s = QuadState();
                       for (int n : {a.CurrentModifier, a.CurrentSelector, int(CurrentPick), a.CurrentDisplayView,
                                     int(BackgroundGrid), int(GLLightOn), Ctl(ID_VIEWS_FADE).bSelected}) {
                         s.push_back(std::to_string(n));
                       }
                       return s;
                     }});
    // A slider stepped by the arrows over it, each step read back from the
    // scene before the next (here the read-back truncates: a step of the
    // storm's x move written as 1 reads back 0): each key of a run steps
    // from what the redraw it skipped would have shown.
    cases.push_back({"arrows over a storm's slider",
                     [this] {
                       EditorStart();
                       ClickOn(Ctl(ID_TOOLBAR_LIST));
                       ClickOn(Ctl(414));  // "Particles"
                       ClickOn(Ctl(ID_LIST_STORM_NEW));
                       ASSERT_TRUE(LiveModel(app().CurrentModel) && Models[app().CurrentModel]->StormDefs);
                       MoveOnto(Ctl(ID_LIST_STORM_XMOV));
                     },
                     KeyEvents().Press(platform::kKeyRight, 0, 3).Press(platform::kKeyLeft).Press(platform::kKeyRight, 0, 2),
                     [this, &a] {
                       const TModel* m = LiveModel(a.CurrentModel);
                       const float xmov = m && m->StormDefs ? m->StormDefs->xmov : -1;
                       return std::vector<std::string>{std::to_string(xmov),
                                                       std::to_string(Ctl(ID_LIST_STORM_XMOV).nPos)};
                     }});
    // Select all, then the pointer onto where the gizmo's x arrow now
    // stands, and a drag of it: the press grabs the arrow that the keys
    // brought, not what the last picture showed under the pointer (a band
    // that unselected the quad), and the drag moves the selection right.
    cases.push_back({"select all, then a drag of the new x arrow",
                     [this] {
                       EditorStart();
                       MoveTo(ID_VIEWS_FRONT, 20, 20);
                       // The last gizmo drawn stood at the quad's lower left
                       // corner, then nothing was selected.
                       TVertexSel& corner = Vertexes[Models[quad_]->VertexStart];
                       corner.sel = 1;
                       MarkSelectionChanged();
                       Redraw();
                       corner.sel = 0;
                       MarkSelectionChanged();
                       Redraw();
                     },
                     [this] {
                       KeyEvents e;
                       e.Press('A', kCtrl);
                       const qvtest::EditorTest::Point p = XArrow();
                       e.MoveTo(p.x, p.y).ButtonDown();
                       for (int i = 1; i <= 5; ++i) e.MoveTo(p.x + 10 * i, p.y, true);
                       return e.ButtonUp();
                     }(),
                     [this] { return QuadState(); }});
    return cases;
  }

  int quad_ = -1;
  int drawn_ = 0, glDrawn_ = 0;
};

// One test per case, so that the shards share them out; the count is the
// table's own, checked.
constexpr int kKeyCases = 5;

class QueuedKeysDrawOnce : public KeyRunsTest, public testing::WithParamInterface<int> {};

TEST_P(QueuedKeysDrawOnce, AndEndAsOneAtATime) {
  const std::vector<KeyCase> cases = Cases();
  ASSERT_EQ(cases.size(), size_t(kKeyCases));
  {
    const KeyCase& c = cases[size_t(GetParam())];
    SCOPED_TRACE(c.name);
    c.reset();
    const std::vector<std::string> before = c.state();
    const std::vector<std::string> one = Run(c, true);
    EXPECT_NE(one, before) << "the keys changed nothing";
    EXPECT_GT(app().RedrawUIDrawn - drawn_, 5) << "keys handled one at a time are each drawn";

    const std::vector<std::string> queued = Run(c, false);
    EXPECT_EQ(queued, one);
    EXPECT_EQ(app().RedrawUIDrawn - drawn_, 1) << "the run of keys was not drawn once";
    EXPECT_EQ(app().RedrawGLDrawn - glDrawn_, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(KeyRuns, QueuedKeysDrawOnce, testing::Range(0, kKeyCases));

// The picture after the run is the last key's: what a redraw after the
// keys one at a time shows.
TEST_F(KeyRunsTest, TheRunsPictureIsTheLastKeys) {
  const KeyCase c = Cases()[0];
  Run(c, true);
  const platform::Pixmap one = Screenshot("key_runs_one_at_a_time");
  Run(c, false);
  const platform::Pixmap queued = WindowPixels();
  ASSERT_EQ(queued.width, one.width);
  EXPECT_TRUE(queued.pixels == one.pixels) << "the run's picture differs from the keys' one at a time";
}

// A window close behind queued keys: every key is handled, nothing drawn.
TEST_F(KeyRunsTest, AQuitBehindQueuedKeysDrawsNothing) {
  const KeyCase c = Cases()[0];
  c.reset();
  const int drawn = app().RedrawUIDrawn, glDrawn = app().RedrawGLDrawn;
  for (const Event& e : c.keys.events) platform::PostEvent(e);
  platform::PostEvent({platform::kEventWindowClose, nullptr, 0, 0, 0, 0});
  int end = 0;
  Output([&] {
    while (end == 0 && platform::PollEvent() != 0) end = app().HandleEvent();
  });
  EXPECT_EQ(end, 1) << "the close was not reached";
  EXPECT_EQ(Models[quad_]->name, "quadabcdefghijklmnopqrstuvwx");
  EXPECT_EQ(app().RedrawUIDrawn, drawn);
  EXPECT_EQ(app().RedrawGLDrawn, glDrawn);
}

}  // namespace
