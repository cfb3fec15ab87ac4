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

// What the user sees of it: drawn on a shown layer of its page and placed
// on the layout grid, not moved off it (a run sent 500 columns left, a view
// laid out past the right edge). Only such a live control takes keys.
inline bool Seen(const TVUIDraw2& app, const TMControl& c) {
  if (!app.OnShownLayer(c)) return false;
  return c.bXPos + c.bXCount > 0 && c.bXPos < float(app.AppGridX) && c.bYPos + c.bYCount > 0 &&
         c.bYPos < float(app.AppGridY);
}

}  // namespace input
