/*
 * Builds one mesh object from the visible voxels, either their outer shell with shaded corners or
 * a flat sheet at z 0. Both builders walk the same voxel list twice with the same test for open
 * sides: the first walk adds corner points to a CornerWeld, the second finds their indexes and
 * appends faces. BeginVoxelMergeObject takes the corners, so it must run between the walks. A test
 * or point changed in one walk must change in the other, or Find is asked for corners that were
 * not added.
 */
#include "core/voxel_merge.h"

#include <array>
#include <cstdio>
#include <unordered_map>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/primitive_rings.h"
#include "core/voxel_weld.h"
#include "model/palette.h"

namespace {

using Offset = std::array<int32_t, 3>;

// One side of a voxel's cube: the axis it faces along and the direction,
// its corners A..D as offsets from the cell, and whether its triangles are
// (A,C,B) (D,C,A) rather than (A,B,C) (D,A,C).
struct Side {
  int axis;
  int32_t sign;
  std::array<Offset, 4> corners;
  bool flipped;
};

// With flipped applied, each triangle's cross product (second minus first corner, third minus
// first) points into the voxel. For side -z, A (0, 0, 0), B (1, 0, 0), C (1, 1, 0) give (0, 0, 1).
// Reordering a side's corners may need its flag changed too.
constexpr std::array<Side, 6> kSides = {{
    {0, -1, {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}}, true},
    {0, +1, {{{1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 0}}}, false},
    {2, -1, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, false},
    {2, +1, {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}, true},
    {1, -1, {{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}}, false},
    {1, +1, {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}, true},
}};

bool Occupied(const VoxelCellSet& cells, const CollectedVoxel& v, const Offset& d) {
  // Widened before adding, so a neighbour of a cell at the int32_t limit does not overflow.
  return cells.Has(int64_t(v.x) + d[0], int64_t(v.y) + d[1], int64_t(v.z) + d[2]);
}

// A side shared by two visible voxels is closed for both, so neither draws it.
bool SideOpen(const VoxelCellSet& cells, const CollectedVoxel& v, const Side& s) {
  Offset d{0, 0, 0};
  d[size_t(s.axis)] = s.sign;
  return !Occupied(cells, v, d);
}

// Points are in whole cells, not 0.1 units. Offset 1 on a voxel at x 3 and offset 0 on one at x 4
// both give 4.0, which lets neighbours share a corner.
std::array<float, 3> CornerPoint(const CollectedVoxel& v, const Offset& c) {
  return {float(v.x) + (c[0] ? 1.0f : 0.0f), float(v.y) + (c[1] ? 1.0f : 0.0f), float(v.z) + (c[2] ? 1.0f : 0.0f)};
}

// The three cells that touch corner c from the layer in front of side s.
bool CornerCrowded(const VoxelCellSet& cells, const CollectedVoxel& v, const Side& s, const Offset& c) {
  const int a = (s.axis + 1) % 3, b = (s.axis + 2) % 3;
  Offset edgeA{0, 0, 0}, edgeB{0, 0, 0}, across{0, 0, 0};
  for (Offset* d : {&edgeA, &edgeB, &across}) (*d)[size_t(s.axis)] = s.sign;
  // An offset of 0 or 1 becomes a step of -1 or 1 away from the voxel. For side -z, a is x and b
  // is y, so corner (1, 0, 0) tests the cells at (1, 0, -1), (0, -1, -1) and (1, -1, -1).
  const int32_t da = c[size_t(a)] ? 1 : -1, db = c[size_t(b)] ? 1 : -1;
  edgeA[size_t(a)] = da;
  edgeB[size_t(b)] = db;
  across[size_t(a)] = da;
  across[size_t(b)] = db;
  return Occupied(cells, v, edgeA) || Occupied(cells, v, edgeB) || Occupied(cells, v, across);
}

}  // namespace

