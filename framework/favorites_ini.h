// The user favourites in the settings file: section "Favorite", keys "0",
// "1", ... each holding one favourite's full path (root + relative part, in
// its own case); keys past the last favourite are written empty.
//
//   WriteFavoriteKeys(store, ini)   writes keys 0..kFavoriteKeys-1
//   ReadFavoriteKeys(store, ini)    AddFavorite for every non-empty key, in key order;
//                                   refused values (gone, duplicate, full) are dropped
#pragma once

#include "framework/favorites.h"
#include "framework/settings_file.h"

inline constexpr int kFavoriteKeys = 21;

int WriteFavoriteKeys(const TMFavorite& store, TIni& ini);
int ReadFavoriteKeys(TMFavorite& store, const TIni& ini);
