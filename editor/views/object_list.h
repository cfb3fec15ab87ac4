// The object list panel: one 17-pixel row per listed object from slot 5,
// each open object followed by its sub-rows, drawn into a list control; the
// pass also applies the list clicks that the click handler left pending.
//
//   DrawObjectList(app, control)   draw and apply; always 0. T3dCore::DrawObjectList
//                                  forwards here. Also run by the click handler
//                                  outside a redraw for an immediate select.
//   WorkOutObjectLists(app)        the passes of the object lists the next redraw
//                                  of the current page draws, drawing nothing: the
//                                  results below as that redraw will leave them, for
//                                  a handler that runs while the redraw is held
//
// [SECTION] Rows
//   Row k of the whole list (object rows and sub-rows alike, numbered in
//   drawing order from 0) has its top at nY + 17 x (k - ObjectListOffset); a
//   click at local height y names row ObjectListOffset + y div 17. Deleted
//   objects, and voxels while ShowVoxelsInList is 0, take no row. Rows above
//   the control are counted but not drawn; rows below are drawn and clipped,
//   except that face rows stop the whole walk one face past the bottom edge.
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
//   ObjectListYPos    top of the current object's row less nY, -1 when no row was drawn for it
//   ObjectListEnd     window y of the last row walked, div 17 (from the window's top)
//
// Indices read from files are checked: a member naming no object gives the
// placeholder row of its kind (a group member: a row with no icon and no
// name); objects that are only deleted stay listed under their names.
#pragma once

class T3dCore;
class TMControl;

namespace views {

int DrawObjectList(T3dCore& app, const TMControl& control);
void WorkOutObjectLists(T3dCore& app);

}  // namespace views
