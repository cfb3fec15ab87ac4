// The Delete family: seven "Delete" buttons, each removing the current
// object when it is of its own kind.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void DeletePolygon(T3dCore& core, const Click& k);  // 425 "Delete" (polygon model)
void DeleteGroup(T3dCore& core, const Click& k);  // 452 "Delete" (group)
void DeleteStorm(T3dCore& core, const Click& k);  // 832 "Delete" (particle storm)
void DeleteText(T3dCore& core, const Click& k);  // 1102 "Delete" (text)
void DeleteAnimation(T3dCore& core, const Click& k);  // 1132 "Delete" (key-frame animation)
void DeletePose(T3dCore& core, const Click& k);  // 1152 "Delete" (pose)
void DeleteRig(T3dCore& core, const Click& k);  // 1161 "Delete" (rig)

}  // namespace cmds
