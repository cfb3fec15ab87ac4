/*
 * Builds short clock texts by cutting fixed columns out of a date such as "05 Jan 2010": day at 0,
 * month name at 3, year in the last four characters. GetDayOf turns the pieces into numbers for
 * weekday3, and the versions without arguments pass the platform's current texts through the same
 * functions.
 */
#include "framework/date_texts.h"

#include <cmath>
#include <cstdlib>

#include "platform/datetime.h"
#include "platform/text_convert.h"

namespace {

// The leading integer of a text, 0 when there is none.
int IntOf(const std::string& text) { return std::atoi(text.c_str()); }

std::string Mid(const std::string& text, size_t from, size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string();
}

int MonthOf(const std::string& abbreviation) {
  static const char* const kMonths[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
  const std::string lower = platform::ToLower(abbreviation);
  for (int m = 0; m < 12; ++m) {
    if (lower == kMonths[m]) return m + 1;
  }
  return 0;
}

}  // namespace

// January and February count as months 11 and 12 of the year before, which puts a leap day at the
// end of the counted year. 5 Jan 2010 gives a = 1, y = 2009, m = 11, s = 2529 and remainder 2,
// "Tue".
std::string weekday3(int day, int month, int year) {
  static const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  const int a = (14 - month) / 12;
  const int y = year - a;
  const int m = month + 12 * a - 2;
  const int s = day + y + y / 4 - y / 100 + y / 400 + (31 * m) / 12;
  const int w = static_cast<int>(std::fmod(static_cast<double>(s), 7.0));
  return w >= 0 && w <= 6 ? kDays[w] : "";
}

int leapyear(int year) { return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0; }

std::string GetDateOf(const std::string& dateText) {
  return Mid(dateText, 3, 3) + " " + std::to_string(IntOf(Mid(dateText, 0, 2)));
}

std::string GetDayOf(const std::string& dateText) {
  const int year = dateText.size() >= 4 ? IntOf(dateText.substr(dateText.size() - 4)) : 0;
  const int day = IntOf(Mid(dateText, 0, 2));
  return weekday3(day, MonthOf(Mid(dateText, 3, 3)), year);
}

// The hours compare as text, which works because they have two digits: "09" sorts before "12",
// "14" after it.
std::string Get24DayOf(const std::string& dateText, const std::string& timeText) {
  return GetDayOf(dateText) + (Mid(timeText, 0, 2) < "12" ? " AM" : " PM");
}

std::string GetDate() { return GetDateOf(platform::CurrentDate()); }
std::string GetDay() { return GetDayOf(platform::CurrentDate()); }
std::string Get24Day() { return Get24DayOf(platform::CurrentDate(), platform::CurrentTime()); }
