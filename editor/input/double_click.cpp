/*
 * Routes a double click by the draw kind of the control passed in to one handler, which works on
 * the editor through core; the handlers return nothing, so the caller learns no outcome.
 */
#include "editor/input/double_click.h"

#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "framework/control_codes.h"

namespace cmds {

int DoubleClick(T3dCore& core, int x, int y, TMControl* control) {
  // Without a control there is no nDrawType to choose by.
  if (!control) return 0;
  switch (control->nDrawType) {
    case ControlCodes::ObjectList: ObjectListDoubleClick(core, y, *control); break;
    case ControlCodes::MaterialBrowser: MaterialBrowserDoubleClick(core, x, y, *control); break;
    case ControlCodes::GroupToolButton: GroupToolDoubleClick(core, *control); break;
    case ControlCodes::View2D: View2dDoubleClick(core, *control); break;
    case ControlCodes::GLView: View3dDoubleClick(core); break;
    case ControlCodes::ViewCorner: ViewCornerDoubleClick(core); break;
    default: break;
  }
  return 0;  // the press follows
}

}  // namespace cmds
