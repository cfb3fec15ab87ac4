#include "editor/input/press_bones.h"

#include "core/core3d.h"

namespace cmds {

// Will pick the bone under the pointer in the pose's rig and start moving it.
void PoseBoneMapPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will pick (or start moving) the bone under the pointer in the current rig.
void RigBoneMapPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will set the bone map's tool mode (select, move).
void BoneReferenceToolPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will set CurrentBoneModifier from the button.
void BoneModifierPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
