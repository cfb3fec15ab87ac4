// The places list's state worked out from the favourites store and the
// browser slot shown, never by painting. Its painter and the path bar's call
// SettlePlaces and then only paint; the places list's keys and presses, the
// Add and Remove buttons and every input that changes the slot's folder call
// it where they read or change what it settles, so an input handled right
// after another (keys queued behind a slow redraw) finds what a redraw
// between them would have left.
//
//   SettlePlaces(app)   the marks settled, in this order; returns the store:
//     1. the store made (and its places found) when there is none
//     2. ShownFolderSlot (file_list_state.h)
//     3. Locale: the icon code of the place holding the slot's folder; it
//        keeps its value while the folder lies in no place (the place marked
//        before stays marked)
//     4. Selected: the slot of the place Locale names; kept while it names
//        none (the keys then step from it)
//     5. FavSelected: the favourite that is the slot's folder, compared with
//        its case; -1 for none, for no slot and while the favourites are
//        folded
//   A second call with nothing changed between changes nothing.
//
//   PlacesListRows(fav)  the rows the list shows, top down, 22 pixels each:
//     the PLACES header; the places that exist, unless folded; the
//     FAVORITES header when there are favourites; the favourites, unless
//     folded. The painter draws these, and a press takes the row it hits.
#pragma once

#include <vector>

#include "framework/favorites.h"
#include "framework/vuidraw2.h"

TMFavorite* SettlePlaces(TVUIDraw2& app);

struct PlacesListRow {
  enum Kind { PlacesHeader, Place, FavoritesHeader, Favorite } kind;
  int slot;  // the store's slot of a place or favourite, 0 for a header
  const FavoritePlace* place;  // the place of a Place row, else nullptr
};

std::vector<PlacesListRow> PlacesListRows(const TMFavorite& fav);
