#include "editor/input/press_object_tools.h"

#include "core/core3d.h"

namespace cmds {

// Will hide the selected faces of the current object and clear its selection.
Ending HideFaces(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will show every face of the current object.
Ending ShowAllFaces(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will light 499, UseObjectAxis and MoveObjectAxis 1, CurrentModifier 10.
Ending ObjectAxisMoveTool(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will SetPrimitiveUI(number - 552); the 100109 handler follows.
Ending PrimitivePanelPage(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

}  // namespace cmds
