// The browser's path bar: the place holding the current folder, then one
// separator, folder icon and name per folder below it, on the recording layer.
#include <memory>
#include <string>
#include <vector>

#include "framework/control_draw_parts.h"
#include "framework/favorites.h"
#include "framework/folder_listing.h"
#include "support/kit_fixture.h"

namespace {

using platform::DrawOp;
using qvtest::KitTest;

struct Shown {
  std::string text;
  float x;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> PathBarTexts(TVUIDraw2& ui, platform::RecordingDraw2D& rec, const std::string& dir) {
  ui.CurrentFolder = 0;
  ui.Folder[0] = std::make_unique<TMFolder>();
  ui.Folder[0]->CurrDir = dir;  // shown as it stands: the bar does not read the disk
  TMControl bar;
  bar.nX = 100, bar.nY = 10, bar.nWidth = 600, bar.nHeight = 22;
  bar.bAlign = 18;
  rec.Clear();
  DrawPathBar(ui, bar);
  std::vector<Shown> out;
  for (const auto& t : rec.Of(DrawOp::DrawText)) out.push_back({t.text, t.args[0] - 100});
  return out;
}

TEST_F(KitTest, PathBarNamesThePlaceThenTheFoldersBelowIt) {
  TVUIDraw2 ui;
  ui.Favorite = std::make_unique<TMFavorite>();
  TMFavorite& fav = *ui.Favorite;
  fav.FavHome = "/users/user/";
  fav.FavDesktop = "/users/user/desktop/";
  fav.FavDocs = "/users/user/documents/";
  fav.FavMusic = "/users/user/documents/music/";  // a place inside another place

  struct Case {
    const char* dir;
    std::vector<Shown> want;  // texts with their x from the bar's left edge (7 px a character)
  };
  const Case cases[] = {
      // Place row text at 31; then 9 x 7 + 26, a separator (20) and a folder icon (28).
      {"/Users/user/Documents/Models/", {{"Documents", 31}, {"Models", 63 + 26 + 48}}},
      // The rest after Home is the single "/": nothing follows.
      {"/Users/user/", {{"Home", 31}}},
      // No place: the root icon (16), then each folder after separator and icon.
      {"/Volumes/Disk/", {{"Volumes", 16 + 48}, {"Disk", 16 + 48 + 49 - 6 + 48}}},
      // Documents comes before Music in the bar's order.
      {"/users/user/documents/music/x/", {{"Documents", 31}, {"music", 137}, {"x", 137 + 35 - 6 + 48}}},
  };
  for (const Case& c : cases) EXPECT_EQ(PathBarTexts(ui, rec_, c.dir), c.want) << c.dir;
  // Marking the places list still takes the most specific place.
  fav.SetDir("/users/user/documents/music/x/");
  EXPECT_EQ(fav.Locale, 10);
}

}  // namespace
