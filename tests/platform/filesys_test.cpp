/*
 * Runs the platform's file functions against real files and checks what they return and what is
 * left on disk. Each test makes a temporary folder of its own, fills it through PutFile or plain
 * system calls, then calls the function under test. Failed calls are often followed by a second
 * query, to show that they changed nothing. The one state the tests share is the process's current
 * folder, so the test that changes it also puts it back.
 */
#include "platform/filesys.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "support/temp_dir.h"

namespace {

void PutFile(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed when this statement ends and the bytes
  // can be read back at once. Binary mode keeps line ends as given.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FileSys, ListsAFolderOneNameAtATime) {
  qvtest::TempDir dir;
  PutFile(dir / "a.txt", "a");
  PutFile(dir / ".DS_Store", "");
  PutFile(dir / "Ünïcode Name.3do", "");
  ASSERT_TRUE(platform::CreateDir(dir / "Sub.APP"));

  platform::DirPtr d = platform::ReadDir(dir.path());
  ASSERT_TRUE(d);
  std::vector<std::string> names;
  // An empty name marks the end, so the loop needs no separate end test. This raw listing includes
  // "." and "..", which LoadDir below leaves out.
  for (std::string n = platform::NextFile(*d); !n.empty(); n = platform::NextFile(*d)) names.push_back(n);
  EXPECT_EQ(platform::NextFile(*d), "");  // stays at the end
  platform::CloseDir(d);
  EXPECT_EQ(d, nullptr);
  // A folder gives its names in no fixed order. Sorting is by byte, so capitals come before small
  // letters and the UTF-8 "Ü" (first byte C3) comes last.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", ".DS_Store", "Sub.APP", "a.txt", "Ünïcode Name.3do"}));

  std::vector<std::string> plain = platform::LoadDir(dir.path() + "/");
  std::sort(plain.begin(), plain.end());
  EXPECT_EQ(plain, (std::vector<std::string>{".DS_Store", "Sub.APP", "a.txt", "Ünïcode Name.3do"}));

  EXPECT_EQ(platform::ReadDir(dir / "missing"), nullptr);
  EXPECT_EQ(platform::ReadDir(dir / "a.txt"), nullptr);
  // LoadDir gives an empty list for a missing folder, where ReadDir gives null.
  EXPECT_TRUE(platform::LoadDir(dir / "missing").empty());
}

TEST(FileSys, FileTypeAndSizeOfEachKindOfPath) {
  qvtest::TempDir dir;
  PutFile(dir / "five.bin", "12345");
  // Link targets are relative to the folder holding the link, and nothing there is called
  // "nowhere".
  ASSERT_EQ(symlink("nowhere", (dir / "broken").c_str()), 0);
  ASSERT_EQ(symlink("five.bin", (dir / "link").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    int type;
    // -2 is this table's own mark for a size not to be checked; -1 is what FileSize gives when
    // nothing is found.
    int64_t size;
  };
  // Links report what they point to, so a broken one counts as missing. The fifo exists but is
  // neither file nor folder: it has no type, yet its size is 0, not -1.
  const Case cases[] = {
      {dir / "five.bin", platform::FILETYPE_FILE, 5},
      {dir / "link", platform::FILETYPE_FILE, 5},
      {dir.path(), platform::FILETYPE_DIR, -2},  // a folder's size is the system's
      {dir.path() + "/", platform::FILETYPE_DIR, -2},
      {dir / "missing", platform::FILETYPE_NONE, -1},
      {dir / "broken", platform::FILETYPE_NONE, -1},
      {dir / "fifo", platform::FILETYPE_NONE, 0},
      {"", platform::FILETYPE_NONE, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::FileType(c.path), c.type);
    if (c.size != -2) {
      EXPECT_EQ(platform::FileSize(c.path), c.size);
    }
  }
}

TEST(FileSys, SizesBeyondFourGigabytesAreExact) {
  qvtest::TempDir dir;
  // 4294967313 bytes: a size cut to 32 bits would come out as 17.
  const int64_t big = (int64_t(1) << 32) + 17;
  {
    // truncate needs an existing file, so an empty one is made and closed first. Growing it leaves
    // a hole, so the gigabytes are not really written.
    std::ofstream(dir / "sparse.bin");
  }
  if (truncate((dir / "sparse.bin").c_str(), big) != 0) GTEST_SKIP() << "no sparse files here";
  EXPECT_EQ(platform::FileSize(dir / "sparse.bin"), big);
}

TEST(FileSys, DeleteAndRename) {
  qvtest::TempDir dir;
  PutFile(dir / "a", "A");
  PutFile(dir / "b", "B");
  ASSERT_TRUE(platform::CreateDir(dir / "folder"));

  EXPECT_FALSE(platform::DeleteFile(dir / "folder"));  // files only
  EXPECT_EQ(platform::FileType(dir / "folder"), platform::FILETYPE_DIR);
  EXPECT_FALSE(platform::DeleteFile(dir / "missing"));

  EXPECT_TRUE(platform::RenameFile(dir / "a", dir / "b"));  // replaces b
  EXPECT_EQ(platform::FileType(dir / "a"), platform::FILETYPE_NONE);
  EXPECT_EQ(platform::LoadText(dir / "b"), "A");
  // The rename above has already moved "a" away, so this is a missing source.
  EXPECT_FALSE(platform::RenameFile(dir / "a", dir / "c"));
  EXPECT_FALSE(platform::RenameFile(dir / "b", dir / "folder"));  // a folder is not replaced by a file
  EXPECT_TRUE(platform::RenameFile(dir / "folder", dir / "Folder"));  // case is kept
  EXPECT_EQ(platform::FileType(dir / "Folder"), platform::FILETYPE_DIR);

  EXPECT_TRUE(platform::DeleteFile(dir / "b"));
  EXPECT_EQ(platform::FileType(dir / "b"), platform::FILETYPE_NONE);
}

TEST(FileSys, CreateAndDeleteFolders) {
  qvtest::TempDir dir;
  const std::string deep = dir / "x/y/z";
  EXPECT_FALSE(platform::CreateDir(deep));  // parents missing
  // The failed call must not leave the first parent behind.
  EXPECT_EQ(platform::FileType(dir / "x"), platform::FILETYPE_NONE);
  EXPECT_TRUE(platform::CreateDir(deep + "/", true));
  EXPECT_EQ(platform::FileType(deep), platform::FILETYPE_DIR);
  EXPECT_TRUE(platform::CreateDir(deep, true));  // already there
  PutFile(dir / "file", "");
  EXPECT_FALSE(platform::CreateDir(dir / "file"));
  EXPECT_FALSE(platform::CreateDir(dir / "file/inner", true));

  PutFile(deep + "/f.txt", "f");
  // The link inside the tree points back at the temporary folder. A recursive delete that went
  // through it would also remove "file", which the last check finds still there.
  ASSERT_EQ(symlink(dir.path().c_str(), (deep + "/up").c_str()), 0);
  EXPECT_FALSE(platform::DeleteDir(dir / "x"));  // not empty
  EXPECT_TRUE(platform::DeleteDir(dir / "x", true));
  EXPECT_EQ(platform::FileType(dir / "x"), platform::FILETYPE_NONE);
  EXPECT_EQ(platform::FileType(dir / "file"), platform::FILETYPE_FILE);  // the link was not followed
}

TEST(FileSys, CurrentFolderAndExecutable) {
  qvtest::TempDir dir;
  const std::string before = platform::CurrentDir();
  ASSERT_FALSE(before.empty());
  EXPECT_NE(before.back(), '/');
  ASSERT_TRUE(platform::ChangeDir(dir.path()));
  char buf[4096];
  // The temporary path may itself run through links, while the current folder is reported
  // resolved, so the two are compared in resolved form.
  ASSERT_TRUE(realpath(dir.path().c_str(), buf));
  EXPECT_EQ(platform::CurrentDir(), buf);
  EXPECT_FALSE(platform::ChangeDir(dir / "missing"));
  EXPECT_EQ(platform::CurrentDir(), buf);
  // The current folder belongs to the whole process, so later tests would otherwise start in this
  // one's folder.
  ASSERT_TRUE(platform::ChangeDir(before));

  const std::string exe = platform::AppFile();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe[0], '/');
  EXPECT_EQ(platform::FileType(exe), platform::FILETYPE_FILE);
  // These checks hold only while the test program is named test_platform.
  EXPECT_NE(exe.find("test_platform"), std::string::npos);
  EXPECT_EQ(platform::AppDir() + "/test_platform", exe);
}

TEST(FileSys, LoadTextGivesTheBytesUnchanged) {
  qvtest::TempDir dir;
  // The length is given because a string made from the literal alone would stop at the zero byte,
  // after 7 bytes.
  const std::string bytes("caf\xc3\xa9\r\n\0end", 10);
  PutFile(dir / "t.txt", bytes);
  EXPECT_EQ(platform::LoadText(dir / "t.txt"), bytes);
  auto raw = platform::LoadBytes(dir / "t.txt");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->size(), 10u);
  // No value means the path could not be read as a file; an empty file still gives a value, the
  // empty string.
  EXPECT_EQ(platform::LoadText(dir / "missing"), std::nullopt);
  EXPECT_EQ(platform::LoadText(dir.path()), std::nullopt);
  PutFile(dir / "empty", "");
  EXPECT_EQ(platform::LoadText(dir / "empty"), "");
}

}  // namespace
