// What presses, keys, wheel steps and pinches do to the file browser. The
// input translators call these for the browser kinds; each works on the
// browser slot of the page shown and returns 1 when it consumed the input.
//
//   FileListPress(app, list, x, y)   selects the entry under a window point
//   FileListOpen(app, list)          opens the current entry: 1 opened, 0 failed, -1 not openable
//   FileListUp(app, list)            lists the parent folder (no limit); 1
//   FileListKey(app, list, key)      Backspace, Home, arrows, Page Up/Down; 1 handled
//   FileListWheel(app, list, delta)  selection one on (delta > 0) or back; 1
//   FileListStep(app, list, by)      selection `by` entries on (a swipe: a column); 1
//   BackButtonPress(app)             parent folder, not up to home or above; 1 moved
//   PlacesPress(app, places, y)      the row's header folds, its place or favourite opens; 1
//   PlacesKey(app, key)              Up/Down step through places and favourites; 1 handled
//   FavoriteAddPress(app)            adds the current folder to the favourites; 1
//   FavoriteRemovePress(app)         removes the marked favourite; 1
// The file list's handlers step the list from where a redraw would have left
// it and leave it settled (SettleFileList, file_list_state.h): the entry lit
// is the slot's current file at once, before any redraw. The places list's
// handlers and its buttons read the place and favourite marked, and the
// rows, as a redraw would have left them (SettlePlaces, PlacesListRows,
// places_state.h), and every handler that shows another folder marks its
// place at once. After a consumed input the caller redraws.
#pragma once

#include "framework/vuidraw2.h"

int FileListPress(TVUIDraw2& app, TMControl& list, int x, int y);
int FileListOpen(TVUIDraw2& app, TMControl& list);
int FileListUp(TVUIDraw2& app, TMControl& list);
int FileListKey(TVUIDraw2& app, TMControl& list, int key);
int FileListWheel(TVUIDraw2& app, TMControl& list, int delta);
int FileListStep(TVUIDraw2& app, TMControl& list, int by);
int BackButtonPress(TVUIDraw2& app);
int PlacesPress(TVUIDraw2& app, const TMControl& places, int y);
int PlacesKey(TVUIDraw2& app, int key);
int FavoriteAddPress(TVUIDraw2& app);
int FavoriteRemovePress(TVUIDraw2& app);
