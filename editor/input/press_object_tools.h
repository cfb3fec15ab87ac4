// Press commands on the current object and the primitive panel: hiding and
// showing faces, the pivot-move tool and the primitive panel's pages.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

Ending HideFaces(T3dCore& core, const Press& p);  // 422 "Hide"
Ending ShowAllFaces(T3dCore& core, const Press& p);  // 421 "Show All"
Ending ObjectAxisMoveTool(T3dCore& core, const Press& p);  // 513 "maxis"
Ending PrimitivePanelPage(T3dCore& core, const Press& p);  // 552..556 "prim1" .. "extras"

}  // namespace cmds
