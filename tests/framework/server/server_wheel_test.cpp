// The wheel as a hand turns it on the real X server (XTEST's buttons 4 to
// 7), through SDL, the window's pump and the platform's wheel mapping:
// notches that pile up while the loop is busy are read in one pump, each
// handled in order, and the window is drawn once for them; they end where
// the same notches handled one at a time end, on the control the wheel last
// acted on. Runs on a display of its own (tests/CMakeLists.txt): it moves
// the display's one pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server_fixture.h"
#include "framework/input_value_steps.h"
#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/gestures.h"

namespace {

constexpr unsigned kUp = 4, kDown = 5, kRight = 7;

// Counts the pages drawn (drawing none) and the gestures begun, and logs
// the swipes.
class WheelLog : public TOstrel2 {
 public:
  int pages = 0;
  int gestures = 0;
  std::vector<std::string> swipes;
  int MGestureStart(TMControl*) override {
    ++gestures;
    return 0;
  }
  int RedrawPage(int) override {
    ++pages;
    return 0;
  }
  int MFullSwipe(int dx, TMControl*) override {
    swipes.push_back(std::to_string(dx));
    RedrawUI();
    return 0;
  }
  int InitTrackpad() override { return 0; }
};

class ServerWheel : public qvtest::ServerInputTest {
 protected:
  void SetUp() override {
    ServerInputTest::SetUp();
    if (IsSkipped()) return;
    app_.AppWidth = 320;
    app_.AppHeight = 220;
    app_.AppRedrawingUI = 0;  // as the loop's start leaves it: requests draw
    app_.AddPage(0);
    app_.PageLayer[0] = 1;
    // A fader of five values over the whole window.
    app_.AddControl(InputKinds::ImageFader, InputKinds::ImageFader, 0, 0, 0, 56, 0, 56, 40, 0, 40, 0, 0, 1, 1, 1, 0,
                    "", "", 0, 4, 2, 0, 0, "");
    fader_ = app_.Control(app_.ControlCount);
    app_.ResetControlPositions(320, 220, 0);
    MoveTo(160, 100);
    HandleAll();
    pointer_->WheelNotch(kUp);  // a single notch aims the wheel at the fader
    HandleAll();
    ASSERT_EQ(app_.CurrentWheelCtrl, fader_->nArrayPos);
  }

  void HandleAll() { HandleAllOf(app_); }

  // Down past the end, back up, and a notch sideways: one at a time (each
  // handled before the next) or queued behind a busy loop.
  void Notches(bool oneAtATime) {
    fader_->nPos = 2;
    for (unsigned b : {kDown, kDown, kDown, kDown, kRight, kUp, kUp, kUp}) {
      pointer_->WheelNotch(b);
      if (oneAtATime) HandleAll();
    }
    HandleAll();
  }

  WheelLog app_;
  TMControl* fader_ = nullptr;
};

TEST_F(ServerWheel, QueuedNotchesDrawOnceAndEndAsOneAtATime) {
  int pages = app_.pages;
  Notches(true);
  const int one = fader_->nPos;
  EXPECT_EQ(one, 1);  // 3, 4, 4, 4, then 3, 2, 1
  EXPECT_GE(app_.pages - pages, 6) << "notches handled one at a time are each drawn";
  EXPECT_EQ(app_.swipes.size(), 1u);

  pages = app_.pages;
  Notches(false);
  EXPECT_EQ(fader_->nPos, one);
  EXPECT_EQ(app_.pages - pages, 1) << "the notches read in one pump were not drawn once";
  EXPECT_EQ(app_.swipes.size(), 2u);
  EXPECT_EQ(app_.CurrentWheelCtrl, fader_->nArrayPos);
}

// A burst of the wheel is judged by the server's stamps of its notches, not
// by when SDL read them: two notches made further apart than a burst's gap
// and read in one pump behind a busy loop begin two gestures, as they do
// handled one at a time.
TEST_F(ServerWheel, NotchesReadTogetherKeepTheirBursts) {
  app_.gestures = 0;
  pointer_->WheelNotch(kDown);
  platform::Delay(int(platform::kGestureBurstGapMs) + 100);
  pointer_->WheelNotch(kUp);
  HandleAll();
  EXPECT_EQ(app_.gestures, 2);
}

}  // namespace
