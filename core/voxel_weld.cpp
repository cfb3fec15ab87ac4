/*
 * Gathers the scene's visible voxels, answers neighbour lookups on their cells, welds corner
 * points, and opens and closes the object built from them. Collecting hides each voxel it takes,
 * so a second call finds none of them unless they are shown again. Corners become vertices when
 * the object is begun, so they must all be added before BeginVoxelMergeObject; faces go between it
 * and FinishVoxelMergeObject.
 */
#include "core/voxel_weld.h"

#include <bit>

#include "core/derived_object.h"
#include "core/primitive_rings.h"
#include "core/voxel_cells.h"
#include "model/builder.h"
#include "model/store.h"
#include "model/voxel_cells.h"

namespace {

// The hash only picks a bucket; the containers still compare whole keys, so a collision cannot
// join two cells or corners.
size_t Mix(uint64_t a, uint64_t b, uint64_t c) {
  uint64_t h = a * 0x9E3779B97F4A7C15ull;
  h ^= b + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
  h ^= c + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
  return size_t(h);
}

}  // namespace

std::vector<CollectedVoxel> CollectVisibleVoxels() {
  std::vector<CollectedVoxel> voxels;
  for (int32_t i = 5; i < ObjectCount; ++i) {
    TModel* m = GeometryModel(i);
    if (!m || m->nType != ModelType::Voxel || m->Visible == 0) continue;
    // An end equal to the start (8..8) still has a vertex to read; 8..7 is skipped, and that voxel
    // stays visible.
    if (m->VertexEnd < m->VertexStart) continue;  // no position to read
    const TVertexSel& v = Vertexes[m->VertexStart];
    const TFaceColor* face = VoxelColourFace(*m);
    voxels.push_back({CorrectVoxelPos(v.x), CorrectVoxelPos(v.y), CorrectVoxelPos(v.z), face ? face->col1 : 0});
    m->Visible = 0;
  }
  return voxels;
}

VoxelCellSet::VoxelCellSet(const std::vector<CollectedVoxel>& voxels) {
  cells_.reserve(voxels.size());
  for (const CollectedVoxel& v : voxels) cells_.insert({v.x, v.y, v.z});
}

bool VoxelCellSet::Has(int64_t x, int64_t y, int64_t z) const { return cells_.contains({x, y, z}); }

size_t VoxelCellSet::Hash::operator()(const std::array<int64_t, 3>& c) const {
  return Mix(uint64_t(c[0]), uint64_t(c[1]), uint64_t(c[2]));
}

std::array<uint32_t, 3> CornerWeld::Key(float x, float y, float z) {
  // Adding +0 turns -0 into 0, so the bit patterns match exactly when the
  // floats compare equal.
  return {std::bit_cast<uint32_t>(x + 0.0f), std::bit_cast<uint32_t>(y + 0.0f), std::bit_cast<uint32_t>(z + 0.0f)};
}

size_t CornerWeld::Hash::operator()(const std::array<uint32_t, 3>& k) const { return Mix(k[0], k[1], k[2]); }

int32_t CornerWeld::Add(float x, float y, float z) {
  // The size before the append is the new entry's index: a third distinct point gets 2, and adding
  // it again returns 2 with points_ unchanged.
  const auto [it, added] = index_.try_emplace(Key(x, y, z), int32_t(points_.size()));
  if (added) points_.push_back({x, y, z});
  return it->second;
}

int32_t CornerWeld::Find(float x, float y, float z) const {
  const auto it = index_.find(Key(x, y, z));
  return it == index_.end() ? -1 : it->second;
}

void BeginVoxelMergeObject(const CornerWeld& corners) {
  BeginDerived("Voxel merge");
  // Vertices follow Points() order, so an index from Add is also the vertex's offset within this
  // object.
  for (const auto& p : corners.Points()) AppendVertex(p[0] * 0.1f, p[1] * 0.1f, p[2] * 0.1f);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
}

int32_t FinishVoxelMergeObject() {
  const int32_t slot = FinishDerived(-1);
  Models[slot]->reflect = 99;
  Models[slot]->Visible = 1;
  return slot;
}
