// Presses of the list page's section tabs, group tools and the text and
// plant panels (the tabs and group tools: press_list_sections.cpp; the
// plant panel: press_plant.cpp; the font grid: press_font_grid.cpp).
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

void FontGridPress(T3dCore& core, const Press& p);  // 100221
void PlantProfilePress(T3dCore& core, const Press& p);  // 100206
void PlantPartPress(T3dCore& core, const Press& p);  // 100202
void ListSectionTabPress(T3dCore& core, const Press& p);  // 100146
void GroupToolPress(T3dCore& core, const Press& p);  // 100145

}  // namespace cmds
