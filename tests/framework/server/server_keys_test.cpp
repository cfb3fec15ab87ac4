// Keys during a drag as a hand makes them on the real X server (XTEST):
// the server repeats a held key as it repeats a user's, and a focus change
// lets every held key go. The pressed control stays pressed through the
// repeats and its release reaches the program; the key's release reaches
// the key-up hook wherever the focus is. Runs on a display of its own
// (tests/CMakeLists.txt): it moves the display's one pointer.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server_fixture.h"
#include "framework/control_codes.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/input_recorder.h"
#include "support/real_pointer.h"

namespace {

constexpr int kSpace = 32;

class ServerKeys : public qvtest::ServerInputTest {
 protected:
  void SetUp() override {
    ServerInputTest::SetUp();
    if (IsSkipped()) return;
    app_.Add(ControlCodes::PushButton, "B", 0, 0, 320, 220);
    app_.PageActive[0] = 0;  // keys reach the hooks with a live control
    HandleFor(500);
    app_.log.clear();
  }
  void TearDown() override {
    if (pointer_ && pointer_->Ready()) pointer_->KeyUp(XK_space);
    ServerInputTest::TearDown();
  }

  // Handles what comes for ms milliseconds: a held key repeats, so the
  // queue is never quiet for long.
  void HandleFor(uint32_t ms) {
    pointer_->Sync();
    for (const uint32_t end = platform::Millisecs() + ms; int32_t(end - platform::Millisecs()) > 0;) {
      if (platform::PollEvent() == 0) {
        platform::Delay(1);
        continue;
      }
      app_.HandleEvent();
    }
  }

  // The log's button and key hooks, a run of Space's repeats as one line
  // "repeats" (how many the server made depends on the machine's speed).
  std::vector<std::string> Hooks() {
    std::vector<std::string> out;
    for (const std::string& line : app_.log) {
      const bool repeat = line.rfind("MKeyDown", 0) == 0 && line.size() > 2 && line.compare(line.size() - 2, 2, ",1") == 0;
      if (repeat) {
        ++repeats_;
        if (out.empty() || out.back() != "repeats") out.push_back("repeats");
        continue;
      }
      for (const char* hook : {"MMouseDown", "MMouseUp", "MKeyDown", "MKeyUp"}) {
        if (line.rfind(std::string(hook) + " ", 0) == 0) out.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
      }
    }
    return out;
  }

  // The drag's moves on B (with the button held) logged after the line `mark`.
  std::vector<std::string> DragMovesAfter(const std::string& mark) {
    std::vector<std::string> out;
    bool after = false;
    for (const std::string& line : app_.log) {
      if (line == mark) after = true;
      if (after && line.rfind("MMouseMove B", 0) == 0 && line.back() == '1') out.push_back(line);
    }
    return out;
  }

  qvtest::TInputRecorder app_;
  int repeats_ = 0;
};

// Space pressed and held by the server between the press and the drag's
// moves: its repeats keep the pressed control, so the button's release
// reaches it; Space's release, after the button's, reaches the key-up hook.
TEST_F(ServerKeys, SpaceRepeatedDuringADragKeepsThePress) {
  MoveTo(40, 30);
  pointer_->Press();
  HandleFor(300);
  pointer_->KeyDown(XK_space);
  HandleFor(1200);  // the server repeats from 660 ms on
  for (int x = 50; x <= 90; x += 10) MoveTo(x, 30);
  HandleFor(300);
  pointer_->Release();
  HandleFor(400);
  pointer_->KeyUp(XK_space);
  HandleFor(300);
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"MMouseDown B", "MKeyDown B", "repeats", "MMouseUp B", "repeats",
                                                "MKeyUp none"}));
  EXPECT_GE(repeats_, 3) << "the server repeated Space";
}

// Space held, a drag under way; another window takes the focus, which lets
// Space go (the key-up hook hears it while the button is still held); the
// drag goes on with the moves, and its release ends it on the pressed control.
TEST_F(ServerKeys, AFocusLossLetsSpaceGoAndTheDragGoesOn) {
  MoveTo(40, 30);
  pointer_->KeyDown(XK_space);
  HandleFor(300);
  pointer_->Press();
  for (int x = 50; x <= 70; x += 10) MoveTo(x, 30);
  HandleFor(300);
  qvtest::OtherWindow other(500, 400, 80, 60);
  ASSERT_TRUE(other.Ready());
  other.TakeFocus();
  HandleFor(400);  // SDL takes a focus change 200 ms after the server tells it
  pointer_->BreakGrab();
  app_.log.push_back("-- focus gone");
  for (int x = 80; x <= 100; x += 10) MoveTo(x, 30);
  HandleFor(300);
  pointer_->Release();
  HandleFor(300);
  pointer_->KeyUp(XK_space);
  HandleFor(300);
  const std::vector<std::string> drags_after = DragMovesAfter("-- focus gone");
  std::vector<std::string> hooks = Hooks();
  std::erase(hooks, "repeats");  // Space may have begun repeating before the focus went
  EXPECT_EQ(hooks, (std::vector<std::string>{"MKeyDown B", "MMouseDown B", "MKeyUp none", "MMouseUp B"}));
  EXPECT_FALSE(drags_after.empty()) << "the drag's moves after the focus went reach the program";
}

// Return tapped during a drag, the pressed control the live one: the press
// stays with the drag (Return's press action forgot it, and the release
// reached no hook), the moves after it are the drag's, and the release ends
// it on the pressed control.
TEST_F(ServerKeys, ReturnTappedDuringADragKeepsThePress) {
  MoveTo(40, 30);
  pointer_->Press();
  for (int x = 50; x <= 70; x += 10) MoveTo(x, 30);
  HandleFor(300);
  pointer_->KeyDown(XK_Return);
  pointer_->KeyUp(XK_Return);
  HandleFor(300);
  app_.log.push_back("-- return");
  for (int x = 80; x <= 100; x += 10) MoveTo(x, 30);
  HandleFor(300);
  pointer_->Release();
  HandleFor(300);
  const std::vector<std::string> drags_after = DragMovesAfter("-- return");
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"MMouseDown B", "MKeyDown B", "MKeyUp none", "MMouseUp B"}));
  EXPECT_FALSE(drags_after.empty()) << "the drag's moves after Return reach the pressed control";
  EXPECT_EQ(app_.CurrentDownCtrl, -1) << "the release ended the press";
}

}  // namespace
