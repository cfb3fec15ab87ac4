// Times the voxel box tools (fill, assign colour, move, remove) over snap
// boxes of 10^3 and 20^3 cells in scenes of about 1k and 13k voxels lying
// outside the box. The tools find each cell through an index made once per
// call, so their time must not grow with the scene; the last column times
// the box's cell lookups walking every object per cell, as they once did.
//
//   bench_voxel_tools [--repeats n]
//
// Prints the median milliseconds of n runs (default 5), each on a fresh
// scene whose voxels the cell index has filed (as the first lookup after a
// load does, once: the last column times that first lookup).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench_common.h"
#include "core/vertex_page_creations.h"
#include "core/voxel_cells.h"
#include "core/voxel_colour_tools.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/voxel_cells.h"

namespace {

// n voxels on the cells of a block at x 100 and up, away from every box.
void Scene(int32_t n) {
  ResetModelStore();
  const int32_t colour = AddColor(90, 120, 200, 255);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t x = 100 + i % 24, y = i / 24 % 24, z = i / 576;
    BuildVoxelObject(VoxelCellCoord(float(x)), VoxelCellCoord(float(y)), VoxelCellCoord(float(z)), colour);
  }
}

// The snap box: cells 0..side-1 on each axis.
void Box(int32_t side) {
  gSnapX = 0, gSnapX1 = side;
  gSnapY = side, gSnapY1 = 0;
  gSnapZ = 0, gSnapZ1 = side - 1;
}

// Median ms of `run` over fresh scenes; `prepare` runs untimed after the scene is made.
double Time(int repeats, int32_t voxels, int32_t side, const std::function<void()>& prepare,
            const std::function<void()>& run) {
  std::vector<double> ms;
  for (int k = 0; k < repeats; ++k) {
    Scene(voxels);
    Box(side);
    CheckVoxelExists(0, 0, 0);  // the index files a new scene once, as after a load
    prepare();
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    ms.push_back(spent.count());
  }
  return bench::Median(ms);
}

void Fill() {
  int32_t current = -1;
  FillSnapBoxWithVoxels({200, 40, 40, 255}, current);
}

// Every cell of the box looked up by the walk over all objects (no index open).
void WalkLookups() {
  const int64_t x0 = gSnapX, x1 = gSnapX1 - 1, y0 = gSnapY1 + 1, y1 = gSnapY, z0 = gSnapZ, z1 = gSnapZ1;
  volatile int32_t found = 0;
  for (int64_t x = x0; x <= x1; ++x) {
    for (int64_t y = y0; y <= y1; ++y) {
      for (int64_t z = z0; z <= z1; ++z) {
        found = found + VoxelOnCellByWalk(VoxelCellCoord(float(x)), VoxelCellCoord(float(y)), VoxelCellCoord(float(z)));
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = 5;
  if (argc == 3 && std::string(argv[1]) == "--repeats") repeats = std::max(1, std::atoi(argv[2]));
  InitModelData();
  std::printf("%d runs each on a fresh scene, medians in ms\n", repeats);
  std::printf("%8s %6s %10s %10s %10s %10s %14s %12s\n", "voxels", "box", "fill", "assign", "move", "remove",
              "walk lookups", "first look");
  auto nothing = [] {};
  for (const int32_t side : {10, 20}) {
    for (const int32_t voxels : {1000, 13000}) {
      const double fill = Time(repeats, voxels, side, nothing, Fill);
      const double assign = Time(repeats, voxels, side, Fill, [] { VoxelColourAssign({10, 200, 10, 255}); });
      const double move = Time(repeats, voxels, side, Fill, [] { MoveSnapBoxVoxels(1, 0, 0); });
      const double remove = Time(repeats, voxels, side, Fill, [] { RemoveSnapBoxVoxels(); });
      const double walk = Time(std::min(repeats, 3), voxels, side, Fill, WalkLookups);
      std::vector<double> filing;
      for (int k = 0; k < repeats; ++k) {
        Scene(voxels);
        const auto start = std::chrono::steady_clock::now();
        CheckVoxelExists(0, 0, 0);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        filing.push_back(spent.count());
      }
      std::printf("%8d %4d^3 %10.2f %10.2f %10.2f %10.2f %14.1f %12.2f\n", voxels, side, fill, assign, move, remove,
                  walk, bench::Median(filing));
      std::fflush(stdout);
    }
  }
  return 0;
}
