/*
 * Applies one key to a copy of the text, keeping the cursor in characters and converting it to
 * byte offsets only to cut or insert. Utf8Length and Utf8Offset must agree on where characters
 * begin, so both rest on IsContinuation.
 */
#include "framework/text_field_edit.h"

#include "framework/key_translate.h"
#include "platform/keys.h"

namespace {

using platform::kKeyBackspace;
using platform::kKeySpace;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeyDelete;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int Utf8Length(const std::string& text) {
  int n = 0;
  for (char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

size_t Utf8Offset(const std::string& text, int chars) {
  if (chars <= 0) return 0;
  size_t i = 0;
  while (i < text.size() && chars > 0) {
    // The first byte is stepped over whatever it is, so the loop moves on even from a stray
    // continuation byte.
    ++i;
    while (i < text.size() && IsContinuation(text[i])) ++i;
    --chars;
  }
  return i;
}

int ClampEditPos(const std::string& text, int pos) {
  const int len = Utf8Length(text);
  return pos < 0 ? 0 : (pos > len ? len : pos);
}

TextFieldEdit TextFieldKey(const std::string& text, int pos, int key, int shift) {
  TextFieldEdit e;
  e.text = text;
  e.key = key;
  e.pos = ClampEditPos(text, pos);
  const int len = Utf8Length(text);
  const size_t at = Utf8Offset(text, e.pos);
  switch (key) {
    case kKeyLeft:
      if (e.pos > 0) --e.pos;
      break;
    case kKeyRight:
      if (e.pos < len) ++e.pos;
      break;
    case kKeyDelete:
      if (e.pos < len) e.text.erase(at, Utf8Offset(text, e.pos + 1) - at);
      break;
    case kKeyBackspace:
      if (e.pos > 0) {
        const size_t before = Utf8Offset(text, e.pos - 1);
        e.text.erase(before, at - before);
        --e.pos;
      }
      break;
    default: {
      const std::string s = KeyTranslate(key, shift);
      if (!s.empty()) {
        e.text.insert(at, s);
        // One character, not s.size() bytes: a two-byte pound sign moves the cursor by 1.
        ++e.pos;
        if (key == kKeySpace) e.key = -1;
      }
      break;
    }
  }
  // Comparing the texts makes cursor moves, and Delete at the end, report no change.
  e.changed = e.text != text;
  return e;
}
