#include "editor/input/press_view_bar.h"

#include "core/core3d.h"

namespace cmds {

// Will SwitchView with layout 0, 1 or 2 (the join redraws once).
Ending ViewLayout(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will make the view current, shown mirrored or not, and SwitchView(-1).
Ending ChooseView(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

}  // namespace cmds
