// Short date and weekday texts for the clock controls.
//
//   GetDate()                 month and day of today: "Jan 5"
//   GetDay()                  weekday of today: "Sun" .. "Sat"
//   Get24Day()                weekday and half of the day: "Tue PM"
//   weekday3(day, month, year)  weekday of a Gregorian date, "" for dates before year 0
//   leapyear(year)            1 for a leap year
//
// The *Of variants take the platform's date text ("05 Jan 2010") and time
// text ("14:30:00") instead of today's, so the texts can be checked for any
// date.
#pragma once

#include <string>

std::string GetDate();
std::string GetDay();
std::string Get24Day();
std::string weekday3(int day, int month, int year);
int leapyear(int year);

std::string GetDateOf(const std::string& dateText);
std::string GetDayOf(const std::string& dateText);
std::string Get24DayOf(const std::string& dateText, const std::string& timeText);
