// Local date and time texts.
#pragma once

#include <string>

namespace platform {

// "14 Dec 2026": two-digit day, English month abbreviation, four-digit year.
std::string CurrentDate();
// "08:05:09": hours, minutes, seconds, two digits each.
std::string CurrentTime();

}  // namespace platform
