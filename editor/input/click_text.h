// Click commands of text objects: new, duplicate, and attaching polygon
// objects to the selected character's normal and bold forms.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void FontNew(T3dCore& core, const Click& k);  // 1100 "New" (font)
void FontDuplicate(T3dCore& core, const Click& k);  // 1101 "Duplicate" (font)
void GlyphAddVisible(T3dCore& core, const Click& k);  // 1103 "Add Visible"
void GlyphRemove(T3dCore& core, const Click& k);  // 1104 "Remove"
void BoldGlyphAddVisible(T3dCore& core, const Click& k);  // 1113 "Add Visible" (bold)
void BoldGlyphRemove(T3dCore& core, const Click& k);  // 1114 "Remove" (bold)

}  // namespace cmds
