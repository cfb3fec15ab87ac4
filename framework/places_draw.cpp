// [SECTION] Places list painter (control kind 10).
//
// Rows are 22 pixels high from nY: the PLACES header, the places that exist,
// the FAVORITES header (only when there are user favourites), then the
// favourites. A folded section keeps its header. Icons stand at nX + 14.
#include <string>

#include "framework/favorites.h"
#include "framework/kit_images.h"
#include "framework/kit_state.h"
#include "framework/theme_colors.h"
#include "framework/vuidraw2.h"
#include "platform/draw2d.h"

namespace {

constexpr int kRowHeight = 22;
constexpr int kFavoriteIcon = 7;

void DrawHeader(const TMControl& c, int y, const char* title, int hidden) {
  platform::SetColor(200, 200, 200);
  platform::DrawText(title, float(c.nX + 3), float(y + 2));
  if (c.bOver) {
    const std::string label = hidden ? "Show" : "Hide";
    platform::SetColor(120, 120, 120);
    platform::DrawText(label, float(c.nX1 - platform::TextWidth(label) - 3), float(y + 2));
  }
}

}  // namespace

int TVUIDraw2::MFileFavorites(TMControl* control) {
  if (!control) return 0;
  SetupFolders();
  TMFavorite& fav = *Favorite;
  const TMControl& c = *control;
  const TMFolder* folder = CurrentFolderSlot();
  int y = c.nY;

  DrawHeader(c, y, "PLACES", fav.HidePlaces);
  y += kRowHeight;
  const int xi = c.nX + 14;
  if (fav.HidePlaces == 0) {
    platform::SetColor(230, 230, 230);
    for (const FavoritePlace& place : kFavoritePlacesBySlot) {
      if (!(fav.*place.path).empty()) y = DrawFavorite(place.icon, place.label, xi, y, c.nWidth, 0);
    }
  }
  if (fav.StartUser >= fav.MaxUser) return 0;

  DrawHeader(c, y, "FAVORITES", fav.HideFavorites);
  platform::SetColor(230, 230, 230);
  fav.FavSelected = -1;
  if (fav.HideFavorites == 0) {
    for (int i = fav.StartUser; i >= 0 && i < fav.MaxUser && i < TMFavorite::kSlots; ++i) {
      const size_t k = static_cast<size_t>(i);
      if (fav.FavPosition[k].empty()) break;
      y += kRowHeight;
      const bool current = folder && fav.FavRoot[k] + fav.FavPosition[k] == folder->CurrDir;
      DrawFavorite(kFavoriteIcon, fav.FavPosition[k], xi, y, c.nWidth, current ? 1 : 0);
      if (current) fav.FavSelected = i;
    }
  }
  return 0;
}

int TVUIDraw2::DrawFavorite(int icon, const std::string& text, int x, int y, int w, int flag) {
  if (Favorite && (Favorite->GetSelected(icon) != 0 || flag != 0)) {
    Favorite->SetSelected(icon);
    AppHL.SetFG();
    platform::DrawRect(float(x - 14), float(y), float(w), float(kRowHeight));
    platform::SetColor(230, 230, 230);
  } else if (flag != 0) {
    AppHL.SetFG();
    platform::DrawRect(float(x - 14), float(y), float(w), float(kRowHeight));
    platform::SetColor(230, 230, 230);
  }
  MDrawImageNumFrame(x, y, 28, 22, AppFileImage, icon);
  platform::DrawText(text, float(x + 31), float(y + 2));
  return y + kRowHeight;
}
