#include "framework/text_field_caret.h"

#include "framework/control_codes.h"
#include "framework/text_field_edit.h"

bool IsEditedTextField(const TVUIDraw2& ui, const TMControl& c) {
  if (ui.EditControl == 0 || c.nType != ControlCodes::TextField) return false;
  if (c.bPage < 0 || c.bPage >= TOstrelControl::kPageSlots) return false;
  return ui.PageActive[size_t(c.bPage)] == c.nArrayPos;
}

TextCaret TextFieldCaret(const std::string& text, int editPos) {
  const int pos = ClampEditPos(text, editPos);
  const size_t at = Utf8Offset(text, pos);
  const size_t next = Utf8Offset(text, pos + 1);
  return {text.substr(0, at), text.substr(at, next - at)};
}
