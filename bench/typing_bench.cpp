// Typing on a big model as a quick typist does: another thread posts key
// presses 60 ms apart (each with the character it types, its release 30 ms
// later), while the editor's loop takes the events as it does when running.
// Per field it reports the whole-window redraws made and how long after the
// last key the editor was idle (the picture drawn), also in whole-window
// redraws at rest (the target: at most 2.5). The same keys drawn after
// every event, as when each key redrew the window before the next was
// handled, run beside them in the same process as the baseline.
// Then the right arrow held for 3 s over the front view (a repeat every
// 40 ms, as X repeats a held key) with the whole sheet selected, with the
// rotate and with the move modifier: each repeat turns or moves the
// selection, and the editor is at rest within 3 at-rest redraws of the
// release (a turn's centre is worked out from the selection, never by
// drawing the views).
// Then the wheel turned as a hand turns it, notches 30 ms apart (a burst:
// the gesture start, then the steps), over the front view (its pan) and,
// with a block of hidden voxel objects listed, over the list page's object
// list: the redraws made and the time from the last notch to the editor
// idle, against the same notches each drawn.
// Last, clicks 300 ms apart (each press stamped by the hand as the display
// server stamps it, its release 60 ms later), made by the hand as the loop
// runs and all queued at once (as behind a held editor): on the view bar's
// buttons and the page and section tabs, ending where they began, and on
// the names of the object list's rows with the block listed: the redraws
// made and the time from the last release to the editor idle, against the
// same clicks with each press and release drawn.
//
//   bench_typing [--side n] [--keys n] [--voxels n]
//
// --side: the wavy sheet's side in quads (default 249: 124,002 triangles);
// --keys: letters typed into the Name field (default 24); --voxels: the
// voxel objects listed for the wheel over the list (default 5,000).
// Needs a display (Xvfb will do); the settings are kept in a folder of its
// own. The window is 1260 x 860 with the four views.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor.h"
#include "editor_run.h"
#include "framework/control_ids.h"
#include "framework/control_codes.h"
#include "model/import_vox.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "vox_block.h"

