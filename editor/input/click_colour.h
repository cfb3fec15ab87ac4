// Click commands of the colour panel that the click hook runs itself.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void DesaturateColours(T3dCore& core, const Click& k);  // 641 "Desaturate"
void SwatchSwap(T3dCore& core, const Click& k);  // 611 "sel" (both swatches)

}  // namespace cmds
