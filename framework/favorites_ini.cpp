/*
 * Saves user favourites as numbered keys and rebuilds them through AddFavorite, which appends at
 * MaxUser, so Init must have set the slots before a read.
 */
#include "framework/favorites_ini.h"

#include <string>

int WriteFavoriteKeys(const TMFavorite& store, TIni& ini) {
  for (int n = 0; n < kFavoriteKeys; ++n) {
    const int slot = store.StartUser + n;
    std::string value;
    if (slot >= 0 && slot < store.MaxUser && slot < TMFavorite::kSlots) {
      const size_t k = static_cast<size_t>(slot);
      if (!store.FavPosition[k].empty()) value = store.FavRoot[k] + store.FavPosition[k];
    }
    // Overwriting unused keys with empty text stops a deleted favourite from returning at the next
    // read.
    ini.SetKey("Favorite", std::to_string(n), value);
  }
  return 0;
}

int ReadFavoriteKeys(TMFavorite& store, const TIni& ini) {
  for (int n = 0; n < kFavoriteKeys; ++n) {
    const std::string value = ini.GetKey("Favorite", std::to_string(n), "");
    if (!value.empty()) store.AddFavorite(value);
  }
  return 0;
}
