#include "editor/input/click_channels.h"

#include "core/core3d.h"

namespace cmds {

// Will copy the touched channel into store slot 5.
void ChannelCopy(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will paste store slot 5 into the touched channel.
void ChannelPaste(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will copy the five touched channels into store slots 0..4.
void ChannelCopyAll(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will paste store slots 0..4 into the five touched channels.
void ChannelPasteAll(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will show channel number - 780 (RedrawAnimControl).
void ChannelChoose(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will set the touched channels' wave to number - 750.
void ChannelWave(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will set the touched channels' direction from the toggle.
void ChannelReverse(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will set the touched channels' target to number - 760.
void ChannelTarget(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
