// Drags as the display server sends them, through SDL and the window's
// pump: each move is handled with the buttons held when it was made, not
// with those held when the program gets to it, and a drag whose release
// another window took ends at the first move made with the button up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/server_pointer.h"

namespace {

// Logs what the loop hands to the pointer translators.
class PointerLog : public TOstrel2 {
 public:
  std::vector<std::string> log;
  int EventMouseDown(int x, int y, int, int, int) override { return Log("down", x, y); }
  int EventMouseUp(int x, int y, int, int, int) override { return Log("up", x, y); }
  int EventMouseMove(int x, int y, int, int, int, int down) override {
    return Log(down ? "drag" : "move", x, y);
  }
  int InitTrackpad() override { return 0; }

 private:
  int Log(const char* what, int x, int y) {
    log.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    return 0;
  }
};

class ServerDrags : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::CreateAppWindow("Quorvel 3D test", 0, 0, 320, 240, 1187)) GTEST_SKIP() << "no display";
    pointer_ = std::make_unique<qvtest::ServerPointer>();
    if (!pointer_->Ready()) GTEST_SKIP() << "not an X11 window";
    // The window's mapping and focus events pass first.
    for (uint32_t until = platform::Millisecs() + 300; int32_t(until - platform::Millisecs()) > 0;
         platform::Delay(5)) {
      while (platform::PollEvent() != 0) {
      }
    }
    strip_ = platform::StripHeight();
  }
  void TearDown() override {
    pointer_.reset();
    platform::FreeAppWindow();
  }

  // Sends what was queued on the pointer, lets it all reach the program,
  // then handles it in one go, as a loop busy until then would; done when
  // nothing more has come for a while.
  void HandleAll() {
    pointer_->Flush();
    platform::Delay(150);
    for (uint32_t quiet = platform::Millisecs() + 300; int32_t(quiet - platform::Millisecs()) > 0;) {
      const uint32_t id = platform::PollEvent();
      if (id == 0) {
        platform::Delay(1);
        continue;
      }
      quiet = platform::Millisecs() + 300;
      if (id == platform::kEventAppSuspend || id == platform::kEventAppResume) {
        focus_changed_ = true;
        continue;
      }
      app_.HandleEvent();
    }
  }
  // Runs the drag until no other program's window took the focus during it
  // (a focus change ends a drag by design), at most a few times.
  template <class Drag>
  void Untroubled(Drag drag) {
    for (int tries = 0; tries < 5; ++tries) {
      app_.log.clear();
      focus_changed_ = false;
      drag();
      if (!focus_changed_) return;
      t_ += 5000;
    }
  }
  int Y(int y) const { return y + strip_; }

  std::unique_ptr<qvtest::ServerPointer> pointer_;
  PointerLog app_;
  int strip_ = 0;
  bool focus_changed_ = false;
  uint32_t t_ = 60000;  // the server's clock
};

// The move to the second press comes in one pump with the press: SDL's
// button state is already down for it, the move's own is not.
TEST_F(ServerDrags, TheMoveToAPressIsAHoverEvenPumpedWithThePress) {
  Untroubled([this] {
    pointer_->Move(40, Y(30), t_);
    pointer_->Button(true, 40, Y(30), t_ += 600);
    pointer_->Move(60, Y(30), t_ += 20, true);
    pointer_->Button(false, 60, Y(30), t_ += 20);
    pointer_->Move(130, Y(50), t_ += 600);
    pointer_->Button(true, 130, Y(50), t_ += 20);
    HandleAll();
    pointer_->Move(150, Y(50), t_ += 20, true);
    pointer_->Button(false, 150, Y(50), t_ += 20);
    HandleAll();
  });
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "drag 60,30", "up 60,30", "move 130,50",
                                                "down 130,50", "drag 150,50", "up 150,50"}));
}

// The release went to another window: the next move is made with the
// button up, and ends the drag where it was last held; nothing drags after
// it, and the next
// press and release (whose press SDL, still holding the button, would drop)
// make a click again.
TEST_F(ServerDrags, ADragWhoseReleaseWentElsewhereEndsAtTheNextMove) {
  Untroubled([this] {
    pointer_->Move(40, Y(30), t_);
    pointer_->Button(true, 40, Y(30), t_ += 600);
    pointer_->Move(60, Y(30), t_ += 20, true);
    pointer_->Move(80, Y(30), t_ += 20, false);
    pointer_->Move(100, Y(30), t_ += 20, false);
    HandleAll();
    pointer_->Button(true, 100, Y(30), t_ += 600);
    pointer_->Button(false, 100, Y(30), t_ += 40);
    HandleAll();
  });
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "drag 60,30", "up 60,30", "move 80,30",
                                                "move 100,30", "down 100,30", "up 100,30"}));
  EXPECT_EQ(app_.AppMouseDown, 0);
}

}  // namespace
