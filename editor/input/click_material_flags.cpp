#include "editor/input/click_material_flags.h"

#include "core/core3d.h"

namespace cmds {

// Will set alphaOn from the toggle.
void AlphaOnSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will flip isLight.
void SelfLightSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will flip isFauxLight.
void FauxLightSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will flip isGlass.
void GlassSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will flip is2Sided.
void TwoSidedSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will flip castShadow.
void CastShadowSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
