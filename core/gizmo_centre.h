// Where the 2D views' gizmo stands, worked out from the state at the moment
// it is asked: the views draw the gizmo there, and the input that grabs it
// or turns the selection about it (a press on a handle, the arrow keys with
// the rotate modifier, a drag an arrow re-bases) reads the same answer,
// also while the page's redraw is held and nothing has been drawn since.
//
//   SelectionBoxOf(model, pick)   the box of what the views mark of the
//                 object, in this order of vertices:
//                   pick 2 (face): the corners of every face whose three
//                     FaceSelect flags are set (a shared corner once per face)
//                   any other pick: a vertex with a soft weight above 0.9; a
//                     vertex without weight (0 or below) that is selected or
//                     is the corner of a face whose flag for that corner is set
//                 Extremes per axis of the positions with y counted downward
//                 (a tie keeps the earlier vertex), each carrying the stored
//                 position of its vertex along (storedAtMin, storedAtMax: per
//                 axis the stored value of the vertex that set the down-y
//                 minimum, maximum). mid: per axis min + (max - min) / 2 of
//                 the down-y positions; stored: the same of the carried
//                 stored positions. Nothing boxed (all zero) for a missing
//                 object or one that owns no vertices. The answer is kept
//                 and given again while the object, its ranges, face pick or
//                 not, and the store's marks of the object's geometry and of
//                 the selection (model/store_marks.h) are those it was worked
//                 out from: a hover asks on every move. Debug builds work it
//                 out again when they give it and stop, naming the object,
//                 when a write missed its mark.
//   SelectionBoxWalks()  how many boxes SelectionBoxOf has worked out (a
//                 walk of the object each), not counting the answers it gave
//                 again nor Debug's check of them: what a check that some
//                 input walks nothing compares before and after.
//   GizmoOf(core) shown: the current object is live and, in face pick,
//                 MoveObjectAxis is on, in any other pick something is boxed
//                 or MoveObjectAxis is on. centre (down-y model units): the
//                 object's pivot Axis while UseObjectAxis and CurrentModifier
//                 are both nonzero or nothing is boxed, else the box's mid.
//                 No live object: not shown, centre zero.
//   GizmoIn3d(core)  the 3D view's gizmo, which it draws and its press picks:
//                 GizmoOf's, shown only while something is boxed and the pick
//                 is not face (the 3D view shows no handles for the pivot
//                 move alone, nor in face pick).
//   FlaggedCorners(m)  entry k: whether a flagged face corner of m names its
//                 vertex VertexStart + k. One walk of the faces for all
//                 vertices (asking the faces once per vertex froze the editor
//                 on an imported model); the block is kept between calls and
//                 overwritten by the next (main thread only).
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

class T3dCore;
class TModel;

struct SelectionBox {
  bool boxed = false;
  TVertex mid{0, 0, 0};     // down-y
  TVertex stored{0, 0, 0};  // stored positions (y up)
  TVertex storedAtMin{0, 0, 0}, storedAtMax{0, 0, 0};  // stored, of the down-y extremes' vertices
};

struct GizmoPlace {
  bool shown = false;
  bool boxed = false;  // the selection box holds something
  TVertex centre{0, 0, 0};  // down-y model units
};

SelectionBox SelectionBoxOf(int32_t model, int32_t pick);
uint64_t SelectionBoxWalks();
GizmoPlace GizmoOf(const T3dCore& core);
GizmoPlace GizmoIn3d(const T3dCore& core);
const std::vector<uint8_t>& FlaggedCorners(const TModel& m);
