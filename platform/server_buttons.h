// The pointer buttons as the display server says they are held, read where
// SDL is fed (X11 only; elsewhere every call answers "not said").
//
// SDL keeps a button state of its own and never learns of a release that
// went to another window (one that took the pointer, or the focus, which
// makes SDL drop its grab): its moves would carry the button for ever, and
// it drops the next press of the button as no change. The server says which
// buttons are held with every pointer event it sends:
//   - core motions (SDL gets these only during a grab), before SDL's move;
//   - XInput2 motions (SDL's source of moves outside a grab), after SDL's
//     move; their data lives only while SDL pushes the event, so an event
//     watch reads it and keeps what it says until the pump takes the event;
//   - the crossings as the pointer enters or leaves, before SDL's move.
// The pump hands this to the translator, which ends a drag at the first
// event that says its button is up (TranslateServerButtons).
//
//   StartServerButtons(window)       read the window system's events (at the window's opening);
//                                    false where it is not X11: nothing here will say anything
//   StopServerButtons()
//   ServerButtonsSaid(e, &held)      for a window-system event taken from SDL's queue: the
//                                    buttons held as the server sent it; false when it says
//                                    nothing (or said it already, for SDL's move before it)
//   ServerButtonsOfMove(next, &held) for SDL's move, given the event queued right after it:
//                                    the buttons of the XInput2 motion the move was made from
//   ServerPressDropped(press)        the server press (press_stamps.h: ReadServerPress) SDL
//                                    took as no change because it still held the button: the
//                                    pump makes the press (SDL numbering)
//   ServerButtonsWatch(ctx, e)       the event watch itself (for tests: feed it as SDL would)
//
// Held buttons are bits 1 << button in the program's numbering (1 left,
// 2 right, 3 middle); the server keeps no state of the side buttons.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace platform {

struct ServerPress;

bool StartServerButtons(SDL_Window* window);
void StopServerButtons();
bool ServerButtonsSaid(const SDL_Event& e, int* held);
bool ServerButtonsOfMove(const SDL_Event& next, int* held);
bool ServerPressDropped(const ServerPress& press);
int ServerButtonsWatch(void* context, SDL_Event* e);

// The extension code the XInput2 events carry on this display; tests that
// feed the watch by hand set it (-1: none, XInput2 events are not read).
void SetServerInputOpcode(int opcode);

}  // namespace platform
