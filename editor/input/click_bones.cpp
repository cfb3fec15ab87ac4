#include "editor/input/click_bones.h"

#include "core/core3d.h"

namespace cmds {

// Will cut the current bone and what hangs from it out of the tree.
void BoneDelete(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will hang the first visible candidate on the current bone and hide it.
void BonePartAddVisible(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will take the object off the current bone.
void BonePartRemove(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will build a new rig "Rig" without bones and make it current.
void RigNew(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will add the root "Pelvis" or a hub below the current bone.
void BoneAddHub(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will add a leg bone below the current bone.
void BoneAddLeg(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will add an arm bone below the current bone.
void BoneAddArm(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will add a spine bone below the current bone.
void BoneAddSpine(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
