// Click commands of key-frame animations and poses: new, duplicate, the keys
// of the current animation and the rig link of the current pose.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void AnimationNew(T3dCore& core, const Click& k);  // 1130 "New" (animation)
void AnimationDuplicate(T3dCore& core, const Click& k);  // 1131 "Duplicate" (animation)
void KeyAddVisible(T3dCore& core, const Click& k);  // 1135 "Visible"
void KeyRemoveObject(T3dCore& core, const Click& k);  // 1137 "Remove"
void KeyPlace(T3dCore& core, const Click& k);  // 1140 "addframe"
void KeyUnplace(T3dCore& core, const Click& k);  // 1141 "remove"
void TimelineLoop(T3dCore& core, const Click& k);  // 1142 "loop"
void TimelineRescale(T3dCore& core, const Click& k);  // 1144 "rescale"
void PoseNew(T3dCore& core, const Click& k);  // 1150 "New" (pose)
void PoseDuplicate(T3dCore& core, const Click& k);  // 1151 "Duplicate" (pose)
void PoseLinkVisibleRig(T3dCore& core, const Click& k);  // 1153 "Link Visible Rig"
void PoseUnlink(T3dCore& core, const Click& k);  // 1154 "Unlink"

}  // namespace cmds
