// Click commands of the load and save pages: load the file chosen in the
// load browser by its ending, save the current object under the typed name.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void SaveObject(T3dCore& core, const Click& k);  // 800 "Save Object"
void LoadSelected(T3dCore& core, const Click& k);  // 801 "Load"

}  // namespace cmds
