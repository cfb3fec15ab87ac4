// What the real-server input tests share: the application window at 0, 0
// (320 x 240) with the X server's own pointer (XTEST) on it, the pointer
// away from the window and the window focused at the start; the button let
// go and the window closed at the end. Skips where there is no X11 window
// with XTEST.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/real_pointer.h"

namespace qvtest {

class ServerInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::CreateAppWindow("Quorvel 3D test", 0, 0, 320, 240, 1187)) GTEST_SKIP() << "no display";
    pointer_ = std::make_unique<RealPointer>();
    if (!pointer_->Ready()) GTEST_SKIP() << "not an X11 window with XTEST";
    strip_ = platform::StripHeight();
    pointer_->MoveToScreen(700, 700);  // away from the window
    pointer_->Focus();
  }
  void TearDown() override {
    if (pointer_ && pointer_->Ready()) {
      pointer_->Release();  // no test leaves the button down for the next
      pointer_->MoveToScreen(700, 700);
    }
    pointer_.reset();
    platform::FreeAppWindow();
  }
  // The pointer to a point of the canvas (below the menu strip).
  void MoveTo(int x, int y) { pointer_->MoveTo(x, y + strip_); }
  // Lets what the hand did reach the program, then handles it in one go
  // (as a loop busy until then would), until nothing more comes for a while.
  // SDL takes a focus change 200 ms after the server tells it.
  void HandleAllOf(TOstrel2& app) {
    pointer_->Sync();
    platform::Delay(300);
    for (uint32_t quiet = platform::Millisecs() + 300; int32_t(quiet - platform::Millisecs()) > 0;) {
      if (platform::PollEvent() == 0) {
        platform::Delay(1);
        continue;
      }
      quiet = platform::Millisecs() + 300;
      app.HandleEvent();
    }
  }

  std::unique_ptr<RealPointer> pointer_;
  int strip_ = 0;
};

}  // namespace qvtest
