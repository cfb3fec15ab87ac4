// What the editor holds in memory, against the size of the model it shows:
// resident memory (VmRSS) and the bytes malloc has handed out and not had
// back (mallinfo2's uordblks + hblkhd), at each of these points:
//
//   empty        the editor started, its start page drawn
//   shown        a wavy sheet (bench::Sheet) on the object editor page, four
//                views, after a whole-window redraw
//   all + 1      after Ctrl+A (select all) and the whole-window redraw that
//                shows it
//   all + 40     after 39 more whole-window redraws
//   long run     a run of edits and redraws on the same scene (nudge the
//                selection, undo, toggle the grid, the light, fade and
//                outline, pick modes, a redraw after each), printed at intervals
//
// Each sheet is measured in a process of its own (the program starts itself
// again per size), so one size leaves nothing behind for the next; two sizes
// give the cost per triangle as a slope, the fixed part of a sheet left out.
//
// Targets: the model costs at most 2 KB a triangle above the empty editor;
// select-all and 40 redraws add at most 5 %; the long run levels off (no
// growth per action after the first few intervals).
//
//   bench_memory [--side n] [--small n] [--actions n] [--every n]
//
// --side: the big sheet's side in quads (default 249: 124,002 triangles);
// --small: the small one's (default 125: 31,250 triangles); --actions: the
// long run's length (default 400), printed every --every actions (default 50).
// Needs a display (Xvfb will do); the window is 1260 x 860.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "editor/editor.h"
#include "editor/input/key_commands.h"
#include "editor_run.h"
#include "framework/control_ids.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"

