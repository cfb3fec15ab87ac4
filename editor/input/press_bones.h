// Presses of the bone page's maps and bone tools.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

void PoseBoneMapPress(T3dCore& core, const Press& p);  // 100231
void RigBoneMapPress(T3dCore& core, const Press& p);  // 100208
void BoneReferenceToolPress(T3dCore& core, const Press& p);  // 100209
void BoneModifierPress(T3dCore& core, const Press& p);  // 100210

}  // namespace cmds
