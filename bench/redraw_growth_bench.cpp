// Times the editor's whole-window redraw (every control, the three 2D views,
// the object list and the 3D view) with one object current, for sheets of
// growing size and for files given on the command line. Cost that grows
// linearly with the scene gives about 4 between successive sheets.
//
//   bench_redraw_growth [--redraws n] [file.obj | file.vox ...]
//
// Prints, per case, the triangles, the median milliseconds of n redraws
// (default 5; the first redraw of each case is not timed) and the ratio to
// the case before. The empty scene (nothing current) comes first. Needs a
// display (Xvfb will do); the settings are kept in a folder of its own.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_common.h"
#include "editor_run.h"
#include "editor/editor.h"
#include "model/builder.h"
#include "model/import_common.h"
#include "model/import_obj.h"
#include "model/import_vox.h"
#include "model/palette.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/text_convert.h"

namespace {

// Everything made before is deleted: each case shows its own objects alone.
void HideAll() {
  for (int32_t i = 6; i < ObjectCount; ++i) {
    if (TModel* m = LiveModel(i)) m->Deleted = 1, m->Visible = 0;
  }
}

int32_t Triangles(int32_t first) {
  int64_t n = 0;
  for (int32_t i = first; i < ObjectCount; ++i) {
    const TModel* m = GeometryModel(i);
    if (!m) continue;
    n += m->nType == ModelType::Voxel ? 12 : std::max(0, m->FaceEnd - m->FaceStart + 1);
  }
  return int32_t(n);
}

class Bench {
 public:
  explicit Bench(int redraws) : redraws_(redraws) {}

  void Case(T3dEditor& app, const std::string& name, int32_t current, int32_t first) {
    app.CurrentModel = current;
    app.RedrawUI();  // not timed: the 3D view makes its buffers here
    std::vector<double> ms;
    for (int k = 0; k < redraws_; ++k) {
      const auto start = std::chrono::steady_clock::now();
      app.RedrawUI();
      const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
      ms.push_back(spent.count());
    }
    const double m = bench::Median(ms);
    const int32_t tris = current < 0 ? 0 : Triangles(first);
    if (previous_ > 0) {
      std::printf("%-24s %9d %12.1f %8.2f\n", name.c_str(), tris, m, m / previous_);
    } else {
      std::printf("%-24s %9d %12.1f %8s\n", name.c_str(), tris, m, "");
    }
    std::fflush(stdout);
    previous_ = m;
  }
  void Restart() { previous_ = 0; }

 private:
  int redraws_;
  double previous_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int redraws = 5;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--redraws" && i + 1 < argc) {
      redraws = std::max(1, std::atoi(argv[++i]));
    } else {
      files.push_back(std::filesystem::absolute(a).string());
    }
  }
  // Settings of its own, and the resources found from the source folder.
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("qv_bench_redraw_" + std::to_string(getpid()));
  std::filesystem::create_directories(config);
  auto app = bench::StartLoopedEditor(config);
  if (!app) return 1;
  std::printf("%d redraws per case, medians\n", redraws);
  std::printf("%-24s %9s %12s %8s\n", "case", "tris", "ms/redraw", "ratio");
  Bench bench(redraws);
  bench.Case(*app, "empty scene", -1, ObjectCount);
  bench.Restart();
  for (const int side : {22, 45, 90, 181}) {  // about 1k, 4k, 16k, 64k triangles
    HideAll();
    const int32_t first = ObjectCount;
    const int32_t sheet = bench::Sheet(side);
    bench.Case(*app, "sheet", sheet, first);
  }
  for (const std::string& path : files) {
    bench.Restart();
    HideAll();
    const int32_t first = ObjectCount;
    const std::string ext = platform::ToLower(platform::ExtractExt(path));
    const ImportResult r = ext == "vox" ? ImportVOX(path) : ImportOBJ(path);
    if (!r.error.empty() || r.model < 0) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), r.error.empty() ? "nothing imported" : r.error.c_str());
      continue;
    }
    for (int32_t i = first; i < ObjectCount; ++i) {
      if (TModel* m = LiveModel(i)) m->Visible = 1;
    }
    bench.Case(*app, platform::StripDir(path), r.model, first);
  }
  app.reset();
  std::filesystem::remove_all(config);
  return 0;
}
