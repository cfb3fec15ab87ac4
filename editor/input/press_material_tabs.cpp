// The texture page's panel tabs "Material" and "UV Texture" and the
// "ObjectList" toggle (press_material.h).
#include "core/core3d.h"
#include "editor/input/press_material.h"
#include "editor/input/texture_panels.h"
#include "framework/control_ids.h"

namespace cmds {

namespace {

void LayOutAndRedraw(T3dCore& core) {
  core.ResetControlPositions(-1, -1, 0);
  core.RedrawUI();
}

// The pressed tab stays lit (also when it was lit, which the toggle's own
// press just undid); its partner, `step` controls away, goes out.
Ending ChooseTab(T3dCore& core, const Press& p, int partnerId, int step, int material) {
  p.control.bSelected = 1;
  TMControl* partner = core.Control(p.control.nArrayPos + step);
  if (partner && partner->nID == partnerId) partner->bSelected = 0;
  core.materialBroswer = material;
  ShowRun(core, kMaterialPanel, material != 0);
  ShowRun(core, kTextureMapPanel, material == 0);
  CloseTextureObjectList(core);
  LayOutAndRedraw(core);
  return Ending::Through;
}

}  // namespace

Ending MaterialPanelShow(T3dCore& core, const Press& p) {
  return ChooseTab(core, p, ID_TEXTURE_UV_TEXTURE, +1, 1);
}

Ending UVTexturePanelShow(T3dCore& core, const Press& p) {
  return ChooseTab(core, p, ID_TEXTURE_SHOW_MATERIALS, -1, 0);
}

Ending TextureObjectListShow(T3dCore& core, const Press& p) {
  if (p.control.bSelected == core.materialObjectList) return Ending::Through;
  core.materialObjectList = p.control.bSelected;
  ShowChosenPanel(core);
  ShowRun(core, kTextureObjectList, core.materialObjectList != 0);
  LayOutAndRedraw(core);
  return Ending::Through;
}

}  // namespace cmds
