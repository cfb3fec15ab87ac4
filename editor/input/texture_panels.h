// The texture page's side panel: three runs of consecutive controls that
// share one area (the material panel, the UV texture panel and the object
// list laid over both), each named by the numbers of its first and last
// control. The page tabs and the panel's own tabs show and hide them.
//
//   ShowRun(core, run, shown)      bShown LAYER_VIEWS (shown) or 0 on the run
//   ShowChosenPanel(core)          the material panel (materialBroswer set) or
//                                  the UV texture panel shown, the other hidden;
//                                  both hidden while the object list is open
//   CloseTextureObjectList(core)   while the object list is open:
//                                  materialObjectList 0, "ObjectList" put
//                                  out, the list's run hidden
#pragma once

#include "framework/control_ids.h"

class T3dCore;

namespace cmds {

struct ControlRun {
  int first, last;
};

constexpr ControlRun kMaterialPanel{ID_TEXTURE_MATERIAL_LABEL, ID_APPLY_MATERIAL};
constexpr ControlRun kTextureMapPanel{ID_TEXTURE_TEXTUREMAP, ID_APPLY_UV};
constexpr ControlRun kTextureObjectList{ID_TEXTURE_LIST_MATERIAL_PREVIEW, ID_TEXTURE_LIST_OBJECT_LIST};

void ShowRun(T3dCore& core, ControlRun run, bool shown);
void ShowChosenPanel(T3dCore& core);
void CloseTextureObjectList(T3dCore& core);

}  // namespace cmds
