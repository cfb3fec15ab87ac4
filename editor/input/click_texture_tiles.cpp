#include "editor/input/click_texture_tiles.h"

#include "core/core3d.h"

namespace cmds {

// Will apply the texture tile to the current object or selected member.
void TileApply(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will clear the texture tile of the current object or selected member.
void TileClear(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will clear the decal tile of the current object or selected member.
void DecalClear(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will apply the decal tile to the current object or selected member.
void DecalApply(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will project the UV window onto the selected faces (ObjectApplyUV).
void UVApply(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will sphere-map the selected faces (ObjectApplyUVSphere).
void UVApplySphere(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will project the UV window turned by 90 degrees (ObjectApplyUVPlus).
void UVApplyTurned(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
