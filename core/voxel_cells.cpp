// [SECTION] Voxel cells: lookup by cell, create, remove, move.
#include "core/voxel_cells.h"

#include <vector>

#include "core/core3d.h"
#include "model/palette.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/voxel_cells.h"

namespace {

// The lookup starts above slot 5, the slot the built-in "tree" keeps.
constexpr int32_t kFirstVoxelSlot = 6;

// A voxel object whose first vertex can be read; any state.
const TModel* VoxelWithPosition(int32_t i) {
  const TModel* m = GeometryModel(i, WithDeleted::Yes);
  if (!m || m->nType != ModelType::Voxel) return nullptr;
  return m->VertexEnd >= m->VertexStart ? m : nullptr;
}

int32_t MovedCell(float coordinate, int32_t steps) {
  return CorrectVoxelPos(coordinate + float(steps) * 0.1f);
}

}  // namespace

bool VoxelIsLive(const TModel& m) { return m.Visible != 0 && m.Deleted == 0; }

TFaceColor* VoxelColourFace(const TModel& m) {
  if (!ModelOwnsGeometry(m) || m.FaceEnd < m.FaceStart) return nullptr;
  return &FaceCols[m.FaceStart];
}

int32_t CheckVoxelExists(float x, float y, float z) {
  const int32_t cx = CorrectVoxelPos(x), cy = CorrectVoxelPos(y), cz = CorrectVoxelPos(z);
  for (int32_t i = kFirstVoxelSlot; i < ObjectCount; ++i) {
    const TModel* m = VoxelWithPosition(i);
    if (!m) continue;
    const TVertexSel& v = Vertexes[m->VertexStart];
    if (CorrectVoxelPos(v.x) == cx && CorrectVoxelPos(v.y) == cy && CorrectVoxelPos(v.z) == cz) return i;
  }
  return -1;
}

int32_t AnyLiveVoxel() {
  for (int32_t i = kFirstVoxelSlot; i < ObjectCount; ++i) {
    const TModel* m = LiveModel(i);
    if (m && m->nType == ModelType::Voxel && VoxelIsLive(*m)) return 1;
  }
  return 0;
}

int32_t LiveVoxelOnCell(float x, float y, float z) {
  const int32_t i = CheckVoxelExists(VoxelCellCoord(x), VoxelCellCoord(y), VoxelCellCoord(z));
  return i >= 0 && VoxelIsLive(*Models[i]) ? i : -1;
}

int32_t RemoveVoxelOnCell(float x, float y, float z) {
  const int32_t i = LiveVoxelOnCell(x, y, z);
  if (i >= 0) {
    Models[i]->Deleted = 1;
    Models[i]->Visible = 0;
  }
  return 0;
}

int32_t CreateVoxelOnCell(float x, float y, float z, int32_t r, int32_t g, int32_t b, int32_t a) {
  const float cx = VoxelCellCoord(x), cy = VoxelCellCoord(y), cz = VoxelCellCoord(z);
  const int32_t found = CheckVoxelExists(cx, cy, cz);
  if (found >= 0) {
    TModel& m = *Models[found];
    if (TFaceColor* face = VoxelColourFace(m)) face->col1 = AddColor(r, g, b, a);
    m.Deleted = 0;
    m.Visible = 1;
    // A removed voxel kept the selection it had; selection clearing skips
    // deleted objects, so it comes back unselected only if cleared here.
    VertexSelectOff(found, 0);
    m.SetGuid();
    return -1;
  }
  return BuildVoxelObject(cx, cy, cz, AddColor(r, g, b, a));
}

int32_t MoveSnapBoxVoxels(int32_t dx, int32_t dy, int32_t dz) {
  // A list that grows: a box may hold any number of voxels.
  std::vector<int32_t> moving;
  ForEachSnapCell([&](int32_t x, int32_t y, int32_t z) {
    const int32_t i = CheckVoxelExists(VoxelCellCoord(float(x)), VoxelCellCoord(float(y)), VoxelCellCoord(float(z)));
    if (i >= 0 && VoxelIsLive(*Models[i])) moving.push_back(Models[i]->VertexStart);
  });
  gSnapX += dx;
  gSnapX1 += dx;
  gSnapY += dy;
  gSnapY1 += dy;
  gSnapZ += dz;
  gSnapZ1 += dz;
  auto shift = [dx, dy, dz](auto& p) {
    p.x = VoxelCellCoord(float(MovedCell(p.x, dx)));
    p.y = VoxelCellCoord(float(MovedCell(p.y, dy)));
    p.z = VoxelCellCoord(float(MovedCell(p.z, dz)));
  };
  for (const int32_t v : moving) {
    shift(Vertexes[v]);
    shift(RVertexes[v]);
  }
  return 0;
}

int T3dCore::VisibleVoxels() { return AnyLiveVoxel(); }
int T3dCore::GetVoxelColor(float x, float y, float z) { return LiveVoxelOnCell(x, y, z); }
int T3dCore::RemoveVoxel(float x, float y, float z) { return RemoveVoxelOnCell(x, y, z); }
int T3dCore::CreateNewVoxel(float x, float y, float z, int r, int g, int b, int a) {
  return CreateVoxelOnCell(x, y, z, r, g, b, a);
}
int T3dCore::ObjectVoxelMove(int dx, int dy, int dz) { return MoveSnapBoxVoxels(dx, dy, dz); }
