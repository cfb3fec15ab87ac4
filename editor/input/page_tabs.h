// Presses of the toolbar's page tabs, the list page's level-of-detail strip
// and the custom primitive's cap radios.
//
// [SECTION] Page tabs (kind 100122). Every tab first sets BoneEditing 0 and
// puts the group tool back to "arrow" (ResetGroupModifier); then, in order:
//   tab             page  sub-pages  runs (M material, T texture map,       mask
//                                     P primitive, B modifier buttons)
//   710 "load"       0    hidden     M T hidden, list reset, P hidden        264
//   713 "save"       1    hidden     M T hidden, list reset, P hidden;       272
//                                     field 802 := the model file's bare name
//   711 "object      2    hidden     M T hidden, list reset,                 259
//        editor"                     SetPrimitiveUI(CurrentSize), B shown
//   712 "list"       3    hidden     M T hidden, list reset, P B hidden      261
//   714 "bone"       4    shown      M T hidden, list reset, BoneEditing 1,  385
//                                     P B hidden, ShowAnimationUI(AnimationPage)
//   716 "texture"    5    hidden     M or T by materialBroswer (neither while 289
//                                     the object list is open), P B hidden
// "sub-pages" are the bone page's five runs: a shown one carries LAYER_VIEWS
// and would stay drawn and clickable over the list and texture pages, so
// every tab but "bone" hides them (ShowAnimationUI(-1)). The list reset
// closes the texture page's object list (materialObjectList 0, "ObjectList"
// put out, its run hidden) when it is open. Each tab also drops the 3D
// canvas, which the next redraw makes again (the 3D view's programs are
// kept), lays the controls out, sets the page's layer mask and redraws
// twice. Which tab is lit is the pre-draw pass's, from MainSectionPage
// (editor/views/page_tab_marks.cpp): Return on a tab that holds the
// keyboard focus reaches the framework's radio lighting but never this
// press, and lights nothing.
//
// [SECTION] Level of detail (kind 100212, 673..679): bit number - 673 of the
// current object's LOD flips; clearing keeps only the seven low bits. One
// redraw; nothing without a current object.
//
// [SECTION] Cap radios (kinds 100139, 100140): CustomTop := number - 440 or
// CustomBottom := number - 443, the custom primitive preview on, one redraw.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

void PageTabPress(T3dCore& core, const Press& p);        // 100122: 710, 713, 711, 712, 714, 716
void LevelOfDetailPress(T3dCore& core, const Press& p);  // 100212: 673..679
void CapTopPress(T3dCore& core, const Press& p);         // 100139: 440..442
void CapBottomPress(T3dCore& core, const Press& p);      // 100140: 443..445

}  // namespace cmds
