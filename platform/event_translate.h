// SDL event -> numbered events, as a pure function of the SDL event and a
// small state (pointer, buttons, modifiers, child canvases, gesture burst), so that it can be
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

// A child canvas lying over the UI canvas, in UI canvas pixels.
struct CanvasArea {
  void* source = nullptr;
  int x = 0, y = 0, w = 0, h = 0;
};

struct TranslateState {
  int strip_height = 0;           // window rows above the canvas (the menu strip)
  void* window = nullptr;         // source of window events
  void* canvas = nullptr;         // source of key events, and of pointer events over no child
  // Shown child canvases, lowest first. A pointer event over one comes from
  // it, in its own pixels; while a button is held every pointer event comes
  // from the canvas that took the press, wherever the pointer goes.
  std::vector<CanvasArea> children;
  void* capture = nullptr;        // the canvas that took the held buttons' press
  int mods = 0;                   // kMod... word from the last key event
  int buttons = 0;                // bit (1 << button) per held button (1 left, 2 right, 3 middle)
  // The buttons the display server says were held as it sent the next
  // motion (bits as `buttons`, of the left, right and middle buttons only);
  // -1 when it did not say. A held button it does not name was released
  // where the program never saw it.
  int server_buttons = -1;
  int pointer_x = 0;              // last pointer position, canvas pixels
  int pointer_y = 0;
  bool pointer_in_canvas = false;
  GestureState gestures;
};

void TranslateSdlEvent(const SDL_Event& e, TranslateState& st, std::vector<Event>& out);

// SDL button number -> 1 left, 2 right, 3 middle, 4 and 5 the side buttons.
int MouseButtonFromSdl(int sdl_button);

}  // namespace platform
