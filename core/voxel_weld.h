// What the two voxel merges share: the visible voxels collected (and hidden)
// in scan order, a set of their cells for neighbour lookups, and a table of
// corner points welded by exact equality in order of first entry. Both
// merges give what a scan of every voxel against every other and a search of
// the corner table from its start would give, in time that grows with the
// voxels rather than with their square.
//
//   CollectVisibleVoxels()  every slot 5..ObjectCount-1 holding a voxel
//                           (kind 12) that is Visible and not Deleted, in
//                           slot order: its cell (CorrectVoxelPos of its first
//                           vertex) and colour (col1 of its first face, 0
//                           without one); each is hidden as it is taken
//   VoxelCellSet            the cells of a collection; Has(x, y, z)
//   CornerWeld              Add(x, y, z): the point's entry, appended when new;
//                           Find(x, y, z): its entry or -1; Points() in order
//   BeginVoxelMergeObject(corners)
//                           ModelBegin(ModelPtr - 1, "Voxel merge", kind 0)
//                           with one vertex per corner (cell units * 0.1),
//                           then FaceBegin
//   FinishVoxelMergeObject()
//                           FaceEnd, selection of 5..ObjectCount-1 cleared,
//                           ModelEnd; the new object visible with reflect 99;
//                           returns its slot
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct CollectedVoxel {
  int32_t x = 0, y = 0, z = 0;
  int32_t colour = 0;
};

std::vector<CollectedVoxel> CollectVisibleVoxels();

class VoxelCellSet {
 public:
  explicit VoxelCellSet(const std::vector<CollectedVoxel>& voxels);
  bool Has(int64_t x, int64_t y, int64_t z) const;

 private:
  struct Hash {
    std::size_t operator()(const std::array<int64_t, 3>& c) const;
  };
  std::unordered_set<std::array<int64_t, 3>, Hash> cells_;
};

class CornerWeld {
 public:
  int32_t Add(float x, float y, float z);
  int32_t Find(float x, float y, float z) const;
  const std::vector<std::array<float, 3>>& Points() const { return points_; }

 private:
  struct Hash {
    std::size_t operator()(const std::array<uint32_t, 3>& k) const;
  };
  static std::array<uint32_t, 3> Key(float x, float y, float z);
  std::vector<std::array<float, 3>> points_;
  std::unordered_map<std::array<uint32_t, 3>, int32_t, Hash> index_;
};

void BeginVoxelMergeObject(const CornerWeld& corners);
int32_t FinishVoxelMergeObject();
