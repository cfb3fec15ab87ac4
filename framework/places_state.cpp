/*
 * Derives what the places list shows and marks from the favourites store. One function lists the
 * rows, and the other brings the store's marks in line with the folder shown, walking those same
 * rows to find the matching favourite.
 */
#include "framework/places_state.h"

#include <memory>
#include <string>

#include "framework/file_list_state.h"

namespace {

constexpr int kNone = -1;

}  // namespace

std::vector<PlacesListRow> PlacesListRows(const TMFavorite& fav) {
  std::vector<PlacesListRow> rows{{PlacesListRow::PlacesHeader, 0, nullptr}};
  if (fav.HidePlaces == 0) {
    int slot = 1;
    for (const FavoritePlace& place : kFavoritePlacesBySlot) {
      // The slot advances only for a path that is set: with the first and third places present,
      // they get slots 1 and 2.
      if (!(fav.*place.path).empty()) rows.push_back({PlacesListRow::Place, slot++, &place});
    }
  }
  if (fav.StartUser >= fav.MaxUser) return rows;  // no favourites: no header either
  rows.push_back({PlacesListRow::FavoritesHeader, 0, nullptr});
  if (fav.HideFavorites != 0) return rows;
  for (int i = fav.StartUser; i >= 0 && i < fav.MaxUser && i < TMFavorite::kSlots; ++i) {
    if (fav.FavPosition[static_cast<size_t>(i)].empty()) break;
    rows.push_back({PlacesListRow::Favorite, i, nullptr});
  }
  return rows;
}

TMFavorite* SettlePlaces(TVUIDraw2& app) {
  if (!app.Favorite) {
    app.Favorite = std::make_unique<TMFavorite>();
    app.Favorite->Init();
  }
  TMFavorite& fav = *app.Favorite;
  const TMFolder* folder = ShownFolderSlot(app);
  if (folder) fav.SetDir(folder->CurrDir);
  // Locale only ever names a place that exists; an icon of no place leaves
  // Selected as it was.
  fav.SetSelected(fav.Locale);
  // Cleared before the early return, so that no favourite stays marked when there is no folder.
  fav.FavSelected = kNone;
  if (!folder) return &fav;
  for (const PlacesListRow& row : PlacesListRows(fav)) {
    if (row.kind != PlacesListRow::Favorite) continue;
    const size_t i = static_cast<size_t>(row.slot);
    // The loop runs on after a match, so of two favourites with the same path the later one is
    // marked.
    if (fav.FavRoot[i] + fav.FavPosition[i] == folder->CurrDir) fav.FavSelected = row.slot;
  }
  return &fav;
}

int TVUIDraw2::SetupFolders() {
  SettlePlaces(*this);
  return 0;
}
