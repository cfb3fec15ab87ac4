#include "framework/browser_input.h"

#include <string>

#include "framework/file_list_geometry.h"
#include "platform/text_convert.h"

namespace {

constexpr int kRowHeight = 22;

// Asks the current slot to show a folder; nothing without a slot.
void ShowFolder(TVUIDraw2& app, const std::string& path) {
  if (TMFolder* f = app.CurrentFolderSlot()) f->SetDir(path);
}

}  // namespace

int FileListPress(TVUIDraw2&, TMControl& list, int x, int y) {
  list.nPos = FileListEntryAt(list, x, y);
  return 1;
}

int FileListOpen(TVUIDraw2& app) {
  TMFolder* f = app.CurrentFolderSlot();
  return f ? f->OpenDir(f->CurrFile) : -1;
}

int FileListUp(TVUIDraw2& app) {
  if (TMFolder* f = app.CurrentFolderSlot()) f->StepUp();
  return 1;
}

int FileListKey(TVUIDraw2& app, TMControl& list, int key) {
  switch (key) {
    case 8:  // Backspace
      return FileListUp(app);
    case 36:  // Home
      list.nPos = 0;
      list.nMin = 0;
      return 1;
    case 40:  // Down
      ++list.nPos;
      return 1;
    case 38:  // Up
      --list.nPos;
      return 1;
    case 39:  // Right
    case 34:  // Page Down
      list.nPos += list.nThumbY;
      return 1;
    case 37:  // Left
    case 33:  // Page Up
      list.nPos -= list.nThumbY;
      return 1;
    default:
      return 0;
  }
}

int FileListWheel(TMControl& list, int delta) {
  if (delta > 0) ++list.nPos;
  if (delta < 0) --list.nPos;
  return 1;
}

int BackButtonPress(TVUIDraw2& app) {
  TMFolder* f = app.CurrentFolderSlot();
  if (!f) return 0;
  const std::string parent = platform::ToLower(f->GetPrevDir(f->CurrDir));
  if (parent.size() < 3) return 0;
  if (app.Favorite && !app.Favorite->FavHome.empty()) {
    const std::string home = platform::ToLower(app.Favorite->FavHome);
    if (home.compare(0, parent.size(), parent) == 0) return 0;  // home or above it
  }
  return f->StepUp();
}

int PlacesPress(TVUIDraw2& app, const TMControl& places, int y) {
  app.SetupFolders();
  TMFavorite& fav = *app.Favorite;
  int k = (y - places.nY) / kRowHeight;
  const int header = fav.HidePlaces ? 1 : fav.StartUser;
  if (k == 0) {
    fav.HidePlaces = fav.HidePlaces ? 0 : 1;
  } else if (k == header) {
    fav.HideFavorites = fav.HideFavorites ? 0 : 1;
  }
  if (fav.HidePlaces) k += fav.StartUser - 1;
  if (k <= 0) return 1;
  if (k < fav.StartUser && fav.HidePlaces == 0) {
    ShowFolder(app, fav.FavPosition[static_cast<size_t>(k)]);
  } else if (k > fav.StartUser && k <= fav.MaxUser && k <= TMFavorite::kSlots &&
             fav.HideFavorites == 0) {
    const size_t i = static_cast<size_t>(k - 1);
    ShowFolder(app, fav.FavRoot[i] + fav.FavPosition[i]);
  }
  return 1;
}

int PlacesKey(TVUIDraw2& app, int key) {
  if (key != 38 && key != 40) return 0;
  app.SetupFolders();
  TMFavorite& fav = *app.Favorite;
  const int i = fav.Selected + (key == 40 ? 1 : -1);
  if (i < 1 || i >= fav.MaxUser || i >= TMFavorite::kSlots) return 0;
  const size_t k = static_cast<size_t>(i);
  if (i < fav.StartUser) {
    ShowFolder(app, fav.FavPosition[k]);
    fav.HidePlaces = 0;
  } else {
    ShowFolder(app, fav.FavRoot[k] + fav.FavPosition[k]);
    fav.HideFavorites = 0;
  }
  return 1;
}

int FavoriteAddPress(TVUIDraw2& app) {
  app.SetupFolders();
  if (TMFolder* f = app.CurrentFolderSlot()) app.Favorite->AddFavorite(f->CurrDir);
  return 1;
}

int FavoriteRemovePress(TVUIDraw2& app) {
  if (app.Favorite) app.Favorite->DelFavorite(app.Favorite->Selected);
  return 1;
}
