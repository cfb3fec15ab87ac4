// Presses of the colour panel and the colour tools: palette mode, copy and
// paste, the voxel colour, the spread, the bars and blocks that pick the
// colour, the buttons that recolour the selection and the used-colour
// swatches. Files: press_colour.cpp (the panel buttons), press_colour_spread.cpp,
// press_colour_pick.cpp (bars, hue strip, palette block),
// press_colour_commands.cpp (Tint, Modify, Random, Assign, Current),
// press_colour_swatches.cpp (the used-colour swatches).
//
// [SECTION] Palette marks
// CurrentColor and CurrentStartColor are entry numbers; CurrentColorGroup
// and CurrentStartColorGroup name the group each was picked or marked in
// (6 for a scene colour, whose numbers run 7 to 69), -1 with no mark. The
// "sel" swatch writes the edited colour back only into the entry picked in
// the group shown, and only user groups 0..5 are ever written.
//
// [SECTION] Panel buttons (command stage)
//   600 "RGB"    spread row 634..636 hidden, light row 637..638 shown (mask 2),
//                RemoveUnusedColors, "RGB" lit and "User" (next control) out,
//                CurrentColor -1, ColType 0, ColXPos 0          Handled
//   601 "User"   the rows the other way round, "User" lit and "RGB" (previous
//                control) out, CurrentColor -1, ColXPos 0, ColType 1  Handled
//   631 "Copy"   ColorCopy r, g, b := the selector's swatch, a := ColRGB.a  Handled
//   632 "Paste"  ColRGB r, g, b, a := ColorCopy, l = s = 255, GetLCol   Handled
//   635 "Start"  the start mark := the current mark (number and group), or -1
//                when both already name the same entry of the same group  Handled
//   642 "Voxel"  the live voxel on snap cell (gSnapX, gSnapY, gSnapZ): ColRGB
//                := its palette colour x 255 truncated, a = l = s = 255,
//                GetLCol, Handled; no voxel there: nothing, Through
//
// [SECTION] Spread, 636 "To Current"
// Runs only while a user group (0..5) is shown and both marks are entries
// 0..62 picked and marked in that group, on different entries; otherwise it
// Returns at once (no redraw, preview flags kept). Same column (entry mod 9):
// stride 9, n = rows apart; else stride 1, n = entries apart. step = 1/n and
// the weights (high = step, low = 1 - step) are single precision; entry i
// strictly between the ends gets per channel r, g, b, a, l, s
// trunc(low channel x low weight + high channel x high weight) in double,
// then low -= step, high += step (single). The end entries are never
// written. Ends Through (no redraw of its own).
//
// [SECTION] Picking (kind stage; each ends with one RedrawUI)
//   bar                     target       C    range   then
//   100114 / 100115 / 100116 ColRGB r/g/b 255  0..255  l = 255, GetLCol
//   100117 "light"          ColRGB.l     512  0..512  GetLCol
//   100118 "alpha"          ColRGB.a     255  0..255  -
//   100160 "saturate"       ColRGB.s     255  0..255  -
//   100141 "light"          ColModify    255  0..255  -
//   100158 "light"          ColorTint    255  0..255  -
//   value = trunc(x x C / w), clamped.
//   100198 hue strip, and 100112 in RGB mode (ColType 0): f = 768 x / w in six
//   segments of 128 (one channel running at 2 per step), y clamped to 0..h,
//   v = 2y / h: v < 0.99 towards white, v > 1.01 towards black; ColRGB r, g, b
//   truncated, l = 255, GetLCol.
//   100112 in user mode: the cell under the press (views::PaletteCellAt); a
//   point off the cells (the slack strip right and below, the edge lines)
//   selects nothing and does not redraw. Tab column: ColGroup := row. Group 6:
//   CurrentColor := 7 + entry, l = s = 255, GetLCol (r, g, b, a kept). Groups
//   0..5: CurrentColor := entry, ColRGB := that ColorGroup entry, GetLCol.
//   A colour cell also sets CurrentColorGroup and the hovered cell.
//
// [SECTION] Colour commands (kind stage; r, g, b the selector's swatch)
//   100159 Tint, 100142 Modify (ColModify - 128), 100162 Random (ColModify -
//   128), 100130 Assign (ColRGB.a): UndoColStore on the current object, then
//   the voxel tool on the snap box while gVoxelOn, else the vertex colour
//   operation on the object's picked corners and SetGuid on it. Outside voxel
//   mode nothing happens without a live current object.
//   100129 Current: ColRGB r, g, b, a := trunc(ColVertexRGBA), l = 255, GetLCol.
//   One RedrawUI each.
//   What Current takes is kept by whatever changes the selection (a band, a
//   3D pick, select all) through KeepSelectionColour: GotVertexColor :=
//   selected, and when selected ColVertexRGBA := GetVertexColors of the
//   current object (else the last colour stays).
//
// [SECTION] Used-colour swatches (100150)
// The list is the current object's corner colours in order of first use
// (SavePalette after GetColorCount); its cells are walked as the painter
// walks them (views::WalkColorCells). A press strictly inside cell k < n:
//   no key      selection := the vertices of that colour
//   shift       those vertices added
//   ctrl        those vertices removed (every face flag cleared)
//   ctrl+shift  prints "<palette index> <k>", ColRGB := the colour x 255,
//               the selector's swatch takes r, g, b, l = s = 255, GetLCol
// Face flags: only faces whose three corners carry the colour keep them
// (not with ctrl). Then one RedrawUI. A border line, an empty cell or no
// colours: nothing, no redraw.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include <cstdint>

#include "editor/input/press.h"

class T3dCore;
class TRGBALColor;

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

// What a colour bar sets: the value it holds, its full scale (the value at
// the right edge, also the top of its range), and what follows. No value
// for a kind that is not a colour bar. The arrow keys step the same bars
// (key_arrows.cpp).
struct ColourBar {
  int32_t* value = nullptr;
  int scale = 255;
  bool neutralLight = false;  // l back to 255 first
  bool shown = false;         // the shown colour recomputed (GetLCol)
};
ColourBar ColourBarOf(T3dCore& core, int kind);

// Notes whether the current object has a selection and, if so, its colour,
// for "Current" and the colour panel.
void KeepSelectionColour(T3dCore& core, bool selected);

// The swatch the colour selector edits (ColSRGB[ColorSelector]; entry 0
// should the selector hold anything but 0 or 1).
TRGBALColor& SelectorSwatch(T3dCore& core);

}  // namespace cmds
