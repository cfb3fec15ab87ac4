// Presses of the texture page's material panel: the material copy buffer,
// the colour apply button, the material browser with its slots and the
// three panel toggles.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

Ending MaterialCopy(T3dCore& core, const Press& p);  // 965 "Copy" (two)
Ending MaterialPaste(T3dCore& core, const Press& p);  // 966 "Paste" (two)
Ending ApplyChosenColor(T3dCore& core, const Press& p);  // 977 "Apply Color"
Ending BrowserSlotAdd(T3dCore& core, const Press& p);  // 970 "Add" (two)
Ending BrowserSlotClear(T3dCore& core, const Press& p);  // 971 "Remove" (two)
Ending BrowserSlotLoad(T3dCore& core, const Press& p);  // 972 "Apply Material" (two)
Ending MaterialPanelShow(T3dCore& core, const Press& p);  // 960 "Material"
Ending UVTexturePanelShow(T3dCore& core, const Press& p);  // 961 "UV Texture"
Ending TextureObjectListShow(T3dCore& core, const Press& p);  // 962 "ObjectList"
void MaterialBrowserPress(T3dCore& core, const Press& p);  // 100199

}  // namespace cmds
