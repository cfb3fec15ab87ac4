// Clicks made while the program was busy drawing reach it late and back to
// back. They are timed by when they were made, as the display server
// stamped them: two clicks 300 ms apart stay two clicks, and only presses
// made close together make a double click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/input_recorder.h"
#include "support/server_pointer.h"

namespace {

// Times presses with the framework's own clock, not the recorder's.
class TimedRecorder : public qvtest::TInputRecorder {
 public:
  uint32_t ClickClock() override { return TOstrel2::ClickClock(); }
};

// The press, click and double-click hooks of the log, by hook and control.
std::vector<std::string> Presses(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    for (const char* hook : {"MMouseDown ", "MMouseClicked ", "MDoubleClick "}) {
      if (line.rfind(hook, 0) == 0) out.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    }
  }
  return out;
}

TEST(QueuedClicks, ClicksQueuedBehindASlowRedrawKeepTheirSpacing) {
  if (!platform::CreateAppWindow("Quorvel 3D test", 0, 0, 320, 240, 1187)) GTEST_SKIP() << "no display";
  const qvtest::ServerPointer pointer;
  if (!pointer.Ready()) {
    platform::FreeAppWindow();
    GTEST_SKIP() << "not an X11 window";
  }
  // Let the window's mapping and focus events pass: SDL drops a click that
  // comes within moments of a focus change.
  for (uint32_t until = platform::Millisecs() + 300; int32_t(until - platform::Millisecs()) > 0; platform::Delay(5)) {
    while (platform::PollEvent() != 0) {
    }
  }
  TimedRecorder app;
  app.SetUseDoubleClick(1);
  // The double click is taken, as the file list's opening takes it: its
  // press goes no further. A click that turned into one would be lost.
  app.doubleClick = 1;
  app.Add(100000, "A", 10, 10, 60, 40);
  app.Add(100000, "B", 100, 10, 60, 40);
  const int strip = platform::StripHeight();  // window rows above the canvas
  struct Case {
    uint32_t gap;  // ms between the two presses, as made
    std::vector<std::string> presses;
  } const cases[] = {
      {300, {"MMouseDown A", "MMouseClicked A", "MMouseDown B", "MMouseClicked B"}},
      {100, {"MMouseDown A", "MMouseClicked A", "MDoubleClick B", "MMouseClicked B"}},
  };
  uint32_t t = 40000;  // the server's clock
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    pointer.Move(40, 30 + strip, t - 50);
    pointer.Button(true, 40, 30 + strip, t);
    pointer.Button(false, 40, 30 + strip, t + 40);
    pointer.Move(130, 30 + strip, t + c.gap - 50);
    pointer.Button(true, 130, 30 + strip, t + c.gap);
    pointer.Button(false, 130, 30 + strip, t + c.gap + 40);
    pointer.Flush();
    // The slow redraw: all of it waits, then the loop takes it back to back.
    platform::Delay(400);
    app.log.clear();
    int releases = 0;
    const uint32_t give_up = platform::Millisecs() + 5000;
    while (releases < 2 && int32_t(give_up - platform::Millisecs()) > 0) {
      if (platform::PollEvent() == 0) {
        platform::Delay(1);
        continue;
      }
      if (platform::EventID() == platform::kEventMouseUp) ++releases;
      app.HandleEvent();
    }
    EXPECT_EQ(Presses(app.log), c.presses);
    t += 10000;
  }
  platform::FreeAppWindow();
}

}  // namespace
