#include "editor/input/click_timeline.h"

#include "core/core3d.h"

namespace cmds {

// Will build a new key-frame animation "Animation" and make it current.
void AnimationNew(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will duplicate the current animation with its own timeline.
void AnimationDuplicate(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will put the first visible candidate into the current key, hide it, go to the next key.
void KeyAddVisible(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will empty the current key (frame and object), then refresh the keys.
void KeyRemoveObject(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will place the current key at the playhead, then refresh the keys.
void KeyPlace(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will take the current key off the timeline (its object stays), then refresh.
void KeyUnplace(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will set the timeline's loop from the toggle and redraw.
void TimelineLoop(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will set TimelineScale from the toggle (SetScales when on) and redraw.
void TimelineRescale(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will build a new pose "Pose" and make it current.
void PoseNew(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will duplicate the current pose with its own pose record.
void PoseDuplicate(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will link the first visible rig to the current pose and hide it.
void PoseLinkVisibleRig(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will drop the current pose's record (rig link and rotations).
void PoseUnlink(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
