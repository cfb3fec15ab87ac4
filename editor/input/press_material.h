// Presses of the texture page's material panel: the material copy buffer,
// the colour apply button, the material browser with its slots and the
// three panel toggles. Files: press_material.cpp (965, 966, 977),
// press_material_browser.cpp (970, 971, 972 and the browser 100199),
// press_material_tabs.cpp (960, 961, 962).
//
// [SECTION] Copy buffer and "Apply Color"
//   965 Copy    materialStore := currentMaterial's 17 parameters, the name in
//               field 967 ("" without the field), ColSRGB[0] and [1] as its
//               two colours; prints "<kind> <data1>". Through, no redraw.
//   966 Paste   currentMaterial := materialStore; field 967 := its name;
//               ReloadMaterials; SetGuid; one redraw; Return.
//   977 Apply Color  UndoColStore, then by ColorSelector and the object:
//               shine (1):  polygon red2, green2, blue2 := ColSRGB[1];
//                           group: every present, undeleted, visible slot's
//               base (0):   polygon AssignBaseColor(ColSRGB[0]) (one palette
//                           entry for every corner); plant: part treeEdit's
//                           red3, green3, blue3 := channel / 255; group: the
//                           selected slot's, if present, undeleted, visible
//               SetGuid for every kind; one redraw; Return.
//   Without a live current object 966 and 977 touch no object (966 still
//   loads the material; 977 does nothing at all) and Return.
//
// [SECTION] Browser slots (current slot: folder materialBrowserFolder,
// position materialBrowserPos); all three end Through
//   970 Add     a new record when the slot is empty, then Copy into it as 965
//               does; no redraw of its own
//   971 Remove  a filled slot emptied and one redraw; empty: nothing
//   972 Apply   a filled slot pasted into currentMaterial, field 967 := its
//               name, ReloadMaterials, one redraw (no SetGuid, no undo);
//               empty: nothing
//
// [SECTION] Browser press (100199)
// c = nWidth / 4 (real); n = trunc(y / c) x 4 + trunc(x / c) +
// materialBrowserStart. n < 4 chooses folder n; otherwise slot n - 4,
// lowered to 59. One redraw.
//
// [SECTION] Panel tabs: after each press, from the two fields
//   materialBroswer  materialObjectList  shown           lit
//   1                0                   MaterialPanel   "Material"
//   0                0                   UVTexturePanel  "UV Texture"
//   1 or 0           1                   the object list "ObjectList" and the tab
//   960 "Material" / 961 "UV Texture": the tab lit, the other tab (the next or
//   the previous control) put out, materialBroswer 1 / 0, the chosen panel
//   shown and the other hidden (material panel first), the object list
//   closed if open; layout, one redraw.
//   962 "ObjectList": when its new lit state equals materialObjectList
//   nothing (no run touched, no layout, no redraw); otherwise
//   materialObjectList := lit state, the panels and the list shown as the
//   table says; layout, one redraw.
//   All three end Through, so the preview flags are cleared after the redraw.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include <string>

#include "editor/input/press.h"

class T3dCore;
class TMaterial;

namespace cmds {

Ending MaterialCopy(T3dCore& core, const Press& p);  // 965 "Copy" (two)
Ending MaterialPaste(T3dCore& core, const Press& p);  // 966 "Paste" (two)
Ending ApplyChosenColor(T3dCore& core, const Press& p);  // 977 "Apply Color"
Ending BrowserSlotAdd(T3dCore& core, const Press& p);  // 970 "Add" (two)
Ending BrowserSlotClear(T3dCore& core, const Press& p);  // 971 "Remove" (two)
Ending BrowserSlotLoad(T3dCore& core, const Press& p);  // 972 "Apply Material" (two)
Ending MaterialPanelShow(T3dCore& core, const Press& p);  // 960 "Material"
Ending UVTexturePanelShow(T3dCore& core, const Press& p);  // 961 "UV Texture"
Ending TextureObjectListShow(T3dCore& core, const Press& p);  // 962 "ObjectList"
void MaterialBrowserPress(T3dCore& core, const Press& p);  // 100199

// Shared by the copy buffer and the browser slots: `into` takes the edited
// material with the typed name and the selector's two colours; `from` is
// loaded into the edited material, its name shown in field 967.
void StoreEditedMaterial(T3dCore& core, TMaterial& into);
void LoadMaterial(T3dCore& core, const TMaterial& from);

}  // namespace cmds
