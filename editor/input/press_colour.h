// Presses of the colour panel and the colour tools: palette mode, copy and
// paste, the voxel colour, the spread, the bars and blocks that pick the
// colour, the buttons that recolour the selection and the used-colour
// swatches.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

Ending ColorPaletteRGB(T3dCore& core, const Press& p);  // 600 "RGB"
Ending ColorPaletteUser(T3dCore& core, const Press& p);  // 601 "User"
Ending ColorCopyCommand(T3dCore& core, const Press& p);  // 631 "Copy"
Ending ColorFromVoxel(T3dCore& core, const Press& p);  // 642 "Voxel"
Ending ColorPasteCommand(T3dCore& core, const Press& p);  // 632 "Paste"
Ending ColorMarkStart(T3dCore& core, const Press& p);  // 635 "Start"
Ending ColorSpreadToCurrent(T3dCore& core, const Press& p);  // 636 "To Current"
void ColorTintPress(T3dCore& core, const Press& p);  // 100159 "Tint"
void ColorModifyPress(T3dCore& core, const Press& p);  // 100142 "Modify"
void ColorRandomPress(T3dCore& core, const Press& p);  // 100162 "Random"
void ColorAssignPress(T3dCore& core, const Press& p);  // 100130 "Assign"
void ColorFromSelectionPress(T3dCore& core, const Press& p);  // 100129 "Current"
void ColorBarPress(T3dCore& core, const Press& p);  // 100114..100118, 100160, 100141, 100158
void HueStripPress(T3dCore& core, const Press& p);  // 100198
void ColorBlockPress(T3dCore& core, const Press& p);  // 100112
void UsedColorSwatchPress(T3dCore& core, const Press& p);  // 100150

}  // namespace cmds
