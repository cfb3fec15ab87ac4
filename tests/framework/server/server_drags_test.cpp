// Drags as a hand makes them on the real X server (XTEST), through SDL and
// the window's pump: each move is handled with the buttons held when it was
// made; a drag whose release went to another window ends at the first event
// the server sends with the button up, with a release that is no click; a
// focus change ends no drag; a press reaches the program at its own
// point; and the click that gives the window the focus acts once, like any
// click. This program runs on a display of its own (tests/CMakeLists.txt):
// it moves the display's one pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server_fixture.h"
#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/real_pointer.h"

namespace {

// Logs what the loop hands to the pointer translators; a release the
// platform made for one that went elsewhere is "lost".
class PointerLog : public TOstrel2 {
 public:
  std::vector<std::string> log;
  int EventMouseDown(int x, int y, int, int, int) override { return Log("down", x, y); }
  int EventMouseUp(int x, int y, int, int, int) override {
    return Log(platform::CurrentEvent().made ? "lost" : "up", x, y);
  }
  int EventMouseMove(int x, int y, int, int, int, int down) override { return Log(down ? "drag" : "move", x, y); }
  int InitTrackpad() override { return 0; }

 private:
  int Log(const char* what, int x, int y) {
    log.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    return 0;
  }
};

class ServerDrags : public qvtest::ServerInputTest {
 protected:
  void SetUp() override {
    ServerInputTest::SetUp();
    if (IsSkipped()) return;
    HandleAll();
    app_.log.clear();
  }

  void HandleAll() { HandleAllOf(app_); }
  // Another program's window at a point of the screen takes the focus, and
  // the editor's grab goes, as SDL lets it go at a focus change.
  std::unique_ptr<qvtest::OtherWindow> FocusElsewhere(int x, int y, int w, int h) {
    auto other = std::make_unique<qvtest::OtherWindow>(x, y, w, h);
    EXPECT_TRUE(other->Ready());
    other->TakeFocus();
    HandleAll();
    pointer_->BreakGrab();
    return other;
  }
  void Drag(int from_x, int to_x, int y) {
    for (int x = from_x; x <= to_x; x += 10) MoveTo(x, y);
  }
  // A press at 40,30 and a move to 60,30; then the window leaves the screen
  // (the grab goes with it), the button is let go over the desktop, and the
  // window comes back: the program never gets that release.
  void DragLetGoOverTheDesktop() {
    MoveTo(40, 30);
    pointer_->Press();
    MoveTo(60, 30);
    HandleAll();
    pointer_->Unmap();
    pointer_->MoveToScreen(600, 500);
    pointer_->Release();
    pointer_->Map();
  }

  PointerLog app_;
};

// The move to the second press comes in one pump with the press: SDL's
// button state is already down for it, the move's own is not.
TEST_F(ServerDrags, TheMoveToAPressIsAHoverEvenPumpedWithThePress) {
  MoveTo(40, 30);
  pointer_->Press();
  MoveTo(60, 30);
  pointer_->Release();
  MoveTo(130, 50);
  pointer_->Press();
  HandleAll();
  MoveTo(150, 50);
  pointer_->Release();
  HandleAll();
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "drag 60,30", "up 60,30", "move 130,50",
                                                "down 130,50", "drag 150,50", "up 150,50"}));
}

// A drag let go over the desktop while the window was away. When the
// pointer comes back the server says the button is up: the drag
// ends where it was, no click; the move back is a hover. SDL, still holding
// the button, would drop the next press: it is made, and clicks again.
TEST_F(ServerDrags, ADragWhoseReleaseWentElsewhereEndsWhenThePointerComesBack) {
  DragLetGoOverTheDesktop();
  HandleAll();
  MoveTo(80, 30);
  MoveTo(100, 30);
  HandleAll();
  pointer_->Press();
  pointer_->Release();
  HandleAll();
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "drag 60,30", "lost 60,30", "move 80,30",
                                                "move 100,30", "down 100,30", "up 100,30"}));
  EXPECT_EQ(app_.AppMouseDown, 0);
}

