// Which queued events leave work undone before a quit unseen (the editor's
// MUnseenBeforeQuit; the framework's QuitHidesWork asks it of each event
// between the one being handled and the quit).
//
//   UnseenBeforeQuit(core, e, x, y)   true for
//     a pointer's entry or exit, a timer's tick,   (draw at most: nothing
//     a modifier key alone (Shift, Ctrl, Alt,       is drawn while a quit waits;
//     Super: the Alt of Alt+F4)                     the pointer's shape)
//     a move, press or release located at x, y where
//     every control of the page shown that a redraw
//     draws (enabled or not) is a view, 2D or 3D    (orbit, pan, zoom, select,
//                                                   drag the selection: the
//                                                   scene and the views only)
//   and false for every other event: other keys, wheel steps (they act on the
//   control the wheel last acted on, wherever the pointer is), menus, the
//   window's own, and the pointer over any other control, which may save
//   a file (the save page), write what the settings keep (the palette the
//   edited colour is written back into, the favourites, the material slots)
//   or show a page where nothing hides it.
//
// Only the file saved and the settings outlive the quit; neither depends
// on the scene's selection without an event this refuses.
#pragma once

class T3dCore;
namespace platform {
struct Event;
}

namespace cmds {

bool UnseenBeforeQuit(const T3dCore& core, const platform::Event& e, int x, int y);

}  // namespace cmds
