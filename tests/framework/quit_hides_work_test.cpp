// A quit behind queued events: the loop tells a handler whether anything
// between its event and the quit could show or save its work, by what the
// application accepts of each queued event, and the test build stops when
// an event handled after a "nothing could" is one the application refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/recording_draw2d.h"
#include "support/dry_close.h"

namespace {

using platform::Event;

// Pointer events left of `edge` stand for the editor's presses on a view;
// every other event could save or show something.
class QuitAsker : public TOstrel2 {
 public:
  int edge = 100;
  std::vector<std::string> answers;  // QuitHidesWork at each press, "x:yes" or "x:no"
  bool MUnseenBeforeQuit(const Event& e, int x, int) override {
    const bool pointer = e.id == platform::kEventMouseMove || e.id == platform::kEventMouseDown ||
                         e.id == platform::kEventMouseUp;
    return pointer && x < edge;
  }
  int EventMouseDown(int x, int, int, int, int) override {
    answers.push_back(std::to_string(x) + (QuitHidesWork() ? ":yes" : ":no"));
    if (x == kMovesTheEdge) edge = 50;  // as a handler that changed the page under the pointer
    return 0;
  }
  int InitTrackpad() override { return 0; }
  static constexpr int kMovesTheEdge = 77;
};

Event Ev(uint32_t id, int x = 0) {
  Event e;
  e.id = id;
  e.x = x;
  e.data = id == platform::kEventKeyDown ? 65 : platform::kMouseLeft;
  return e;
}

// A click at x: the move there, the press and the release (located at the
// move, as the loop locates them).
std::vector<Event> ClickAt(int x) {
  return {Ev(platform::kEventMouseMove, x), Ev(platform::kEventMouseDown), Ev(platform::kEventMouseUp)};
}

class QuitHidesWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClockSource([] { return uint32_t(5000); });
    platform::FlushEvents();
    platform::SetGfx(&rec_);
    app_.AppWidth = 960;
    app_.AppHeight = 640;
    app_.AddPage(0);
  }
  void TearDown() override {
    platform::SetClockSource(nullptr);
    platform::SetGfx(nullptr);
    platform::FlushEvents();
  }
  // The clicks queued, then (with `quit`) the window's close, and the loop
  // run until it closes.
  std::vector<std::string> Run(const std::vector<int>& xs, bool quit, int keyAfter = -1) {
    for (size_t i = 0; i < xs.size(); ++i) {
      for (const Event& e : ClickAt(xs[i])) platform::PostEvent(e);
      if (int(i) == keyAfter) platform::PostEvent(Ev(platform::kEventKeyDown));
    }
    if (quit) platform::PostEvent(Ev(platform::kEventWindowClose));
    qvtest::DryClose close;
    testing::internal::CaptureStdout();
    EXPECT_EQ(app_.ProgMain(), 0);
    testing::internal::GetCapturedStdout();
    return app_.answers;
  }
  platform::RecordingDraw2D rec_;
  QuitAsker app_;
};

TEST_F(QuitHidesWorkTest, OnlyWhatNothingBeforeTheQuitCouldShowOrSave) {
  struct Case {
    const char* name;
    std::vector<int> xs;
    bool quit;
    int keyAfter;  // a key behind that click
    std::vector<std::string> answers;
  };
  const std::vector<Case> cases = {
      {"clicks the application accepts, then the quit", {10, 20, 30}, true, -1, {"10:yes", "20:yes", "30:yes"}},
      {"no quit waits", {10, 20}, false, -1, {"10:no", "20:no"}},
      {"a click it refuses in between", {10, 200, 20, 30}, true, -1, {"10:no", "200:no", "20:yes", "30:yes"}},
      {"the refused click last: its own release", {10, 20, 200}, true, -1, {"10:no", "20:no", "200:no"}},
      {"a key in between", {10, 20, 30}, true, 1, {"10:no", "20:no", "30:yes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app_.answers.clear();
    EXPECT_EQ(Run(c.xs, c.quit, c.keyAfter), c.answers);
    EXPECT_EQ(platform::PendingEvents(), 0);
  }
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
// The answer was "nothing could": a press at 77 then moves the edge, and the
// click at 60, accepted when the queue was looked at, is refused when it
// comes.
TEST_F(QuitHidesWorkTest, AnEventRefusedAfterTheAnswerStopsTheTestBuild) {
  EXPECT_DEATH(Run({QuitAsker::kMovesTheEdge, 60}, true), "came before the quit after work was left undone");
}
#endif

}  // namespace
