// The keys of the settings file "Quorvel/ProgramSetup.ini", read once at
// start-up (before the window exists) and written once after the main loop.
// The file itself (sections, quoting, escapes, the safe save) is TIni's.
//
//   ReadSettingsKeys(app, ini)   in this order:
//     "AppWindow"   XPos (200), YPos (100), Width and Height (-1: the minimum
//                   window): the window's normal place and size; prints w=
//                   h=. WindowState "fullscreen" or "maximized" asks for that
//                   state at start, "normal" for none, while Fullscreen
//                   agrees ("1" with "fullscreen" only). A file without it, or
//                   whose state disagrees (an earlier version's, which keeps
//                   the state as it found it), asks for full screen by
//                   Fullscreen "1", and its size (the desktop's then) is
//                   taken as none stored (-1)
//     palettes      InitColors, then ReadPaletteKeys
//     "Favorite"    folders set up first when there are none yet, then the
//                   favourites (a folder that is gone is dropped)
//     materials     an empty materialStore, then ReadMaterialSlotKeys
//   WriteSettingsKeys(app, ini)  the window's place and size outside full
//                   screen and maximize, WindowState (what it is in, also
//                   while minimized) and Fullscreen ("1" in full screen: what
//                   an earlier version reads); the palettes, the favourites
//                   and the material slots
//
//   ReadPaletteKeys / WritePaletteKeys: sections "ColGroup0".."ColGroup6",
//     keys "Col<j>red", "green", "blue", "alpha", "light", "saturate" for
//     entry j 0..62 of ColorGroup. The file holds each field x 255; reading
//     divides by 255, truncating (a missing key gives (1, 0, 0, 1, 0, 0), a
//     stored 100 reads as 0). Groups 0..6 are read, 0..5 written: group 6
//     is not an editable palette and its section stays as it was.
//   ReadMaterialSlotKeys / WriteMaterialSlotKeys: sections "matSlot0".."3",
//     slot k 0..59 of folder s numbered n = s x 60 + k, keys "Slot<n>pos"
//     (n itself), "Slot<n>active" ("1" filled, "0" empty) and the 22 fields
//     of the material ("kind" .. "blue2"). A slot is read only when "pos" is
//     exactly n and "active" reads 1; an emptied slot keeps its old field
//     keys behind "active" "0". alphaOn and data4 are not kept.
//
// Numbers other than the window's are read from the front of the text:
// leading blanks and a sign, up to the first character that does not
// belong; text without a number reads 0.
#pragma once

#include "framework/settings_file.h"

class T3dCore;

namespace views {

void ReadSettingsKeys(T3dCore& app, const TIni& ini);
void WriteSettingsKeys(const T3dCore& app, TIni& ini);

void ReadPaletteKeys(T3dCore& app, const TIni& ini);
void WritePaletteKeys(const T3dCore& app, TIni& ini);
void ReadMaterialSlotKeys(T3dCore& app, const TIni& ini);
void WriteMaterialSlotKeys(const T3dCore& app, TIni& ini);

}  // namespace views
