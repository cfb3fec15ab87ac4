/*
 * Each switch hands FlipFlag a generic lambda that picks one int32_t field, and ForFlagTarget
 * applies it to the record the flag belongs to, so that field needs the same name in TModel and
 * TGroup.
 */
#include "editor/input/click_material_flags.h"

#include "core/core3d.h"
#include "editor/input/surface_target.h"
#include "model/store.h"

namespace cmds {

namespace {

// field(record) names the flag in a TModel or a TGroup.
template <class Field>
void FlipFlag(T3dCore& core, Field field) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  ForFlagTarget(*m, [&](auto& record) {
    int32_t& flag = field(record);
    flag = flag == 0 ? 1 : 0;
  });
  // Renews m even when the flipped flag was a group member's, since the member's change is a
  // change of the group.
  m->SetGuid();
  core.RedrawUI();
}

}  // namespace

void AlphaOnSwitch(T3dCore& core, const Click&) {
  // The explicit reference return is needed: plain auto would return a copy, which FlipFlag's
  // int32_t& cannot bind to.
  FlipFlag(core, [](auto& r) -> int32_t& { return r.alphaOn; });
}

void SelfLightSwitch(T3dCore& core, const Click&) {
  FlipFlag(core, [](auto& r) -> int32_t& { return r.isLight; });
}

void FauxLightSwitch(T3dCore& core, const Click&) {
  FlipFlag(core, [](auto& r) -> int32_t& { return r.isFauxLight; });
}

void GlassSwitch(T3dCore& core, const Click&) {
  FlipFlag(core, [](auto& r) -> int32_t& { return r.isGlass; });
}

void TwoSidedSwitch(T3dCore& core, const Click&) {
  FlipFlag(core, [](auto& r) -> int32_t& { return r.is2Sided; });
}

void CastShadowSwitch(T3dCore& core, const Click&) {
  FlipFlag(core, [](auto& r) -> int32_t& { return r.castShadow; });
}

}  // namespace cmds
