// MagicaVoxel .vox reader.
//
// Layout (little-endian int32 unless said otherwise):
//   "VOX "  int32 version (not checked)
//   then chunks to the end of the file, each:
//     4 bytes id, int32 content size N, int32 children size M, N bytes content
//   Children are not skipped as a block: they follow as the next chunks, so
//   every chunk at any depth ("MAIN" included, whose content is empty) is
//   met in file order.
//   "SIZE"  int32 x, y, z extents (N >= 12; the rest skipped)
//   "XYZI"  int32 count, then count x 4 bytes: x, y, z, colour index
//   "RGBA"  256 x 4 bytes: red, green, blue, alpha (N >= 1024)
//   others  skipped by N
//
// What the editor takes from it:
//   - only the last "XYZI" model (earlier ones are replaced);
//   - once any "SIZE" has x or y above 32, every later model is halved
//     (cells divided by 2, truncated), so 64-cell models still fit;
//   - voxels with x >= 32, y >= 32 or z >= 128 after that are dropped;
//   - file z is the scene's up axis: cell (x, y, z) stands at
//     (x * 0.1, z * 0.1, y * 0.1);
//   - colour index k names palette entry k - 1 (the file's "RGBA", else the
//     default palette below); index 0 has no entry of its own and takes
//     entry 0, the colour of index 1. Alpha is always 255.
//
// A voxel landing on a cell where a voxel object already stands (shown,
// hidden or deleted, or built earlier by this import) recolours that object
// and shows it; otherwise a new voxel object is built. Voxels shown before
// the import are hidden first, so afterwards the shown voxels are the file's.
// The whole file is read and checked first: a damaged file changes nothing.

#include "model/import_vox.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <unordered_set>
#include <vector>

#include "model/builder.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/voxel_cells.h"

namespace {

constexpr int32_t kCellsX = 32, kCellsY = 32, kCellsZ = 128;

// Four bytes, as the file has them: a large model's list stays small.
struct VoxVoxel {
  uint8_t x = 0, y = 0, z = 0;
  uint8_t color = 0;
};

struct VoxFile {
  std::vector<VoxVoxel> voxels;  // of the last "XYZI" chunk, halved when flagged, inside the space
  bool hasPalette = false;
  std::array<VoxColor, 256> palette{};  // the "RGBA" chunk, entry k for colour index k + 1
};

// Chunk ids go into a progress line: keep control bytes out of it.
std::string Printable(const std::string& id) {
  std::string s = id;
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
  return s;
}

// Returns "" when the file was read whole, else why it was refused.
std::string ParseVox(std::span<const uint8_t> bytes, VoxFile& f) {
  ByteReader r(bytes);
  std::string magic;
  int32_t version = 0;
  if (!r.Tag(magic) || magic != "VOX ") return "not a MagicaVoxel file";
  if (!r.Int(version)) return "the file ends inside its header";
  ImportLog() << "loading VOX\n";
  bool half = false;
  while (!r.AtEnd()) {
    std::string id;
    int32_t n = 0, m = 0;
    if (!r.Tag(id) || !r.Int(n) || !r.Int(m)) return "the file ends inside a chunk header";
    ImportLog() << "Chunk=" << Printable(id) << " " << n << " " << m << "\n";
    if (n < 0 || static_cast<size_t>(n) > r.Left())
      return "chunk " + Printable(id) + " runs past the end of the file";
    const size_t end = r.Pos() + static_cast<size_t>(n);
    if (id == "SIZE") {
      int32_t sx = 0, sy = 0, sz = 0;
      if (n < 12) return "SIZE chunk too short";
      r.Int(sx), r.Int(sy), r.Int(sz);
      if (sx > 32 || sy > 32) half = true;
    } else if (id == "XYZI") {
      int32_t count = 0;
      if (n < 4) return "XYZI chunk too short";
      r.Int(count);
      if (count < 0 || count > (n - 4) / 4) return "XYZI chunk counts more voxels than it holds";
      // Voxels outside the editor's space are dropped here already.
      f.voxels.clear();
      f.voxels.reserve(static_cast<size_t>(count));
      for (int32_t i = 0; i < count; ++i) {
        uint8_t x, y, z;
        VoxVoxel v;
        r.U8(x), r.U8(y), r.U8(z), r.U8(v.color);
        v.x = static_cast<uint8_t>(half ? x / 2 : x);
        v.y = static_cast<uint8_t>(half ? y / 2 : y);
        v.z = static_cast<uint8_t>(half ? z / 2 : z);
        if (v.x < kCellsX && v.y < kCellsY && v.z < kCellsZ) f.voxels.push_back(v);
      }
    } else if (id == "RGBA") {
      if (n < 1024) return "RGBA chunk too short";
      for (VoxColor& c : f.palette) {
        uint8_t cr, cg, cb, ca;
        r.U8(cr), r.U8(cg), r.U8(cb), r.U8(ca);
        c = {cr, cg, cb};
      }
      f.hasPalette = true;
    }
    r.SeekTo(end);
  }
  return "";
}

// Where a voxel stands in the scene: the file's z is the scene's up axis.
struct Place {
  float x, y, z;
};
Place PlaceOf(const VoxVoxel& v) {
  return {static_cast<float>(v.x) * 0.1f, static_cast<float>(v.z) * 0.1f, static_cast<float>(v.y) * 0.1f};
}

// Voxel objects by cell, over the cells a file's voxels can reach (scene
// x 0..31, y 0..127, z 0..31): per cell the object's index + 1, 0 for none.
// An existing voxel outside those cells can never be landed on. One table
// serves every import (the store is the main thread's alone): it is made
// once, and each import clears only the cells it wrote. A hash map cost more
// memory per voxel than the voxel's own vertices.
class CellTable {
 public:
  static constexpr size_t kCells = size_t{kCellsX} * kCellsZ * kCellsY;

