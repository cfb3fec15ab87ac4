// The end of a gesture's pan base. A gesture begun over a 2D view
// (GestureStart, gesture_start.cpp) keeps that view's pans and the wheel's
// total then, and its notches and swipes over the view set the pans from
// them (mouse_wheel.cpp, swipe.cpp). Whatever else moves that view's pans,
// or takes the base's fields, ends the base: the next notch or swipe over
// the view begins the gesture again where the view then is, instead of
// throwing it back to where the gesture found it. Zooms leave the base
// alone: the notches set no zoom.
//
//   EndPanBase(core)          the base ends, whatever view it is of: a
//                             ruler or strip press took its fields, or the
//                             wheel turned over a control other than a 2D
//                             view (its total then counts a notch that
//                             panned no view)
//   EndPanBase(core, moved)   the base ends if it is of the view whose pans
//                             `moved` are (PansOf, view_drag_start.h): a
//                             drag, a reset or a ruler moved them
#pragma once

class T3dCore;

namespace cmds {

struct ViewPans;

void EndPanBase(T3dCore& core);
void EndPanBase(T3dCore& core, const ViewPans& moved);

}  // namespace cmds
