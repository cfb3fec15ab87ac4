#include "framework/browser_input.h"

#include <string>

#include "framework/file_list_geometry.h"
#include "framework/file_list_state.h"
#include "platform/text_convert.h"

namespace {

constexpr int kRowHeight = 22;

// Asks the page's slot to show a folder; nothing without a slot.
void ShowFolder(TVUIDraw2& app, const std::string& path) {
  if (TMFolder* f = ShownFolderSlot(app)) f->SetDir(path);
}

}  // namespace

int FileListStep(TVUIDraw2& app, TMControl& list, int by) {
  SettleFileList(app, list);
  list.nPos += by;
  SettleFileList(app, list);
  return 1;
}

int FileListPress(TVUIDraw2& app, TMControl& list, int x, int y) {
  SettleFileList(app, list);  // the first entry shown, which the cells count from
  list.nPos = FileListEntryAt(list, x, y);
  SettleFileList(app, list);
  return 1;
}

int FileListOpen(TVUIDraw2& app, TMControl& list) {
  TMFolder* f = SettleFileList(app, list);
  if (!f) return -1;
  const int opened = f->OpenDir(f->CurrFile);
  SettleFileList(app, list);
  return opened;
}

int FileListUp(TVUIDraw2& app, TMControl& list) {
  if (TMFolder* f = SettleFileList(app, list)) f->StepUp();
  SettleFileList(app, list);  // the folder just left lit
  return 1;
}

int FileListKey(TVUIDraw2& app, TMControl& list, int key) {
  switch (key) {
    case 8:  // Backspace
      return FileListUp(app, list);
    case 36:  // Home
      SettleFileList(app, list);
      list.nPos = 0;
      SettleFileList(app, list);
      return 1;
    case 40:  // Down
      return FileListStep(app, list, 1);
    case 38:  // Up
      return FileListStep(app, list, -1);
    case 39:  // Right
    case 34:  // Page Down
      return FileListStep(app, list, list.nThumbY);
    case 37:  // Left
    case 33:  // Page Up
      return FileListStep(app, list, -list.nThumbY);
    default:
      return 0;
  }
}

int FileListWheel(TVUIDraw2& app, TMControl& list, int delta) {
  return FileListStep(app, list, delta > 0 ? 1 : (delta < 0 ? -1 : 0));
}

int BackButtonPress(TVUIDraw2& app) {
  TMFolder* f = ShownFolderSlot(app);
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
  if (TMFolder* f = ShownFolderSlot(app)) app.Favorite->AddFavorite(f->CurrDir);
  return 1;
}

int FavoriteRemovePress(TVUIDraw2& app) {
  if (app.Favorite) app.Favorite->DelFavorite(app.Favorite->Selected);
  return 1;
}
