// The object list panel: one 17-pixel row per listed object from slot 5,
// each open object followed by its sub-rows, drawn into a list control. One
// walk over the rows serves the painter and the input handlers: it applies
// the list clicks that the click handler left pending and leaves the results
// below, painting or not.
//
//   DrawObjectList(app, control)   the painter: the walk, painting the rows that
//                                  show; always 0. T3dCore::DrawObjectList forwards here
//   WalkObjectList(app, control)   the walk alone, drawing nothing: the same clicks
//                                  applied and results left (the click handler's
//                                  select at once; PaintedState, custom_paint.h,
//                                  in place of a redraw the event loop holds)
//   WalkShownObjectLists(app)      WalkObjectList on each list the current page shows,
//                                  in page order: the state its redraw leaves, for a
//                                  handler that reads the results while that redraw
//                                  is held
//
// [SECTION] Rows
//   Row k of the whole list (object rows and sub-rows alike, numbered in
//   drawing order from 0) has its top at nY + 17 x (k - ObjectListOffset); a
//   click at local height y names row ObjectListOffset + y div 17. Deleted
//   objects, and voxels while ShowVoxelsInList is 0, take no row. Every row
//   is walked, except that face rows stop the whole walk one face past the
//   bottom edge; only the rows within a row of the control's edges are
//   painted (object, face and corner rows above the control never are), so
//   a redraw costs the rows it shows, however long the list.
//
// [SECTION] Pending clicks (set by the click handler)
//   ObjectListSelect  row clicked; with ObjectListOpen 0 an object row makes its
//                     object current and ends the pass at once (the field stays
//                     set), a group member row selects the member, a face row
//                     flips its corner flags and ends the pass, a corner row
//                     flips its flag; with ObjectListOpen 1 an object row flips
//                     ListOpen and a face row FaceListOpen (shown at once).
//                     Cleared at the end of every complete pass.
//   ObjectListEye     row whose visibility flips (object, member slot, face);
//                     cleared only by the row that takes it
//
// [SECTION] Results for the input handlers
//   ObjectListYPos    top of the current object's row less nY, -1 when no row was walked for it
//   ObjectListEnd     window y of the last row walked, div 17 (from the window's top)
//   PreviousRig, PreviousPose, PreviousAnimation   the current object, when it is
//                     of that kind and its row is not above the control
//
// Indices read from files are checked: a member naming no object gives the
// placeholder row of its kind (a group member: a row with no icon and no
// name); objects that are only deleted stay listed under their names.
#pragma once

class T3dCore;
class TMControl;

namespace views {

int DrawObjectList(T3dCore& app, const TMControl& control);
void WalkObjectList(T3dCore& app, const TMControl& control);
void WalkShownObjectLists(T3dCore& app);

}  // namespace views
