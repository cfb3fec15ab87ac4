// What a selection costs to draw, in one run: whole-window redraws of the
// object editor page (four views, window 1260 x 860) with everything selected
// against nothing selected, and the memory that select-all and 40 redraws add
// to the editor showing the model.
//
//   bench_selection [--side n] [--rounds n] [model.obj]
//
// The model: the .obj file given, else a wavy sheet (bench::Sheet) of side n
// quads (default 249: 62,500 vertices, 124,002 triangles). The steps:
//   shown      the model current, nothing selected, three whole-window redraws
//   none + 40  40 more whole-window redraws with nothing selected: the software
//              renderer keeps the memory of every frame it had in hand at once,
//              and a run of redraws may have more in hand than three did
//   all + 40   Ctrl+A (select all) and 40 whole-window redraws
//   timing     alternating rounds (default 9) of 4 whole-window redraws with
//              nothing selected (I inverts the selection) and all selected (I
//              again); the median milliseconds of each, GL finished
// Memory is resident (VmRSS) and malloc's bytes in use (mallinfo2).
// Targets: all / none at most 1.5; all + 40 over shown at most +5 %; all + 40
// over none + 40 is what the selection's drawing adds.
// Needs a display (Xvfb will do).
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/input/key_commands.h"
#include "editor_run.h"
#include "framework/control_ids.h"
#include "model/import_common.h"
#include "model/import_obj.h"
#include "model/store.h"
#include "platform/events.h"
#include "platform/window.h"

namespace {

using platform::Event;
namespace keys = cmds::keys;

constexpr int kPerRound = 4;


platform::Draw2DCounts CountsOfOne(T3dEditor& app) {
  platform::Gfx().ResetCounts();
  bench::Redraw(app);
  return platform::Gfx().Counts();
}

int SelectedVertices(int32_t model) {
  const TModel& m = *Models[model];
  int n = 0;
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) n += Vertexes[v].sel != 0;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  int side = 249, rounds = 9;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--side" && i + 1 < argc) side = std::max(2, std::atoi(argv[++i]));
    else if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else file = a;
  }
  if (!file.empty()) file = std::filesystem::absolute(file).string();  // the editor works in the source tree
  const bench::LoopedBench run = bench::StartLoopedBench("qv_bench_selection");
  if (!run.app) return 1;
  std::FILE* out = run.out;
  T3dEditor& a = *run.app;
  bench::ClickControl(a, ID_TOOLBAR_OBJECT_EDITOR);
  int32_t model = -1;
  if (file.empty()) {
    model = bench::Sheet(side);
  } else {
    const ImportResult r = ImportOBJ(file);
    if (!r.Loaded()) {
      std::fprintf(stderr, "%s: not loaded (%s)\n", file.c_str(), r.error.c_str());
      return 1;
    }
    model = r.model;
  }
  a.CurrentModel = model;
  const TModel& m = *Models[model];
  for (int k = 0; k < 3; ++k) bench::Redraw(a);
  const bench::Memory shown = bench::MemoryNow();
  const platform::Draw2DCounts noneCounts = CountsOfOne(a);
  for (int k = 0; k < 40; ++k) bench::Redraw(a);
  const bench::Memory none40 = bench::MemoryNow();

  bench::Key(a, keys::kA, platform::kModCommand);
  for (int k = 0; k < 40; ++k) bench::Redraw(a);
  const bench::Memory all40 = bench::MemoryNow();
  const platform::Draw2DCounts allCounts = CountsOfOne(a);
  const int selected = SelectedVertices(model);

  // Rounds alternate, so that a change in the machine's load meets both alike.
  std::vector<double> none, all, ratio, none3d, all3d;
  auto page = [&a] { a.RedrawUI(); };
  auto view = [&a] { a.RedrawGL(); };
  for (int r = 0; r < rounds; ++r) {
    bench::Key(a, keys::kI);  // everything off
    const double n = bench::MillisEach(kPerRound, page);
    none3d.push_back(bench::MillisEach(kPerRound, view));
    bench::Key(a, keys::kI);  // everything on again
    const double s = bench::MillisEach(kPerRound, page);
    all3d.push_back(bench::MillisEach(kPerRound, view));
    none.push_back(n);
    all.push_back(s);
    ratio.push_back(s / n);
  }
  std::fprintf(out, "%s: %d vertices (%d selected by Ctrl+A), %d triangles; window 1260 x 860, four views\n\n",
               file.empty() ? "wavy sheet" : file.c_str(), int(m.VertexEnd - m.VertexStart + 1), selected,
               int(m.FaceEnd - m.FaceStart + 1));
  std::fprintf(out, "| figure | value | target |\n|---|---|---|\n");
  std::fprintf(out, "| whole-window redraw, nothing selected | %.1f ms | |\n", bench::Median(none));
  std::fprintf(out, "| whole-window redraw, all selected | %.1f ms | |\n", bench::Median(all));
  std::fprintf(out, "| all / nothing (median of %d rounds; %.2f to %.2f) | %.2f | <= 1.5 |\n", rounds,
               *std::min_element(ratio.begin(), ratio.end()), *std::max_element(ratio.begin(), ratio.end()),
               bench::Median(ratio));
  std::fprintf(out, "| of that the 3D view alone: nothing, all selected | %.1f ms, %.1f ms | |\n", bench::Median(none3d),
               bench::Median(all3d));
  std::fprintf(out, "| memory shown, MB resident (malloc in use) | %.0f (%.0f) | |\n", shown.rssMb, shown.heapMb);
  std::fprintf(out, "| after 40 more redraws, nothing selected | %.0f (%.0f) | |\n", none40.rssMb, none40.heapMb);
  std::fprintf(out, "| after select-all + 40 redraws | %.0f (%.0f) | |\n", all40.rssMb, all40.heapMb);
  std::fprintf(out, "| select-all + 40 redraws over shown | %+.1f %% (%+.1f %%) | <= +5 %% |\n",
               100.0 * (all40.rssMb / shown.rssMb - 1), 100.0 * (all40.heapMb / shown.heapMb - 1));
  std::fprintf(out, "| select-all + 40 redraws over 40 redraws of nothing | %+.1f %% (%+.1f %%) | |\n",
               100.0 * (all40.rssMb / none40.rssMb - 1), 100.0 * (all40.heapMb / none40.heapMb - 1));
  std::fprintf(out, "| per redraw, nothing selected: shapes, GL draws, state changes | %ld, %ld, %ld | |\n",
               noneCounts.shapes, noneCounts.draws, noneCounts.state_changes);
  std::fprintf(out, "| per redraw, all selected: shapes, GL draws, state changes | %ld, %ld, %ld | |\n",
               allCounts.shapes, allCounts.draws, allCounts.state_changes);
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    char load[64] = {0};
    if (std::fgets(load, sizeof load, f)) std::fprintf(out, "\nload average %s", load);
    std::fclose(f);
  }
  std::fclose(out);
  std::filesystem::remove_all(run.config);
  return 0;
}
