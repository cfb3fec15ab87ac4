// TMFavorite: the folders the file browser offers beside the file list: the
// user's standard places (desktop, home, applications, documents, downloads,
// movies, music, pictures) and the favourites the user added.
//
//   Init()              finds the places and fills their slots
//   DelFavorite(n)      removes the favourite in slot FavSelected (n unused)
//   AddFavorite(path)   appends a favourite; 1 added, 0 refused
//   GetSelected(icon)   1 when icon is the code of the place holding the current folder
//   SetSelected(icon)   Selected = slot of the place with that icon code
//   SetDir(path)        Locale = icon code of the place the folder lies in
//
// Slot layout: slot 0 empty; the places that exist from slot 1 in the order
// above; user favourites from StartUser to MaxUser - 1; every slot from
// MaxUser on is empty in both arrays. A favourite's full path is
// FavRoot[i] + FavPosition[i]. Paths keep their case and end with "/"; a
// place that does not exist has the empty path and no slot. Finding the
// place that holds a folder (for marking) and finding duplicates ignore case;
// a favourite's root is the place its path begins with exactly, so that root
// and relative part always join back into the folder that was added.
#pragma once

#include <array>
#include <string>

class TMFavorite {
 public:
  static constexpr int kSlots = 100;

  virtual ~TMFavorite() = default;

  std::string FavDesktop;
  std::string FavHome;
  std::string FavApps;
  std::string FavDocs;
  std::string FavDownloads;
  std::string FavMovies;
  std::string FavMusic;
  std::string FavPictures;
  std::array<std::string, kSlots> FavPosition;  // place path, or favourite relative to its root
  std::array<std::string, kSlots> FavRoot;      // favourite's root place path, or ""
  int Selected = 0;       // slot of the place marked (SettlePlaces, places_state.h)
  int FavSelected = -1;   // slot of the favourite that is the folder shown, -1 none (SettlePlaces)
  int Locale = -1;        // icon code of the place holding the current folder, -1 none
  int StartUser = 0;      // first user favourite slot
  int MaxUser = 0;        // one past the last slot in use
  int HidePlaces = 0;     // 1 while the PLACES section is folded
  int HideFavorites = 0;  // 1 while the FAVORITES section is folded

  virtual int Init();
  virtual int DelFavorite(int n);
  virtual int AddFavorite(const std::string& path);
  virtual int GetSelected(int icon);
  virtual int SetSelected(int icon);
  virtual int SetDir(const std::string& path);
};

// One standard place: its row label, icon code (a frame of the file-type icon
// strip) and path field.
struct FavoritePlace {
  const char* label;
  int icon;
  std::string TMFavorite::*path;
};

// The places in slot (and places list) order.
extern const std::array<FavoritePlace, 8> kFavoritePlacesBySlot;
// The places in the order a folder is tested against them: the ones inside
// the home folder first, home last.
extern const std::array<FavoritePlace, 8> kFavoritePlacesByTest;

// The first place, in test order, that holds the folder (compared without
// regard to case); nullptr when none does.
const FavoritePlace* PlaceHolding(const TMFavorite& store, const std::string& path);
// The place the path bar names for a folder, found the same way but in the
// path bar's own order: desktop, applications, documents, downloads, movies,
// music, pictures, home last. The bar shows the rest of the folder after it.
const FavoritePlace* PathBarPlace(const TMFavorite& store, const std::string& path);
