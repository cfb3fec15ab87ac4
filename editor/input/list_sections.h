// The list page's seven sections. The control table holds, right after the
// "Info" tab (419), the sections' controls as seven consecutive blocks of
// 257 controls in all; each block is found through an anchor control (its
// first control is the anchor's list index plus `offset`) and has a fixed
// size. Every block ends with its own list strip and object list.
//
//   tab                CurrentList  anchor                 offset  count
//   415 "Objects"       0           419 (the "Info" tab)    +1      33
//   416 "Groups"        1           450 "New"               -1      18
//   417 "Animation"     2           740 " Anim"              0      49
//   414 "Particles"    -1           830 "New"               -1      51
//   420 "Fonts"         5           1100 "New"              -1      31
//   418 "Plant"         3           850 "New"               -1      53
//   419 "Info"          4           460 " GUID"              0      22
//
//   ListSectionOf(tab)   the tab's row above, null for another number
#pragma once

#include "framework/control_ids.h"

namespace cmds {

struct ListSection {
  int tab, anchor, offset, count;
};

inline constexpr ListSection kListSections[] = {
    {ID_LIST_OBJECTS, ID_LIST_INFO, 1, 33},        {ID_LIST_GROUPS, ID_LIST_GROUPS_NEW, -1, 18},
    {ID_LIST_ANIMATION, ID_LIST_ANIM_TITLE, 0, 49}, {ID_LIST_PARTICLES, ID_LIST_STORM_NEW, -1, 51},
    {ID_LIST_FONTS, ID_LIST_FONT_NEW, -1, 31},     {ID_LIST_PLANT, ID_LIST_PLANT_NEW, -1, 53},
    {ID_LIST_INFO, ID_LIST_INFO_GUID, 0, 22}};
inline constexpr int kListSectionControls = 257;  // the seven blocks together

const ListSection* ListSectionOf(int tab);

}  // namespace cmds
