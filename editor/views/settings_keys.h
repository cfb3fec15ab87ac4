// The settings file's window and favourites keys, read at start-up and
// written back at quit.
//
//   ReadSettingsKeys(app, ini)    the colour tables first (InitColors); section
//                                 "AppWindow": XPos (200), YPos (100),
//                                 Width and Height (-1: default size),
//                                 Fullscreen "1" makes the window open full
//                                 screen; then the favourites (folders set up
//                                 first when there are none yet)
//   WriteSettingsKeys(app, ini)   the size; full screen when the window covers
//                                 the desktop, else the position; the favourites
#pragma once

#include "framework/settings_file.h"

class T3dCore;

namespace views {

void ReadSettingsKeys(T3dCore& app, const TIni& ini);
void WriteSettingsKeys(const T3dCore& app, TIni& ini);

}  // namespace views
