// Click commands of the animation channel panel: the channel shown, its
// wave, direction and target, and copying channels through the store.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void ChannelCopy(T3dCore& core, const Click& k);  // 777 "Copy"
void ChannelPaste(T3dCore& core, const Click& k);  // 778 "Paste"
void ChannelCopyAll(T3dCore& core, const Click& k);  // 779 "Copy All"
void ChannelPasteAll(T3dCore& core, const Click& k);  // 787 "Paste All"
void ChannelChoose(T3dCore& core, const Click& k);  // 780..784 "1" .. "5"
void ChannelWave(T3dCore& core, const Click& k);  // 750..753 wave radio
void ChannelReverse(T3dCore& core, const Click& k);  // 754 "reverse"
void ChannelTarget(T3dCore& core, const Click& k);  // 760..774 target radio

}  // namespace cmds
