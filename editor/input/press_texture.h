// Presses of the texture page's texture-map panel: copying and pasting the
// tile rectangles, the atlas, and the two tile previews that choose which
// tile an atlas press sets.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

Ending TextureRectCopy(T3dCore& core, const Press& p);  // 975 "Copy"
Ending TextureRectPaste(T3dCore& core, const Press& p);  // 976 "Paste"
void TextureAtlasPress(T3dCore& core, const Press& p);  // 100177
void TileAPress(T3dCore& core, const Press& p);  // 100178 " TextureA"
void TileBPress(T3dCore& core, const Press& p);  // 100179 " TextureB"

}  // namespace cmds
