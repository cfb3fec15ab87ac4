#include "platform/safe_save.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "platform/filesys.h"
#include "support/temp_dir.h"
#include "support/unprivileged_child.h"

namespace {

std::string Contents(const std::string& path) {
  auto t = platform::LoadText(path);
  return t ? *t : "<missing>";
}

void PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The folder holds exactly these names: no temporary file was left behind.
void ExpectOnly(const qvtest::TempDir& dir, std::vector<std::string> names) {
  std::vector<std::string> got = platform::LoadDir(dir.path());
  std::sort(got.begin(), got.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(got, names);
}

TEST(SafeSave, ReplacesTheOldFileWhenEverythingWasWritten) {
  qvtest::TempDir dir;
  PutFile(dir / "model.3do", "old");
  EXPECT_TRUE(platform::SafeSave(dir / "model.3do", [](platform::Stream& s) {
    s.WriteString("RIFF");
    s.WriteInt(-1);
    return true;
  }));
  EXPECT_EQ(Contents(dir / "model.3do"), std::string("RIFF\xff\xff\xff\xff"));
  ExpectOnly(dir, {"model.3do"});

  EXPECT_TRUE(platform::SaveText(dir / "new.ini", "[A]\r\n"));
  EXPECT_EQ(Contents(dir / "new.ini"), "[A]\r\n");
  EXPECT_TRUE(platform::SaveBytes(dir / "empty.bin", {}));
  EXPECT_EQ(platform::FileSize(dir / "empty.bin"), 0);
}

// Every way a save can fail keeps the old file whole and answers false.
TEST(SafeSave, AFailedSaveLeavesTheOldFileAndReportsIt) {
  qvtest::TempDir dir;
  const std::string target = dir / "keep.txt";

  PutFile(target, "precious");
  EXPECT_FALSE(platform::SafeSave(target, [](platform::Stream& s) {
    s.WriteString("half of the new da");
    return false;  // the writer gives up part-way
  }));
  EXPECT_EQ(Contents(target), "precious");

  {  // a stream dropped without Close() is an abandoned save
    platform::StreamPtr s = platform::SafeWriteStream(target);
    ASSERT_TRUE(s);
    s->WriteString("never committed");
  }
  EXPECT_EQ(Contents(target), "precious");

  ExpectOnly(dir, {"keep.txt"});

  // A folder nobody may create files in, not even root.
  EXPECT_FALSE(platform::SaveText("/proc/self/qv-save-test", "x"));
  // The folder of the target does not exist.
  EXPECT_FALSE(platform::SaveText(dir / "gone/file.txt", "x"));
  EXPECT_EQ(platform::SafeWriteStream(dir / "gone/file.txt"), nullptr);
  // The target is a folder: never replaced by a file.
  ASSERT_TRUE(platform::CreateDir(dir / "sub"));
  PutFile(dir / "sub/inside", "i");
  EXPECT_FALSE(platform::SaveText(dir / "sub", "x"));
  EXPECT_EQ(platform::FileType(dir / "sub"), platform::FILETYPE_DIR);
  EXPECT_EQ(Contents(dir / "sub/inside"), "i");
  ExpectOnly(dir, {"keep.txt", "sub"});
}

// A file-size limit makes the writes fail the way a full disk does.
TEST(SafeSave, AWriteErrorAbandonsTheSave) {
  qvtest::TempDir dir;
  const std::string target = dir / "disk.bin";
  PutFile(target, "old");

  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool ok = platform::SaveText(target, std::string(100000, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(Contents(target), "old");
  ExpectOnly(dir, {"disk.bin"});
}

TEST(SafeSave, AnUnwritableFolderFailsWithoutTouchingTheTarget) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  qvtest::TempDir dir;
  ASSERT_TRUE(platform::CreateDir(dir / "ro"));
  PutFile(dir / "ro/file.txt", "old");
  ASSERT_EQ(chmod((dir / "ro").c_str(), 0555), 0);
  EXPECT_FALSE(platform::SaveText(dir / "ro/file.txt", "new"));
  EXPECT_EQ(Contents(dir / "ro/file.txt"), "old");
  chmod((dir / "ro").c_str(), 0755);
}

// Links of every kind stay links: the save writes what they name, also
// when that does not exist yet or is named through another link.
TEST(SafeSave, SavesThroughDanglingAndChainedLinks) {
  qvtest::TempDir dir;
  ASSERT_TRUE(platform::CreateDir(dir / "sub"));
  PutFile(dir / "sub/real.txt", "old");
  ASSERT_EQ(symlink("sub/real.txt", (dir / "first").c_str()), 0);
  ASSERT_EQ(symlink((dir / "first").c_str(), (dir / "chain").c_str()), 0);
  ASSERT_EQ(symlink("sub/not-yet.txt", (dir / "dangling").c_str()), 0);
  ASSERT_EQ(symlink("loop-b", (dir / "loop-a").c_str()), 0);
  ASSERT_EQ(symlink("loop-a", (dir / "loop-b").c_str()), 0);
  ASSERT_EQ(symlink("gone/file.txt", (dir / "nowhere").c_str()), 0);

  EXPECT_TRUE(platform::SaveText(dir / "chain", "through two"));
  EXPECT_EQ(Contents(dir / "sub/real.txt"), "through two");
  EXPECT_TRUE(platform::SaveText(dir / "dangling", "made"));
  EXPECT_EQ(Contents(dir / "sub/not-yet.txt"), "made");
  // Nothing to write to: refused, the links left alone.
  EXPECT_FALSE(platform::SaveText(dir / "loop-a", "x"));
  EXPECT_FALSE(platform::SaveText(dir / "nowhere", "x"));
  for (const char* link : {"first", "chain", "dangling", "loop-a", "loop-b", "nowhere"}) {
    struct stat st;
    ASSERT_EQ(lstat((dir / link).c_str(), &st), 0) << link;
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
  }
  ExpectOnly(dir, {"sub", "first", "chain", "dangling", "loop-a", "loop-b", "nowhere"});
  std::vector<std::string> sub = platform::LoadDir(dir / "sub");
  std::sort(sub.begin(), sub.end());
  EXPECT_EQ(sub, (std::vector<std::string>{"not-yet.txt", "real.txt"}));
}

// A file its owner made read-only is not replaced, though the folder would
// let a rename replace it. Run by a user without root's right to write any
// file.
TEST(SafeSave, AFileWithoutWritePermissionIsRefused) {
  qvtest::TempDir dir;
  PutFile(dir / "locked.3do", "keep me");
  ASSERT_EQ(chmod((dir / "locked.3do").c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
  const std::string path = dir / "locked.3do";
  const int child = qvtest::RunUnprivileged([&] {
    int failures = 0;
    if (platform::SaveText(path, "replaced")) ++failures;
    if (platform::SafeWriteStream(path)) ++failures;
    return failures;
  });
  EXPECT_EQ(child, 0);
  EXPECT_EQ(Contents(path), "keep me");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  ExpectOnly(dir, {"locked.3do"});
}

TEST(SafeSave, KeepsPermissionsAndSavesThroughLinks) {
  qvtest::TempDir dir;
  PutFile(dir / "real.txt", "old");
  ASSERT_EQ(chmod((dir / "real.txt").c_str(), 0640), 0);
  ASSERT_EQ(symlink("real.txt", (dir / "link.txt").c_str()), 0);
  EXPECT_TRUE(platform::SaveText(dir / "link.txt", "new"));
  EXPECT_EQ(Contents(dir / "real.txt"), "new");
  struct stat st;
  ASSERT_EQ(lstat((dir / "link.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat((dir / "real.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
