#include "editor/input/quit_unseen.h"

#include "core/core3d.h"
#include "framework/control_codes.h"
#include "platform/events.h"

namespace cmds {

namespace {

// Shift, Control, Alt and the two Super keys by themselves: they run no
// command and type nothing (the Alt of the Alt+F4 that closes the window
// comes before the close).
bool IsModifierKey(int key) { return key == 16 || key == 17 || key == 18 || key == 91 || key == 92; }

bool IsView(const TMControl& c) { return c.nType == ControlCodes::View2D || c.nType == ControlCodes::GLView; }

// Every control a redraw of the page draws at (x, y) is a view, and one is:
// a press there reaches a view whichever of them it finds, and whatever a
// pre-draw pass enables before it.
bool OnlyViewsAt(const T3dCore& core, int x, int y) {
  const int page = core.CurrentPage;
  if (page < 0 || page >= T3dCore::kPageSlots) return false;
  bool view = false;
  for (int i = core.PageStart[size_t(page)]; i <= core.PageEnd[size_t(page)] && i >= 0; ++i) {
    const TMControl* c = core.Control(i);
    if (!c || c->nWidth <= 0 || c->nHeight <= 0 || !core.OnShownLayer(*c)) continue;
    if (x < c->nX || x > c->nX1 || y < c->nY || y > c->nY1) continue;
    if (!IsView(*c)) return false;
    view = true;
  }
  return view;
}

}  // namespace

bool UnseenBeforeQuit(const T3dCore& core, const platform::Event& e, int x, int y) {
  switch (e.id) {
    case platform::kEventMouseEnter:
    case platform::kEventMouseLeave:
    case platform::kEventTimerTick: return true;
    case platform::kEventKeyDown:
    case platform::kEventKeyRepeat:
    case platform::kEventKeyUp: return IsModifierKey(e.data);
    case platform::kEventMouseMove:
    case platform::kEventMouseDown:
    case platform::kEventMouseUp: return OnlyViewsAt(core, x, y);
    default: return false;
  }
}

}  // namespace cmds
