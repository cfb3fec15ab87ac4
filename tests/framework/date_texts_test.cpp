/*
 * Checks the short date and weekday texts against known calendar days, then the variants that read
 * today's date, where only the shape of the text can be fixed in advance.
 */
#include "framework/date_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTexts, FromDateAndTimeTexts) {
  EXPECT_EQ(GetDateOf("05 Jan 2010"), "Jan 5");
  EXPECT_EQ(GetDayOf("05 Jan 2010"), "Tue");
  EXPECT_EQ(Get24DayOf("05 Jan 2010", "14:30:00"), "Tue PM");
  EXPECT_EQ(Get24DayOf("05 Jan 2010", "09:15:00"), "Tue AM");
  // Noon itself already counts as PM.
  EXPECT_EQ(Get24DayOf("05 Jan 2010", "12:00:00"), "Tue PM");
  EXPECT_EQ(GetDayOf("01 Jan 2000"), "Sat");
  EXPECT_EQ(GetDayOf("29 Feb 2024"), "Thu");
  // An unknown month computes with month 0 rather than failing.
  EXPECT_EQ(GetDayOf("05 Xyz 2010"), weekday3(5, 0, 2010));
}

TEST(DateTexts, WeekdaysAndLeapYears) {
  EXPECT_EQ(weekday3(1, 1, 2000), "Sat");
  EXPECT_EQ(weekday3(14, 12, 2026), "Mon");
  // 1900 divides by 100 but not by 400, so 1 March directly follows 28 February; counting a 29th
  // would give Fri.
  EXPECT_EQ(weekday3(1, 3, 1900), "Thu");
  EXPECT_EQ(weekday3(1, 1, -100), "");  // a negative sum gives no weekday
  EXPECT_EQ(leapyear(2000), 1);
  EXPECT_EQ(leapyear(2024), 1);
  EXPECT_EQ(leapyear(1900), 0);
  EXPECT_EQ(leapyear(2023), 0);
}

TEST(DateTexts, TodayHasTheRightShape) {
  const std::string day = GetDay();
  EXPECT_EQ(day.size(), 3u);
  EXPECT_EQ(Get24Day().substr(0, 3), day);
  EXPECT_NE(GetDate().find(' '), std::string::npos);
}

}  // namespace
