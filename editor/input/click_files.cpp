#include "editor/input/click_files.h"

#include "core/core3d.h"

namespace cmds {

// Will save the current object as the name in field 802 (".3do" added) with its thumbnail.
void SaveObject(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will load the load browser's chosen file by its lower-cased ending.
void LoadSelected(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