int32_t VoxelMerge(int32_t shade) {
  std::printf("voxel collapse\n");
  const std::vector<CollectedVoxel> voxels = CollectVisibleVoxels();
  const VoxelCellSet cells(voxels);

  CornerWeld corners;
  for (const CollectedVoxel& v : voxels) {
    for (const Side& s : kSides) {
      if (!SideOpen(cells, v, s)) continue;
      for (const Offset& c : s.corners) {
        const auto p = CornerPoint(v, c);
        corners.Add(p[0], p[1], p[2]);
      }
    }
  }
  BeginVoxelMergeObject(corners);

  // ColorModify gives one colour the same shade every time; asking once per
  // colour keeps the palette scans down on large merges.
  std::unordered_map<int32_t, int32_t> shaded;
  for (const CollectedVoxel& v : voxels) {
    const auto [it, added] = shaded.try_emplace(v.colour, v.colour);
    if (added) it->second = ColorModify(v.colour, shade);
    const int32_t dark = it->second;
    for (const Side& s : kSides) {
      if (!SideOpen(cells, v, s)) continue;
      std::array<int32_t, 4> at{}, col{};
      for (size_t k = 0; k < 4; ++k) {
        const auto p = CornerPoint(v, s.corners[k]);
        at[k] = corners.Find(p[0], p[1], p[2]);
        // One crowded cell is enough, and more do not darken further. Colours belong to face
        // corners, so a welded vertex can be dark in one face and plain in another.
        col[k] = CornerCrowded(cells, v, s, s.corners[k]) ? dark : v.colour;
      }
      constexpr size_t A = 0, B = 1, C = 2, D = 3;
      if (s.flipped) {
        AppendFace(at[A], at[C], at[B], col[A], col[C], col[B]);
        AppendFace(at[D], at[C], at[A], col[D], col[C], col[A]);
      } else {
        AppendFace(at[A], at[B], at[C], col[A], col[B], col[C]);
        AppendFace(at[D], at[A], at[C], col[D], col[A], col[C]);
      }
    }
  }
  return FinishVoxelMergeObject();
}

int32_t VoxelFrontSheet() {
  std::printf("voxel front merge\n");
  const std::vector<CollectedVoxel> voxels = CollectVisibleVoxels();
  const VoxelCellSet cells(voxels);
  // Looks only at the cell directly in front, not along the whole column: of voxels at z 0, 1 and
  // 3, those at 0 and 3 pass.
  auto open = [&cells](const CollectedVoxel& v) { return !cells.Has(v.x, v.y, int64_t(v.z) - 1); };

  CornerWeld corners;
  for (const CollectedVoxel& v : voxels) {
    if (!open(v)) continue;
    const float X = float(v.x), Y = float(v.y);
    corners.Add(X, Y, 0.0f);
    corners.Add(X + 1.0f, Y, 0.0f);
    corners.Add(X + 1.0f, Y + 1.0f, 0.0f);
    corners.Add(X, Y + 1.0f, 0.0f);
  }
  BeginVoxelMergeObject(corners);
  for (const CollectedVoxel& v : voxels) {
    if (!open(v)) continue;
    const float X = float(v.x), Y = float(v.y);
    const int32_t a = corners.Find(X, Y, 0.0f), b = corners.Find(X + 1.0f, Y, 0.0f);
    const int32_t c = corners.Find(X + 1.0f, Y + 1.0f, 0.0f), d = corners.Find(X, Y + 1.0f, 0.0f);
    // Same corner order as side -z of the shell, but each corner keeps the voxel's own colour.
    AppendFace(a, b, c, v.colour, v.colour, v.colour);
    AppendFace(d, a, c, v.colour, v.colour, v.colour);
  }
  return FinishVoxelMergeObject();
}

int T3dCore::VoxelMergeVisible(int shade) { return AdoptBuilt(CurrentModel, VoxelMerge(shade)); }
int T3dCore::VoxelFrontMergeVisible() { return AdoptBuilt(CurrentModel, VoxelFrontSheet()); }
