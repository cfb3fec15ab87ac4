/*
 * Switches the side panel's runs of controls by showing or hiding whole ranges. Closing the object
 * list brings neither panel back: ShowChosenPanel has to run after it, since it hides both while
 * materialObjectList is nonzero.
 */
#include "editor/input/texture_panels.h"

#include "core/core3d.h"
#include "framework/control_codes.h"

namespace cmds {

void ShowRun(T3dCore& core, ControlRun run, bool shown) {
  core.ShowPrimitiveUI(run.first, run.last, shown ? LAYER_VIEWS : 0);
}

void ShowChosenPanel(T3dCore& core) {
  const bool panels = core.materialObjectList == 0;
  ShowRun(core, kMaterialPanel, panels && core.materialBroswer != 0);
  ShowRun(core, kTextureMapPanel, panels && core.materialBroswer == 0);
}

void CloseTextureObjectList(T3dCore& core) {
  if (core.materialObjectList == 0) return;
  core.materialObjectList = 0;
  if (TMControl* toggle = core.Control(core.FindControl(core.CurrentPage, ID_TEXTURE_OBJECTLIST))) {
    toggle->bSelected = 0;
  }
  ShowRun(core, kTextureObjectList, false);
}

}  // namespace cmds
