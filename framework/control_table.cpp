/*
 * Joins the five panel parts into one table on the first call and hands out a view of that same
 * table on every call.
 */
#include "framework/control_table.h"

#include <vector>

std::span<const TControlValue> ControlTable() {
  // A function-local static is built once, and nothing changes the vector afterwards, so the spans
  // returned from here stay valid until the program's statics are destroyed.
  static const std::vector<TControlValue> table = [] {
    std::vector<TControlValue> all;
    // The order of the parts decides the list index of every control in the later ones. The reader
    // sees no seam between parts: a layer or visibility marker stays in force across the join
    // until the next marker of its kind.
    for (auto part : {ControlTableToolbar(), ControlTableBonePanel(), ControlTableListPanel(),
                      ControlTableEditorPanel(), ControlTableTexturePanel()}) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return table;
}
