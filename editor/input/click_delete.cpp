#include "editor/input/click_delete.h"

#include "core/core3d.h"

namespace cmds {

// Will delete the current polygon model.
void DeletePolygon(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will delete the current group.
void DeleteGroup(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will delete the current particle storm.
void DeleteStorm(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will delete the current text object.
void DeleteText(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will delete the current animation and drop its timeline.
void DeleteAnimation(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will delete the current pose.
void DeletePose(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will delete the current rig and drop its bones.
void DeleteRig(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
