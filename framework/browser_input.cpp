#include "framework/browser_input.h"

#include <string>
#include <vector>

#include "framework/file_list_geometry.h"
#include "framework/file_list_state.h"
#include "framework/places_state.h"
#include "platform/text_convert.h"

namespace {

constexpr int kRowHeight = 22;

// The slot shows another folder: its place is marked at once, as the redraw
// after each input would mark it (the place marked stays while later
// folders lie in none, so every folder shown counts). Nothing is marked
// before there is a store to mark.
void FolderShown(TVUIDraw2& app) {
  if (app.Favorite) SettlePlaces(app);
}

// Asks the page's slot to show a folder; nothing without a slot.
void ShowFolder(TVUIDraw2& app, const std::string& path) {
  if (TMFolder* f = ShownFolderSlot(app)) f->SetDir(path);
  FolderShown(app);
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
  FolderShown(app);
  return opened;
}

int FileListUp(TVUIDraw2& app, TMControl& list) {
  if (TMFolder* f = SettleFileList(app, list)) f->StepUp();
  SettleFileList(app, list);  // the folder just left lit
  FolderShown(app);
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
  const int moved = f->StepUp();
  FolderShown(app);
  return moved;
}

int PlacesPress(TVUIDraw2& app, const TMControl& places, int y) {
  TMFavorite& fav = *SettlePlaces(app);
  // Toward zero, as the rows were always counted: the pixels just above the
  // list (Enter with the pointer there) count as its first row.
  const int k = (y - places.nY) / kRowHeight;
  const std::vector<PlacesListRow> rows = PlacesListRows(fav);
  if (k < 0 || k >= static_cast<int>(rows.size())) return 1;
  const PlacesListRow& row = rows[static_cast<size_t>(k)];
  const size_t slot = static_cast<size_t>(row.slot);
  switch (row.kind) {
    case PlacesListRow::PlacesHeader: fav.HidePlaces = fav.HidePlaces ? 0 : 1; break;
    case PlacesListRow::FavoritesHeader: fav.HideFavorites = fav.HideFavorites ? 0 : 1; break;
    case PlacesListRow::Place: ShowFolder(app, fav.FavPosition[slot]); break;
    case PlacesListRow::Favorite: ShowFolder(app, fav.FavRoot[slot] + fav.FavPosition[slot]); break;
  }
  return 1;
}

int PlacesKey(TVUIDraw2& app, int key) {
  if (key != 38 && key != 40) return 0;
  TMFavorite& fav = *SettlePlaces(app);  // the place marked, as a redraw would have left it
  const int i = fav.Selected + (key == 40 ? 1 : -1);
  if (i < 1 || i >= fav.MaxUser || i >= TMFavorite::kSlots) return 0;
  const size_t k = static_cast<size_t>(i);
  if (i < fav.StartUser) {
    fav.HidePlaces = 0;
    ShowFolder(app, fav.FavPosition[k]);
  } else {
    fav.HideFavorites = 0;
    ShowFolder(app, fav.FavRoot[k] + fav.FavPosition[k]);
  }
  return 1;
}

int FavoriteAddPress(TVUIDraw2& app) {
  TMFavorite& fav = *SettlePlaces(app);
  if (TMFolder* f = ShownFolderSlot(app)) fav.AddFavorite(f->CurrDir);
  return 1;
}

int FavoriteRemovePress(TVUIDraw2& app) {
  TMFavorite& fav = *SettlePlaces(app);  // the favourite marked, as a redraw would have left it
  fav.DelFavorite(fav.Selected);
  return 1;
}
