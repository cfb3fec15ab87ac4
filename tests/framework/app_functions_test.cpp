/*
 * Runs RenameFile on real files and folders, then checks the support folder lookup and the title
 * setter. Each rename test starts from a new folder holding a.txt with "A" and b.txt with "B", so
 * a later look at the contents shows whether a refused call changed anything. RenameFile answers 1
 * for done and 0 for refused or failed, and its last argument permits overwriting.
 */
#include "framework/app_functions.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/settings_file.h"
#include "platform/clock.h"
#include "platform/filesys.h"
#include "platform/safe_save.h"
#include "platform/userdirs.h"
#include "platform/window.h"

namespace {

class RenameFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock alone could give two quick tests the same folder, so the test's name is added to
    // it.
    dir_ = ::testing::TempDir() + "qv_rename_" + std::to_string(platform::Millisecs()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(platform::CreateDir(dir_, true));
    ASSERT_TRUE(platform::SaveText(dir_ + "/a.txt", "A"));
    ASSERT_TRUE(platform::SaveText(dir_ + "/b.txt", "B"));
  }
  void TearDown() override { platform::DeleteDir(dir_, true); }
  std::string Text(const std::string& name) {
    return platform::LoadText(dir_ + "/" + name).value_or("<none>");
  }
  std::string dir_;
};

TEST_F(RenameFileTest, RefusesWithoutTouchingAnything) {
  const std::string a = dir_ + "/a.txt", b = dir_ + "/b.txt";
  EXPECT_EQ(RenameFile("", b, 1), 0);
  EXPECT_EQ(RenameFile(a, "", 1), 0);
  EXPECT_EQ(RenameFile(dir_ + "/missing.txt", dir_ + "/c.txt", 1), 0);
  // Refused because b.txt exists and overwriting is off.
  EXPECT_EQ(RenameFile(a, b, 0), 0);
  EXPECT_EQ(Text("a.txt"), "A");
  EXPECT_EQ(Text("b.txt"), "B");
}

TEST_F(RenameFileTest, RenamesAndOverwritesWhenAsked) {
  EXPECT_EQ(RenameFile(dir_ + "/a.txt", dir_ + "/c.txt", 0), 1);
  EXPECT_EQ(Text("c.txt"), "A");
  EXPECT_EQ(platform::FileType(dir_ + "/a.txt"), platform::FILETYPE_NONE);
  EXPECT_EQ(RenameFile(dir_ + "/c.txt", dir_ + "/b.txt", 1), 1);
  EXPECT_EQ(Text("b.txt"), "A");
  // A folder can be renamed too.
  ASSERT_TRUE(platform::CreateDir(dir_ + "/sub"));
  EXPECT_EQ(RenameFile(dir_ + "/sub", dir_ + "/sub2", 0), 1);
  EXPECT_EQ(platform::FileType(dir_ + "/sub2"), platform::FILETYPE_DIR);
}

TEST_F(RenameFileTest, AFailedRenameIsNotReportedAsDone) {
  // Moving a file into a folder that does not exist cannot happen.
  EXPECT_EQ(RenameFile(dir_ + "/a.txt", dir_ + "/no/such/a.txt", 1), 0);
  EXPECT_EQ(Text("a.txt"), "A");
}

TEST(AppFunctions, SupportFolderEndsWithASlashOrIsEmpty) {
  const std::string dir = GetAppSupportDir();
  EXPECT_EQ(dir, platform::GetAppSupportDir());
  if (!dir.empty()) {
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(platform::FileType(dir), platform::FILETYPE_DIR);
  }
  // App_SupportDir is compared after SettingsStartup has run, since that call is expected to leave
  // the folder there.
  SettingsStartup();
  EXPECT_EQ(App_SupportDir, dir);
}

TEST(AppFunctions, TitleWithoutAWindow) {
  // The result is 0 without a window, yet the text is kept.
  EXPECT_EQ(SetAppTitle("Quorvel 3D"), 0);
  EXPECT_EQ(platform::AppTitleText(), "Quorvel 3D");
}

}  // namespace
