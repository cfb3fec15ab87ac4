// Text conversions of the class library: numbers read from the start of a
// text, and case. Texts are bytes; only the ASCII letters change case.
//
//   ToInt(text)      int32 from leading blanks, a sign and digits; 0 without one
//   ToLong(text)     the same as int64
//   ToFloat(text)    float from leading blanks and a decimal number; 0 without one
//   ToDouble(text)   the same as double
//   ToLower(text)    A-Z become a-z, every other byte stays
//   ToUpper(text)    a-z become A-Z, every other byte stays
//
// The number is read from the front and stops at the first character that
// cannot continue it, so " 12abc" gives 12 and "1.5" gives the int 1. The
// decimal point is always "." whatever the locale. Integers too large for
// the type stay at its largest or smallest value; "1e999" is infinity.
#pragma once

#include <cstdint>
#include <string_view>
#include <string>

namespace platform {

int32_t ToInt(std::string_view text);
int64_t ToLong(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace platform
