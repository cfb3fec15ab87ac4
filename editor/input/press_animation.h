// Presses of playback and the animation pages: the four play toggles, the
// key-frame timeline, the frame strip and the rig page's tabs.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

Ending PlaybackToggle(T3dCore& core, const Press& p);  // 788, 964, 825, 1138 "Anim"
void TimelinePress(T3dCore& core, const Press& p);  // 100227
void FrameStripPress(T3dCore& core, const Press& p);  // 100226
void RigTabPress(T3dCore& core, const Press& p);  // 100225

}  // namespace cmds
