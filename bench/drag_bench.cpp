// Drags on a big model as a hand makes them: another thread posts a press,
// moves 10 ms apart (an ordinary mouse's rate) and a release, while the
// editor's loop takes the events as it does when running. Per drag kind it
// reports the whole-window and 3D view redraws made, and how long after
// the last move the editor was idle (the picture still). The target: idle
// within one whole-window redraw of the last move.
//
// Per drag kind also: the mean time of a whole-window redraw made during the
// drag (press to release) against the same page redrawn at rest afterwards
// (target: at most 1.5 times; also against the page at rest before the drag,
// for drags whose release changes what is drawn), and the pictures drawn
// while the moves go out, from the press to the last move, against one for
// every two at-rest redraw times of that span (the target column).
//
//   bench_drags [--moves n] [--side n] [--per-move] [--trace] [kind...]
//
// --side: the wavy sheet's side in quads (default 249: 124,002 triangles);
// --moves: moves per drag (default 200); --per-move: the baseline, drawn
// after every event as if each move drew the window at once (slow: use
// few moves); --trace: per event kind, the events handled and their time;
// kinds: a part of their names (default all).
// Needs a display (Xvfb will do); the settings are kept in a folder of its
// own. The window is 1260 x 860 with the four views.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor.h"
#include "editor/input/key_commands.h"
#include "editor_run.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/bone.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"