namespace {

using platform::Event;

struct Key {
  int code;
  char typed;  // the character it types, 0 for none
};

// The keys of a field's edit.
struct Edit {
  const char* name;
  int tab;    // toolbar tab clicked first
  int field;  // the text field clicked to start the edit
  std::vector<Key> keys;
};

struct Result {
  int pages = 0;
  double lagMs = 0;  // from the last key's release to the picture drawn
};

// One row of a table: the events, the page at rest, each event drawn
// against a redraw per run, and the two ratios.
void PrintRow(FILE* out, const std::string& name, size_t events, double restMs, const Result& perEvent,
              const Result& run) {
  std::fprintf(out, "| %s | %zu | %.0f ms | %d, %.0f ms | %d, %.0f ms | %.2f | %.3f |\n", name.c_str(), events, restMs,
               perEvent.pages, perEvent.lagMs, run.pages, run.lagMs, run.lagMs / restMs, run.lagMs / perEvent.lagMs);
  std::fflush(out);
}

void WaitUntil(double ms) {
  while (bench::Millis() < ms) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// The loop runs while another thread, the hand, posts its keys; then what
// is owed is drawn. The lag is from the hand's last key to the editor idle.
template <class Hand>
Result Handed(T3dEditor& app, bool perEvent, Hand keys) {
  bench::FinishDrawing();
  const int pages = app.RedrawUIDrawn;
  std::atomic<bool> done{false};
  std::atomic<double> lastKey{0};
  std::thread hand([&] {
    keys();
    lastKey = bench::Millis();
    done = true;
  });
  bench::RunLoop(app, done, perEvent);
  hand.join();
  app.DrawHeld();
  bench::FinishDrawing();
  Result r;
  r.lagMs = bench::Millis() - lastKey.load();
  r.pages = app.RedrawUIDrawn - pages;
  return r;
}

Result Type(T3dEditor& app, const Edit& e, bool perEvent) {
  bench::ClickControl(app, e.tab);
  bench::ClickControl(app, e.field);
  const Result r = Handed(app, perEvent, [&] {
    auto post = [](uint32_t id, int data) { platform::PostEvent(Event{id, nullptr, data, 0, 0, 0}); };
    double next = bench::Millis();
    for (const Key& k : e.keys) {
      WaitUntil(next);
      post(platform::kEventKeyDown, k.code);
      if (k.typed != 0) post(platform::kEventKeyChar, k.typed);
      WaitUntil(next + 30);
      post(platform::kEventKeyUp, k.code);
      next += 60;
    }
  });
  // The field's edit ends, as a click elsewhere ends it.
  app.EditControl = 0;
  return r;
}

// The right arrow held over the pointer's view for `ms`, then let go.
Result HoldArrow(T3dEditor& app, int ms, bool perEvent) {
  return Handed(app, perEvent, [ms] {
    auto post = [](uint32_t id) { platform::PostEvent(Event{id, nullptr, platform::kKeyRight, 0, 0, 0}); };
    const double start = bench::Millis();
    post(platform::kEventKeyDown);
    for (double next = start + 40; next < start + ms; next += 40) {
      WaitUntil(next);
      post(platform::kEventKeyRepeat);
    }
    post(platform::kEventKeyUp);
  });
}

// `count` notches of `step` (up positive) 30 ms apart, a burst as the
// platform makes of a hand's wheel.
Result Notches(T3dEditor& app, int count, int step, bool perEvent) {
  return Handed(app, perEvent, [count, step] {
    platform::PostEvent(Event{platform::kEventGestureBegin, nullptr, 0, 0, 0, 0});
    double next = bench::Millis();
    for (int k = 0; k < count; ++k) {
      WaitUntil(next);
      platform::PostEvent(Event{platform::kEventMouseWheel, nullptr, step, 0, 0, 0});
      next += 30;
    }
  });
}

// The pointer onto the middle of the first control of that kind the page
// shows, and one notch there alone (a turn begins); false when the page
// shows none.
bool PointerOnto(T3dEditor& a, int kind, int id = -1) {
  TMControl* found = nullptr;
  a.ForShownControls(a.CurrentPage, [&](TMControl& c) {
    if (!found && c.nType == kind && (id < 0 || c.nID == id)) found = &c;
  });
  if (!found) return false;
  platform::PostEvent(Event{platform::kEventMouseMove, nullptr, 0, 0, found->nX + found->nWidth / 2,
                            found->nY + found->nHeight / 2});
  platform::PostEvent(Event{platform::kEventMouseWheel, nullptr, 1, 0, 0, 0});
  bench::HandleQueued(a);
  return true;
}

// Clicks at window points 300 ms apart: the pointer there, the press
// stamped when the hand makes it (the display server's stamp), the release
// 60 ms later. Queued: all of them reach the editor at once, stamped as
// they were made (a hand that clicked on while the editor was held).
struct Point {
  int x, y;
};
Result Clicks(T3dEditor& app, const std::vector<Point>& at, bool perEvent, bool queued = false) {
  return Handed(app, perEvent, [&at, queued] {
    const double start = bench::Millis();
    const uint32_t stamp = platform::Millisecs();
    for (size_t k = 0; k < at.size(); ++k) {
      const double next = start + 300.0 * double(k);
      if (!queued) WaitUntil(next);
      platform::PostEvent(Event{platform::kEventMouseMove, nullptr, 0, 0, at[k].x, at[k].y});
      Event down{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0};
      down.timed = true;
      down.when = stamp + uint32_t(300 * k);
      platform::PostEvent(down);
      if (!queued) WaitUntil(next + 60);
      platform::PostEvent(Event{platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0});
    }
  });
}

// The middle of control id on the current page (the page's tabs and
// sections keep their places whichever is shown), or (dx, dy) inside it.
Point PointOf(T3dEditor& a, int id, int dx = -1, int dy = -1) {
  const TMControl* c = a.Control(a.FindControl(a.CurrentPage, id));
  if (!c) return {0, 0};
  return {c->nX + (dx < 0 ? c->nWidth / 2 : dx), c->nY + (dy < 0 ? c->nHeight / 2 : dy)};
}

double AtRestRedraw(T3dEditor& a) {
  std::vector<double> rest;
  for (int k = 0; k < 3; ++k) {
    const double t = bench::Millis();
    a.RedrawUI();
    bench::FinishDrawing();
    rest.push_back(bench::Millis() - t);
  }
  return bench::Median(rest);
}

}  // namespace

int main(int argc, char** argv) {
  int side = 249, letters = 24, voxels = 5000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--side" && i + 1 < argc) side = std::max(2, std::atoi(argv[++i]));
    else if (a == "--keys" && i + 1 < argc) letters = std::max(1, std::atoi(argv[++i]));
    else if (a == "--voxels" && i + 1 < argc) voxels = std::clamp(std::atoi(argv[++i]), 1, bench::kMostBlockVoxels);
  }
  const bench::LoopedBench started = bench::StartLoopedBench("qv_bench_typing");
  if (!started.app) return 1;
  std::FILE* out = started.out;
  T3dEditor& a = *started.app;
  const std::filesystem::path vox = started.config / "block.vox";
  bench::WriteVoxBlock(vox, voxels);
  const int sheet = bench::Sheet(side);
  a.CurrentModel = sheet;

