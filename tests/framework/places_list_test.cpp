#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/browser_input.h"
#include "framework/places_state.h"
#include "framework/vuidraw2.h"
#include "platform/filesys.h"
#include "platform/recording_draw2d.h"
#include "support/browser_env.h"

namespace {

class PlacesListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetGfx(&rec_);
    rec_.SetTextMetrics(7, 14);
    places_.nX = 10;
    places_.nY = 40;
    places_.nWidth = 200;
    places_.nHeight = 700;
    places_.nX1 = places_.nX + places_.nWidth;
    places_.nY1 = places_.nY + places_.nHeight;
    ui_.Folder[0] = std::make_unique<TMFolder>();
    ui_.Folder[0]->SetDir(H());
    ui_.SetupFolders();
    platform::CreateDir(H() + "Documents/Old");
    for (const char* d : {"Documents/Models/", "Music/Loops/", "Documents/Old/"}) {
      ui_.Folder[0]->SetDir(H() + d);
      FavoriteAddPress(ui_);
    }
    ui_.Folder[0]->SetDir(H());
  }
  void TearDown() override { platform::SetGfx(nullptr); }

  std::string H() const { return env_.home() + "/"; }
  TMFavorite& Fav() { return *ui_.Favorite; }
  TMFolder& Slot() { return *ui_.Folder[0]; }
  int Row(int k) const { return places_.nY + 22 * k + 5; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : rec_.Of(platform::DrawOp::DrawText)) out.push_back(c.text);
    return out;
  }
  void Draw() {
    rec_.Clear();
    ui_.MFileFavorites(&places_);
  }

  qvtest::FakeHome env_;
  platform::RecordingDraw2D rec_;
  TVUIDraw2 ui_;
  TMControl places_;
};

TEST_F(PlacesListTest, DrawsSectionsAndMarks) {
  const int apps = Fav().FavApps.empty() ? 0 : 1;
  ASSERT_EQ(Fav().MaxUser - Fav().StartUser, 3);
  Draw();
  std::vector<std::string> expected = {"PLACES", "Desktop", "Home"};
  if (apps) expected.push_back("Applications");
  for (const char* t : {"Documents", "Music", "FAVORITES", "Models/", "Loops/", "Old/"}) expected.push_back(t);
  EXPECT_EQ(Texts(), expected);
  EXPECT_EQ(Fav().Locale, 4);  // home holds the current folder
  EXPECT_EQ(Fav().FavSelected, -1);

  places_.bOver = 1;  // Show/Hide labels only under the pointer
  Slot().SetDir(H() + "Documents/Models/");
  Draw();
  const auto texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Hide"), 2);
  EXPECT_EQ(Fav().Locale, 13);
  EXPECT_EQ(Fav().FavSelected, Fav().StartUser);
  EXPECT_EQ(Fav().Selected, 3 + apps);  // the Documents row was marked
  // The Documents row and the favourite row get the highlight fill.
  int fills = 0;
  for (const auto& r : rec_.Of(platform::DrawOp::DrawRect))
    if (r.args[0] == float(places_.nX) && r.args[2] == float(places_.nWidth)) ++fills;
  EXPECT_EQ(fills, 2);
}

TEST_F(PlacesListTest, PressesFoldSectionsAndOpenFolders) {
  const int start = Fav().StartUser;
  PlacesPress(ui_, places_, Row(2));  // the Home row
  EXPECT_EQ(Slot().CurrDir, H());
  PlacesPress(ui_, places_, Row(start + 1));  // first favourite
  EXPECT_EQ(Slot().CurrDir, H() + "Documents/Models/");
  PlacesPress(ui_, places_, Row(start + 3));  // third favourite
  EXPECT_EQ(Slot().CurrDir, H() + "Documents/Old/");

  PlacesPress(ui_, places_, places_.nY + 5);  // fold the places
  EXPECT_EQ(Fav().HidePlaces, 1);
  Draw();
  EXPECT_EQ(Texts()[1], "FAVORITES");
  PlacesPress(ui_, places_, Row(2));  // now the first favourite's row
  EXPECT_EQ(Slot().CurrDir, H() + "Documents/Models/");

  PlacesPress(ui_, places_, Row(1));  // fold the favourites too
  EXPECT_EQ(Fav().HideFavorites, 1);
  Slot().SetDir(H());
  PlacesPress(ui_, places_, Row(2));  // folded: opens nothing
  PlacesPress(ui_, places_, Row(30));  // far below the rows: nothing
  EXPECT_EQ(Slot().CurrDir, H());
  EXPECT_EQ(Fav().HidePlaces, 1);
}

TEST_F(PlacesListTest, AddAndRemoveButtons) {
  const int before = Fav().MaxUser;
  Slot().SetDir(H() + "Documents/Models/");
  FavoriteAddPress(ui_);  // already a favourite
  EXPECT_EQ(Fav().MaxUser, before);
  Slot().SetDir(H() + "Documents/");
  FavoriteAddPress(ui_);  // a place itself
  EXPECT_EQ(Fav().MaxUser, before);

  // Remove takes the favourite the last drawing marked, nothing otherwise.
  Draw();
  FavoriteRemovePress(ui_);
  EXPECT_EQ(Fav().MaxUser, before);
  Slot().SetDir(H() + "Music/Loops/");
  Draw();
  FavoriteRemovePress(ui_);
  EXPECT_EQ(Fav().MaxUser, before - 1);
  EXPECT_EQ(Fav().FavPosition[size_t(Fav().StartUser + 1)], "Old/");
}

