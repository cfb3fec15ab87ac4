// The builder's word splitter for line-based model files.

#include "model/builder.h"

// The last character never counts as a separator, so "3 " stays one word;
// a separator in first place alone gives an empty word.
std::string TmodelData::GetCommand(const std::string& text, const std::string& sep) {
  out.clear();
  if (sep.empty() || text.size() < 2) return text;
  const char s = sep[0];
  const size_t last = text.size() - 1;
  for (size_t p = 1; p < last; ++p) {
    if (text[p] == s) {
      out = text.substr(p + 1);
      return text.substr(0, p);
    }
  }
  if (text[0] == s) {
    out = text.substr(1);
    return "";
  }
  return text;
}
