/*
 * Arranges the view area by rewriting the cell positions of existing controls; none are created or
 * removed. SwitchView picks a layout, which usually moves all views out of the window and then
 * brings back those it needs through ShowView. Controls are looked up afresh on each call, and a
 * group that does not match comes back as null pointers, which the placing code skips. The new
 * cells take effect when SwitchView finally resets the control positions.
 */
#include "editor/views/view_layouts.h"

#include <array>
#include <initializer_list>

#include "core/core3d.h"
#include "framework/control.h"
#include "framework/control_codes.h"

namespace {

namespace cc = ControlCodes;
constexpr int kOutside = 60;             // a column right of the window
constexpr int kKeyP = 'P', kKeyW = 'W';  // letters are their capitals' codes

// The controls numbered ids, in that order from the first control numbered
// ids[0]; kinds, when given, are checked too. Empty when any place differs.
template <size_t N>
std::array<TMControl*, N> Run(T3dCore& core, const std::array<int, N>& ids, const std::array<int, N>* kinds = nullptr) {
  // All or nothing: for {570, 571}, the control right after 570 in the list must be 571, or both
  // entries come back null. Inserting a control inside a run therefore stops the whole run from
  // moving.
  std::array<TMControl*, N> run{};
  const int k = core.FindControl(core.CurrentPage, ids[0]);
  if (k < 0) return {};
  for (size_t i = 0; i < N; ++i) {
    TMControl* c = core.Control(k + int(i));
    if (!c || c->nID != ids[i] || (kinds && c->nDrawType != (*kinds)[i])) return {};
    run[i] = c;
  }
  return run;
}

// The four parts share one number, so only their kinds tell them apart. ShowView relies on this
// order.
std::array<TMControl*, 4> Frame(T3dCore& core, int id) {
  static const std::array<int, 4> kinds = {cc::View2D, cc::ViewRulerTop, cc::ViewCorner, cc::ViewRulerLeft};
  return Run<4>(core, {id, id, id, id}, &kinds);
}

TMControl* View3D(T3dCore& core) {
  static const std::array<int, 1> kinds = {cc::GLView};
  return Run<1>(core, {104}, &kinds)[0];
}

void Place(TMControl* c, int x, int y, int w, int h) {
  if (!c) return;
  c->bXPos = float(x), c->bYPos = float(y), c->bXCount = float(w), c->bYCount = float(h);
}

// The 3D tool column, top to bottom, from row `top` in column `column`.
void ToolColumn(T3dCore& core, int column, int top) {
  const auto lights = Run<2>(core, {570, 571});
  const auto projections = Run<3>(core, {410, 411, 412});
  const auto switches = Run<6>(core, {815, 810, 811, 812, 813, 814});
  // The row advances for a missing control too, so the rest keep their places: from 21, lights
  // take 21 and 22, projections 23 to 25, switches 26 to 31.
  int row = top;
  auto place = [&](TMControl* c) {
    if (c) c->bXPos = float(column), c->bYPos = float(row);
    ++row;
  };
  for (TMControl* c : lights) place(c);
  for (TMControl* c : projections) place(c);
  for (TMControl* c : switches) place(c);
}

// Looks up each control by itself, so a broken run does not keep the others in the window.
void ToolColumnOut(T3dCore& core) {
  for (int id : {570, 571, 410, 411, 412, 815, 810, 811, 812, 813, 814}) {
    const int k = core.FindControl(core.CurrentPage, id);
    if (TMControl* c = core.Control(k)) c->bXPos = float(kOutside);
  }
}

// The ids follow the order of the control list, not of the views. An unknown view gives -1, which
// clears every radio.
void MarkRadio(T3dCore& core) {
  const auto radios = Run<7>(core, {585, 589, 586, 590, 587, 588, 591});
  const int marked = core.CurrentView == 101   ? 585
                     : core.CurrentView == 105 ? 589
                     : core.CurrentView == 103 ? 586
                     : core.CurrentView == 107 ? 590
                     : core.CurrentView == 102 ? 587
                     : core.CurrentView == 106 ? 591
                     : core.CurrentView == 104 ? 588
                                               : -1;
  for (TMControl* c : radios)
    if (c) c->bSelected = c->nID == marked ? 1 : 0;
}

// Changes only the column; ShowView later writes the full place of each view that returns.
void AllOut(T3dCore& core) {
  for (int id : {101, 103, 102})
    for (TMControl* c : Frame(core, id))
      if (c) c->bXPos = float(kOutside);
  if (TMControl* c = View3D(core)) c->bXPos = float(kOutside);
}

void RestoreTable(T3dCore& core) {
  // The saved x, y, width and height sit in nRange, nUser1, nMin and nMax. Code that reuses these
  // fields on a view control would break layout 0.
  auto restore = [](TMControl* c) { Place(c, c->nRange, c->nUser1, c->nMin, c->nMax); };
  for (int id : {101, 103, 102})
    for (TMControl* c : Frame(core, id))
      if (c) restore(c);
  if (TMControl* c = View3D(core)) restore(c);
}

bool Is2D(int view) { return (view >= 101 && view <= 103) || (view >= 105 && view <= 107); }
// Opposite sides share one frame: 105 uses that of 101, and 107 that of 103.
int Plane(int view) { return view > 104 ? view - 4 : view; }

void LargeAndThree(T3dCore& core) {
  const int v = core.CurrentView;
  if (Is2D(v)) ToolColumn(core, 44, 27);
  else if (v == 104) ToolColumn(core, 12, 3);
  MarkRadio(core);
  AllOut(core);
  if (Is2D(v)) {
    const int large = Plane(v);
    ShowView(core, v, 12, 3, 32, 37);
    // Picks the two planes that are not large: 101 leaves 103 and 102, 102 leaves 101 and 103, 103
    // leaves 101 and 102.
    const int second = large == 101 ? 103 : 101, third = large == 102 ? 103 : 102;
    ShowView(core, second, 44, 3, 12, 12);
    ShowView(core, third, 44, 15, 12, 12);
    ShowView(core, 104, 45, 27, 11, 13);
  } else if (v == 104) {
    ShowView(core, 104, 13, 3, 31, 37);
    ShowView(core, 101, 44, 3, 12, 12);
    ShowView(core, 102, 44, 15, 12, 12);
    ShowView(core, 103, 44, 27, 12, 13);
  }
}

void OneEnlarged(T3dCore& core) {
  const int v = core.CurrentView;
  MarkRadio(core);
  AllOut(core);
  if (Is2D(v)) {
    ShowView(core, v, 12, 3, 44, 37);
    ToolColumnOut(core);
  } else if (v == 104) {
    ShowView(core, 104, 13, 3, 43, 37);
    ToolColumn(core, 12, 3);
  }
}

}  // namespace

