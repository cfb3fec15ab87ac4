// Notches of the wheel over the front view (or sideways swipes) in one
// burst, less than 0.3 s apart by the server's stamps, with another step
// between them: a ruler's click or drag, a hand or zoom drag, the view keys,
// a double click, a corner press, a layout key, a notch over another
// control. Whatever that step did to the views, the notches after it pan
// the view from where it then is: the editor ends where the same steps far
// apart (a burst each side) leave it, handled one at a time or queued as
// behind a slow redraw.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "editor/input/key_commands.h"
#include "editor/input/view_tools.h"
#include "editor/views/view_layouts.h"
#include "framework/input_common.h"
#include "platform/gestures.h"
#include "support/editor_fixture.h"

namespace {

namespace cc = ControlCodes;
using platform::Event;

constexpr uint32_t kNotchGap = 40;  // between the notches of one burst
constexpr uint32_t kFarGap = 2000;  // between bursts

struct Between {
  const char* name;
  std::function<void()> set;                 // the tool the step needs
  std::function<std::vector<Event>()> step;  // its events, none of them a notch
  bool moves = true;                         // the step moves a view, zooms it or lays it out
  int notchOver = -1;                        // or a notch over this control (list index)
};

class WheelBurstBetweenTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
  }

  // The first control of that kind (and number) the user sees.
  TMControl& Shown(int kind, int id = -1) {
    return FirstShown(
        [&](const TMControl& c) { return c.nType == kind && (id < 0 || c.nID == id) && input::Seen(app(), c); },
        "control " + std::to_string(id) + " of kind " + std::to_string(kind));
  }
  TMControl& Front(int kind = cc::View2D) { return Shown(kind, ID_VIEWS_FRONT); }

  static Event Move(const Point& p, bool held = false) {
    return {platform::kEventMouseMove, nullptr, held ? platform::kMouseLeft : 0, 0, p.x, p.y};
  }
  static Event Button(uint32_t id) { return {id, nullptr, platform::kMouseLeft, 0, 0, 0}; }
  static Event KeyEvent(uint32_t id, int key, int mods = 0) { return {id, nullptr, key, mods, 0, 0}; }

  // A click at p, or a drag from p by (dx, dy) in two moves.
  static std::vector<Event> Drag(const Point& p, int dx, int dy) {
    std::vector<Event> e = {Move(p), Button(platform::kEventMouseDown)};
    if (dx != 0 || dy != 0) {
      e.push_back(Move({p.x + dx / 2, p.y + dy / 2}, true));
      e.push_back(Move({p.x + dx, p.y + dy}, true));
    }
    e.push_back(Button(platform::kEventMouseUp));
    return e;
  }
  static std::vector<Event> Keys(int key, int mods) {
    return {KeyEvent(platform::kEventKeyDown, key, mods), KeyEvent(platform::kEventKeyUp, key, mods)};
  }

  // Two notches down (or swipes right) over p at the server's time t on,
  // as the platform maps them (a burst begins after a gap of 0.3 s).
  static void Notches(std::vector<Event>& out, platform::GestureState& s, uint32_t t, const Point& p, bool sideways,
                      int times = 2) {
    out.push_back(Move(p));
    for (int k = 0; k < times; ++k)
      platform::MapWheel(s, t + uint32_t(k) * kNotchGap, sideways ? 1.0f : 0.0f, sideways ? 0.0f : -1.0f, p.x, p.y, 0,
                         nullptr, out);
  }

  // The notches, the step, the notches; close: the whole in one burst.
  std::vector<Event> Steps(const Between& b, bool sideways, bool close, bool withStep = true) {
    platform::GestureState s;
    const uint32_t gap = close ? 2 * kNotchGap : kFarGap;
    const Point view = PointIn(Front(), 60, 80);
    std::vector<Event> e;
    uint32_t t = 500000;
    Notches(e, s, t, view, sideways);
    t += gap;
    if (withStep && b.notchOver >= 0) Notches(e, s, t, PointIn(*app().Control(b.notchOver)), false, 1);
    if (withStep && b.step) {
      const std::vector<Event> step = b.step();
      e.insert(e.end(), step.begin(), step.end());
    }
    Notches(e, s, t + gap, view, sideways);
    return e;
  }

  // The editor as every run finds it.
  void Reset(const Between& b) {
    T3dEditor& a = app();
    if (a.CurrentDisplayView != 0) Output([&] { SwitchView(a, 0); });
    a.nFront = TTransform{1, 10, 120, 0};
    a.nTop = TTransform{1, -5, 0, 7};
    a.nLeft = TTransform{1, 0, 130, 0};
    a.CurrentSelector = cmds::kSelectTool;
    a.CurrentView = ID_VIEWS_FRONT;
    a.ObjectListOffset = 0;
    AdvanceClock(5000);  // no press of a run makes a double click with the last run's
    if (b.set) b.set();
    Redraw();
  }

  std::string Views() {
    std::ostringstream s;
    for (const TTransform* t : {&app().nFront, &app().nTop, &app().nLeft})
      s << t->scale << " " << t->x << " " << t->y << " " << t->z << " / ";
    s << "layout " << app().CurrentDisplayView;
    return s.str();
  }

  std::string Run(const Between& b, const std::vector<Event>& events, bool oneAtATime) {
    Reset(b);
    Output([&] { Feed(events, oneAtATime); });
    return Views();
  }

  // The steps on the page shown at start, or on the list page.
  std::vector<Between> Cases(bool listPage) {
    const auto tool = [this](int t) { return [this, t] { app().CurrentSelector = t; }; };
    const Point view = PointIn(Front(), 60, 80), corner = PointIn(Front(cc::ViewCorner));
    const Point left = PointIn(Front(cc::ViewRulerLeft)), top = PointIn(Front(cc::ViewRulerTop));
    const Point topViewsRuler = PointIn(Shown(cc::ViewRulerLeft, ID_VIEWS_TOP));
    const int cmd = platform::kModCommand, alt = platform::kModControl;
    if (listPage) {
      const Point strip = PointIn(Shown(cc::ViewRulerLeft, ID_LIST_SCROLL));
      return {{"a click on the object list's strip", nullptr, [=] { return Drag(strip, 0, 0); }, false},
              {"a notch over the object list's strip", nullptr, nullptr, false,
               Shown(cc::ViewRulerLeft, ID_LIST_SCROLL).nArrayPos},
              {"a notch over the object list", nullptr, nullptr, false, Shown(cc::ObjectList).nArrayPos}};
    }
    return {
        {"a click on the left ruler", nullptr, [=] { return Drag(left, 0, 0); }, false},
        {"a click on the top ruler", nullptr, [=] { return Drag(top, 0, 0); }, false},
        {"a click on the top view's left ruler", nullptr, [=] { return Drag(topViewsRuler, 0, 0); }, false},
        {"a left ruler drag", nullptr, [=] { return Drag(left, 0, 30); }},
        {"a top ruler drag", nullptr, [=] { return Drag(top, 30, 0); }},
        {"a hand-tool drag", tool(cmds::kHandTool), [=] { return Drag(view, 25, 30); }},
        {"Space held, a drag",
         nullptr,
         [=] {
           std::vector<Event> e = {KeyEvent(platform::kEventKeyDown, cmds::keys::kSpace)};
           for (const Event& d : Drag(view, -25, 30)) e.push_back(d);
           e.push_back(KeyEvent(platform::kEventKeyUp, cmds::keys::kSpace));
           return e;
         }},
        {"a zoom-tool drag", tool(cmds::kZoomTool), [=] { return Drag(view, 0, 30); }},
        {"Ctrl+minus", nullptr, [=] { return Keys(cmds::keys::kMinus, cmd); }},
        {"Ctrl+equals", nullptr, [=] { return Keys(cmds::keys::kEquals, cmd); }},
        {"Ctrl+0", nullptr, [=] { return Keys(cmds::keys::k0, cmd); }},
        {"a double click in the view",
         nullptr,
         [=] {
           std::vector<Event> e = Drag(view, 0, 0);
           for (const Event& d : Drag(view, 0, 0)) e.push_back(d);
           return e;
         }},
        {"a press on the corner with the hand tool", tool(cmds::kHandTool), [=] { return Drag(corner, 0, 0); }},
        {"a double click on the corner",
         nullptr,
         [=] {
           std::vector<Event> e = Drag(corner, 0, 0);
           for (const Event& d : Drag(corner, 0, 0)) e.push_back(d);
           return e;
         }},
        {"W", nullptr, [=] { return Keys('W', 0); }},
        {"Alt+P", nullptr, [=] { return Keys('P', alt); }},
        {"a notch over a slider", nullptr, nullptr, false, Shown(cc::HorizontalFader).nArrayPos},
        {"a notch over the 3D view", nullptr, nullptr, false, Shown(cc::GLView).nArrayPos},
    };
  }
};

// Each step between two notches of a burst over the front view: the notches
// after it pan the view from where the step left it, as when the step and
// the notches come far apart.
TEST_F(WheelBurstBetweenTest, NotchesAfterAStepPanFromWhereTheViewIs) {
  for (const bool listPage : {false, true}) {
    if (listPage) Output([&] { ClickOn(Ctl(ID_TOOLBAR_LIST)); });
    for (const Between& b : Cases(listPage)) {
      for (const bool sideways : {false, true}) {
        SCOPED_TRACE(std::string(b.name) + (sideways ? ", swipes" : ", notches"));
        const std::string far = Run(b, Steps(b, sideways, false), true);
        if (b.moves) {
          EXPECT_NE(far, Run(b, Steps(b, sideways, false, false), true)) << "the step changed no view";
        }
        EXPECT_EQ(Run(b, Steps(b, sideways, true), true), far) << "one at a time";
        EXPECT_EQ(Run(b, Steps(b, sideways, true), false), far) << "queued";
      }
    }
  }
}

}  // namespace
