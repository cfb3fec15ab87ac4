// Editing a text field's text from raw key-down events.
//
//   Utf8Length(text)              characters (not bytes) in a UTF-8 text
//   Utf8Offset(text, chars)       byte offset of a character position, clamped to the text
//   ClampEditPos(text, pos)       pos brought into 0..Utf8Length(text)
//   TextFieldKey(text, pos, key, shift)  one key applied to the text and its cursor
//
// The cursor counts characters: KeyTranslate types the pound sign as two
// bytes, and a cursor that split it would leave broken text behind.
#pragma once

#include <string>

int Utf8Length(const std::string& text);
size_t Utf8Offset(const std::string& text, int chars);
int ClampEditPos(const std::string& text, int pos);

struct TextFieldEdit {
  std::string text;  // the text after the key
  int pos = 0;       // the cursor after the key, in characters
  int key = 0;       // the key handed on: a typed space becomes -1
  bool changed = false;  // text differs from what it was
};

// Left, Right, Delete and Backspace move and delete; every other key types
// what KeyTranslate gives for it, if anything. The cursor is clamped to the
// text first, so a position left over from a longer text is harmless.
TextFieldEdit TextFieldKey(const std::string& text, int pos, int key, int shift);
