// The control table: every control of the editor's surface as one flat run
// of values, read front to back by the control-table reader (T3dData).
//
// A record starts with an integer code. Three codes are markers that make no
// control: LayerMarker + mask (layer mask of the controls read after it),
// VisibilityMarker + 0/1 (0 sends the controls read after it 500 columns to
// the left) and EndMarker (end of the table). Any other code is a control
// record: code, id, x, w, y, h (grid cells; whole numbers may be stored as
// integers), indent, text, help text, then 0 to 4 integer extras whose number
// and meaning depend on the code.
//
// Record order binds the program: the n-th control record becomes list
// index n, radio groups are addressed by position and sub-panels are runs of
// consecutive records.
//
//   ControlTable()               the whole table, in reading order
//   ControlTableToolbar() ...    its five parts, one per panel
#pragma once

#include <span>

struct TControlValue {
  enum Kind : unsigned char { kInt, kNum, kText };
  Kind kind;
  int i;
  float f;
  const char* s;
};

namespace control_table {
constexpr TControlValue I(int v) { return {TControlValue::kInt, v, 0.0f, nullptr}; }
constexpr TControlValue N(float v) { return {TControlValue::kNum, 0, v, nullptr}; }
constexpr TControlValue T(const char* s) { return {TControlValue::kText, 0, 0.0f, s}; }
}  // namespace control_table

std::span<const TControlValue> ControlTable();

std::span<const TControlValue> ControlTableToolbar();       // toolbar, browsers, view bar
std::span<const TControlValue> ControlTableBonePanel();     // rig, bone and animation panel
std::span<const TControlValue> ControlTableListPanel();     // object list panel
std::span<const TControlValue> ControlTableEditorPanel();   // object editor panel
std::span<const TControlValue> ControlTableTexturePanel();  // texture panel, view area, end
