/*
 * Checks how path strings are cut into folder, name and extension, and how RealPath turns a path
 * into an absolute one. One table drives the five cutting functions, so each row shows how their
 * results fit together.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "platform/filesys.h"

namespace {

TEST(Paths, TakePathsApartByTheirLastDotAndSlash) {
  struct Case {
    std::string path, ext, no_ext, name, dir, bare;
  };
  // Only a dot after the last slash starts an extension, so "/a.b/README" has none. A leading dot
  // counts as well: ".hidden" is all extension and its bare name is empty. The root keeps its
  // slash as folder, while "/a/b/" gives "/a/b".
  const Case cases[] = {
      {"/Users/x/Chair.3DO", "3DO", "/Users/x/Chair", "Chair.3DO", "/Users/x", "Chair"},
      {"archive.tar.gz", "gz", "archive.tar", "archive.tar.gz", "", "archive.tar"},
      {"/a.b/README", "", "/a.b/README", "README", "/a.b", "README"},
      {"/a/b/", "", "/a/b/", "", "/a/b", ""},
      {"/", "", "/", "", "/", ""},
      {"/name.txt", "txt", "/name", "name.txt", "/", "name"},
      {"", "", "", "", "", ""},
      {"noext", "", "noext", "noext", "", "noext"},
      {".hidden", "hidden", "", ".hidden", "", ""},
      {"dir/trailing.", "", "dir/trailing", "trailing.", "dir", "trailing"},
      {"/Müller/Ærø.obj", "obj", "/Müller/Ærø", "Ærø.obj", "/Müller", "Ærø"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::ExtractExt(c.path), c.ext);
    EXPECT_EQ(platform::StripExt(c.path), c.no_ext);
    EXPECT_EQ(platform::StripDir(c.path), c.name);
    EXPECT_EQ(platform::ExtractDir(c.path), c.dir);
    EXPECT_EQ(platform::StripAll(c.path), c.bare);
  }
}

TEST(Paths, RealPathFoldsDotsAndAnchorsRelativePaths) {
  EXPECT_EQ(platform::RealPath("/a/./b/../c/"), "/a/c");
  // Going up from the root stays at the root.
  EXPECT_EQ(platform::RealPath("/../.."), "/");
  EXPECT_EQ(platform::RealPath("//a//b"), "/a/b");
  EXPECT_EQ(platform::RealPath("x/../y"), platform::CurrentDir() + "/y");
  EXPECT_EQ(platform::RealPath(""), platform::CurrentDir());
  std::string longer(300, 'q');  // no length limit on names
  EXPECT_EQ(platform::RealPath("/" + longer + "/" + longer), "/" + longer + "/" + longer);
}

}  // namespace