namespace {

namespace cc = ControlCodes;
using platform::Event;

struct Options {
  int moves = 200;
  int side = 249;
  bool perMove = false;
  bool trace = false;
  std::vector<std::string> kinds;
};

// One drag kind: the page and state it needs, its control, where it goes.
struct Drag {
  const char* name;
  int tab;                       // toolbar tab clicked first
  std::function<void(T3dEditor&)> setup;
  int kind, id;                  // the control: draw kind and number (id kAny: the first shown)
  float fromX, fromY, toX, toY;  // fractions of the control's size
  bool space = false;            // Space held, its repeats between the moves
};

constexpr int kAny = -1000000;

TMControl* Shown(T3dEditor& app, int kind, int id) {
  const int page = app.CurrentPage;
  for (int i = app.PageStart[size_t(page)]; i <= app.PageEnd[size_t(page)]; ++i) {
    TMControl* c = app.Control(i);
    if (!c || c->nType != kind || (id != kAny && c->nID != id) || c->nWidth <= 0) continue;
    if (!app.OnShownLayer(*c)) continue;
    if (app.GetControl(page, c->nX + c->nWidth / 2, c->nY + c->nHeight / 2) != i) continue;
    return c;
  }
  return nullptr;
}

// Where the loop's time went: per event kind, the events and their time,
// and of that the time of those that drew.
struct Trace {
  struct Kind {
    int events = 0, drew = 0;
    double ms = 0, drawMs = 0;
  };
  std::vector<std::pair<uint32_t, Kind>> kinds;
  Kind& Of(uint32_t id) {
    for (auto& [k, v] : kinds) {
      if (k == id) return v;
    }
    kinds.push_back({id, {}});
    return kinds.back().second;
  }
};
Trace* g_trace = nullptr;

// The loop as ProgMain runs it (bench::RunLoop). `moving` (may be null):
// pictures drawn while it is on are counted in `pictures`. `redrawMs` (may
// be null): the time of each whole-window redraw made, as the loop measures
// it.
void Loop(T3dEditor& app, const std::atomic<bool>& done, bool perMove, const std::atomic<bool>* moving = nullptr,
          int* pictures = nullptr, std::vector<double>* redrawMs = nullptr) {
  bench::RunLoop(app, done, perMove, [&](const bench::Handled& h) {
    const int drawn = app.RedrawUIDrawn + app.RedrawGLDrawn - h.pages - h.views;
    if (redrawMs && app.RedrawUIDrawn != h.pages) redrawMs->push_back(double(app.LastPageRedrawMs()));
    if (moving && moving->load()) *pictures += drawn;
    if (g_trace) {
      Trace::Kind& k = g_trace->Of(h.id);
      ++k.events;
      k.ms += h.ms;
      if (drawn != 0) ++k.drew, k.drawMs += h.ms;
    }
  });
}

struct Result {
  int page = 0, view = 0;
  double lagMs = 0;
  int pictures = 0;       // drawn from the press to the last move
  double movingMs = 0;    // that span
  std::vector<double> redrawMs;  // each whole-window redraw from the press to the release
};

Result Run(T3dEditor& app, const Drag& d, const Options& o) {
  TMControl* c = Shown(app, d.kind, d.id);
  Result r;
  if (!c) {
    r.page = -1;
    return r;
  }
  auto at = [&](float fx, float fy) {
    return std::pair<int, int>{c->nX + int(fx * float(c->nWidth)), c->nY + int(fy * float(c->nHeight))};
  };
  const auto [x0, y0] = at(d.fromX, d.fromY);
  const auto [x1, y1] = at(d.toX, d.toY);
  const int page0 = app.RedrawUIDrawn, view0 = app.RedrawGLDrawn;
  std::atomic<bool> done{false}, moving{false};
  std::atomic<double> lastMove{0}, pressed{0};
  std::thread hand([&] {
    auto post = [](uint32_t id, int data, int x, int y) { platform::PostEvent(Event{id, nullptr, data, 0, x, y}); };
    const int space = cmds::keys::kSpace;
    if (d.space) post(platform::kEventKeyDown, space, 0, 0);
    post(platform::kEventMouseMove, 0, x0, y0);
    pressed = bench::Millis();
    moving = true;
    post(platform::kEventMouseDown, platform::kMouseLeft, x0, y0);
    // The moves of the drag carry the button held, as the window's do.
    double next = bench::Millis();
    double repeat = next + 55;  // a held key repeats about 18 times a second
    for (int i = 1; i <= o.moves; ++i) {
      next += 10;
      while (bench::Millis() < next) std::this_thread::sleep_for(std::chrono::microseconds(200));
      if (d.space && bench::Millis() >= repeat) {
        post(platform::kEventKeyRepeat, space, 0, 0);
        post(platform::kEventKeyChar, ' ', 0, 0);  // the character a repeat types
        repeat += 55;
      }
      post(platform::kEventMouseMove, platform::kMouseLeft, x0 + (x1 - x0) * i / o.moves,
           y0 + (y1 - y0) * i / o.moves);
    }
    lastMove = bench::Millis();
    moving = false;
    post(platform::kEventMouseUp, platform::kMouseLeft, x1, y1);
    if (d.space) post(platform::kEventKeyUp, space, 0, 0);
    done = true;
  });
  Loop(app, done, o.perMove, &moving, &r.pictures, &r.redrawMs);
  hand.join();
  const int pages = app.RedrawUIDrawn;
  app.DrawHeld();
  if (app.RedrawUIDrawn != pages) r.redrawMs.push_back(double(app.LastPageRedrawMs()));
  bench::FinishDrawing();
  const double idle = bench::Millis();
  r.movingMs = lastMove.load() - pressed.load();
  r.page = app.RedrawUIDrawn - page0;
  r.view = app.RedrawGLDrawn - view0;
  r.lagMs = idle - lastMove.load();
  return r;
}

bool Wanted(const Options& o, const std::string& name) {
  if (o.kinds.empty()) return true;
  for (const std::string& k : o.kinds) {
    if (name.find(k) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--moves" && i + 1 < argc) o.moves = std::max(1, std::atoi(argv[++i]));
    else if (a == "--side" && i + 1 < argc) o.side = std::max(2, std::atoi(argv[++i]));
    else if (a == "--per-move") o.perMove = true;
    else if (a == "--trace") o.trace = true;
    else o.kinds.push_back(a);
  }
  const bench::LoopedBench run = bench::StartLoopedBench("qv_bench_drags");
  if (!run.app) return 1;
  std::FILE* out = run.out;
  T3dEditor& a = *run.app;
  const int sheet = bench::Sheet(o.side);
  a.CurrentModel = sheet;

  // One whole-window and one 3D view redraw with the model, for scale.
  a.RedrawUI();
  bench::FinishDrawing();
  std::vector<double> page, view;
  for (int k = 0; k < 3; ++k) {
    double t = bench::Millis();
    a.RedrawUI();
    bench::FinishDrawing();
    page.push_back(bench::Millis() - t);
    t = bench::Millis();
    a.RedrawGL();
    bench::FinishDrawing();
    view.push_back(bench::Millis() - t);
  }
  const double pageMs = bench::Median(page);

  auto editor = [sheet](T3dEditor& e) {
    e.CurrentModel = sheet;
    e.CurrentSelector = 0;
    e.CurrentModifier = 0;
    nFullrot = TTransform{1, -60, 30, 0};
    nFullxy = TTransform{2, 0, 0, 0};
    VertexSelectOff(sheet, 1);
  };
  auto tool = [editor](int selector) {
    return [editor, selector](T3dEditor& e) {
      editor(e);
      e.CurrentSelector = selector;
    };
  };
  auto listOpen = [sheet](T3dEditor& e) {
    e.CurrentModel = sheet;
    Models[sheet]->ListOpen = 1;
    e.ObjectListOffset = 0;
  };
  auto rig = [](T3dEditor& e) {
    ModelData.ModelBegin(ModelData.ModelPtr - 1, "rig", ModelType::Rig);
    const int slot = ModelData.ModelPtr;
    ModelData.ModelEnd();
    ModelData.ModelPtr += 1;
    auto bone = std::make_shared<TBone>();
    bone->refNumber = 1;
    bone->kind = 1;
    bone->screenwidth = bone->screenheight = 6;
    bone->isMoving = 1;
    Models[slot]->BoneSystem = bone;
    Models[slot]->CurrentBone = bone;
    Models[slot]->CurrentBoneRef = 1;
    e.CurrentModel = slot;
  };
  const Drag drags[] = {
      {"Reflect slider", ID_TOOLBAR_TEXTURE, editor, cc::HorizontalFader, ID_TEXTURE_REFLECT, 0.3f, 0.5f, 0.9f, 0.5f},
      {"red colour bar", ID_TOOLBAR_TEXTURE, editor, cc::RedBar, kAny, 0.1f, 0.5f, 0.9f, 0.5f},
      {"list scroll bar", ID_TOOLBAR_LIST, listOpen, cc::ViewRulerLeft, ID_LIST_SCROLL, 0.5f, 0.9f, 0.5f, 0.1f},
      {"list rows", ID_TOOLBAR_LIST, listOpen, cc::ObjectList, kAny, 0.5f, 0.9f, 0.5f, 0.1f},
      {"bone map box", ID_TOOLBAR_BONE, rig, cc::BoneMap, kAny, 0.5f, 0.5f, 0.8f, 0.2f},
      {"top ruler", ID_TOOLBAR_OBJECT_EDITOR, editor, cc::ViewRulerTop, ID_VIEWS_FRONT, 0.2f, 0.5f, 0.8f, 0.5f},
      {"3D select (move)", ID_TOOLBAR_OBJECT_EDITOR, editor, cc::GLView, ID_VIEWS_GL_VIEW, 0.5f, 0.5f, 0.7f, 0.4f},
      {"3D rotate", ID_TOOLBAR_OBJECT_EDITOR, tool(3), cc::GLView, ID_VIEWS_GL_VIEW, 0.3f, 0.5f, 0.7f, 0.4f},
      {"3D hand", ID_TOOLBAR_OBJECT_EDITOR, tool(1), cc::GLView, ID_VIEWS_GL_VIEW, 0.3f, 0.5f, 0.7f, 0.4f},
      {"3D zoom", ID_TOOLBAR_OBJECT_EDITOR, tool(2), cc::GLView, ID_VIEWS_GL_VIEW, 0.5f, 0.3f, 0.5f, 0.6f},
      {"2D band", ID_TOOLBAR_OBJECT_EDITOR, editor, cc::View2D, ID_VIEWS_FRONT, 0.05f, 0.05f, 0.6f, 0.7f},
      {"2D hand with Space", ID_TOOLBAR_OBJECT_EDITOR, editor, cc::View2D, ID_VIEWS_TOP, 0.3f, 0.3f, 0.7f, 0.6f,
       true},
  };
  std::fprintf(out, "%d triangles, window 1260 x 860, %d moves 10 ms apart%s\n", int(Models[sheet]->FaceEnd -
               Models[sheet]->FaceStart + 1), o.moves, o.perMove ? ", drawn after every event (baseline)" : "");
  std::fprintf(out, "on the start page: one whole-window redraw %.0f ms, one 3D view redraw %.0f ms (medians of 3)\n\n",
               pageMs, bench::Median(view));
  std::fprintf(out,
               "| drag | window redraws | 3D view redraws | one window redraw at the end | last move to idle | "
               "in such redraws | mean window redraw during the drag | against at rest (<= 1.5) | "
               "before the drag | pictures while moving | target (>=) |\n");
  std::fprintf(out, "|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const Drag& d : drags) {
    if (!Wanted(o, d.name)) continue;
    bench::ClickControl(a, d.tab);
    d.setup(a);
    a.RedrawUI();
    // The page at rest before the drag too: a release that changes what is
    // drawn (a band's selection) makes the page after it another page.
    // Redraws are compared as the loop measures them (to the present).
    std::vector<double> befores;
    for (int k = 0; k < 2; ++k) {
      a.RedrawUI();
      befores.push_back(double(a.LastPageRedrawMs()));
    }
    bench::FinishDrawing();
    const double beforeMs = bench::Median(befores);
    Trace trace;
    g_trace = o.trace ? &trace : nullptr;
    const Result r = Run(a, d, o);
    g_trace = nullptr;
    // The window's redraw as the drag left it: the page and the state
    // decide its cost (the texture page draws its material previews too).
    std::vector<double> ends, restMs;
    for (int k = 0; k < 3; ++k) {
      const double t = bench::Millis();
      a.RedrawUI();
      bench::FinishDrawing();
      ends.push_back(bench::Millis() - t);
      restMs.push_back(double(a.LastPageRedrawMs()));
    }
    const double endMs = bench::Median(ends), atRest = bench::Median(restMs);
    if (r.page < 0) {
      std::fprintf(out, "| %s | not shown | | | | | | | | | |\n", d.name);
    } else {
      double during = 0;
      for (double ms : r.redrawMs) during += ms;
      const size_t n = r.redrawMs.size();
      char mean[64] = "none", ratio[32] = "", before[48] = "";
      if (n > 0) {
        during /= double(n);
        std::snprintf(mean, sizeof mean, "%.0f ms (%zu)", during, n);
        std::snprintf(ratio, sizeof ratio, "%.2f", during / atRest);
        std::snprintf(before, sizeof before, "%.0f ms: %.2f", beforeMs, during / beforeMs);
      }
      std::fprintf(out, "| %s | %d | %d | %.0f ms | %.0f ms | %.2f | %s | %s | %s | %d | %.1f |\n", d.name, r.page,
                   r.view, endMs, r.lagMs, r.lagMs / endMs, mean, ratio, before, r.pictures,
                   r.movingMs / (2 * endMs));
    }
    for (const auto& [id, k] : trace.kinds) {
      std::fprintf(out, "    event %u: %d handled in %.0f ms; %d drew, in %.0f ms\n", id, k.events, k.ms, k.drew,
                   k.drawMs);
    }
    std::fflush(out);
  }
  std::filesystem::remove_all(run.config);
  return 0;
}
