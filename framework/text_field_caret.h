// Where a text field shows its editing cursor.
//
//   TextFieldCaret(text, pos)  the cursor's bytes in text: where it stands and
//                              the character it covers (empty at the end)
//
// Editing is one flag for the whole application, and every shown text field
// draws the cursor while it is on; the one cursor position may come from a
// longer text, so it is clamped to each field's own.
#pragma once

#include <string>


struct TextCaret {
  std::string before;  // the text before the cursor (its width places the cursor)
  std::string under;   // the character the cursor covers, "" at the end
};
TextCaret TextFieldCaret(const std::string& text, int editPos);
