#include "editor/input/press_material.h"

#include "core/core3d.h"

namespace cmds {

// Will store the edited material, named from field 967, with the selector's two colours.
Ending MaterialCopy(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will load the copy buffer into currentMaterial, ReloadMaterials, redraw.
Ending MaterialPaste(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will apply the chosen base or shine colour to the current object, redraw.
Ending ApplyChosenColor(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will store the edited material in the current browser slot.
Ending BrowserSlotAdd(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will empty the current browser slot, redraw when it was filled.
Ending BrowserSlotClear(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will load the current browser slot into the material, redraw when it is filled.
Ending BrowserSlotLoad(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will show the material browser in place of the UV texture panel, lay out, redraw.
Ending MaterialPanelShow(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will show the UV texture panel in place of the material browser, lay out, redraw.
Ending UVTexturePanelShow(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will show the object list in place of the material browser (or back), lay out, redraw.
Ending TextureObjectListShow(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will choose the folder or the slot under the pointer.
void MaterialBrowserPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
