/*
 * Formats the system clock's local time as fixed-width text, reading the clock afresh on each
 * call.
 */
#include "platform/datetime.h"

#include <cstdio>
#include <ctime>

namespace platform {

namespace {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  // Fills the caller's own struct, not the static one localtime shares between calls.
  localtime_r(&now, &tm);
  return tm;
}

}  // namespace

std::string CurrentDate() {
  // Month names are fixed English abbreviations, whatever the locale.
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm = LocalNow();
  char buf[32];
  // tm_mon counts from 0 and tm_year from 1900, so 11 and 126 give Dec 2026.
  std::snprintf(buf, sizeof buf, "%02d %s %04d", tm.tm_mday, kMonths[tm.tm_mon % 12], tm.tm_year + 1900);
  return buf;
}

std::string CurrentTime() {
  std::tm tm = LocalNow();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

}  // namespace platform
