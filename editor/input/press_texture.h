// Presses of the texture page's texture-map panel: copying and pasting the
// tile rectangles, the atlas, and the two tile previews that choose which
// tile an atlas press sets.
//
// [SECTION] Tile rectangles copy (975) and paste (976)
// The eight tile fields image1x, image1y, image1width, image1height,
// image2x, image2y, image2width, image2height pair with the copy buffer's
// copyimage1x ... copyimage2height (start 0, 0, 0, 0, 99, 99, 0, 0).
//   current object              Copy reads, Paste writes    Paste renews identity
//   polygon                     its own fields              yes
//   group, member selected      the member slot's fields    no
//   anything else, or none      nothing                     no
// Copy ends Through (no redraw of its own); Paste redraws once and Returns.
//
// [SECTION] Atlas press (100177)
// cw = nWidth / TextureMapXRes, ch = nHeight / TextureMapYRes (real);
// column = trunc(x / cw), row = trunc(y / ch), not clamped. The main tile
// (views::AtlasEditsDecal false: TextureAB 0, or put back to 0 with an atlas
// loaded and no decal cell, as the tile previews show) stores them in
// TextureMapX, TextureMapY, the decal in TextureMapX2, TextureMapY2; while TextureTileWidth and TextureTileHeight are both
// nonzero also in image1x, image1y (A) or image2x, image2y (B) of the
// polygon object or the group's selected member. Never SetGuid; one redraw.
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
