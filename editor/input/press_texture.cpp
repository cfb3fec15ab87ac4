#include "editor/input/press_texture.h"

#include "core/core3d.h"

namespace cmds {

// Will copy the current object's (or selected member's) two tile rectangles into the copy buffer.
Ending TextureRectCopy(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will write the copied tile rectangles into the current object or selected member, redraw.
Ending TextureRectPaste(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will take the atlas tile under the pointer as the first tile of tile A or B (TextureAB).
void TextureAtlasPress(T3dCore& core, const Press& p) { NotBuiltYet(); }

// The tile previews choose which tile the next atlas press sets; a press
// anywhere on the preview does, whatever the object.
void TileAPress(T3dCore& core, const Press& p) {
  core.TextureAB = 0;
  core.RedrawUI();
}

void TileBPress(T3dCore& core, const Press& p) {
  core.TextureAB = 1;
  core.RedrawUI();
}

}  // namespace cmds
