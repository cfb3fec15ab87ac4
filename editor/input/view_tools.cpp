#include "editor/input/view_tools.h"

#include "core/core3d.h"
#include "framework/control_codes.h"

namespace cmds {

bool ViewDragHeld(const T3dCore& core) {
  const TMControl* pressed = core.AppMouseDown != 0 ? core.Control(core.CurrentDownCtrl) : nullptr;
  return pressed && (pressed->nType == ControlCodes::View2D || pressed->nType == ControlCodes::GLView);
}

}  // namespace cmds
