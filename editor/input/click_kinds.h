// Click actions of the kind stage: the texture tile selectors and the storm
// colour bar. (The voxel-row switch is the object list's, click_object_list.h.)
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void TextureAClick(T3dCore& core, const Click& k);  // 100178 " TextureA" (278); the hook ends after it
void TextureBClick(T3dCore& core, const Click& k);  // 100179 " TextureB" (279); the hook ends after it
void StormColourBarClick(T3dCore& core, const Click& k);  // 100216 storm editor (849)

}  // namespace cmds
