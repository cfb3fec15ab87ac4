// Drag modifiers: one pointer-move event of a modifier drag becomes one call
// of one vertex deformer (model/deformers.h) on the object.
//
//   DragMove(d, x, y, view, unit, mode)        mode 0 VertexMove, 10 AxisMove (the pivot)
//   DragModify(d, x, y, view, unit, mode, k)   3 shear, 4 / 5 squash, 6 noise, 9 pinch
//   DragRotate(d, x, view, mode, k, arc)       2 rotate, 7 bend, 8 twist; *arc = the arc's start angle
//   DragScale(d, x, y, view, step, uniform)    one step per event; moves d.downX / d.downY
//
// x, y: the pointer in the view control's pixels (y down); view 101 front,
// 102 top, 103 left, 104 the 3D view (the back, bottom and right views arrive
// as the control they are shown in); unit: the view's pixels per model unit;
// k: strength (degrees per pixel for rotations). Any other mode or view does
// nothing, except that mode 10 always rewrites the pivot from its base.
//
// Travel since the press, to the right and upward positive, drives these
// model axes where they are grabbed:
//
//   view   horizontal   vertical
//   101    x            y
//   102    x            z
//   103    z            y
//   104    x and z      y
//
// Move, modify and rotate rebuild the weighted vertices from TVertexes with
// the whole travel, so an event replaces the previous one; an event whose
// deltas are all 0 makes no call. Scaling compares with the previous event.
#pragma once

#include <cstdint>

#include "model/records.h"

struct ModifierDrag {
  int32_t model = -1;            // the object the deformers act on
  TVertex axis{1, 1, 1};         // per axis: exactly 2.0 grabbed
  TVertex centre;                // centre of every deformer but the two moves
  int32_t downX = 0, downY = 0;  // the press point in the control; scaling moves it
};

int32_t DragMove(const ModifierDrag& d, int32_t x, int32_t y, int32_t view, float unit, int32_t mode);
int32_t DragModify(const ModifierDrag& d, int32_t x, int32_t y, int32_t view, float unit, int32_t mode,
                   float strength);
int32_t DragRotate(const ModifierDrag& d, int32_t x, int32_t view, int32_t mode, float strength, int32_t* arcStart);
int32_t DragScale(ModifierDrag& d, int32_t x, int32_t y, int32_t view, float step, int32_t uniform);
