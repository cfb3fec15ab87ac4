// Presses keep the time the display server stamped them with, however late
// the program handles them.
#include "platform/press_stamps.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(PressStamps, QueuedPressesKeepTheServersSpacing) {
  PressStamps s;
  uint32_t when = 0;
  // Pressed at server times 5000 and 5300, handled at 9000 and 9001 (the
  // program was busy): 300 ms apart still.
  NotePressStamp(s, 1, 5000);
  ASSERT_TRUE(TakePressTime(s, 1, 9000, &when));
  const uint32_t first = when;
  NotePressStamp(s, 1, 5300);
  ASSERT_TRUE(TakePressTime(s, 1, 9001, &when));
  EXPECT_EQ(when - first, 300u);
  // Across the wrap of the server's 32-bit clock too.
  NotePressStamp(s, 3, 0xFFFFFFF0u);
  ASSERT_TRUE(TakePressTime(s, 3, 9500, &when));
  const uint32_t before_wrap = when;
  NotePressStamp(s, 1, 0x10u);
  ASSERT_TRUE(TakePressTime(s, 1, 9501, &when));
  EXPECT_EQ(when - before_wrap, 0x20u);
}

TEST(PressStamps, OnlyThePressOfTheNotedButtonIsTimedOnce) {
  PressStamps s;
  uint32_t when = 0;
  EXPECT_FALSE(TakePressTime(s, 1, 100, &when)) << "no server press noted";
  NotePressStamp(s, 3, 50);
  EXPECT_FALSE(TakePressTime(s, 1, 100, &when)) << "another button";
  EXPECT_FALSE(TakePressTime(s, 3, 100, &when)) << "the other button's press used the note up";
  NotePressStamp(s, 1, 50);
  EXPECT_TRUE(TakePressTime(s, 1, 100, &when));
  EXPECT_FALSE(TakePressTime(s, 1, 100, &when)) << "a note is used once";
}

}  // namespace
