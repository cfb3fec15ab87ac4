// Small helpers the input translators share: the live control of the current
// page and whether a control can be hit or take the focus.
#pragma once

#include "framework/ostrel2.h"

namespace input {

// The current page's slot in the per-page tables, or nullptr outside them.
inline int* LiveSlot(TOstrelControl& app) {
  if (app.CurrentPage < 0 || app.CurrentPage >= TOstrelControl::kPageSlots) return nullptr;
  return &app.PageActive[size_t(app.CurrentPage)];
}

// The control holding the current page's keyboard focus, nullptr for none.
inline TMControl* LiveControl(TOstrelControl& app) {
  const int* slot = LiveSlot(app);
  return slot ? app.Control(*slot) : nullptr;
}

inline void SetLive(TOstrelControl& app, int index) {
  if (int* slot = LiveSlot(app)) *slot = index;
}

// Shown on a layer of its page, enabled and live: what hit tests and focus
// moves accept.
inline bool Usable(const TOstrelControl& app, const TMControl& c) {
  if (c.bPage < 0 || c.bPage > TOstrelControl::kPageSlots) return false;
  return c.bShown > 0 && (c.bShown & app.PageLayer[size_t(c.bPage)]) != 0 && c.bEnabled != 0 && c.bLive != 0;
}

}  // namespace input
