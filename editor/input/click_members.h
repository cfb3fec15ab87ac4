// Click commands of a group's selected member: duplicate, remove, and
// copying and pasting its transforms through the store.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void MemberDuplicate(T3dCore& core, const Click& k);  // 454 "Duplicate" (member)
void MemberRemove(T3dCore& core, const Click& k);  // 455 "Remove" (member)
void MemberTransformsCopy(T3dCore& core, const Click& k);  // 265 "Copy"
void MemberTransformsPaste(T3dCore& core, const Click& k);  // 266 "Paste"

}  // namespace cmds
