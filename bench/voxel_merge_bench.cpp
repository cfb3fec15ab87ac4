// Times the voxel merge (and the front sheet) of every visible voxel, as the
// "Merge Visible" button meets them after a .vox import or in a scene built
// here, and prints the figures. One scene per run:
//
//   bench_voxel_merge <file.vox>      the file's voxels, imported as the editor does
//   bench_voxel_merge --block <n>     n voxels filling the 32 x 32 cells of each layer in turn
//   bench_voxel_merge --sparse <n>    n voxels on every second cell along each axis, so that
//                                     no two touch and every side and corner is open
//
// Prints the import's time for a file, then one line per merge: scene,
// voxels, vertices, triangles, seconds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/voxel_merge.h"
#include "model/import_common.h"
#include "model/import_vox.h"
#include "model/store.h"
#include "model/voxel_cells.h"

namespace {

// The merges read only a voxel's cell and colour: palette entry 0 will do.
void BuildVoxel(int32_t x, int32_t y, int32_t z) {
  BuildVoxelObject(float(x) * 0.1f, float(y) * 0.1f, float(z) * 0.1f, 0);
}

// Shows again every voxel a merge hid, so the next merge takes the same ones.
int32_t ShowVoxels() {
  int32_t shown = 0;
  for (int32_t i = 5; i < ObjectCount; ++i) {
    TModel* m = LiveModel(i);
    if (m && m->nType == ModelType::Voxel) m->Visible = 1, ++shown;
  }
  return shown;
}

void Time(const std::string& scene, const char* what, const std::function<int32_t()>& merge) {
  const int32_t voxels = ShowVoxels();
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const int32_t slot = merge();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  const TModel& m = *Models[slot];
  std::printf("%s  %s  %d voxels  %d vertices  %d triangles  %.4f s\n", scene.c_str(), what, voxels,
              m.VertexEnd - m.VertexStart + 1, m.FaceEnd - m.FaceStart + 1, seconds.count());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (argc != 2 && mode != "--block" && mode != "--sparse") {
    std::fprintf(stderr, "usage: %s <file.vox> | --block <voxels> | --sparse <voxels>\n", argv[0]);
    return 2;
  }
  SetImportLog(nullptr);
  InitModelData();
  std::string scene;
  if (argc == 2) {
    scene = argv[1];
    const auto start = std::chrono::steady_clock::now();
    const ImportResult r = ImportVOX(scene);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (!r.error.empty()) {
      std::fprintf(stderr, "%s: %s\n", scene.c_str(), r.error.c_str());
      return 1;
    }
    std::printf("%s  import  %d voxels  %.4f s (the first import of the process)\n", scene.c_str(), r.built,
                seconds.count());
  } else {
    const int32_t n = std::atoi(argv[2]);
    if (n < 1 || n > 1000000) {
      std::fprintf(stderr, "%s takes 1 to 1000000 voxels\n", mode.c_str());
      return 2;
    }
    scene = mode.substr(2) + " " + argv[2];
    const int32_t step = mode == "--block" ? 1 : 2, side = mode == "--block" ? 32 : 64;
    for (int32_t i = 0; i < n; ++i) BuildVoxel(i % side * step, i / side % side * step, i / (side * side) * step);
  }
  // The merges print their one line; the figures follow it.
  Time(scene, "merge", [] { return VoxelMerge(0); });
  Time(scene, "shaded merge", [] { return VoxelMerge(-25); });
  Time(scene, "front sheet", [] { return VoxelFrontSheet(); });
  return 0;
}
