// Click commands of the rig and its bones: new rig, hubs and bones added
// below the current bone, bones cut from the tree, objects hung on bones.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void BoneDelete(T3dCore& core, const Click& k);  // 427 "delete"
void BonePartAddVisible(T3dCore& core, const Click& k);  // 922 "Add Visible"
void BonePartRemove(T3dCore& core, const Click& k);  // 921 "Remove"
void RigNew(T3dCore& core, const Click& k);  // 923 "New" (rig)
void BoneAddHub(T3dCore& core, const Click& k);  // 924 "Hub"
void BoneAddLeg(T3dCore& core, const Click& k);  // 925 "Bone" (leg)
void BoneAddArm(T3dCore& core, const Click& k);  // 926 "Bone" (arm)
void BoneAddSpine(T3dCore& core, const Click& k);  // 927 "Bone" (spine)

}  // namespace cmds
