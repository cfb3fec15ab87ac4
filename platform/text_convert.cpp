#include "platform/text_convert.h"

#include <charconv>
#include <limits>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Skips leading blanks and an optional sign; *negative tells the sign.
std::string_view SkipBlanksAndSign(std::string_view text, bool* negative) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  *negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    *negative = text[i] == '-';
    ++i;
  }
  return text.substr(i);
}

// Parsed straight into the asked type, so a float is rounded once.
template <typename T>
T ReadReal(std::string_view text) {
  bool negative = false;
  std::string_view rest = SkipBlanksAndSign(text, &negative);
  // A second sign is not a number ("+-1"); from_chars would take the "-".
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) return T(0);
  T value = T(0);
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Only the exponent can put a decimal number out of range: its sign
    // tells overflow from underflow.
    std::string_view digits(rest.data(), size_t(end - rest.data()));
    size_t e = digits.find_first_of("eE");
    bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
    value = tiny ? T(0) : std::numeric_limits<T>::infinity();
  } else if (ec != std::errc()) {
    value = T(0);
  }
  return negative ? -value : value;
}

}  // namespace

int64_t ToLong(std::string_view text) {
  bool negative = false;
  std::string_view rest = SkipBlanksAndSign(text, &negative);
  // Gathered as a negative number, which has room for the smallest int64.
  const int64_t lowest = std::numeric_limits<int64_t>::min();
  int64_t value = 0;
  bool clamped = false;
  for (char c : rest) {
    if (c < '0' || c > '9') break;
    int digit = c - '0';
    if (value < (lowest + digit) / 10) {
      clamped = true;
      break;
    }
    value = value * 10 - digit;
  }
  if (clamped) return negative ? lowest : std::numeric_limits<int64_t>::max();
  if (negative) return value;
  return value == lowest ? std::numeric_limits<int64_t>::max() : -value;
}

int32_t ToInt(std::string_view text) {
  int64_t v = ToLong(text);
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

double ToDouble(std::string_view text) { return ReadReal<double>(text); }

float ToFloat(std::string_view text) { return ReadReal<float>(text); }

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace platform
