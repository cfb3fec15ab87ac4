/*
 * Keeps places and user favourites in one pair of slot arrays, with the places packed at the
 * front. Init looks up the folders, fills the front slots and empties the rest, so it has to run
 * before favourites are added. AddFavorite and DelFavorite then change only the range that starts
 * at StartUser and keep it free of gaps. SetDir records in Locale the icon code that GetSelected
 * compares.
 */
#include "framework/favorites.h"

#include "platform/filesys.h"
#include "platform/text_convert.h"
#include "platform/userdirs.h"

const std::array<FavoritePlace, 8> kFavoritePlacesBySlot = {{
    {"Desktop", 5, &TMFavorite::FavDesktop},
    {"Home", 4, &TMFavorite::FavHome},
    {"Applications", 3, &TMFavorite::FavApps},
    {"Documents", 13, &TMFavorite::FavDocs},
    {"Downloads", 2, &TMFavorite::FavDownloads},
    {"Movies", 12, &TMFavorite::FavMovies},
    {"Music", 10, &TMFavorite::FavMusic},
    {"Pictures", 11, &TMFavorite::FavPictures},
}};

const std::array<FavoritePlace, 8> kFavoritePlacesByTest = {{
    {"Music", 10, &TMFavorite::FavMusic},
    {"Pictures", 11, &TMFavorite::FavPictures},
    {"Movies", 12, &TMFavorite::FavMovies},
    {"Downloads", 2, &TMFavorite::FavDownloads},
    {"Applications", 3, &TMFavorite::FavApps},
    {"Documents", 13, &TMFavorite::FavDocs},
    {"Desktop", 5, &TMFavorite::FavDesktop},
    {"Home", 4, &TMFavorite::FavHome},
}};

namespace {

using platform::ToLower;

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// A user folder as a place path: "" when the folder is missing.
std::string PlacePath(const std::string& dir) {
  if (dir.empty() || platform::FileType(dir) != platform::FILETYPE_DIR) return {};
  // The closing slash makes the prefix tests stop at a folder boundary: "/home/me/Music/" does not
  // match "/home/me/Musical/".
  return dir.back() == '/' ? dir : dir + "/";
}

}  // namespace

int TMFavorite::Init() {
  FavPosition.fill({});
  FavRoot.fill({});
  FavDesktop = PlacePath(platform::GetUserDesktopDir());
  FavHome = PlacePath(platform::GetUserHomeDir());
  // Linux has no applications folder of this kind; one made by hand counts.
  FavApps = PlacePath("/Applications");
  FavDocs = PlacePath(platform::GetUserDocumentsDir());
  FavDownloads = PlacePath(platform::GetUserDownloadsDir());
  FavMovies = PlacePath(platform::GetUserMoviesDir());
  FavMusic = PlacePath(platform::GetUserMusicDir());
  FavPictures = PlacePath(platform::GetUserPicturesDir());
  // Missing places take no slot, so later ones move up: without Movies alone, Music gets slot 6
  // and StartUser becomes 8 instead of 9.
  int slot = 1;
  for (const FavoritePlace& place : kFavoritePlacesBySlot) {
    const std::string& path = this->*place.path;
    if (!path.empty()) FavPosition[static_cast<size_t>(slot++)] = path;
  }
  StartUser = MaxUser = slot;
  return 0;
}

// Looks up the selected favourite by its full path, ignoring case, and removes the first match in
// the user range. Place slots lie below StartUser, so the range check turns them away.
int TMFavorite::DelFavorite(int) {
  if (FavSelected < StartUser || FavSelected >= MaxUser) return 0;
  const size_t sel = static_cast<size_t>(FavSelected);
  const std::string target = ToLower(FavRoot[sel] + FavPosition[sel]);
  for (int i = StartUser; i < MaxUser; ++i) {
    if (ToLower(FavRoot[static_cast<size_t>(i)] + FavPosition[static_cast<size_t>(i)]) != target) continue;
    for (int j = i; j < MaxUser - 1; ++j) {
      FavRoot[static_cast<size_t>(j)] = FavRoot[static_cast<size_t>(j + 1)];
      FavPosition[static_cast<size_t>(j)] = FavPosition[static_cast<size_t>(j + 1)];
    }
    // After the shift the old last slot still holds its text; clearing it keeps everything from
    // MaxUser on empty.
    --MaxUser;
    FavRoot[static_cast<size_t>(MaxUser)].clear();
    FavPosition[static_cast<size_t>(MaxUser)].clear();
    return 0;
  }
  return 0;
}

