// The test build's check of a held picture (framework/painted_check.h): a
// painter that works out a value the pass standing in for its redraw does
// not work out stops the program, naming the control and the value, the
// first time such a picture is drawn: after a press whose redraw a key's
// pass stood in for (the picture that redraw's), and after a click whose
// release asked for two redraws (the picture drawn after a pass for the
// first). A painter whose step the pass runs too passes both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/control_codes.h"
#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/recording_draw2d.h"
#include "support/dry_close.h"

namespace {

using platform::Event;

int g_painted = 0;  // a global a painter writes

// A button whose press and click step a value, and a control of the
// program's own kind whose painter works out what it shows from it.
class Worker : public TOstrel2 {
 public:
  int value = 0;
  int shown = 0;          // worked out by the painter
  bool passSettles = true;  // the pass works it out too
  int button = -1, panel = -1;

  // What the panel's painter works out from the value.
  std::function<void(Worker&, TMControl&)> paint = [](Worker& w, TMControl&) { w.shown = w.value; };

  int MPaintedState(TMControl* c) override {
    if (passSettles && c->nArrayPos == panel) paint(*this, *c);
    return 0;
  }
  int MCustomDraw(TMControl* c, int) override {
    if (c->nArrayPos == panel) paint(*this, *c);
    return 0;
  }
  void PaintedOuterState(std::vector<PaintedCheck::Reading>& out) const override {
    TOstrel2::PaintedOuterState(out);
    out.push_back(PaintedCheck::Number("g_painted", g_painted));
  }
  int MMouseDown(int, int, int, int, int, TMControl* c) override {
    if (c->nArrayPos == button) value += 1;
    return 0;
  }
  int MMouseClicked(int, int, int, int, int, TMControl* c) override {
    if (c->nArrayPos == button) value += 10;
    RedrawUI();
    return 0;
  }
  int InitTrackpad() override { return 0; }
  std::span<const unsigned char> ObjectBytes() const override {
    return {reinterpret_cast<const unsigned char*>(this), sizeof(*this)};
  }
};

Event Ev(uint32_t id, int data = 0, int x = 0, int y = 0) {
  Event e;
  e.id = id;
  e.data = data;
  e.x = x;
  e.y = y;
  return e;
}

class PaintedCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    platform::SetClockSource([] { return uint32_t(5000); });
    platform::FlushEvents();
    platform::SetGfx(&rec);
    app.AppWidth = 960;
    app.AppHeight = 640;
    app.AddPage(0);
    app.PageLayer[0] = 259;
    auto add = [this](int drawType, int x) {
      app.AddControl(drawType, drawType, 0, 0, app.ControlCount + 1, 48, float(x), 4, 32, 1, 4, 0, 0, 1, 1, 1, 0,
                     "", "", 0, 100, 0, 0, 0, "");
      return app.ControlCount;
    };
    app.button = add(ControlCodes::PushButton, 1);
    app.panel = add(100500, 6);
    app.ResetControlPositions(960, 622, 18);
  }
  void TearDown() override {
    PaintedCheck::OnFailure(nullptr);
    platform::SetClockSource(nullptr);
    platform::SetGfx(nullptr);
    platform::FlushEvents();
  }
  // The events queued at once, the loop run until the window closes.
  void Run(const std::vector<Event>& events) {
    testing::internal::CaptureStdout();
    app.ProgMainBegin();
    for (const Event& e : events) platform::PostEvent(e);
    {
      qvtest::DryClose close;
      while (platform::WaitEvent() != 0 && app.HandleEvent() == 0) {
      }
    }
    testing::internal::GetCapturedStdout();
  }
  std::vector<Event> OnButton(std::vector<uint32_t> ids) const {
    const TMControl& b = *app.Control(app.button);
    std::vector<Event> e{Ev(platform::kEventMouseMove, 0, b.nX + 4, b.nY + 4)};
    for (uint32_t id : ids) e.push_back(Ev(id, id == platform::kEventKeyDown ? 65 : platform::kMouseLeft));
    return e;
  }

  platform::RecordingDraw2D rec;
  Worker app;
};

TEST_F(PaintedCheckTest, APainterThePassLeavesOutStopsTheHeldPicture) {
  struct Case {
    const char* name;
    std::vector<uint32_t> events;
    int value;
  };
  const std::vector<Case> cases{
      {"a press, then a key: the press's redraw drawn as the key's pass left it",
       {platform::kEventMouseDown, platform::kEventKeyDown}, 1},
      {"a click: two redraws asked by the release", {platform::kEventMouseDown, platform::kEventMouseUp}, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.value = app.shown = 0;
    app.passSettles = true;
    Run(OnButton(c.events));
    EXPECT_EQ(app.shown, c.value);
    app.value = app.shown = 0;
    app.passSettles = false;
#ifndef NDEBUG
    EXPECT_DEATH(Run(OnButton(c.events)),
                 "a held picture.s redraw worked out what the pass that stood in for it did not: control [0-9]+ "
                 "\\(number [0-9]+, draw kind 100500.*changed byte");
#endif
  }
}

}  // namespace

namespace {

// Where a painter writes, each missed by the pass: the check names it.
TEST_F(PaintedCheckTest, SeesWhatAPainterWritesWhereverItIsRead) {
  struct Case {
    const char* name;
    std::function<void(Worker&, TMControl&)> paint;
    const char* named;
  };
  const std::string longText(40, 'x');
  const std::vector<Case> cases{
      {"a field in its seventh digit", [](Worker& w, TMControl& c) { c.nPos = 1000000 + w.value; }, "'s nPos"},
      {"a long text changed in place",
       [](Worker& w, TMControl&) { w.AppStatusTxt[0] = char('a' + w.value % 26); }, "AppStatusTxt"},
      {"a browser slot behind its pointer",
       [](Worker& w, TMControl&) {
         if (!w.Folder[0]) w.Folder[0] = std::make_unique<TMFolder>();
         w.Folder[0]->Selected = w.value;
       },
       "Folder[0].Selected"},
      {"a global the application names", [](Worker& w, TMControl&) { g_painted = w.value; }, "g_painted"},
  };
  std::vector<std::string> reports;
  PaintedCheck::OnFailure([&reports](const std::string& m) { reports.push_back(m); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool settles : {true, false}) {
      app.value = 0;
      app.AppStatusTxt = longText;
      app.Folder[0] = std::make_unique<TMFolder>();
      g_painted = 0;
      app.paint = c.paint;
      app.passSettles = settles;
      reports.clear();
      // The press's redraw stood in for by the key's pass, then drawn.
      Run(OnButton({platform::kEventMouseDown, platform::kEventKeyDown}));
      if (settles) {
        EXPECT_TRUE(reports.empty()) << reports.front();
      } else {
        ASSERT_FALSE(reports.empty()) << "nothing reported";
        EXPECT_NE(reports.front().find(c.named), std::string::npos) << reports.front();
      }
    }
  }
}

}  // namespace
