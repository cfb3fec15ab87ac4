// The selection overlay of the object being edited in a 2D view, drawn over
// the object after its per-view drawer placed it. It paints only: the box of
// the selection is SelectionBoxOf's (core/gizmo_centre.h).
//
//   ShowSelection(m)   yellow; by CurrentPick:
//                        0 vertex, 4 connected   SelectVertex
//                        1 edge    SelectVertex at alpha 0.5, then each face edge
//                                  whose two corners are both selected (sel) or
//                                  both flagged (FaceSelect), never mixed
//                        2 face    the outline of each face whose three corners are
//                                  all selected or all flagged; nothing marked
//                        3 object  SelectVertex at 0.5; when it reports anything,
//                                  every face outlined at 1.0
//                      Nothing without a live object.
//   SelectVertex(m)    marks: a yellow square on each flagged corner, on each
//                      selected vertex without weight; a weighted vertex a
//                      filled square in its weight colour. 1 when m has
//                      vertices or a flagged corner, else 0.
//
// Objects that own no geometry (groups, plants, text) are empty here.
#pragma once

#include <cstdint>

int32_t ShowSelection(int32_t model);
int32_t SelectVertex(int32_t model);
