// The first .vox load in a fresh editor, stage by stage: the page faults of
// each (memory touched for the first time) and what they come to per voxel
// object the load built. The stages, in the order a user meets them:
//
//   load                 the load page's command on the file (the import)
//   first cell lookup    the colour panel asks for the voxel on a cell: the
//                        cell index (core/voxel_cells.h) files every voxel
//   first 3D view frame  the kept voxel runs (render/voxel_runs.h) are made
//   next 3D view frame   drawn from them
//   first whole window   every control, the 2D views and the list as well
//   next whole window    three times: a later redraw should touch no fresh page
//
//   bench_voxel_load <file.vox>
//   bench_voxel_load --block <n>    a .vox of n voxels (vox_block.h)
//
// bench_import gives the import alone without the editor; this one shows
// what the 3D view and the panels add. Needs a display (Xvfb will do); the
// settings are kept in a folder of its own.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/voxel_cells.h"
#include "editor/editor.h"
#include "editor_run.h"
#include "framework/folder_listing.h"
#include "model/store.h"
#include "vox_block.h"

namespace {

rusage Usage() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u;
}

// Processor time of the process, user and system (page faults are system
// time): steadier than the clock on a busy machine.
double CpuMillis(const rusage& u) {
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  const bool block = argc == 3 && std::string(argv[1]) == "--block";
  if (argc != 2 && !block) {
    std::fprintf(stderr, "usage: %s <file.vox> | --block <voxels>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("qv_bench_voxel_load_" + std::to_string(getpid()));
  std::filesystem::create_directories(config);
  std::filesystem::path file = block ? config / "block.vox" : std::filesystem::absolute(argv[1]);
  if (block) {
    const int32_t n = std::atoi(argv[2]);
    if (n < 1 || n > bench::kMostBlockVoxels) {
      std::fprintf(stderr, "--block takes 1 to %d voxels\n", bench::kMostBlockVoxels);
      return 2;
    }
    const std::vector<uint8_t> bytes = bench::VoxBlock(n);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::FILE* out = bench::FiguresOut();
  if (!out) return 1;
  auto app = bench::StartLoopedEditor(config);
  if (!app || !app->Folder[0]) {
    std::fprintf(stderr, "no window (is there a display?)\n");
    return 1;
  }
  app->RedrawUI();  // the start-up page drawn as it is before any load
  app->RedrawUI();
  bench::FinishDrawing();

  const int32_t before = ObjectCount;
  const double page = double(sysconf(_SC_PAGESIZE));
  std::fprintf(out, "%s: page faults, bytes per voxel object built, milliseconds, processor milliseconds\n",
               file.filename().c_str());
  rusage was = Usage();
  double millis = bench::Millis();
  long sum = 0;
  auto stage = [&](const char* what, bool counted) {
    const rusage now = Usage();
    const double t = bench::Millis();
    const long faults = now.ru_minflt - was.ru_minflt;
    const int32_t objects = std::max(1, ObjectCount - before);
    if (counted) sum += faults;
    std::fprintf(out, "  %-22s %8ld %8.0f B %8.1f ms %8.1f ms cpu\n", what, faults, double(faults) * page / objects,
                 t - millis, CpuMillis(now) - CpuMillis(was));
    was = now, millis = t;
  };
  app->Folder[0]->CurrDir = file.parent_path().string() + "/";
  app->ObjectVOXLoad(file.filename().string());
  stage("load", true);
  (void)CheckVoxelExists(-1, -1, -1);
  stage("first cell lookup", true);
  app->RedrawGL();
  bench::FinishDrawing();
  stage("first 3D view frame", true);
  app->RedrawGL();
  bench::FinishDrawing();
  stage("next 3D view frame", false);
  app->RedrawUI();
  bench::FinishDrawing();
  stage("first whole window", false);
  for (int i = 0; i < 3; ++i) {
    app->RedrawUI();
    bench::FinishDrawing();
    stage("next whole window", false);
  }
  const int32_t objects = ObjectCount - before;
  std::fprintf(out, "  %d voxel objects; load, lookup and first 3D frame: %ld page faults, %.0f bytes (%.2f KB) each\n",
               objects, sum, double(sum) * page / std::max(1, objects), double(sum) * page / std::max(1, objects) / 1024);
  std::fclose(out);
  app.reset();
  std::filesystem::remove_all(config);
  return 0;
}