namespace {

using platform::Event;
namespace keys = cmds::keys;

struct Options {
  int side = 249, small = 125, actions = 400, every = 50;
};

using Figure = bench::Memory;

// One process: the figures of one sheet side (0: no sheet) as "name rss heap" lines.
int Measure(const Options& o, int side, std::FILE* out) {
  const std::filesystem::path config = bench::SizedConfig("qv_bench_memory", 1260, 860);
  auto app = bench::StartLoopedEditor(config);
  if (!app) return 1;
  platform::IgnoreSystemPointer(true);
  T3dEditor& a = *app;
  auto print = [out](const char* name, const Figure& f) {
    std::fprintf(out, "%s %.1f %.1f\n", name, f.rssMb, f.heapMb);
    std::fflush(out);
  };
  bench::ClickControl(a, ID_TOOLBAR_OBJECT_EDITOR);
  bench::Redraw(a);
  bench::Redraw(a);
  print("empty", bench::MemoryNow());
  if (side > 0) {
    const int sheet = bench::Sheet(side);
    a.CurrentModel = sheet;
    std::fprintf(out, "triangles %d\n", int(Models[sheet]->FaceEnd - Models[sheet]->FaceStart + 1));
    bench::Redraw(a);
    print("shown", bench::MemoryNow());
    bench::Key(a, keys::kA, platform::kModCommand);
    bench::Redraw(a);
    print("all1", bench::MemoryNow());
    for (int i = 1; i < 40; ++i) bench::Redraw(a);
    print("all40", bench::MemoryNow());
    // The long run: edits and redraws as a user makes them, over and over.
    const int edits[] = {keys::kRight, keys::kUp, keys::kZ, keys::kG, keys::kLeft, keys::kZ, keys::kL,
                         keys::k8,     keys::k9, keys::kF, keys::kV, keys::kDown, keys::kZ, keys::kI};
    const int count = int(std::size(edits));
    for (int i = 1; i <= o.actions; ++i) {
      const int key = edits[(i - 1) % count];
      bench::Key(a, key, key == keys::kZ ? platform::kModCommand : 0);
      bench::Redraw(a);
      if (i % o.every == 0) {
        const std::string name = "run" + std::to_string(i);
        print(name.c_str(), bench::MemoryNow());
      }
    }
  }
  std::filesystem::remove_all(config);
  return 0;
}

// The lines a child printed, by name.
std::map<std::string, Figure> Child(const char* self, const Options& o, int side, int* triangles) {
  std::map<std::string, Figure> got;
  const std::string cmd = std::string(self) + " --one " + std::to_string(side) + " --actions " +
                          std::to_string(o.actions) + " --every " + std::to_string(o.every);
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return got;
  char name[64];
  double rss = 0, heap = 0;
  char line[256];
  while (std::fgets(line, sizeof line, p)) {
    int n = 0;
    if (std::sscanf(line, "triangles %d", &n) == 1) {
      *triangles = n;
    } else if (std::sscanf(line, "%63s %lf %lf", name, &rss, &heap) == 3) {
      got[name] = {rss, heap};
    }
  }
  pclose(p);
  return got;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  int one = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--side" && i + 1 < argc) o.side = std::max(2, std::atoi(argv[++i]));
    else if (a == "--small" && i + 1 < argc) o.small = std::max(2, std::atoi(argv[++i]));
    else if (a == "--actions" && i + 1 < argc) o.actions = std::max(0, std::atoi(argv[++i]));
    else if (a == "--every" && i + 1 < argc) o.every = std::max(1, std::atoi(argv[++i]));
    else if (a == "--one" && i + 1 < argc) one = std::atoi(argv[++i]);
  }
  if (one >= 0) {
    std::FILE* out = bench::FiguresOut();
    if (!out) return 1;
    return Measure(o, one, out);
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  int tSmall = 0, tBig = 0;
  Options shortRun = o;
  shortRun.actions = 0;
  const auto small = Child(self.c_str(), shortRun, o.small, &tSmall);
  const auto big = Child(self.c_str(), o, o.side, &tBig);
  if (!big.count("all40") || !small.count("all40")) {
    std::fprintf(stderr, "a measuring run failed (is there a display?)\n");
    return 1;
  }
  const Figure e = big.at("empty");
  std::printf("window 1260 x 860, object editor page, four views; MB resident (malloc in use)\n\n");
  std::printf("| point | %d triangles | %d triangles | target |\n|---|---|---|---|\n", tSmall, tBig);
  std::printf("| empty editor | %.0f (%.0f) | %.0f (%.0f) | |\n", small.at("empty").rssMb, small.at("empty").heapMb,
              big.at("empty").rssMb, big.at("empty").heapMb);
  auto kbPerTriangle = [](double mb, int triangles) { return mb * 1024.0 / double(std::max(triangles, 1)); };
  const std::pair<const char*, const char*> points[] = {
      {"shown", "model shown"}, {"all1", "select-all + 1 redraw"}, {"all40", "select-all + 40 redraws"}};
  for (const auto& [point, label] : points) {
    const Figure s = small.at(point), b = big.at(point);
    std::printf("| %s | %.0f (%.0f) | %.0f (%.0f) | |\n", label, s.rssMb, s.heapMb, b.rssMb, b.heapMb);
  }
  const Figure bs = big.at("shown"), ss = small.at("shown"), ba = big.at("all40"), sa = small.at("all40");
  std::printf("| KB a triangle above the empty editor (big) | | %.2f (%.2f) | <= 2 |\n",
              kbPerTriangle(bs.rssMb - e.rssMb, tBig), kbPerTriangle(bs.heapMb - e.heapMb, tBig));
  std::printf("| KB a triangle, slope small to big | %.2f (%.2f) | | <= 2 |\n",
              kbPerTriangle(bs.rssMb - ss.rssMb, tBig - tSmall), kbPerTriangle(bs.heapMb - ss.heapMb, tBig - tSmall));
  std::printf("| select-all + 40 redraws over shown | %+.1f %% (%+.1f %%) | %+.1f %% (%+.1f %%) | <= +5 %% |\n",
              100.0 * (sa.rssMb / ss.rssMb - 1), 100.0 * (sa.heapMb / ss.heapMb - 1),
              100.0 * (ba.rssMb / bs.rssMb - 1), 100.0 * (ba.heapMb / bs.heapMb - 1));
  const Figure b1 = big.at("all1"), s1 = small.at("all1");
  std::printf("| the 39 redraws after the first over it | %+.1f %% (%+.1f %%) | %+.1f %% (%+.1f %%) | |\n",
              100.0 * (sa.rssMb / s1.rssMb - 1), 100.0 * (sa.heapMb / s1.heapMb - 1),
              100.0 * (ba.rssMb / b1.rssMb - 1), 100.0 * (ba.heapMb / b1.heapMb - 1));
  std::printf("\nlong run on the %d-triangle sheet (selection nudged, undone, toggles, a redraw each):\n\n",
              tBig);
  std::printf("| actions | resident MB | malloc in use MB |\n|---|---|---|\n");
  std::printf("| 0 | %.0f | %.0f |\n", ba.rssMb, ba.heapMb);
  for (int i = o.every; i <= o.actions; i += o.every) {
    const auto it = big.find("run" + std::to_string(i));
    if (it == big.end()) break;
    std::printf("| %d | %.0f | %.0f |\n", i, it->second.rssMb, it->second.heapMb);
  }
  return 0;
}
