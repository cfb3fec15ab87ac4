// The test build's word to the end-to-end runner that the program has come
// to rest (X11 only; elsewhere, and outside the test build, these do
// nothing). The runner asks by setting the window's _QV_PING property to a
// serial number. The X server sends the program that change after every
// input event it sent the window before it, so once the program has taken
// the change and then run out of events (every one handled, every redraw
// they asked for drawn: the loop is about to wait for more), it answers
// by setting _QV_IDLE to three 32-bit numbers: the serial, the pictures it
// has shown so far and the key presses (first presses and repeats) it has
// taken. An editor busy with queued events gives no answer until they are
// done; the counts let the runner tell what the program did (whether a
// step drew anything, how many repeats of a held key reached it).
//
//   HearIdlePing(window, e)   for a window-system event taken from SDL's
//                             queue: a change of the window's _QV_PING is
//                             noted, to be answered
//   CountPresent()            a picture was shown
//   CountKeyPress()           a key press or repeat was taken
//   AnswerIdlePing(window)    the program has run out of events: answers the
//                             ask noted, if any (once)
#pragma once

union SDL_Event;
struct SDL_Window;

namespace platform {

void HearIdlePing(SDL_Window* window, const SDL_Event& e);
void CountPresent();
void CountKeyPress();
void AnswerIdlePing(SDL_Window* window);

}  // namespace platform
