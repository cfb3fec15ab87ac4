// [SECTION] Voxel cells: lookup by cell, create, remove, move.
#include "core/voxel_cells.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/core3d.h"
#include "model/palette.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"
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

struct Cell {
  int32_t x, y, z;
  bool operator==(const Cell&) const = default;
};

// Cheap and not throwing, so the index's nodes keep no copy of it.
struct CellHash {
  size_t operator()(const Cell& c) const noexcept {
    uint64_t h = uint32_t(c.x);
    h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(c.y);
    h = h * 0x9E3779B97F4A7C15ull ^ uint32_t(c.z);
    return size_t(h ^ (h >> 29));
  }
};

Cell CellOf(const TVertexSel& v) { return {CorrectVoxelPos(v.x), CorrectVoxelPos(v.y), CorrectVoxelPos(v.z)}; }

// The voxels filed under one cell, in ascending slot order. The first is held
// apart: a cell almost always holds one voxel, and a list of its own cost
// every voxel another block of memory.
struct CellSlots {
  int32_t first;
  std::vector<int32_t> more;  // ascending, each above first
};

// Every voxel object with a position, filed under its cell.
class VoxelCellIndex {
 public:
  int32_t Find(const Cell& c) {
    Refresh();
    auto it = cells_.find(c);
    return it == cells_.end() ? -1 : it->second.first;
  }

 private:
  void Refresh() {
    const uint64_t now = MarkCount();
    if (built_ && now != seen_) {
      if (!ObjectsMarkedSince(seen_, marked_)) {
        built_ = false;
      } else {
        for (const int32_t i : marked_) {
          if (i >= kFirstVoxelSlot && i < next_) Refile(i);
        }
      }
    }
    if (!built_ || ObjectCount < next_) {
      cells_.clear();
      filed_.clear();
      next_ = kFirstVoxelSlot;
      built_ = true;
    }
    // Many slots at once (a load): room for them in one step, not by doubling.
    if (size_t(ObjectCount) > filed_.capacity()) filed_.reserve(std::max(size_t(ObjectCount), 2 * filed_.capacity()));
    for (; next_ < ObjectCount; ++next_) File(next_);
    seen_ = now;
  }

  void File(int32_t i) {
    if (size_t(i) >= filed_.size()) filed_.resize(size_t(i) + 1);
    const TModel* m = VoxelWithPosition(i);
    if (!m) return;
    const Cell c = CellOf(Vertexes[m->VertexStart]);
    auto [it, made] = cells_.try_emplace(c, CellSlots{i, {}});
    if (!made) {
      CellSlots& s = it->second;
      const int32_t later = std::max(i, s.first);
      s.first = std::min(i, s.first);
      s.more.insert(std::upper_bound(s.more.begin(), s.more.end(), later), later);
    }
    filed_[size_t(i)] = c;
  }

  void Refile(int32_t i) {
    if (size_t(i) < filed_.size() && filed_[size_t(i)]) {
      auto it = cells_.find(*filed_[size_t(i)]);
      CellSlots& s = it->second;
      if (s.first != i) {
        s.more.erase(std::find(s.more.begin(), s.more.end(), i));
      } else if (s.more.empty()) {
        cells_.erase(it);
      } else {
        s.first = s.more.front();
        s.more.erase(s.more.begin());
      }
      filed_[size_t(i)].reset();
    }
    File(i);
  }

  std::unordered_map<Cell, CellSlots, CellHash> cells_;
  std::vector<std::optional<Cell>> filed_;  // by slot: where it is filed
  std::vector<int32_t> marked_;
  int32_t next_ = kFirstVoxelSlot;  // slots below are filed
  uint64_t seen_ = 0;               // the mark count at the last look
  bool built_ = false;
};

VoxelCellIndex& Index() {
  static VoxelCellIndex index;
  return index;
}

int32_t WalkForVoxel(const Cell& c) {
  for (int32_t i = kFirstVoxelSlot; i < ObjectCount; ++i) {
    const TModel* m = VoxelWithPosition(i);
    if (m && CellOf(Vertexes[m->VertexStart]) == c) return i;
  }
  return -1;
}

Cell CellAt(float x, float y, float z) { return {CorrectVoxelPos(x), CorrectVoxelPos(y), CorrectVoxelPos(z)}; }

// Debug builds compare the index with the walk while the walk is cheap.
constexpr int32_t kCheckedScene = 2048;

}  // namespace

bool VoxelIsLive(const TModel& m) { return m.Visible != 0 && m.Deleted == 0; }

TFaceColor* VoxelColourFace(const TModel& m) {
  if (!ModelOwnsGeometry(m) || m.FaceEnd < m.FaceStart) return nullptr;
  return &FaceCols[m.FaceStart];
}

int32_t CheckVoxelExists(float x, float y, float z) {
  const Cell c = CellAt(x, y, z);
  const int32_t found = Index().Find(c);
#ifndef NDEBUG
  if (ObjectCount <= kCheckedScene && found != WalkForVoxel(c)) {
    std::fprintf(stderr,
                 "voxel cell index is stale at (%d, %d, %d): a write moved a voxel without MarkObjectChanged "
                 "(model/store_marks.h)\n",
                 c.x, c.y, c.z);
    std::abort();
  }
#endif
  return found;
}

int32_t VoxelOnCellByWalk(float x, float y, float z) { return WalkForVoxel(CellAt(x, y, z)); }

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
    MarkObjectChanged(found);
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
    if (i >= 0 && VoxelIsLive(*Models[i])) moving.push_back(i);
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
  for (const int32_t i : moving) {
    const int32_t v = Models[i]->VertexStart;
    shift(Vertexes[v]);
    shift(RVertexes[v]);
    MarkObjectChanged(i);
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
