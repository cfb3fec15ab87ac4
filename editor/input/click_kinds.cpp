#include "editor/input/click_kinds.h"

#include "core/core3d.h"

namespace cmds {

// Will choose the texture tile, renew the current object's identity, redraw.
void TextureAClick(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will choose the decal tile, renew the current object's identity, redraw.
void TextureBClick(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will give the chosen colour stop the active swatch colour (colour mode, lower quarter).
void StormColourBarClick(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