// The keys step from the place holding the folder shown, worked out when
// they come: no drawing between them.
TEST_F(PlacesListTest, UpAndDownKeysWalkThePlaces) {
  const std::string apps = Fav().FavApps.empty() ? H() : Fav().FavApps;  // the place above Documents
  Slot().SetDir(H() + "Documents/");
  EXPECT_EQ(PlacesKey(ui_, 40), 1);
  EXPECT_EQ(Slot().CurrDir, H() + "Music/");
  EXPECT_EQ(PlacesKey(ui_, 40), 1);  // past the last place: the first favourite
  EXPECT_EQ(Slot().CurrDir, H() + "Documents/Models/");
  EXPECT_EQ(PlacesKey(ui_, 38), 1);  // from Documents, which holds it
  EXPECT_EQ(Slot().CurrDir, apps);
  Slot().SetDir(H() + "Desktop/");
  EXPECT_EQ(PlacesKey(ui_, 38), 0);  // nothing above the first place
  EXPECT_EQ(Slot().CurrDir, H() + "Desktop/");
  EXPECT_EQ(PlacesKey(ui_, 13), 0);
}

// What the keys, the presses and Remove read is worked out from the store
// and the folder shown, not left by the painter: the painter changes none of
// it, and the same folder gives the same marks drawn or not.
TEST_F(PlacesListTest, MarksComeFromTheFolderShownNotFromDrawing) {
  struct Marks {
    int locale, selected, favSelected;
    bool operator==(const Marks&) const = default;
  };
  auto marks = [&] { return Marks{Fav().Locale, Fav().Selected, Fav().FavSelected}; };
  for (const char* folder : {"", "Documents/", "Documents/Models/", "Music/Loops/", "Desktop/"}) {
    SCOPED_TRACE(folder);
    Slot().SetDir(H() + folder);
    SettlePlaces(ui_);
    const Marks settled = marks();
    Draw();
    EXPECT_EQ(marks(), settled) << "the painter changed the marks";
  }
  // A folder in no place keeps the place marked before (Desktop).
  Slot().SetDir(env_.home().substr(0, env_.home().rfind('/') + 1));
  SettlePlaces(ui_);
  EXPECT_EQ(Fav().Locale, 5);
  EXPECT_EQ(Fav().Selected, 1);
  EXPECT_EQ(Fav().FavSelected, -1);

  // Remove after the folder changed, with no drawing between: the favourite
  // that is the folder now, once; a second Remove finds none.
  const int before = Fav().MaxUser;
  Slot().SetDir(H() + "Music/Loops/");
  FavoriteRemovePress(ui_);
  FavoriteRemovePress(ui_);
  EXPECT_EQ(Fav().MaxUser, before - 1);
  EXPECT_EQ(Fav().FavPosition[size_t(Fav().StartUser)], "Models/");
  EXPECT_EQ(Fav().FavPosition[size_t(Fav().StartUser + 1)], "Old/");
  // Folded favourites mark none, and Remove removes none.
  Slot().SetDir(H() + "Documents/Models/");
  Fav().HideFavorites = 1;
  FavoriteRemovePress(ui_);
  EXPECT_EQ(Fav().MaxUser, before - 1);
  EXPECT_EQ(Fav().FavSelected, -1);
}

// The rows a press takes are the rows the painter draws: with no favourites
// there is no FAVORITES header, and a press on its would-be row folds
// nothing (it once folded the favourites unseen: the next one added showed
// folded).
TEST_F(PlacesListTest, PressesTakeTheRowsDrawn) {
  const int start = Fav().StartUser;
  Fav().MaxUser = start;
  for (int i = start; i < TMFavorite::kSlots; ++i) {
    Fav().FavRoot[size_t(i)].clear();
    Fav().FavPosition[size_t(i)].clear();
  }
  Draw();
  EXPECT_EQ(Texts().back(), "Music");
  PlacesPress(ui_, places_, Row(start));
  EXPECT_EQ(Fav().HideFavorites, 0);
  PlacesPress(ui_, places_, places_.nY + 5);  // fold the places: PLACES alone
  PlacesPress(ui_, places_, Row(1));
  EXPECT_EQ(Fav().HideFavorites, 0);
  Draw();
  EXPECT_EQ(Texts(), std::vector<std::string>{"PLACES"});

  Slot().SetDir(H() + "Documents/Models/");
  FavoriteAddPress(ui_);
  Draw();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"PLACES", "FAVORITES", "Models/"}));
  PlacesPress(ui_, places_, Row(1));  // now there is a header to fold
  EXPECT_EQ(Fav().HideFavorites, 1);
}

}  // namespace
