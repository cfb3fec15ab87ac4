#include "platform/app_resource_dir.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/filesys.h"

namespace {

TEST(AppResourceDir, IsTwoFoldersAboveTheExecutable) {
  EXPECT_EQ(ResourceDirOf("/opt/qv/bin/quorvel"), "/opt/qv/resources/");
  EXPECT_EQ(ResourceDirOf("/Applications/X.app/Contents/MacOS/X"), "/Applications/X.app/Contents/resources/");
  EXPECT_EQ(ResourceDirOf("/bin/quorvel"), "/resources/");  // stops at the root
  const std::string deep = "/" + std::string(400, 'd') + "/bin/quorvel";
  EXPECT_EQ(ResourceDirOf(deep), "/" + std::string(400, 'd') + "/resources/");

  InitFolderUnit();  // already run at start-up; a second call changes nothing
  EXPECT_EQ(AppResourceDir, ResourceDirOf(platform::AppFile()));
  EXPECT_EQ(AppResourceDir.substr(AppResourceDir.size() - 10), "resources/");
}

TEST(AppResourceDir, OfTheTestProgramIsTheBuildsResources) {
  // The test program sits in <build>/bin, like the editor.
  InitFolderUnit();
  EXPECT_EQ(AppResourceDir, std::string(QV_RESOURCES_DIR) + "/");
}

}  // namespace
