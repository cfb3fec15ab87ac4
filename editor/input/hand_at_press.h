// The temporary hand as it stood when the user pressed the button.
//
// A window manager that holds the pointer at a press (openbox's click to
// focus grabs the button and lets it go once it has focused the window)
// lets the keyboard go on meanwhile: Space let go after the press, in the
// same quick stroke, reaches the program before the press, and Space
// pressed just after the press before it too. The keys and the press keep
// the server's stamps, which tell the order the hand made them in.
//
//   NoteHandKey(core, on)  a key turned the hand on (Space) or off (a
//                          release): its stamp, when the key has one
//   HandAsAtPress(core)    at a press stamped before the key that last
//                          turned the hand on or off: the hand as it was
//                          before that key, for this press and its drag
//                          (the release ends it as ever); in the press's
//                          own millisecond the hand counts as held
// Untimed keys or presses (a program sent them with no time) change
// nothing: their order is the order they come in.
#pragma once

class T3dCore;

namespace cmds {

void NoteHandKey(T3dCore& core, bool on);
void HandAsAtPress(T3dCore& core);

}  // namespace cmds
