// The pointer over a 2D view with no button held, on a big model all
// selected: what one move costs the editor to handle (the hover judges the
// gizmo's handles, the pointer hook chooses the shape, both against the
// gizmo the selection places). Moves go one at a time through the loop's
// handler, 3 pixels apart, where they light nothing new, so no move draws.
//
// Per place of the pointer (away from the gizmo; along its x handle, lit) it
// reports the median handling time of a move, as the editor runs, and the
// same moves with the selection marked changed before each (every ask of
// the selection box works it out afresh: a walk over the model per ask),
// and their ratio. The target: a move costs no walk over the model.
//
// Then the x handle pressed and dragged with the move modifier: the median
// handling time of the drag's moves, queued behind one another as a hand's
// come behind a redraw (their redraws held; a move that drew is left out),
// against the drag's own step alone (the move deformer from the press,
// VertexMove, on the same travel, twice: the framework calls the move hook
// twice per move while the button is held). The deformer marks the object
// at every step; the target: a move costs no more walks than that step.
//
//   bench_hover [--side n] [--moves n]
//
// --side: the wavy sheet's side in quads (default 249: 124,002 triangles);
// --moves: moves per figure (default 300).
// Needs a display (Xvfb will do); the settings are kept in a folder of its
// own. The window is 1260 x 860 with the four views.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor_run.h"
#include "framework/control_ids.h"
#include "model/deformers.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace {

struct Figure {
  double ms = 0;  // median per move
  int redraws = 0;
  int handles = 0;  // the front view's handle bits the moves left (1: x)
};

// n moves alternating between (x, y) and (x + 3, y), each handled alone;
// `afresh` marks the selection changed before each (outside the timing).
Figure Hover(T3dEditor& app, int x, int y, int n, bool afresh) {
  auto move = [&](int k) {
    platform::PostEvent(platform::Event{platform::kEventMouseMove, nullptr, 0, 0, x + 3 * (k % 2), y});
  };
  move(1);  // the pointer there, its handles lit and drawn
  bench::HandleQueued(app);
  bench::FinishDrawing();
  std::vector<double> each;
  const int drawn = app.RedrawUIDrawn + app.RedrawGLDrawn;
  for (int k = 0; k < n; ++k) {
    if (afresh) MarkSelectionChanged();
    move(k);
    const double t = bench::Millis();
    if (platform::PollEvent() != 0) app.HandleEvent();
    each.push_back(bench::Millis() - t);
  }
  const int redraws = app.RedrawUIDrawn + app.RedrawGLDrawn - drawn;
  bench::HandleQueued(app);
  return {bench::Median(each), redraws, app.AxisFront};
}

struct DragFigure {
  double moveMs = 0;  // median per move of the drag, as the editor handles it
  double stepMs = 0;  // median of the drag's own step alone
  int drew = 0;       // moves whose handling drew (left out)
  int handles = 0;    // the front view's handle bits the press grabbed (1: x)
};