  CellTable() : cells_(Table()) {}
  ~CellTable() {
    for (uint32_t i : written_) cells_[i] = 0;
  }
  CellTable(const CellTable&) = delete;
  CellTable& operator=(const CellTable&) = delete;

  // The entry of a cell; null outside the table.
  int32_t* At(int32_t x, int32_t y, int32_t z) {
    if (x < 0 || x >= kX || y < 0 || y >= kY || z < 0 || z >= kZ) return nullptr;
    return &cells_[(static_cast<size_t>(y) * kZ + static_cast<size_t>(z)) * kX + static_cast<size_t>(x)];
  }
  int32_t* At(const Place& p) { return At(CorrectVoxelPos(p.x), CorrectVoxelPos(p.y), CorrectVoxelPos(p.z)); }
  size_t Offset(const int32_t* cell) const { return static_cast<size_t>(cell - cells_); }
  void Set(int32_t* cell, int32_t index) {
    if (*cell == 0) written_.push_back(static_cast<uint32_t>(Offset(cell)));
    *cell = index + 1;
  }

 private:
  // Scene axes: the file's z is the scene's y.
  static constexpr int32_t kX = kCellsX, kY = kCellsZ, kZ = kCellsY;
  // Zeroed by calloc: the system's fresh pages are zero already, so only the
  // pages of cells a file reaches are ever touched (a small model used to
  // pay for all 512 KB).
  static int32_t* Table() {
    static const std::unique_ptr<int32_t, decltype(&std::free)> table(
        static_cast<int32_t*>(std::calloc(kCells, sizeof(int32_t))), &std::free);
    if (!table) throw std::bad_alloc();
    return table.get();
  }
  int32_t* cells_;
  std::vector<uint32_t> written_;
};

// The objects the import will build: one per cell that no voxel stands on
// yet, however many of the file's voxels land there, and one per voxel
// outside the table.
int64_t NewObjects(CellTable& cells, const std::vector<VoxVoxel>& voxels) {
  std::vector<bool> counted(CellTable::kCells);
  int64_t n = 0;
  for (const VoxVoxel& v : voxels) {
    const int32_t* cell = cells.At(PlaceOf(v));
    if (!cell) {
      ++n;
    } else if (*cell == 0 && !counted[cells.Offset(cell)]) {
      counted[cells.Offset(cell)] = true;
      ++n;
    }
  }
  return n;
}

// Voxel objects already in the scene, the highest index winning.
void AddSceneVoxels(CellTable& cells) {
  for (int32_t i = 6; i < ObjectCount && Models.InRange(i); ++i) {
    const TModel* m = Models[i].get();
    if (!m || m->nType != ModelType::Voxel) continue;
    if (!Vertexes.InRange(m->VertexStart) || !FaceCols.InRange(m->FaceStart)) continue;
    const TVertexSel& v = Vertexes[m->VertexStart];
    if (int32_t* c = cells.At(CorrectVoxelPos(v.x), CorrectVoxelPos(v.y), CorrectVoxelPos(v.z))) cells.Set(c, i);
  }
}

ImportResult ApplyVox(const VoxFile& f, const std::string& path) {
  if (f.voxels.empty()) return ImportFailed(path, "no voxel inside the 32 x 32 x 128 cells");

  CellTable cells;
  HideAllVoxels();
  const int32_t last = ObjectCount - 1;  // objects above this are built by this import
  AddSceneVoxels(cells);
  // The arrays are sized once for the objects to build, each of two vertices
  // and one face: as long as building them one by one leaves them. Sized by
  // the file's voxel count, a model halved to fit (many voxels to a cell)
  // made and zeroed room for four times the objects it built.
  const int64_t built = NewObjects(cells, f.voxels);
  ModelData.Reserve(built, 2 * built, built);
  std::unordered_set<int32_t> recoloured;
  std::array<int32_t, 256> paletteIndex;
  paletteIndex.fill(-1);
  ImportResult result;
  for (const VoxVoxel& voxel : f.voxels) {
    const VoxVoxel* v = &voxel;
    int32_t& colour = paletteIndex[v->color];
    if (colour < 0) {
      const int32_t entry = v->color == 0 ? 0 : v->color - 1;
      const VoxColor c = f.hasPalette ? f.palette[entry] : VoxDefaultColor(entry + 1);
      colour = AddColor(c.r, c.g, c.b, 255);
    }
    const Place p = PlaceOf(*v);
    int32_t* cell = cells.At(p);
    if (!cell || *cell == 0) {
      const int32_t index = BuildVoxelObject(p.x, p.y, p.z, colour);
      if (cell) cells.Set(cell, index);
      result.built += 1;
      result.model = index;
      continue;
    }
    const int32_t index = *cell - 1;
    TModel& m = *Models[index];
    FaceCols[m.FaceStart].col1 = colour;
    MarkObjectChanged(index);
    m.Deleted = 0;
    m.Visible = 1;
    if (index <= last) {  // an object that was there before
      m.SetGuid();
      recoloured.insert(index);
    }
    result.model = index;
  }
  result.changed = static_cast<int32_t>(recoloured.size());
  return result;
}

// Five bits per channel, widened back by 8, as the editor has always shown
// the default palette.
constexpr int32_t Reduce(int32_t c) { return c * 31 / 255 * 8; }

}  // namespace

