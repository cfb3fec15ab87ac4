// Space and a drag in the front view, with the server's stamps, reaching
// the editor in another order than the hand made them (a window manager
// held the pointer at the press while the keyboard went on): the press
// works with the hand as the keys stood at its stamp, one event at a time
// or all queued.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/input/view_tools.h"
#include "platform/keys.h"
#include "support/editor_fixture.h"

namespace {

using platform::Event;

struct Stroke {
  const char* name;
  // Stamps of Space's press and release and of the button's press; 0: the
  // key is not in the stroke. The keys come first, as they reached us.
  uint32_t spaceDown, spaceUp, press;
  bool timedKeys;
  bool pans;
  bool upAfterRelease = false;  // Space's release comes after the button's
};

class HandAtPressTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
  }

  static Event Timed(Event e, uint32_t when, bool timed = true) {
    e.when = when;
    e.timed = timed;
    return e;
  }

  // base: far from the last run's stamps (no double click).
  std::vector<Event> Events(const Stroke& s, uint32_t base) {
    const Point p = PointIn(ID_VIEWS_FRONT, 60, 80);
    const Event space{platform::kEventKeyDown, nullptr, platform::kKeySpace, 0, 0, 0};
    Event up = space;
    up.id = platform::kEventKeyUp;
    std::vector<Event> e = {{platform::kEventMouseMove, nullptr, 0, 0, p.x, p.y}};
    if (s.spaceDown != 0) e.push_back(Timed(space, base + s.spaceDown, s.timedKeys));
    if (s.spaceUp != 0 && !s.upAfterRelease) e.push_back(Timed(up, base + s.spaceUp, s.timedKeys));
    e.push_back(Timed({platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0}, base + s.press));
    e.push_back({platform::kEventMouseMove, nullptr, platform::kMouseLeft, 0, p.x + 15, p.y + 20});
    e.push_back({platform::kEventMouseMove, nullptr, platform::kMouseLeft, 0, p.x + 30, p.y + 40});
    e.push_back({platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0});
    if (s.spaceUp != 0 && s.upAfterRelease) e.push_back(Timed(up, base + s.spaceUp, s.timedKeys));
    return e;
  }
};

TEST_F(HandAtPressTest, ThePressTakesTheHandAsTheKeysStoodAtItsStamp) {
  const Stroke strokes[] = {
      {"Space up stamped after the press", 1000, 1200, 1100, true, true},
      {"Space up stamped in the press's millisecond", 1000, 1100, 1100, true, true},
      {"Space down and up both stamped after the press", 1150, 1200, 1100, true, false},
      {"Space down stamped in the press's millisecond", 1100, 1900, 1100, true, true, true},
      {"Space down stamped after the press, up after the release", 1150, 1900, 1100, true, false, true},
      {"Space down before the press, up after the release", 1000, 1900, 1100, true, true, true},
      {"Space down and up before the press", 1000, 1050, 1100, true, false},
      {"untimed keys count as they came", 1000, 1200, 1100, false, false},
  };
  uint32_t base = 100000;
  for (const Stroke& s : strokes) {
    for (const bool oneAtATime : {true, false}) {
      SCOPED_TRACE(std::string(s.name) + (oneAtATime ? ", one at a time" : ", queued"));
      T3dEditor& a = app();
      a.nFront = TTransform{1, 10, 120, 0};
      a.CurrentSelector = cmds::kSelectTool;
      AdvanceClock(5000);
      Redraw();
      base += 10000;
      Output([&] { Feed(Events(s, base), oneAtATime); });
      if (s.pans) {
        EXPECT_FLOAT_EQ(a.nFront.x, 40.0f);
        EXPECT_FLOAT_EQ(a.nFront.y, 160.0f);
      } else {
        EXPECT_FLOAT_EQ(a.nFront.x, 10.0f);
        EXPECT_FLOAT_EQ(a.nFront.y, 120.0f);
      }
      EXPECT_EQ(a.CurrentSelector, cmds::kSelectTool) << "the release ends the hand";
    }
  }
}

}  // namespace