// Another window takes the focus mid-drag, and SDL lets its grab go: the
// button is still held, so the drag goes on with every move, and its real
// release ends it.
TEST_F(ServerDrags, AFocusChangeEndsNoDrag) {
  MoveTo(40, 30);
  pointer_->Press();
  Drag(50, 60, 30);
  HandleAll();
  const auto other = FocusElsewhere(500, 400, 80, 60);
  Drag(70, 100, 30);
  HandleAll();
  pointer_->Release();
  HandleAll();
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "drag 50,30", "drag 60,30", "drag 70,30",
                                                "drag 80,30", "drag 90,30", "drag 100,30", "up 100,30"}));
}

// The same, but the button is let go over the other window: the pointer's
// coming back into the editor's window says it is up, and the drag ends
// where it was last held, with no click.
TEST_F(ServerDrags, ALetGoOverTheWindowThatTookTheFocusEndsTheDragWithNoClick) {
  MoveTo(40, 30);
  pointer_->Press();
  MoveTo(60, 30);
  HandleAll();
  const auto other = FocusElsewhere(500, 400, 80, 60);
  MoveTo(80, 30);
  pointer_->MoveToScreen(530, 420);
  pointer_->Release();
  HandleAll();
  MoveTo(120, 40);
  HandleAll();
  // The pointer left the window held: SDL's last move is at the window's edge.
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "drag 60,30", "drag 80,30", "drag 319,239",
                                                "lost 319,239", "move 120,40"}));
}

// Mid-drag another window comes under the pointer and takes the focus; the
// moves and the release are made over it. It goes, the editor has the focus
// again, and a press where the pointer now is starts a new drag there: the
// program gets it at its own point, not where the last drag was left.
TEST_F(ServerDrags, APressAfterTheFocusCameBackIsHandledAtItsOwnPoint) {
  MoveTo(40, 30);
  pointer_->Press();
  Drag(50, 60, 30);
  HandleAll();
  {
    const auto other = FocusElsewhere(platform::WindowX() + 50, platform::WindowY() + strip_ + 10, 150, 60);
    Drag(70, 90, 30);
    pointer_->Release();
    HandleAll();
  }
  pointer_->Focus();
  HandleAll();
  pointer_->Press();
  Drag(100, 120, 30);
  pointer_->Release();
  HandleAll();
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "drag 50,30", "drag 60,30", "lost 60,30",
                                                "move 90,30", "down 90,30", "drag 100,30", "drag 110,30", "drag 120,30",
                                                "up 120,30"}));
  EXPECT_EQ(app_.AppMouseDown, 0);
}

// The click that gives the window the focus: a window manager sets the
// focus at the press and passes the press on, so the two reach the
// program together. It acts like any click, once.
TEST_F(ServerDrags, TheClickThatGivesTheFocusActsOnce) {
  const auto other = std::make_unique<qvtest::OtherWindow>(500, 400, 80, 60);
  other->TakeFocus();
  MoveTo(40, 30);
  HandleAll();
  pointer_->Focus();
  pointer_->Press();
  pointer_->Release();
  HandleAll();
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "up 40,30"}));
}

// The same click after a drag whose release went elsewhere (SDL still holds
// the button and takes the press as no change): once, not twice.
TEST_F(ServerDrags, AfterALostDragTheClickThatGivesTheFocusActsOnce) {
  DragLetGoOverTheDesktop();
  const auto other = std::make_unique<qvtest::OtherWindow>(500, 400, 80, 60);
  other->TakeFocus();
  HandleAll();
  pointer_->BreakGrab();
  MoveTo(100, 30);
  HandleAll();
  pointer_->Focus();
  pointer_->Press();
  pointer_->Release();
  HandleAll();
  EXPECT_EQ(app_.log, (std::vector<std::string>{"move 40,30", "down 40,30", "drag 60,30", "lost 60,30", "move 100,30",
                                                "down 100,30", "up 100,30"}));
  EXPECT_EQ(app_.AppMouseDown, 0);
}

}  // namespace
