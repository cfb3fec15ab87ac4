#include "editor/input/press_animation.h"

#include "core/core3d.h"

namespace cmds {

// Will start or stop playback (timer 0 at 12 ticks a second) by the toggle's state, redraw.
Ending PlaybackToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will set the playhead from the pointer's x on the current timeline.
void TimelinePress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will choose the key under the pointer (6 columns by 2 rows).
void FrameStripPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// Will show the rig, skin, pose, animate or blend page.
void RigTabPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

}  // namespace cmds
