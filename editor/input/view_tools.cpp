#include "editor/input/view_tools.h"

#include "core/core3d.h"
#include "framework/control_codes.h"
#include "model/store.h"

namespace cmds {

void StartViewDrag(T3dCore& core, const TMControl& view) { core.Drag = {view.nArrayPos, core.CurrentSelector, false}; }

void DropViewDrag(T3dCore& core) { core.Drag = {}; }

TMControl* HeldView(const T3dCore& core) {
  if (core.Drag.view < 0) return nullptr;
  TMControl* pressed = core.Control(core.Drag.view);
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

}  // namespace cmds
