/*
 * Splits the text at the clamped cursor; at the end both offsets coincide and the covered part is
 * empty.
 */
#include "framework/text_field_caret.h"

#include "framework/text_field_edit.h"

TextCaret TextFieldCaret(const std::string& text, int editPos) {
  const int pos = ClampEditPos(text, editPos);
  const size_t at = Utf8Offset(text, pos);
  const size_t next = Utf8Offset(text, pos + 1);
  return {text.substr(0, at), text.substr(at, next - at)};
}
