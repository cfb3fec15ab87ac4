/*
 * Records which view holds the press and answers every question about the drag from that record.
 * The record keeps a list position, not a pointer, and HeldView turns it back into a control at
 * each call; the other queries build on HeldView.
 */
#include "editor/input/view_tools.h"

#include <cstdio>
#include <cstdlib>

#include "core/core3d.h"
#include "core/gizmo_centre.h"
#include "framework/control_codes.h"
#include "model/store.h"

namespace cmds {

void StartViewDrag(T3dCore& core, const TMControl& view) { core.Drag = {view.nArrayPos, core.CurrentSelector, false}; }

void DropViewDrag(T3dCore& core) { core.Drag = {}; }

TMControl* HeldView(const T3dCore& core) {
  if (core.Drag.view < 0) return nullptr;
  TMControl* pressed = core.Control(core.Drag.view);
  // A position that no longer gives a 2D or 3D view counts as no drag, so callers need only the
  // null test.
  return pressed && (pressed->nType == ControlCodes::View2D || pressed->nType == ControlCodes::GLView) ? pressed
                                                                                                      : nullptr;
}

bool HoldsPress(const T3dCore& core, const TMControl& c) { return HeldView(core) == &c; }

bool DeformerDragHeld(const T3dCore& core) {
  const TMControl* view = HeldView(core);
  if (!view) return false;
  const int tool = core.Drag.tool;
  if (view->nType == ControlCodes::GLView) {
    const TModel* m = LiveModel(core.CurrentModel);
    return tool == kSelectTool && m && m->nType == ModelType::Polygon;
  }
  return (tool == kSelectTool || tool == kRotateTool) && core.CurrentStartModifier >= 0;
}

#ifndef NDEBUG
HeldDragMoveCheck::HeldDragMoveCheck(const T3dCore& core, const char* hook)
    : hook_(hook), held_(ViewDragHeld(core) && core.RedrawsHeld()), walks_(SelectionBoxWalks()) {}

HeldDragMoveCheck::~HeldDragMoveCheck() {
  // held_ is the state at construction, so a drag dropped during the move is still checked.
  if (!held_ || SelectionBoxWalks() == walks_) return;
  std::fprintf(stderr,
               "%s walked the selection's box during a held view drag: a drag's move walks the model only by its "
               "own step (editor/input/view_tools.h)\n",
               hook_);
  std::abort();
}
#else
// The empty bodies let hooks declare the check in either build without a condition of their own.
HeldDragMoveCheck::HeldDragMoveCheck(const T3dCore&, const char*) {}
HeldDragMoveCheck::~HeldDragMoveCheck() = default;
#endif

}  // namespace cmds
