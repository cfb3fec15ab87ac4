// The clock a press is timed by: the server's stamp when the press carries
// one, else the program's clock.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/events.h"
#include "support/input_recorder.h"

namespace {

uint32_t g_now = 0;
uint32_t HeldClock() { return g_now; }

TEST(ClickClock, APressIsTimedByItsStampWhenItHasOne) {
  platform::SetClockSource(HeldClock);
  g_now = 9000;
  qvtest::TInputRecorder app;
  struct Case {
    uint32_t id;
    bool timed;
    uint32_t expect;
  } cases[] = {
      {platform::kEventMouseDown, true, 5300},   // stamped press: its stamp
      {platform::kEventMouseDown, false, 9000},  // unstamped press: the clock
      {platform::kEventKeyDown, true, 9000},     // not a press: the clock
  };
  for (const Case& c : cases) {
    platform::Event e;
    e.id = c.id;
    e.when = 5300;
    e.timed = c.timed;
    platform::EmitEvent(e);
    ASSERT_EQ(platform::PollEvent(), c.id);
    EXPECT_EQ(app.TOstrel2::ClickClock(), c.expect) << c.id << " timed " << c.timed;
  }
  platform::SetClockSource(nullptr);
}

}  // namespace
