// What the object list costs against the length of the list, in one run:
// whole-window redraws of the list page with about 1,000 objects listed
// against about 50,000, in alternating rounds, and
// what one wheel step down the list costs while the page's redraw is held
// (the list's end worked out from the scene, as a run of queued moves does).
//
//   bench_object_list [--objects n] [--few n] [--rounds n]
//
// The objects: one .vox block of n voxels (default 50,000), each a voxel
// object, all hidden so that the views draw none of them: what grows with
// them is the list alone. The few case deletes all but the first --few
// (default 1,000) for its rounds and gives them back after. The list is
// shown at its top and scrolled to the middle of the few.
// Prints the median milliseconds of each and the ratio many / few: a list
// whose cost follows the rows shown gives about 1.
// Needs a display (Xvfb will do).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor_run.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/import_vox.h"
#include "model/store.h"
#include "platform/events.h"
#include "platform/window.h"
#include "vox_block.h"

namespace {

constexpr int kPerRound = 4;

struct Objects {
  int32_t first = 0, end = 0;  // the block's objects: first .. end - 1
  void Keep(int32_t count) const {
    for (int32_t i = first; i < end; ++i) {
      if (TModel* m = LiveModel(i, WithDeleted::Yes)) m->Deleted = i - first < count ? 0 : 1;
    }
  }
};

// The list controls the current page shows, in page order.
std::vector<TMControl*> ShownLists(T3dEditor& app) {
  std::vector<TMControl*> lists;
  app.ForShownControls(app.CurrentPage, [&](TMControl& c) {
    if (c.nType == ControlCodes::ObjectList) lists.push_back(&c);
  });
  return lists;
}

// One wheel step down over the first list shown, with the page's redraw
// held and owed (as among queued moves: the list's end is worked out from
// the scene), handled; the step then drawn. The milliseconds of the handling.
double HeldWheelStep(T3dEditor& app, TMControl& list) {
  app.HoldRedraws();
  app.RedrawUI();
  const double t = bench::Millis();
  app.MMouseWheel(0, list.nX + 40, list.nY + 40, 0, &list);
  const double spent = bench::Millis() - t;
  app.DrawHeld();
  bench::FinishDrawing();
  return spent;
}

struct Figures {
  std::vector<double> few, many;
  void Print(std::FILE* out, const char* what) const {
    const double f = bench::Median(few), m = bench::Median(many);
    std::fprintf(out, "  %-40s %9.3f %9.3f %8.2f\n", what, f, m, f > 0 ? m / f : 0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  int objects = 50000, few = 1000, rounds = 9;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--objects") objects = std::max(2, std::atoi(argv[i + 1]));
    else if (a == "--few") few = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  objects = std::min(objects, bench::kMostBlockVoxels);
  few = std::min(few, objects);
  const std::filesystem::path config = bench::SizedConfig("qv_bench_list", 1260, 860);
  const std::filesystem::path vox = config / "block.vox";
  bench::WriteVoxBlock(vox, objects);
  std::FILE* out = bench::FiguresOut();
  if (!out) return 1;
  auto app = bench::StartLoopedEditor(config);
  if (!app) return 1;
  platform::IgnoreSystemPointer(true);
  T3dEditor& a = *app;

  Objects block;
  block.first = ObjectCount;
  const ImportResult r = ImportVOX(vox.string());
  if (!r.Loaded()) {
    std::fprintf(stderr, "the block did not load: %s\n", r.error.c_str());
    return 1;
  }
  block.end = ObjectCount;
  for (int32_t i = block.first; i < block.end; ++i) {
    if (TModel* m = LiveModel(i)) m->Visible = 0;
  }
  a.CurrentModel = block.first;
  a.ShowVoxelsInList = 1;

  // The pages: (name, the tab pressed, the list's offset).
  struct Page {
    const char* name;
    int tab;
    int offset;
  };
  const Page pages[] = {{"list at its top", ID_TOOLBAR_LIST, 0}, {"list at row few / 2", ID_TOOLBAR_LIST, few / 2}};
  std::fprintf(out, "%d objects against %d, %d rounds of %d redraws, medians (ms)\n", block.end - block.first, few,
               rounds, kPerRound);
  std::fprintf(out, "  %-40s %9s %9s %8s\n", "list page", "few", "many", "many/few");
  for (const Page& page : pages) {
    bench::ClickControl(a, page.tab);
    bench::ClickControl(a, ID_LIST_OBJECTS);
    const std::vector<TMControl*> lists = ShownLists(a);
    if (lists.empty()) {
      std::fprintf(out, "  %-40s no object list shown\n", page.name);
      continue;
    }
    Figures redraw, wheel;
    for (int k = 0; k < rounds; ++k) {
      for (const bool many : {false, true}) {
        block.Keep(many ? objects : few);
        a.ObjectListOffset = page.offset;
        bench::Redraw(a);  // not timed: the list's end for the wheel
        (many ? redraw.many : redraw.few).push_back(bench::MillisEach(kPerRound, [&a] { a.RedrawUI(); }));
        (many ? wheel.many : wheel.few).push_back(HeldWheelStep(a, *lists.front()));
      }
    }
    block.Keep(objects);
    a.ObjectListOffset = 0;
    std::string what = std::string(page.name) + ": redraw";
    redraw.Print(out, what.c_str());
    what = std::string(page.name) + ": held wheel step";
    wheel.Print(out, what.c_str());
  }
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    char load[64] = {0};
    if (std::fgets(load, sizeof load, f)) std::fprintf(out, "  load average %s", load);
    std::fclose(f);
  }
  std::fclose(out);
  app.reset();
  std::filesystem::remove_all(config);
  return 0;
}
