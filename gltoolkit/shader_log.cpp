/*
 * Turns the text a driver gives for a failed compile or link into a source line and a message.
 * Mesa's form is tried first; a log that does not open with that full location is cut at fixed
 * positions as the "ERROR: 0:12: message" form. A line that does not read as a number becomes 0.
 */
#include <cctype>
#include <cstdlib>
#include <string>

#include "gltoolkit/shader.h"

namespace {

// A decimal number with optional blanks and sign around nothing else; 0 otherwise.
int DecimalOrZero(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const size_t digits = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  // Ten digits or more give 0, which keeps atoi within the range of int.
  if (i == digits || i - digits > 9) return 0;
  const size_t end = i;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return 0;
  return std::atoi(text.substr(start, end - start).c_str());
}

size_t SkipDigits(const std::string& s, size_t i) {
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// Mesa writes "<source>:<line>(<column>): error: <message>". True when the
// log opens so; `line` and `rest` (the text after the location) are set.
bool MesaLocation(const std::string& log, int* line, std::string* rest) {
  size_t i = SkipDigits(log, 0);
  if (i == 0 || i >= log.size() || log[i] != ':') return false;
  const size_t line_start = i + 1;
  i = SkipDigits(log, line_start);
  if (i == line_start || i >= log.size() || log[i] != '(') return false;
  const size_t line_end = i;
  const size_t column_start = i + 1;
  i = SkipDigits(log, column_start);
  // i is at most log.size() here, so compare finds a missing tail unequal instead of throwing.
  if (i == column_start || log.compare(i, 2, "):") != 0) return false;
  *line = DecimalOrZero(log.substr(line_start, line_end - line_start));
  i += 2;
  if (i < log.size() && log[i] == ' ') ++i;
  *rest = log.substr(i);
  return true;
}

}  // namespace

ShaderLogError ParseShaderLog(const std::string& log) {
  ShaderLogError e;
  std::string rest;
  if (MesaLocation(log, &e.line, &rest)) {
    if (rest.starts_with("error: ")) rest.erase(0, 7);
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.pop_back();
    e.message = rest;
    return e;
  }
  // "ERROR: 0:12: bad" becomes "12: bad": the colon is at index 2, p is 3, the line comes from the
  // first two characters and the message starts at index 4, past the blank.
  const std::string text = log.size() > 9 ? log.substr(9) : std::string();
  const size_t colon = text.find(':');
  const size_t p = colon == std::string::npos ? 0 : colon + 1;  // 1-based, 0 when none
  e.line = p > 1 ? DecimalOrZero(text.substr(0, p - 1)) : 0;
  e.message = text.size() > p + 1 ? text.substr(p + 1) : std::string();
  return e;
}
