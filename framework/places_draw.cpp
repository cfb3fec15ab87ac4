// [SECTION] Places list painter (control kind 10).
//
// Rows are 22 pixels high from nY, as PlacesListRows (places_state.h) lists
// them: the PLACES header, the places that exist, the FAVORITES header (only
// when there are user favourites), then the favourites. A folded section
// keeps its header. Icons stand at nX + 14. SettlePlaces works out the marks
// first; the painter then only paints.
#include <string>

#include "framework/favorites.h"
#include "framework/kit_images.h"
#include "framework/kit_state.h"
#include "framework/places_state.h"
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
  platform::SetColor(230, 230, 230);  // the rows below it
}

}  // namespace

int TVUIDraw2::MFileFavorites(TMControl* control) {
  if (!control) return 0;
  const TMFavorite& fav = *SettlePlaces(*this);
  const TMControl& c = *control;
  const int xi = c.nX + 14;
  int y = c.nY;
  for (const PlacesListRow& row : PlacesListRows(fav)) {
    switch (row.kind) {
      case PlacesListRow::PlacesHeader: DrawHeader(c, y, "PLACES", fav.HidePlaces); break;
      case PlacesListRow::FavoritesHeader: DrawHeader(c, y, "FAVORITES", fav.HideFavorites); break;
      case PlacesListRow::Place: DrawFavorite(row.place->icon, row.place->label, xi, y, c.nWidth, 0); break;
      case PlacesListRow::Favorite:
        DrawFavorite(kFavoriteIcon, fav.FavPosition[static_cast<size_t>(row.slot)], xi, y, c.nWidth,
                     row.slot == fav.FavSelected ? 1 : 0);
        break;
    }
    y += kRowHeight;
  }
  return 0;
}

// Marked: the place Locale names (places list and path bar) or flag set.
int TVUIDraw2::DrawFavorite(int icon, const std::string& text, int x, int y, int w, int flag) {
  if (flag != 0 || (Favorite && Favorite->GetSelected(icon) != 0)) {
    AppHL.SetFG();
    platform::DrawRect(float(x - 14), float(y), float(w), float(kRowHeight));
    platform::SetColor(230, 230, 230);
  }
  MDrawImageNumFrame(x, y, 28, 22, AppFileImage, icon);
  platform::DrawText(text, float(x + 31), float(y + 2));
  return y + kRowHeight;
}
