// Voxel cells: one voxel object (kind 12, "voxel") per occupied cell of a
// grid of 0.1 units, and the cell tools built on the lookup.
//
// A voxel has two vertices at its cell's coordinate (the first is its
// position for every lookup and move) and one face (first, second, first)
// whose col1 is its colour. States: live (Visible != 0, Deleted 0), hidden
// (Visible 0), removed (Deleted 1, Visible 0); slots are never reused, and a
// hidden or removed voxel still answers for its cell.
//
// [SECTION] Cells and the snap box
//   VoxelCellCoord(cell)      cell * 0.1 in single precision
//   ForEachSnapCell(visit)    visit(x, y, z) for each cell of the snap box,
//                             x outer, y middle, z inner, each ascending:
//                               x gSnapX .. gSnapX1 - 1 (.. gSnapX1 when not above gSnapX)
//                               y gSnapY1 + 1 (gSnapY1 when not below gSnapY) .. gSnapY
//                               z gSnapZ .. gSnapZ1
//                             a range whose end is below its start is empty
//
// [SECTION] Lookups and tools (cells given as floats holding whole numbers)
//   CheckVoxelExists(x, y, z) first voxel object from slot 6 up, any state,
//                             whose first vertex is in the cell of the
//                             coordinates (x, y, z); -1 none. Slot 5 is never
//                             found. Answered from the cell index below.
//   VoxelOnCellByWalk(x, y, z) the same answer from a walk of every object:
//                             what the index must always agree with
//   VoxelIsLive(m)            shown and not deleted
//   AnyLiveVoxel()            1 when a live voxel is in slots 6 and up
//   LiveVoxelOnCell(x, y, z)  the cell's voxel when it is live, else -1 (a
//                             live voxel behind a hidden one is not seen)
//   RemoveVoxelOnCell(x, y, z) that voxel removed; GUID kept
//   CreateVoxelOnCell(x, y, z, r, g, b, a)
//                             the cell's voxel, any state, made live with the
//                             new colour and a new GUID, returns -1; else a
//                             new voxel (reflect 99, shown) and its index.
//                             The current object is not changed.
//   MoveSnapBoxVoxels(dx, dy, dz)
//                             collects the live voxels of the box, shifts the
//                             box's six corners (also when it held none), and
//                             moves each collected first vertex (Vertexes and
//                             RVertexes) by whole cells. Second vertices,
//                             faces and GUIDs stay; occupied targets are not
//                             checked. The list grows with the box.
//
// [SECTION] The cell index
//   A box tool looks up every cell of its box; a walk of every object per
//   cell cost cells x objects (a 20^3 box in a scene of 13k voxels took
//   seconds). One index, kept for the process, files every voxel object with
//   a position, any state, under its cell, the voxels of a cell in ascending
//   slot order: the first is the walk's answer, so a hidden or removed voxel
//   still shields a live one above it. Before each lookup it files the slots
//   built since, and files again each object the store's change journal
//   (model/store_marks.h) names since its last look: a move, a new object in
//   an old slot, a new vertex range. A store mark (a reset, a load) or a
//   journal that no longer reaches back makes it file everything afresh. A
//   lookup costs the changes since the last one, not the scene. Debug builds
//   check each answer against the walk while the scene is small.
#pragma once

#include <cstdint>

#include "model/editor_modes.h"
#include "model/records.h"

class TModel;

inline float VoxelCellCoord(float cell) { return cell * 0.1f; }

template <class Visit>
void ForEachSnapCell(Visit&& visit) {
  const int64_t x0 = gSnapX, x1 = gSnapX1 > gSnapX ? int64_t(gSnapX1) - 1 : gSnapX1;
  const int64_t y0 = gSnapY1 < gSnapY ? int64_t(gSnapY1) + 1 : gSnapY1, y1 = gSnapY;
  const int64_t z0 = gSnapZ, z1 = gSnapZ1;
  for (int64_t x = x0; x <= x1; ++x) {
    for (int64_t y = y0; y <= y1; ++y) {
      for (int64_t z = z0; z <= z1; ++z) visit(int32_t(x), int32_t(y), int32_t(z));
    }
  }
}

int32_t CheckVoxelExists(float x, float y, float z);
int32_t VoxelOnCellByWalk(float x, float y, float z);
bool VoxelIsLive(const TModel& m);
int32_t AnyLiveVoxel();
int32_t LiveVoxelOnCell(float x, float y, float z);
int32_t RemoveVoxelOnCell(float x, float y, float z);
int32_t CreateVoxelOnCell(float x, float y, float z, int32_t r, int32_t g, int32_t b, int32_t a);
int32_t MoveSnapBoxVoxels(int32_t dx, int32_t dy, int32_t dz);
// The face that holds a voxel's colour, or null when it has none.
TFaceColor* VoxelColourFace(const TModel& m);
