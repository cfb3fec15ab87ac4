/*
 * Exercises the favourites store on a test home folder. Init fills the leading slots with the
 * user's standard places, and AddFavorite appends behind them, from StartUser on, splitting each
 * path into a place root and the rest. SetDir marks the place a folder lies in, while DelFavorite
 * removes the favourite marked by FavSelected. The last test writes the store to an ini file and
 * reads it into a second store, which must hold the same folders.
 */
#include "framework/favorites.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/favorites_ini.h"
#include "framework/settings_file.h"
#include "platform/filesys.h"
#include "platform/paths.h"
#include "platform/stream.h"
#include "support/browser_env.h"

namespace {

class FavoritesTest : public ::testing::Test {
 protected:
  void SetUp() override { store_.Init(); }
  std::string H() const { return env_.home() + "/"; }
  // A favourite outside every place has an empty root and its whole path in FavPosition, so the
  // sum is the full path either way.
  std::string Full(int slot) const { return store_.FavRoot[size_t(slot)] + store_.FavPosition[size_t(slot)]; }

  qvtest::FakeHome env_;
  TMFavorite store_;
};

TEST_F(FavoritesTest, PlacesAreTheUserFoldersThatExist) {
  EXPECT_EQ(store_.FavHome, H());  // case and spaces kept
  EXPECT_EQ(store_.FavDesktop, H() + "Desktop/");
  EXPECT_EQ(store_.FavDocs, H() + "Documents/");
  EXPECT_EQ(store_.FavMusic, H() + "Music/");
  EXPECT_EQ(store_.FavDownloads, "");  // missing folders are left out, never "/"
  EXPECT_EQ(store_.FavPictures, "");
  EXPECT_EQ(store_.FavMovies, "");
  EXPECT_EQ(store_.FavApps, platform::FileType("/Applications") == platform::FILETYPE_DIR ? "/Applications/" : "");
  // Slots run empty, Desktop, home, Applications if present, Documents, Music. Without
  // Applications, Documents sits in slot 3 and StartUser is 5; with it they are 4 and 6.
  const int apps = store_.FavApps.empty() ? 0 : 1;
  EXPECT_EQ(store_.StartUser, 5 + apps);
  EXPECT_EQ(store_.MaxUser, store_.StartUser);
  EXPECT_EQ(store_.FavPosition[0], "");
  EXPECT_EQ(store_.FavPosition[1], H() + "Desktop/");
  EXPECT_EQ(store_.FavPosition[2], H());
  EXPECT_EQ(store_.FavPosition[size_t(3 + apps)], H() + "Documents/");
  EXPECT_EQ(store_.FavPosition[size_t(4 + apps)], H() + "Music/");

  // The most specific place marks a folder; an outside folder keeps the mark.
  struct Case {
    std::string path;
    int locale;
  };
  // Order matters, since each SetDir starts from the mark the row before left: home sets 4, and
  // the unknown folder after it must still show 4. The lower-case documents path gives 13, so
  // places match regardless of case.
  const Case cases[] = {{H() + "Music/Loops/", 10}, {H() + "documents/x/", 13}, {H(), 4},
                        {"/nowhere/else/", 4}, {H() + "Desktop/", 5}};
  for (const Case& c : cases) {
    store_.SetDir(c.path);
    EXPECT_EQ(store_.Locale, c.locale) << c.path;
    EXPECT_EQ(store_.GetSelected(c.locale), 1);
  }
  store_.SetSelected(13);
  EXPECT_EQ(store_.Selected, 3 + apps);
  store_.SetSelected(7);  // favourites have no place slot
  EXPECT_EQ(store_.Selected, 3 + apps);
  store_.SetSelected(11);  // Pictures is missing here
  EXPECT_EQ(store_.Selected, 3 + apps);
}

TEST_F(FavoritesTest, AddRefusesAndKeepsCase) {
  platform::StreamPtr s = platform::WriteStream(H() + "notes.txt");
  platform::CloseStream(s);
  const std::string outside = env_.home().substr(0, env_.home().rfind('/') + 1);
  struct Case {
    std::string path;
    int result;
    std::string root, rel;
  };
  const Case cases[] = {
      {H() + "Documents/Models/", 1, H() + "Documents/", "Models/"},
      {H() + "Documents/Models/", 0, "", ""},  // duplicate
      {H() + "DOCUMENTS/MODELS/", 0, "", ""},  // duplicate in another case (and missing)
      {H() + "Music/Loops/", 1, H() + "Music/", "Loops/"},  // the music place, not home
      {outside, 1, "", outside},             // outside every place: the whole path
      {H() + "Documents/", 0, "", ""},       // a place itself
      {H() + "notes.txt", 0, "", ""},        // a file
      {H() + "missing/", 0, "", ""},         // no such folder
  };
  // Moves on only when a row is accepted, so a refused row that took up a slot would upset the
  // rows after it or the final MaxUser. Three rows are accepted, which leaves MaxUser at StartUser
  // + 3.
  int slot = store_.StartUser;
  for (const Case& c : cases) {
    EXPECT_EQ(store_.AddFavorite(c.path), c.result) << c.path;
    if (c.result == 1) {
      EXPECT_EQ(store_.FavRoot[size_t(slot)], c.root) << c.path;
      EXPECT_EQ(store_.FavPosition[size_t(slot)], c.rel) << c.path;
      EXPECT_EQ(Full(slot), c.path);
      ++slot;
    }
  }
  EXPECT_EQ(store_.MaxUser, slot);
}

TEST_F(FavoritesTest, DeleteRemovesTheMarkedFavourite) {
  for (const char* d : {"A/", "B/", "C/"}) {
    platform::CreateDir(H() + "Documents/" + d);
    ASSERT_EQ(store_.AddFavorite(H() + "Documents/" + d), 1);
  }
  const int first = store_.StartUser;
  store_.FavSelected = -1;
  store_.DelFavorite(0);  // nothing marked: nothing removed
  EXPECT_EQ(store_.MaxUser, first + 3);
  store_.FavSelected = first + 1;
  // The argument does not choose the slot: FavSelected does, and here it names B. C then moves
  // down one slot, and the freed slot is emptied in both arrays.
  store_.DelFavorite(store_.Selected);
  EXPECT_EQ(store_.MaxUser, first + 2);
  EXPECT_EQ(store_.FavPosition[size_t(first)], "A/");
  EXPECT_EQ(store_.FavPosition[size_t(first + 1)], "C/");
  EXPECT_EQ(store_.FavPosition[size_t(first + 2)], "");
  EXPECT_EQ(store_.FavRoot[size_t(first + 2)], "");
  store_.FavSelected = first + 7;  // a stale mark past the favourites removes nothing
  store_.DelFavorite(0);
  EXPECT_EQ(store_.MaxUser, first + 2);
}

TEST_F(FavoritesTest, FullStoreRefusesAndNeverLeavesItsArrays) {
  int added = 0;
  // The bound matters only if the store never refuses. Places occupy the first StartUser slots, so
  // the refusal comes after kSlots - StartUser additions, before added reaches kSlots.
  for (int i = 0; added < TMFavorite::kSlots; ++i) {
    const std::string dir = H() + "Documents/f" + std::to_string(i) + "/";
    platform::CreateDir(dir);
    if (store_.AddFavorite(dir) == 0) break;
    ++added;
  }
  EXPECT_EQ(store_.MaxUser, TMFavorite::kSlots);
  EXPECT_EQ(added, TMFavorite::kSlots - store_.StartUser);
  platform::CreateDir(H() + "Documents/one-more/");
  EXPECT_EQ(store_.AddFavorite(H() + "Documents/one-more/"), 0);
  // No slot follows this one to move down, so the delete must clear it without reading past the
  // arrays.
  store_.FavSelected = TMFavorite::kSlots - 1;  // delete the last one of a full store
  store_.DelFavorite(0);
  EXPECT_EQ(store_.MaxUser, TMFavorite::kSlots - 1);
  EXPECT_EQ(store_.FavPosition[TMFavorite::kSlots - 1], "");
}

TEST_F(FavoritesTest, UpperCaseFavouritesSurviveASettingsRoundTrip) {
  platform::CreateDir(H() + "Documents/Models/Cars", true);
  platform::CreateDir(env_.home() + "/../Shared MODELS", true);
  const std::string outside = platform::RealPath(env_.home() + "/../Shared MODELS") + "/";
  ASSERT_EQ(store_.AddFavorite(H() + "Documents/Models/Cars/"), 1);
  ASSERT_EQ(store_.AddFavorite(outside), 1);

  TIni ini;
  WriteFavoriteKeys(store_, ini);
  const std::string path = H() + "ProgramSetup.ini";
  ASSERT_EQ(ini.Save(path, 0), 1);
  testing::internal::CaptureStdout();
  const TIni loaded = TIni::Load(path, 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(loaded.GetKey("Favorite", "0", ""), H() + "Documents/Models/Cars/");
  // An absent key would give back x, so the empty result shows that key 20 was written with no
  // value.
  EXPECT_EQ(loaded.GetKey("Favorite", "20", "x"), "");

  TMFavorite again;
  // Init has to come before the keys are read: it lays out the places and sets StartUser, where
  // the loaded favourites begin.
  again.Init();
  ReadFavoriteKeys(again, loaded);
  ASSERT_EQ(again.MaxUser, again.StartUser + 2);
  const std::string first = again.FavRoot[size_t(again.StartUser)] + again.FavPosition[size_t(again.StartUser)];
  const std::string second =
      again.FavRoot[size_t(again.StartUser + 1)] + again.FavPosition[size_t(again.StartUser + 1)];
  EXPECT_EQ(first, H() + "Documents/Models/Cars/");
  EXPECT_EQ(second, outside);
  // The stored texts name folders that exist, in their own case.
  EXPECT_EQ(platform::FileType(first), platform::FILETYPE_DIR);
  EXPECT_EQ(platform::FileType(second), platform::FILETYPE_DIR);
}

}  // namespace