int ShowView(T3dCore& core, int view, int x, int y, int width, int height) {
  if (view == 104) {
    Place(View3D(core), x, y, width, height);
    return 0;
  }
  if (!Is2D(view)) return 0;
  const auto f = Frame(core, Plane(view));
  // The rulers take one cell off the top and left: a frame at 44, 3 of 12 x 12 puts the view at
  // 45, 4 with 11 x 11.
  Place(f[0], x + 1, y + 1, width - 1, height - 1);
  Place(f[1], x + 1, y, width - 1, 1);
  Place(f[2], x, y, 1, 1);
  Place(f[3], x, y + 1, 1, height - 1);
  return 0;
}

int SwitchView(T3dCore& core, int mode) {
  if (mode != -1) core.CurrentDisplayView = mode;
  switch (core.CurrentDisplayView) {
    case 0:
      RestoreTable(core);
      ToolColumn(core, 34, 21);
      break;
    case 1: OneEnlarged(core); break;
    case 2: LargeAndThree(core); break;
    default: break;
  }
  // Both resets come after the cells are written, since the layout is worked out from them.
  core.ResetGLWindow();
  core.ResetControlPositions(-1, -1, 0);
  return 0;
}

int LayoutForKey(int layout, int key, int ctrl) {
  if (key == kKeyW) {
    switch (layout) {
      case 0: return 2;
      case 2: return 1;
      case 1: return 0;
      default: return -1;
    }
  }
  if (key == kKeyP && ctrl != 0) return layout != 0 ? 0 : 1;
  return -1;
}

int LayoutKey(T3dCore& core, int key, int ctrl) {
  if (core.EditControl != 0) return 0;
  const int layout = LayoutForKey(core.CurrentDisplayView, key, ctrl);
  // 0 is a valid layout, so only a negative answer means the key is not handled.
  if (layout < 0) return 0;
  SwitchView(core, layout);
  return 1;
}
