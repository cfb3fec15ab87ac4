#include "editor/input/press_colour.h"

#include "core/core3d.h"

namespace cmds {

// Will show the RGB block (ColType 0), free unused palette entries, light this toggle.
Ending ColorPaletteRGB(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will show the user palettes (ColType 1), free unused palette entries, light this toggle.
Ending ColorPaletteUser(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will copy the chosen selector colour with ColRGB's alpha into ColorCopy.
Ending ColorCopyCommand(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will take the colour of the voxel in the snap cell (then Handled); none there: Through.
Ending ColorFromVoxel(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will ColRGB := ColorCopy.
Ending ColorPasteCommand(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will mark (or unmark) the current user colour as the spread's start.
Ending ColorMarkStart(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will spread the start colour to the current one (then Through); no start or current: Return.
Ending ColorSpreadToCurrent(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will colour undo, tint the selection or the voxel box with the current colour.
void ColorTintPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will colour undo, lighten or darken the selection's colours.
void ColorModifyPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will colour undo, lighten or darken the selection's colours by random amounts.
void ColorRandomPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will colour undo, give the selection the current colour.
void ColorAssignPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will take the mean colour of the selection as the picked colour.
void ColorFromSelectionPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will set the bar's channel or amount from the pointer's x.
void ColorBarPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will pick the colour of the hue ramp at the pointer's x.
void HueStripPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will pick a user palette entry or group, or a colour of the RGB block.
void ColorBlockPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will select or deselect the vertices of the swatch's colour, or pick that colour.
void UsedColorSwatchPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
