// The editor's input hooks other than the press (press_frame.h), one file
// each; T3dEditor's overrides forward here with the T3dCore part. Each
// returns what the framework's base version returns, 0. A release after
// vertical travel on the pressed control (MMouseDragClicked) runs no command:
// the editor leaves the framework's hook, which does nothing.
//
//   MouseUp           mouse_up.cpp           release: ends drags, selection bands, pivot moves
//                     (mouse_up.h; the 2D views' in mouse_up_views.cpp)
//   MouseClicked      mouse_clicked.cpp      click on the pressed control: kind, number and list
//                                            stages (click.h), commands in click_*.cpp
//   MouseMove         mouse_move.cpp         pointer move: repeats the press for the drags below;
//                                            view navigation, rulers, hover and edit drags
//                                            (move_drags.h)
//   MouseCursor       mouse_cursor.cpp       pointer shape for the control, point, tool and keys
//                                            (pointer_shape.h; calls through pointer_seam.h)
//   DoubleClick       double_click.cpp       view and member resets, material slots, plant parts
//                                            (double_click.h)
//   MouseWheel        mouse_wheel.cpp        slider steps, list and browser scroll, 2D view pan
//   KeyDown, KeyUp    key_down.cpp, key_up.cpp   keyboard commands (key_commands.h) and
//                                            arrow keys (key_arrows.h)
//   Timer             timer.cpp              playback ticks of timer 0
//   EditChanged       edit_changed.cpp       a text field's text changed: object and bone names
//   GestureStart      gesture_start.cpp      trackpad: a gesture begins (the gesture base)
//   TrueMagnify, Magnify   magnify.cpp       trackpad pinch zooms (the one-shot steps: nothing)
//   FullSwipe, Swipe  swipe.cpp              trackpad swipe and scroll pan (one-shots: nothing)
//   Rotate            rotate.cpp             trackpad rotation: nothing
//   PointerGone       gizmo_hover.cpp        the pointer over no control, out of the window, or
//                                            the focus gone: no gizmo handle lit (GizmoHover)
//
// [SECTION] Presses repeated by the move hook (MouseMove)
// While the button is held, a move on a control of these behaviour kinds
// runs the whole press again (cmds::MouseDown) with the move's point,
// modifiers and control, so their press rules are also their drag rules:
//   100227 timeline, 100216 storm editor, 100206 plant profile, 100138 slider
//   100198 hue strip            while a control is pressed
//   100112 colour block         while a control is pressed and ColType is 0
//   100114..100118, 100141, 100158, 100160 colour bars
//                               while the pressed control has the same kind
//   100100 2D view              while gVoxelOn is 0 and the current object is
//                               a pose with its pose record, or a rig under
//                               bone editing whose root bone's number is its
//                               CurrentBoneRef; the move then ends there
// Never toggles; CurrentDownCtrl and MouseDownX/Y stay as the press set them.
#pragma once

class T3dCore;
class TMControl;

namespace cmds {

int MouseUp(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control);
int MouseClicked(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control);
int MouseMove(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control);
int MouseCursor(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control);
int DoubleClick(T3dCore& core, int x, int y, TMControl* control);
int MouseWheel(T3dCore& core, int direction, int x, int y, int z, TMControl* control);
int KeyDown(T3dCore& core, int x, int y, int key, int ctrl, int cmd, int shift, int repeat, TMControl* control);
int KeyUp(T3dCore& core, int x, int y, int key, int ctrl, int cmd, int shift, TMControl* control);
int Timer(T3dCore& core, int n);
int EditChanged(T3dCore& core, TMControl* control);
int GestureStart(T3dCore& core, TMControl* control);
int TrueMagnify(T3dCore& core, float m, TMControl* control);
int Magnify(T3dCore& core, int direction, TMControl* control);
int FullSwipe(T3dCore& core, int dx, TMControl* control);
int Swipe(T3dCore& core, int direction, int dx, TMControl* control);
int Rotate(T3dCore& core, int direction, TMControl* control);
int PointerGone(T3dCore& core);

}  // namespace cmds