  std::vector<Key> name;
  for (int k = 0; k < letters; ++k) name.push_back({'A' + k % 26, char('a' + k % 26)});
  std::vector<Key> file;
  for (char c : std::string("a-long-file-name-for-the-model")) {
    file.push_back(c == '-' ? Key{189, '-'} : Key{c - 'a' + 'A', c});
  }
  file.push_back({platform::kKeyEnd, 0});
  for (int k = 0; k < 40; ++k) file.push_back({platform::kKeyBackspace, 0});
  for (int k = 0; k < 40; ++k) file.push_back({platform::kKeyDelete, 0});
  const Edit edits[] = {
      {"Name field", ID_TOOLBAR_OBJECT_EDITOR, ID_NAME_FIELD, name},
      {"file-name field", ID_TOOLBAR_SAVE, ID_SAVE_TEXT_FIELD, file},
  };

  std::fprintf(out, "%d triangles, window 1260 x 860, keys 60 ms apart\n\n",
               int(Models[sheet]->FaceEnd - Models[sheet]->FaceStart + 1));
  std::fprintf(out,
               "| field | keys | at-rest redraw | drawn per event: redraws, last key to idle | "
               "a redraw per run: redraws, last key to idle | in at-rest redraws (<= 2.5) | against per event |\n");
  std::fprintf(out, "|---|---|---|---|---|---|---|\n");
  for (const Edit& e : edits) {
    bench::ClickControl(a, e.tab);
    a.CurrentModel = sheet;
    const double restMs = AtRestRedraw(a);
    const Result perEvent = Type(a, e, true);
    const Result run = Type(a, e, false);
    PrintRow(out, e.name, e.keys.size(), restMs, perEvent, run);
  }

  std::fprintf(out,
               "\n| held right arrow, 3 s | repeats | at-rest redraw | drawn per event: redraws, release to idle | "
               "a redraw per run: redraws, release to idle | in at-rest redraws (<= 3) | against per event |\n");
  std::fprintf(out, "|---|---|---|---|---|---|---|\n");
  bench::ClickControl(a, ID_TOOLBAR_OBJECT_EDITOR);
  a.CurrentModel = sheet;
  bench::Key(a, 'A', platform::kModCommand);  // the whole sheet selected
  {
    const int i = a.FindControl(a.CurrentPage, ID_VIEWS_FRONT);
    if (const TMControl* v = a.Control(i)) {
      platform::PostEvent(Event{platform::kEventMouseMove, nullptr, 0, 0, v->nX + v->nWidth / 2, v->nY + v->nHeight / 2});
      bench::HandleQueued(a);
    }
  }
  for (const auto& [name, key] : {std::pair{"rotate (R)", 'R'}, std::pair{"move (M)", 'M'}}) {
    bench::Key(a, key);
    const double restMs = AtRestRedraw(a);
    const Result perEvent = HoldArrow(a, 3000, true);
    const Result run = HoldArrow(a, 3000, false);
    PrintRow(out, name, 3000 / 40, restMs, perEvent, run);
  }

