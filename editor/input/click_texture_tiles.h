// Click commands of the texture page's tiles and UV mapping: apply and
// clear the texture and decal tiles, project UVs onto the selected faces.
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
