// SDL event -> numbered events, as a pure function of the SDL event and a
// small state (pointer, buttons, modifiers, child canvases, gesture burst), so that it can be
// checked with a table of synthetic events and no window. Used only inside
// platform/; the window's pump feeds its results to EmitEvent.
//
//   TranslateState                what the translation remembers between events
//   TranslateSdlEvent(e, st, out) append the events for one SDL event to out
//   TranslateServerButtons(held, st, out)
//                                 the display server says which buttons are held
//                                 (server_buttons.h): a held button it does not name was
//                                 released where the program never saw it, and its drag ends
//
// Every press and release reaches the program at the last move it was
// handed (the loop locates them there): a press at another point (its
// move never came, or came before a focus change) is preceded by a move to
// it. A release the translator makes for one it never got is marked `made`:
// it ends the drag but is no click. Where the server says which buttons are
// held (X11), the drag goes on until the server says it is up. Where nothing
// says so (SDL's Wayland driver), a drag ends with made releases when the
// pointer leaves the window: the compositor took the pointer, its release
// goes elsewhere, and nothing would ever end it. A focus change ends no drag
// on either: the button may still be held, and the moves still come.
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
  int pointer_x = 0;              // last pointer position, canvas pixels
  int pointer_y = 0;
  bool moved = false;             // a move was handed to the program, the last one at:
  int moved_x = 0;                // canvas pixels
  int moved_y = 0;
  bool pointer_in_canvas = false;
  bool server_says_buttons = false;  // TranslateServerButtons is fed (server_buttons.h)
  GestureState gestures;
};

void TranslateSdlEvent(const SDL_Event& e, TranslateState& st, std::vector<Event>& out);
void TranslateServerButtons(int held, TranslateState& st, std::vector<Event>& out);

// SDL button number -> 1 left, 2 right, 3 middle, 4 and 5 the side buttons.
int MouseButtonFromSdl(int sdl_button);

}  // namespace platform