  // [SECTION] The wheel
  std::fprintf(out,
               "\n| wheel, notches 30 ms apart | notches | at-rest redraw | drawn per event: redraws, last notch to idle | "
               "a redraw per run: redraws, last notch to idle | in at-rest redraws | against per event |\n");
  std::fprintf(out, "|---|---|---|---|---|---|---|\n");
  const int32_t firstVoxel = ObjectCount;
  if (!ImportVOX(vox.string()).Loaded()) {
    std::fprintf(stderr, "the block did not load\n");
    return 1;
  }
  for (int32_t i = firstVoxel; i < ObjectCount; ++i) {
    if (TModel* m = LiveModel(i)) m->Visible = 0;
  }
  a.ShowVoxelsInList = 1;
  const std::string listed = "object list, " + std::to_string(ObjectCount - firstVoxel) + " objects listed";
  struct Over {
    std::string name;
    int tab, kind, id;
  } const overs[] = {{"front view, the sheet", ID_TOOLBAR_OBJECT_EDITOR, ControlCodes::View2D, ID_VIEWS_FRONT},
                     {listed, ID_TOOLBAR_LIST, ControlCodes::ObjectList, -1}};
  for (const Over& o : overs) {
    bench::ClickControl(a, o.tab);
    a.CurrentModel = sheet;
    for (const int count : {5, 20}) {
      a.ObjectListOffset = 0;
      if (!PointerOnto(a, o.kind, o.id)) {
        std::fprintf(out, "| %s | none shown |\n", o.name.c_str());
        break;
      }
      const double restMs = AtRestRedraw(a);
      // Down, then as many up: the list and the view end where they began.
      const Result perEvent = Notches(a, count, -1, true);
      const Result run = Notches(a, count, 1, false);
      PrintRow(out, o.name, size_t(count), restMs, perEvent, run);
    }
  }

  // [SECTION] Clicks
  std::fprintf(out,
               "\n| clicks, 300 ms apart | clicks | at-rest redraw | drawn per event: redraws, last click to idle | "
               "a redraw per run: redraws, last click to idle | in at-rest redraws | against per event |\n");
  std::fprintf(out, "|---|---|---|---|---|---|---|\n");
  bench::ClickControl(a, ID_TOOLBAR_OBJECT_EDITOR);
  a.CurrentModel = sheet;
  {
    // The list's tab, a section and back, the editor's tab, the grid twice,
    // the face and the vertex pick modes: the editor ends as it began.
    const std::vector<Point> at = {PointOf(a, ID_TOOLBAR_LIST), PointOf(a, ID_LIST_PARTICLES),
                                   PointOf(a, ID_LIST_OBJECTS), PointOf(a, ID_TOOLBAR_OBJECT_EDITOR),
                                   PointOf(a, ID_VIEWS_GRID),   PointOf(a, ID_VIEWS_GRID),
                                   PointOf(a, ID_VIEWBAR_FACE), PointOf(a, ID_VIEWBAR_VERTEX)};
    const double restMs = AtRestRedraw(a);
    for (const bool queued : {false, true}) {
      const Result perEvent = Clicks(a, at, true, queued);
      const Result run = Clicks(a, at, false, queued);
      PrintRow(out, std::string("buttons and tabs, the sheet") + (queued ? ", queued at once" : ""), at.size(), restMs,
               perEvent, run);
    }
  }
  bench::ClickControl(a, ID_TOOLBAR_LIST);
  a.CurrentModel = sheet;
  a.ObjectListOffset = 0;
  a.RedrawUI();
  {
    TMControl* list = nullptr;
    a.ForShownControls(a.CurrentPage, [&list](TMControl& c) {
      if (!list && c.nDrawType == ControlCodes::ObjectList) list = &c;
    });
    if (list) {
      // The names of rows 1 to 7, then the sheet's row: it is current again.
      std::vector<Point> at;
      for (int row : {1, 2, 3, 4, 5, 6, 7, 0}) {
        at.push_back({list->nX + 100, list->nY + T3dCore::ObjectListLine * row + 5});
      }
      const double restMs = AtRestRedraw(a);
      for (const bool queued : {false, true}) {
        const Result perEvent = Clicks(a, at, true, queued);
        const Result run = Clicks(a, at, false, queued);
        PrintRow(out, listed + ": row names" + (queued ? ", queued at once" : ""), at.size(), restMs, perEvent, run);
      }
    } else {
      std::fprintf(out, "| %s | none shown |\n", listed.c_str());
    }
  }
  std::filesystem::remove_all(started.config);
  return 0;
}
