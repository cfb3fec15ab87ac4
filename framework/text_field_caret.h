// Where a text field shows its editing cursor.
//
//   IsEditedTextField(ui, c)   c is the field the keys edit: editing is on and
//                              c holds its page's keyboard focus
//   TextFieldCaret(text, pos)  the cursor's bytes in text: where it stands and
//                              the character it covers (empty at the end)
//
// Editing is one flag for the whole application, so with two text fields on
// screen only the focused one may show the cursor; and the one cursor
// position may come from a longer text, so it is clamped to this one.
#pragma once

#include <string>

#include "framework/vuidraw2.h"

bool IsEditedTextField(const TVUIDraw2& ui, const TMControl& c);

struct TextCaret {
  std::string before;  // the text before the cursor (its width places the cursor)
  std::string under;   // the character the cursor covers, "" at the end
};
TextCaret TextFieldCaret(const std::string& text, int editPos);