// The .vox format's published default palette: colour 1..215 is the 6-level
// colour cube (red slowest, blue fastest, black left out), 216..255 are
// ramps of ten levels in red, green, blue and grey. Index 0 takes entry 0.
VoxColor VoxDefaultColor(int32_t index) {
  static constexpr int32_t cube[6] = {255, 204, 153, 102, 51, 0};
  static constexpr int32_t ramp[10] = {238, 221, 187, 170, 136, 119, 85, 68, 34, 17};
  if (index <= 0) index = 1;
  if (index > 255) return {};
  VoxColor c;
  if (index <= 215) {
    const int32_t i = index - 1;
    c = {cube[i / 36], cube[i / 6 % 6], cube[i % 6]};
  } else {
    const int32_t k = (index - 216) % 10, level = ramp[k];
    switch ((index - 216) / 10) {
      case 0: c = {level, 0, 0}; break;
      case 1: c = {0, level, 0}; break;
      case 2: c = {0, 0, level}; break;
      default: c = {level, level, level}; break;
    }
  }
  return {Reduce(c.r), Reduce(c.g), Reduce(c.b)};
}

ImportResult ImportVOXData(std::span<const uint8_t> bytes, const std::string& path) {
  VoxFile f;
  const std::string why = ParseVox(bytes, f);
  if (!why.empty()) return ImportFailed(path, why);
  return ApplyVox(f, path);
}

ImportResult ImportVOX(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadImportFile(path, bytes, why)) return ImportFailed(path, why);
  return ImportVOXData(bytes, path);
}

int32_t TmodelData::LoadVOXModel(const std::string& path) {
  ImportVOX(path);
  return 0;
}

int32_t TMagicaVoxelData::ReadVoxelData(platform::Stream& stream, int32_t half) {
  x = stream.ReadByte();
  y = stream.ReadByte();
  z = stream.ReadByte();
  color = stream.ReadByte();
  if (half != 0) {
    x /= 2;
    y /= 2;
    z /= 2;
  }
  return 0;
}