// The x handle at (x, y) pressed, n moves of 3 pixels to and fro queued at
// once and handled one by one, then released and undone; then the drag's
// step alone, which leaves the sheet moved (nothing is measured after it).
DragFigure HandleDrag(T3dEditor& app, int sheet, int x, int y, int n) {
  using platform::Event;
  platform::PostEvent(Event{platform::kEventMouseMove, nullptr, 0, 0, x, y});
  platform::PostEvent(Event{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, x, y});
  bench::HandleQueued(app);
  bench::FinishDrawing();
  DragFigure f;
  f.handles = app.AxisFront;
  for (int k = 0; k < n; ++k) {
    platform::PostEvent(Event{platform::kEventMouseMove, nullptr, platform::kMouseLeft, 0, x + 3 * (k % 2 + 1), y});
  }
  std::vector<double> each;
  while (platform::PendingEvents() > 0) {
    const int drawn = app.RedrawUIDrawn + app.RedrawGLDrawn;
    const double t = bench::Millis();
    if (platform::PollEvent() == 0) break;
    app.HandleEvent();
    const double ms = bench::Millis() - t;
    if (app.RedrawUIDrawn + app.RedrawGLDrawn != drawn) ++f.drew;
    else each.push_back(ms);
  }
  f.moveMs = bench::Median(each);
  platform::PostEvent(Event{platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, x + 3, y});
  bench::HandleQueued(app);
  bench::Key(app, 'Z', platform::kModCommand);
  // The step alone: the deformer of a move drag, on the same travel, as
  // the two calls of the move hook make it.
  std::vector<double> steps;
  VertexStoreTemp(sheet);
  for (int k = 0; k < n; ++k) {
    const double t = bench::Millis();
    VertexMove(sheet, 0.01f * float(k % 2 + 1), 0, 0);
    VertexMove(sheet, 0.01f * float(k % 2 + 1), 0, 0);
    steps.push_back(bench::Millis() - t);
  }
  f.stepMs = bench::Median(steps);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  int side = 249, moves = 300;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--side" && i + 1 < argc) side = std::max(2, std::atoi(argv[++i]));
    else if (a == "--moves" && i + 1 < argc) moves = std::max(2, std::atoi(argv[++i]));
  }
  const bench::LoopedBench run = bench::StartLoopedBench("qv_bench_hover");
  if (!run.app) return 1;
  std::FILE* out = run.out;
  T3dEditor& a = *run.app;
  const int sheet = bench::Sheet(side);
  bench::ClickControl(a, ID_TOOLBAR_OBJECT_EDITOR);
  a.CurrentModel = sheet;
  bench::Key(a, 'A', platform::kModCommand);  // the whole sheet selected: the gizmo at its middle
  bench::Redraw(a);
  const TMControl* front = a.Control(a.FindControl(a.CurrentPage, ID_VIEWS_FRONT));
  if (!front) {
    std::fprintf(stderr, "no front view\n");
    return 1;
  }
  // The sheet's middle stands at the view's origin; its x handle reaches 100
  // pixels to the right of it, whatever the zoom.
  struct Place {
    const char* name;
    int x, y;
  };
  const int ox = front->nXMid + int(a.nFront.x), oy = front->nYMid + int(a.nFront.y);
  const Place places[] = {
      {"away from the gizmo", front->nX + 30, front->nY + front->nHeight - 30},
      {"along the x handle (lit)", ox + 55, oy},
  };

  std::fprintf(out, "%d triangles, window 1260 x 860, the whole sheet selected, %d moves a figure\n\n",
               int(Models[sheet]->FaceEnd - Models[sheet]->FaceStart + 1), moves);
  std::fprintf(out,
               "| pointer | a move, as it runs | a move, the box worked out afresh | ratio | redraws | handles |\n"
               "|---|---|---|---|---|---|\n");
  for (const Place& p : places) {
    const Figure kept = Hover(a, p.x, p.y, moves, false);
    const Figure afresh = Hover(a, p.x, p.y, moves, true);
    std::fprintf(out, "| %s | %.2f us | %.2f us | %.4f | %d, %d | %d, %d |\n", p.name, 1000 * kept.ms,
                 1000 * afresh.ms, kept.ms / afresh.ms, kept.redraws, afresh.redraws, kept.handles, afresh.handles);
    std::fflush(out);
  }
  const DragFigure d = HandleDrag(a, sheet, ox + 55, oy, moves);
  std::fprintf(out,
               "\n| the x handle dragged (move modifier) | a move, as it runs | the drag's step alone | ratio | "
               "moves that drew | handles |\n|---|---|---|---|---|---|\n"
               "| %d moves queued | %.2f us | %.2f us | %.2f | %d | %d |\n",
               moves, 1000 * d.moveMs, 1000 * d.stepMs, d.moveMs / d.stepMs, d.drew, d.handles);
  std::filesystem::remove_all(run.config);
  return 0;
}
