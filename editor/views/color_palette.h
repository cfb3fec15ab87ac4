// The colour panel's shared geometry and checked look-ups, used by the
// palette, swatch and button painters and by the palette's pointer handling.
//
//   PaletteCellAt(control, px, py)  column trunc(px / cw) and row trunc(py / ch) of a pointer
//                                   offset from the control's corner, cw = nWidth div 10,
//                                   ch = nHeight div 7; the strips right of column 9 and below
//                                   row 6 give column 10 and row 7. {-1, -1} when the control
//                                   is too small to have cells.
//   IsPaletteCell(column, row)      column 0..9 (0 the group tab) and row 0..6: check before use
//   PaletteIndex(column, row)       entry index (column - 1) + 9 x row of a colour cell
//   GroupEntry(app, group, index)   ColorGroup[group][index] for group 0..6, index 0..62; else null
//   SceneColorAt(index, out)        Colors[index] as bytes (x 255, truncated); false for an index
//                                   outside the palette's count and for a freed entry
//
// The scene group (kSceneGroup) shows Colors 7 to 69 in its 63 cells: there
// CurrentColor and CurrentStartColor hold palette indices, 7 + cell index.
#pragma once

class T3dCore;
class TMControl;
class TRGBALColor;

namespace views {

constexpr int kSceneGroup = 6;
constexpr int kUserGroups = 6;          // groups 0..5 live in ColorGroup
constexpr int kSceneFirstColor = 7;     // Colors entry of the scene group's first cell
constexpr int kPaletteColumns = 10, kPaletteRows = 7;

struct PaletteCell {
  int column = -1, row = -1;
};

struct SceneColor {
  int r = 0, g = 0, b = 0, a = 0;
};

PaletteCell PaletteCellAt(const TMControl& c, int px, int py);
bool IsPaletteCell(int column, int row);
int PaletteIndex(int column, int row);
const TRGBALColor* GroupEntry(const T3dCore& app, int group, int index);
TRGBALColor* GroupEntry(T3dCore& app, int group, int index);
bool SceneColorAt(int index, SceneColor* out);

}  // namespace views
