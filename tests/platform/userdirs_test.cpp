/*
 * Checks how the user's folders are worked out from HOME, XDG_CONFIG_HOME, the user-dirs.dirs file
 * and what exists on disk. The fixture builds a temporary home and config folder and points the
 * variables at them; each test then shapes the file, the folders or the variables before it asks.
 * Lookups answer "" for a folder that is missing, while GetAppSupportDir may create its folder.
 * Environment and working folder belong to the whole process, so these tests must not run side by
 * side in one process.
 */
#include "platform/userdirs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/filesys.h"
#include "support/temp_dir.h"

namespace {

// Points $HOME and $XDG_CONFIG_HOME into a temp folder for one test and puts
// them back afterwards.
class UserDirs : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before anything that can fail: TearDown runs even after a failed assertion here, and
    // with empty slots it would unset the user's real variables.
    Save("HOME", home_was_);
    Save("XDG_CONFIG_HOME", config_was_);
    home_ = dir_ / "home";
    config_ = dir_ / "config";
    ASSERT_TRUE(platform::CreateDir(home_));
    ASSERT_TRUE(platform::CreateDir(config_));
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
  }
  void TearDown() override {
    Restore("HOME", home_was_);
    Restore("XDG_CONFIG_HOME", config_was_);
  }
  // The value is copied because a later setenv may invalidate getenv's pointer. An empty slot
  // means the variable was unset, which differs from set to "".
  static void Save(const char* name, std::optional<std::string>& slot) {
    if (const char* v = std::getenv(name)) slot = v;
  }
  static void Restore(const char* name, const std::optional<std::string>& slot) {
    if (slot) {
      setenv(name, slot->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Found by the code under test because XDG_CONFIG_HOME points at config_; each call replaces the
  // whole file.
  void UserDirsFile(const std::string& text) const {
    std::ofstream(config_ + "/user-dirs.dirs", std::ios::binary) << text;
  }

  qvtest::TempDir dir_;
  std::string home_, config_;
  std::optional<std::string> home_was_, config_was_;
};

TEST_F(UserDirs, FoldersOfTheUserDirsFileThatExist) {
  for (const char* f : {"Schreibtisch", "Dokumente", "Bilder", "elsewhere"})
    ASSERT_TRUE(platform::CreateDir(home_ + "/" + f));
  ASSERT_TRUE(platform::CreateDir(dir_ / "Media Films"));
  // Besides the marked lines, these try a trailing slash with CR LF, blanks round the key and the
  // equals sign, and an absolute path outside the home with a space in it.
  UserDirsFile(
      "# This file is written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
      "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\r\n"
      "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"   // named but missing
      "XDG_MUSIC_DIR=\"$HOME\"\n"                // switched off
      "  XDG_PICTURES_DIR = \"$HOME/Bilder\"\n"
      "XDG_VIDEOS_DIR=\"" + dir_.path() + "/Media Films\"\n");
  EXPECT_EQ(platform::GetUserHomeDir(), home_);
  EXPECT_EQ(platform::GetUserDesktopDir(), home_ + "/Schreibtisch");
  EXPECT_EQ(platform::GetUserDocumentsDir(), home_ + "/Dokumente");
  EXPECT_EQ(platform::GetUserDownloadsDir(), "");
  // An entry that is just $HOME gives "", although that folder exists.
  EXPECT_EQ(platform::GetUserMusicDir(), "");
  EXPECT_EQ(platform::GetUserPicturesDir(), home_ + "/Bilder");
  EXPECT_EQ(platform::GetUserMoviesDir(), dir_.path() + "/Media Films");
}

TEST_F(UserDirs, WithoutAUserDirsFileTheEnglishNamesAreTried) {
  ASSERT_TRUE(platform::CreateDir(home_ + "/Desktop"));
  ASSERT_TRUE(platform::CreateDir(home_ + "/Music"));
  EXPECT_EQ(platform::GetUserDesktopDir(), home_ + "/Desktop");
  EXPECT_EQ(platform::GetUserMusicDir(), home_ + "/Music");
  // The English name is returned only if such a folder exists, and no Documents folder was made.
  EXPECT_EQ(platform::GetUserDocumentsDir(), "");
  EXPECT_EQ(platform::GetUserMoviesDir(), "");
}

TEST_F(UserDirs, BadLinesAreIgnored) {
  ASSERT_TRUE(platform::CreateDir(home_ + "/Desktop"));
  ASSERT_TRUE(platform::CreateDir(home_ + "/Docs"));
  UserDirsFile(
      "XDG_DESKTOP_DIR=relative/path\n"          // no quotes
      "XDG_DESKTOP_DIR=\"relative\"\n"           // not absolute: ignored
      "XDG_DOCUMENTS_DIR=\"$HOME/Docs\n"         // unterminated
      "XDG_DOCUMENTS_DIR_X=\"$HOME/Docs\"\n");   // another key
  // Both desktop lines are refused, so the lookup falls back to the existing Desktop folder.
  EXPECT_EQ(platform::GetUserDesktopDir(), home_ + "/Desktop");
  // Docs does exist, so accepting either bad line would return it here instead of "".
  EXPECT_EQ(platform::GetUserDocumentsDir(), "");
}

TEST_F(UserDirs, AppSupportFolderEndsInASlash) {
  EXPECT_EQ(platform::GetAppSupportDir(), config_ + "/");
  // A slash already there is not doubled.
  setenv("XDG_CONFIG_HOME", (config_ + "/").c_str(), 1);
  EXPECT_EQ(platform::GetAppSupportDir(), config_ + "/");

  // Unset or relative: $HOME/.config.
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(platform::GetAppSupportDir(), home_ + "/.config/");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(platform::GetAppSupportDir(), home_ + "/.config/");
}

// A new account has no configuration folder: it is made, private to the
// user. What cannot be made is "", never a path relative to the working folder.
TEST_F(UserDirs, AMissingConfigFolderIsMadePrivateOrIsEmpty) {
  unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(platform::FileType(home_ + "/.config"), platform::FILETYPE_NONE);
  EXPECT_EQ(platform::GetAppSupportDir(), home_ + "/.config/");
  struct stat st;
  ASSERT_EQ(stat((home_ + "/.config").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask 077 picks the bits of group and others: mode 0700 leaves 0, while 0750 would leave
  // 050.
  EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
  // An existing folder keeps the permissions it has.
  ASSERT_EQ(chmod(config_.c_str(), 0755), 0);
  setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
  EXPECT_EQ(platform::GetAppSupportDir(), config_ + "/");
  ASSERT_EQ(stat(config_.c_str(), &st), 0);
  // The private mode is for a folder the call makes itself; this one was there before and stays
  // 0755.
  EXPECT_EQ(st.st_mode & 0777, 0755u);

  const std::string work = dir_ / "work";
  ASSERT_TRUE(platform::CreateDir(work));
  const std::string was = platform::CurrentDir();
  // The new working folder is empty, so anything created through a relative path would show up in
  // the LoadDir check below.
  ASSERT_TRUE(platform::ChangeDir(work));
  unsetenv("XDG_CONFIG_HOME");
  const struct {
    const char* what;
    std::string home;
  } cases[] = {
      {"a home that does not exist", dir_ / "gone/home"},
      {"a relative home", "relative-home"},
  };
  for (const auto& c : cases) {
    setenv("HOME", c.home.c_str(), 1);
    EXPECT_EQ(platform::GetAppSupportDir(), "") << c.what;
  }
  // A service whose home is the root folder gets no folder made there.
  if (platform::FileType("/.config") == platform::FILETYPE_NONE) {
    // Reached only while /.config does not exist, so the second check can tell whether the call
    // made it.
    setenv("HOME", "/", 1);
    EXPECT_EQ(platform::GetAppSupportDir(), "");
    EXPECT_EQ(platform::FileType("/.config"), platform::FILETYPE_NONE);
  }
  // An XDG_CONFIG_HOME whose parent is missing is not made either.
  setenv("XDG_CONFIG_HOME", (dir_ / "gone/config").c_str(), 1);
  EXPECT_EQ(platform::GetAppSupportDir(), "");
  ASSERT_TRUE(platform::ChangeDir(was));
  EXPECT_TRUE(platform::LoadDir(work).empty()) << "nothing made in the working folder";
  // Covers both the home and the config path under "gone": a missing parent is not created for
  // either.
  EXPECT_EQ(platform::FileType(dir_ / "gone"), platform::FILETYPE_NONE);
}

TEST_F(UserDirs, AMissingHomeIsEmptyNeverTheRoot) {
  setenv("HOME", (dir_ / "nobody").c_str(), 1);
  EXPECT_EQ(platform::GetUserHomeDir(), "");
  EXPECT_EQ(platform::GetUserDesktopDir(), "");
  // The root folder exists, yet it does not count as a home.
  setenv("HOME", "/", 1);
  EXPECT_EQ(platform::GetUserHomeDir(), "");
  // A trailing slash is trimmed from the home, whereas GetAppSupportDir adds one to its result.
  setenv("HOME", (home_ + "/").c_str(), 1);
  EXPECT_EQ(platform::GetUserHomeDir(), home_);
}

}  // namespace
