// One 2D view control drawn completely (draw kind 100100), front, left or top,
// or the back, right or bottom side shown in its place. In this order:
//   background (100, 100, 100), or (25, 25, 30) dark; border (70, 70, 70)
//   grid and snap box (view_grid.h): G pixels per model unit; when the base
//     step is unusable nothing more is drawn
//   axis lines (50, 50, 50) through the view origin
//   header: "(Custom Primitive Preview)" at alpha 0.6, or, for front, back,
//     left and right with ShowFontGrid, " Font Grid" and the font guides
//   front, left, top: the label and snap text in (200, 200, 200), the other
//     visible objects at alpha 0.5 in edges, the current object at alpha 1 in
//     Current3dView with its selection, the gizmo, the custom grid preview
//     (current view only), the custom primitive preview (front, top), the
//     pivot marker and the two axis arrows; back: the text "Back" only;
//     right and bottom: nothing. Without a live current object its drawing,
//     selection, gizmo and pivot are left out. Poses, current or not, are
//     drawn through their rig projected for this view.
//   rubber band (255, 255, 0) in the control where the drag began
//   frame: the active view 2 pixels wide in yellow, else a hovered one at 0.5
// Leaves nTrans a copy of the shown view's transform, and in the current
// view with the custom grid shown the grid's clamped points (SettleView,
// which the pass that stands in for a redraw runs too). Returns 0.
#pragma once

class T3dCore;
class TMControl;

int DrawView(T3dCore& core, const TMControl& control);
// What DrawView works out and leaves: nTrans, the shown view's transform,
// and the custom grid's clamped points in the current view (none of it for
// a view of no plane).
void SettleView(T3dCore& core, const TMControl& control);

// The id a view control shows: its nID, or 105, 107, 106 in the place of 101,
// 103, 102 while ShowBack, ShowRight, ShowBottom is set.
int ShownView(const T3dCore& core, int id);
