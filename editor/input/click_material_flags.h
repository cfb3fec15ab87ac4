// Click commands of the material switches of the current object or of a
// group's selected member.
//
// [SECTION] Behaviour (every switch alike; only the flag differs)
//   current object                     flag flipped (0 -> 1, any other -> 0)
//   polygon, text or voxel             the object's own
//   group with a member selected       the member slot's; the group's stays
//   group without one, any other kind  none
//   none (no live current object)      nothing at all: no identity, no redraw
// Then, whenever there is a current object: SetGuid on it (a locked object
// keeps its identity) and one RedrawUI. No undo snapshot.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void AlphaOnSwitch(T3dCore& core, const Click& k);  // 959 "Alpha ON": alphaOn
void SelfLightSwitch(T3dCore& core, const Click& k);  // 320 "islight": isLight
void FauxLightSwitch(T3dCore& core, const Click& k);  // 321 "isfaux": isFauxLight
void GlassSwitch(T3dCore& core, const Click& k);  // 322 "isglass": isGlass
void TwoSidedSwitch(T3dCore& core, const Click& k);  // 324 "is2Sided": is2Sided
void CastShadowSwitch(T3dCore& core, const Click& k);  // 323 "castshadow": castShadow

}  // namespace cmds
