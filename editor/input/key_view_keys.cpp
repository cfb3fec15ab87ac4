// Keys that change the views and the display (key_commands.h). The view keys
// act on the transform of CurrentView, the mirrored views sharing their base
// view's:
//   CurrentView   transform   Cmd+0 sets                   Cmd+minus / Cmd+equals
//   101, 105      nFront      scale 1, x 0, y 130          scale -/+ 0.1, then
//   102, 106      nTop        scale 1, x 0, z 0            at least 0.0001
//   103, 107      nLeft       scale 1, z 0, y 130          (single precision)
//   104           nFullxy     scale 1, y 1, x kept
//   any other     nothing
// Cmd+0 ends the gesture's pan base of the view it resets (pan_base.h).
#include "core/core3d.h"
#include "core/view_state.h"
#include "editor/input/key_commands.h"
#include "editor/input/pan_base.h"
#include "editor/input/view_drag_start.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "render/render_state.h"

namespace cmds {

namespace {

constexpr int kLastBackground = 7;  // presets 0..7
constexpr float kZoomStep = 0.1f, kSmallestScale = 0.0001f;

// The 2D view whose transform CurrentView moves: a mirrored view (back,
// bottom, right) shares its base view's.
int BaseView(int view) {
  constexpr int kMirroredFirst = 105, kMirroredLast = 107, kMirrorOffset = 4;
  return view >= kMirroredFirst && view <= kMirroredLast ? view - kMirrorOffset : view;
}

TTransform* ActiveTransform(T3dCore& core) {
  if (core.CurrentView == ID_VIEWS_GL_VIEW) return &nFullxy;
  return PansOf(core, BaseView(core.CurrentView)).view;
}

void ResetActiveView(T3dCore& core) {
  if (core.CurrentView == ID_VIEWS_GL_VIEW) {
    nFullxy.scale = 1.0f;
    nFullxy.y = 1.0f;  // the 3D view keeps its x
    return;
  }
  const ViewPans pans = PansOf(core, BaseView(core.CurrentView));
  if (!pans.view) return;
  pans.view->scale = 1.0f;
  ResetPans(pans);
  EndPanBase(core, pans);
}

void ZoomActiveView(T3dCore& core, float step) {
  TTransform* t = ActiveTransform(core);
  if (!t) return;
  t->scale = t->scale + step;
  if (t->scale < kSmallestScale) t->scale = kSmallestScale;
}

void StepBackground(int step) {
  BackgroundCol += step;
  if (BackgroundCol < 0) BackgroundCol = kLastBackground;
  if (BackgroundCol > kLastBackground) BackgroundCol = 0;
}

}  // namespace

void FlipToggleKey(T3dCore& core, int id) {
  if (TMControl* c = core.Control(core.FindControl(core.CurrentPage, id))) c->bSelected = c->bSelected != 0 ? 0 : 1;
}

void DKey(T3dCore& core, const KeyPress& k) {
  if (k.shift == 0) FlipToggleKey(core, ID_VIEWS_DEFERREDLIGHTSHADOW);
}

void FlipFlagKey(T3dCore& core, int32_t& flag, int id) {
  flag = flag != 0 ? 0 : 1;
  if (TMControl* c = core.Control(core.FindControl(core.CurrentPage, id))) c->bSelected = flag;
}

void ZeroKey(T3dCore& core, const KeyPress& k) {
  if (k.cmd != 0) {
    ResetActiveView(core);
    return;
  }
  core.backgroundDark = core.backgroundDark != 0 ? 0 : 1;
  if (core.backgroundDark == 0) core.ShowFontGrid = core.ShowFontGrid != 0 ? 0 : 1;
}

void StepKey(T3dCore& core, const KeyPress& k, int step) {
  if (k.cmd != 0) {
    ZoomActiveView(core, float(step) * kZoomStep);
  } else {
    StepBackground(step);
  }
}

}  // namespace cmds
