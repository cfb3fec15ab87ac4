// Change marks of the scene store, for readers that keep something made from
// it between frames (the 3D view keeps each polygon object's corners in a GL
// buffer and draws it again as long as the object's mark stands).
//
// Every write to an object's vertex positions, face corners, texture
// coordinates or corner colours marks the object, or the whole store when
// the write names no one object; every write to a selection flag (sel, a
// face corner flag) or a soft-selection weight marks the selection. A missed
// mark shows an old picture; a mark too many only costs a rebuild, so mark
// when in doubt. FaceVisible, the bend weights, the palette and the object
// record's own fields need no mark (the 3D view reads those afresh each
// frame). Debug builds check each kept buffer against the store when they
// reuse it and stop, naming the object, when a mark was missed.
//
//   MarkObjectChanged(i)   object i's geometry was written (an index outside
//                          Models marks the whole store)
//   MarkStoreChanged()     a write that names no one object (a load, a reset)
//   ObjectChangeMark(i)    a number that grows whenever either mark was set for
//                          object i; equal numbers mean nothing was marked between
//   MarkSelectionChanged() some selection flag or weight, of any object, was written
//   SelectionChangeMark()  a number that grows with every selection mark
//   MarkCount()            the last mark given, of any kind
//   ObjectsMarkedSince(n, out)  the objects marked after mark n, in order (one may repeat, but
//                          not in a row: marks of one object in a row are one entry at the last),
//                          for an index kept over the store (the voxel cells, core/voxel_cells.h);
//                          false when that is no longer known: a store mark came after n, or
//                          n is older than the journal's last 65536 entries
//
// Marked today. Geometry: the builder (a new object, or a write into an
// earlier object's range), the deformers, undo, the corner-colour tools, the
// voxel importer's colours, the store reset, and core's in-place operations
// (mirror, weld, diagonal flip, UV projection, the voxel cell and colour
// tools). Selection: the selection operations, the selection and soft
// selection tools, undo, the face-pick reset and the object list's corner
// boxes.
#pragma once

#include <cstdint>
#include <vector>

void MarkObjectChanged(int64_t i);
void MarkStoreChanged();
uint64_t ObjectChangeMark(int64_t i);
void MarkSelectionChanged();
uint64_t SelectionChangeMark();
uint64_t MarkCount();
bool ObjectsMarkedSince(uint64_t n, std::vector<int32_t>& out);
