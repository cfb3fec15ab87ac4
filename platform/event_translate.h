// SDL event -> numbered events, as a pure function of the SDL event and a
// small state (pointer, buttons, modifiers, gesture burst), so that it can be
// checked with a table of synthetic events and no window. Used only inside
// platform/; the window's pump feeds its results to EmitEvent.
//
//   TranslateState                what the translation remembers between events
//   TranslateSdlEvent(e, st, out) append the events for one SDL event to out
#pragma once

#include <vector>

#include "platform/events.h"
#include "platform/gestures.h"

union SDL_Event;

namespace platform {

struct TranslateState {
  int strip_height = 0;           // window rows above the canvas (the menu strip)
  void* window = nullptr;         // source of window events
  void* canvas = nullptr;         // source of pointer and key events
  int mods = 0;                   // kMod... word from the last key event
  int buttons = 0;                // bit (1 << button) per held button (1 left, 2 right, 3 middle)
  int pointer_x = 0;              // last pointer position, canvas pixels
  int pointer_y = 0;
  bool pointer_in_canvas = false;
  GestureState gestures;
};

void TranslateSdlEvent(const SDL_Event& e, TranslateState& st, std::vector<Event>& out);

// SDL button number -> 1 left, 2 right, 3 middle, 4 and 5 the side buttons.
int MouseButtonFromSdl(int sdl_button);

}  // namespace platform
