// The trackpad pinch. The framework calls TrueMagnify with the platform's
// magnification m (only beyond +-0.001) over the control under the pointer,
// and Magnify with a one-shot direction, which the editor ignores.
//
// [SECTION] TrueMagnify
//   1. only over the control the gesture began on (MagnifyStartCtrl)
//   2. the zoom: kind 48 (3D view, 803) nFullxy.scale; kind 100100 the
//      view's scale (101 nFront, 102 nTop, 103 nLeft); any other: nothing
//   3. zoom += m, at least 0.0001 (not a number: 0.0001), no upper limit
//   4. RedrawUI when the zoom differs from MagnifyStart; MagnifyStart = zoom
// So a pinch held at the floor redraws once, not on every further step.
#include "editor/input/input_hooks.h"

#include "core/core3d.h"
#include "core/view_state.h"
#include "editor/input/move_drags.h"
#include "editor/input/view_drag_start.h"
#include "framework/control_codes.h"

namespace cmds {

namespace {

float* ZoomOf(T3dCore& core, const TMControl& c) {
  switch (c.nType) {
    case ControlCodes::GLView: return &nFullxy.scale;
    case ControlCodes::View2D: {
      const ViewPans pans = PansOf(core, c.nID);
      return pans.view ? &pans.view->scale : nullptr;
    }
    default: return nullptr;
  }
}

}  // namespace

int TrueMagnify(T3dCore& core, float m, TMControl* control) {
  if (!control || control->nArrayPos != core.MagnifyStartCtrl) return 0;
  float* zoom = ZoomOf(core, *control);
  if (!zoom) return 0;
  *zoom = ClampZoom(*zoom + m);
  if (*zoom != core.MagnifyStart) core.RedrawUI();
  core.MagnifyStart = *zoom;
  return 0;
}

// The pinch's one-shot steps: the editor zooms by TrueMagnify alone.
int Magnify(T3dCore&, int, TMControl*) { return 0; }

}  // namespace cmds
