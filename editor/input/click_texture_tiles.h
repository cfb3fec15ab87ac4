// Click commands of the texture page's tiles and UV mapping: apply and
// clear the texture and decal tiles, project UVs onto the selected faces.
// Each acts on the current object (a polygon object, or a group through its
// selected member slot; other kinds keep their fields), then renews the
// object's identity. Without a live current object a command does nothing,
// not even its editor-field steps. None redraws: the framework's release of
// the push button does.
//
// [SECTION] The four tile commands
//                    | texture tile (356 apply, 359 clear)  | decal tile (368 apply, 367 clear)
//   Apply: position  | TextureMapX, TextureMapY             | TextureMapX2, TextureMapY2; a 99 in
//                    |                                      | either makes both 0 (kept so)
//   Apply: size      | TextureTileWidth, TextureTileHeight; | TextureTile2Width, TextureTile2Height,
//                    | a 0 in either makes both 2 (kept so) | same rule
//   Clear: object    | image1width, image1height = 0        | image2x, image2y = 99
//   Clear: editor    | TextureTileWidth, -Height = 0, and   | TextureMapX2, -Y2 = 99;
//                    | the two sliders just before the      | TextureTile2Width, -Height = 0
//                    | button (358, 357) at position 0      |
//
// [SECTION] UV projections, with CurrentView (the view last pressed)
//   346 ObjectApplyUV, 352 ObjectApplyUVPlus (104, the 3D view: no change),
//   351 ObjectApplyUVSphere (any view); only fully selected faces in face
//   pick mode change.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void TileApply(T3dCore& core, const Click& k);  // 356 "Apply Tile"
void TileClear(T3dCore& core, const Click& k);  // 359 "Clear" (texture tile)
void DecalClear(T3dCore& core, const Click& k);  // 367 "Clear" (decal tile)
void DecalApply(T3dCore& core, const Click& k);  // 368 "Apply Tile" (decal)
void UVApply(T3dCore& core, const Click& k);  // 346 "Apply UV"
void UVApplySphere(T3dCore& core, const Click& k);  // 351 "Sphere UV"
void UVApplyTurned(T3dCore& core, const Click& k);  // 352 "Apply UV -90"

}  // namespace cmds