int TMFavorite::AddFavorite(const std::string& path) {
  if (platform::FileType(path) != platform::FILETYPE_DIR) return 0;
  if (MaxUser < 0 || MaxUser >= kSlots) return 0;  // full
  const std::string lower = ToLower(path);
  for (int i = StartUser; i < MaxUser; ++i) {
    if (ToLower(FavRoot[static_cast<size_t>(i)] + FavPosition[static_cast<size_t>(i)]) == lower) return 0;
  }
  std::string root;
  // Matching case exactly makes the root a literal prefix of the path, so cutting root.size()
  // characters leaves the true rest: "/home/me/Music/Live/" splits into "/home/me/Music/" and
  // "Live/". With no match the root stays empty and the whole path is kept.
  for (const FavoritePlace& place : kFavoritePlacesByTest) {
    const std::string& placePath = this->*place.path;
    if (!placePath.empty() && StartsWith(path, placePath)) {
      root = placePath;
      break;
    }
  }
  const std::string rel = path.substr(root.size());
  if (rel.empty()) return 0;  // a place itself
  FavPosition[static_cast<size_t>(MaxUser)] = rel;
  FavRoot[static_cast<size_t>(MaxUser)] = root;
  ++MaxUser;
  return 1;
}

int TMFavorite::GetSelected(int icon) { return icon == Locale ? 1 : 0; }

// Counts slots the way Init hands them out, over the same table and skipping absent places, so the
// two must change together. An absent place or unknown icon leaves Selected as it was.
int TMFavorite::SetSelected(int icon) {
  int slot = 1;
  for (const FavoritePlace& place : kFavoritePlacesBySlot) {
    const bool present = !(this->*place.path).empty();
    if (place.icon == icon) {
      if (present) Selected = slot;
      return 0;
    }
    if (present) ++slot;
  }
  return 0;
}

namespace {

const std::array<FavoritePlace, 8> kFavoritePlacesByPathBar = {{
    {"Desktop", 5, &TMFavorite::FavDesktop},
    {"Applications", 3, &TMFavorite::FavApps},
    {"Documents", 13, &TMFavorite::FavDocs},
    {"Downloads", 2, &TMFavorite::FavDownloads},
    {"Movies", 12, &TMFavorite::FavMovies},
    {"Music", 10, &TMFavorite::FavMusic},
    {"Pictures", 11, &TMFavorite::FavPictures},
    {"Home", 4, &TMFavorite::FavHome},
}};

// The first match wins, so the order settles nested folders: home tested ahead of a music folder
// inside it would claim that folder too. The result points into the table passed in, which must
// outlive it; both callers pass static ones.
const FavoritePlace* FirstPlaceHolding(const std::array<FavoritePlace, 8>& order, const TMFavorite& store,
                                       const std::string& path) {
  const std::string lower = ToLower(path);
  for (const FavoritePlace& place : order) {
    const std::string& placePath = store.*place.path;
    if (!placePath.empty() && StartsWith(lower, ToLower(placePath))) return &place;
  }
  return nullptr;
}

}  // namespace

const FavoritePlace* PlaceHolding(const TMFavorite& store, const std::string& path) {
  return FirstPlaceHolding(kFavoritePlacesByTest, store, path);
}

const FavoritePlace* PathBarPlace(const TMFavorite& store, const std::string& path) {
  return FirstPlaceHolding(kFavoritePlacesByPathBar, store, path);
}

int TMFavorite::SetDir(const std::string& path) {
  if (const FavoritePlace* place = PlaceHolding(*this, path)) Locale = place->icon;
  return 0;
}
