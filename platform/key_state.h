// Polled key state: which keys are held now, for code that asks "is the
// space bar down?" instead of following key events.
//
//   KeyHeld(code)              true while a key with that key code is held
//   NoteScancode(sc, down)     the window's pump records every press and release
//   ReleaseAllKeys()           forget every held key (the window closing)
//
// The state follows the SDL key events as the pump takes them, before the
// menus see them, so a key whose release a menu consumed is not left held.
// When the window loses focus SDL releases every key itself. Main thread only.
#pragma once

namespace platform {

bool KeyHeld(int code);
void NoteScancode(int sdl_scancode, bool down);
void ReleaseAllKeys();

}  // namespace platform
