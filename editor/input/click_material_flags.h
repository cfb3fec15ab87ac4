// Click commands of the material switches of the current object or of a
// group's selected member.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void AlphaOnSwitch(T3dCore& core, const Click& k);  // 959 "Alpha ON"
void SelfLightSwitch(T3dCore& core, const Click& k);  // 320 "islight"
void FauxLightSwitch(T3dCore& core, const Click& k);  // 321 "isfaux"
void GlassSwitch(T3dCore& core, const Click& k);  // 322 "isglass"
void TwoSidedSwitch(T3dCore& core, const Click& k);  // 324 "is2Sided"
void CastShadowSwitch(T3dCore& core, const Click& k);  // 323 "castshadow"

}  // namespace cmds
