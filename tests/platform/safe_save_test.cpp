#include "platform/safe_save.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <utility>

#include "platform/filesys.h"
#include "support/private_disk.h"
#include "support/temp_dir.h"
#include "support/unprivileged_child.h"

namespace {

using platform::SaveFailure;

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

// The longest name the folder takes (255 bytes on most file systems).
size_t LongestName(const std::string& folder) {
  const long max = pathconf(folder.c_str(), _PC_NAME_MAX);
  return max > 0 ? size_t(max) : 255;
}

// Every byte of text is part of a whole UTF-8 character.
bool WholeCharacters(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// A name as long as the folder takes saves however many saves came before
// (the temporary name beside it grew with their count and passed the
// limit), also two at once on the same name, and a failed writer keeps the
// old file. One byte more is refused in words before anything is written.
TEST(SafeSave, TheLongestNameSavesAtEverySave) {
  qvtest::TempDir dir;
  const size_t longest = LongestName(dir.path());
  // ASCII, and two-byte characters with a one-byte one after or before
  // them: one of the two has a character across any cut.
  std::string accents;
  while (accents.size() + 2 < longest) accents += "\xc3\xa9";
  const std::string names[] = {std::string(longest - 4, 'm') + ".3do", accents + "x", "x" + accents};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.substr(0, 8));
    ASSERT_EQ(name.size(), longest);
    const std::string target = dir / name;
    for (int i = 0; i < 12; ++i) {
      const platform::SaveResult r = platform::SaveText(target, "save " + std::to_string(i));
      ASSERT_TRUE(r) << "save " << i << ": " << platform::SaveFailureText(r);
    }
    EXPECT_EQ(Contents(target), "save 11");

    // Two saves on the same name at once: two temporary files, each a name
    // the folder takes, cut between characters; the later commit wins.
    platform::SaveResult why;
    platform::StreamPtr first = platform::SafeWriteStream(target, &why);
    ASSERT_TRUE(first) << platform::SaveFailureText(why);
    platform::StreamPtr second = platform::SafeWriteStream(target, &why);
    ASSERT_TRUE(second) << platform::SaveFailureText(why);
    first->WriteString("first");
    second->WriteString("second");
    const std::vector<std::string> during = platform::LoadDir(dir.path());
    EXPECT_EQ(during.size(), 3u);
    for (const std::string& n : during) {
      EXPECT_LE(n.size(), longest);
      EXPECT_TRUE(WholeCharacters(n)) << n;
    }
    EXPECT_TRUE(platform::CommitSafeStream(first));
    EXPECT_TRUE(platform::CommitSafeStream(second));
    EXPECT_EQ(Contents(target), "second");

    // A writer that gives up keeps the old file.
    EXPECT_EQ(platform::SafeSave(target, [](platform::Stream& s) {
                s.WriteString("half");
                return false;
              }).failure,
              SaveFailure::kAbandoned);
    EXPECT_EQ(Contents(target), "second");
    ExpectOnly(dir, {name});
    ASSERT_TRUE(platform::DeleteFile(target));
  }

  const platform::SaveResult tooLong = platform::SaveText(dir / std::string(longest + 1, 'm'), "x");
  EXPECT_EQ(tooLong.failure, SaveFailure::kNameTooLong);
  EXPECT_EQ(platform::SaveFailureText(tooLong), "the name is too long");
  ExpectOnly(dir, {});
}

// A file-size limit makes the writes fail as a file too large for its disk
// does.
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
  const platform::SaveResult result = platform::SaveText(target, std::string(100000, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);

  EXPECT_EQ(result.failure, platform::SaveFailure::kFileTooLarge);
  EXPECT_EQ(platform::SaveFailureText(result), "the file is too large for the disk");
  EXPECT_EQ(Contents(target), "old");
  ExpectOnly(dir, {"disk.bin"});
}

// Each way a save fails gives its reason, in words a person reads, and
// keeps the old file. The disks are small ones of the test's own: full,
// or read-only.
TEST(SafeSave, AFailedSaveTellsWhy) {
  qvtest::TempDir dir;
  struct Row {
    const char* what;
    SaveFailure failure;
    const char* text;
  };
  const std::string big(100000, 'n');

  PutFile(dir / "keep.txt", "old");
  ASSERT_TRUE(platform::CreateDir(dir / "sub"));
  const std::pair<platform::SaveResult, Row> plain[] = {
      {platform::SaveText(dir / "gone/file.txt", "x"),
       {"no folder", SaveFailure::kNoFolder, "the folder does not exist"}},
      {platform::SaveText(dir / "sub", "x"), {"a folder", SaveFailure::kFolderInTheWay, "a folder has that name"}},
      {platform::SafeSave(dir / "keep.txt", [](platform::Stream&) { return false; }),
       {"given up", SaveFailure::kAbandoned, "the save was abandoned"}},
  };
  for (const auto& [result, row] : plain) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(result.failure, row.failure);
    EXPECT_EQ(platform::SaveFailureText(result), row.text);
  }
  EXPECT_EQ(Contents(dir / "keep.txt"), "old");
  EXPECT_EQ(platform::SaveFailureText(platform::SaveText(dir / "new.txt", "x")), "");

  ASSERT_TRUE(platform::CreateDir(dir / "disk"));
  qvtest::PrivateDisk disk(dir / "disk", 256 * 1024);
  if (!disk.ok()) GTEST_SKIP() << disk.why();
  ASSERT_TRUE(platform::SaveText(disk / "keep.txt", "old"));
  ASSERT_TRUE(platform::SaveText(disk / "picture.png", "old picture"));
  ASSERT_TRUE(disk.Fill());
  // Whole buffers, and a stream written piece by piece and then committed
  // (as the thumbnail is): both full.
  const platform::SaveResult full = platform::SaveText(disk / "keep.txt", big);
  platform::SaveResult opened;
  platform::StreamPtr stream = platform::SafeWriteStream(disk / "picture.png", &opened);
  ASSERT_TRUE(stream) << platform::SaveFailureText(opened);
  for (int i = 0; i < 100; ++i) stream->WriteString("new picture ");
  const platform::SaveResult fullStream = platform::CommitSafeStream(stream);
  ASSERT_TRUE(disk.MakeReadOnly());
  const platform::SaveResult readOnly = platform::SaveText(disk / "keep.txt", "new");
  const platform::SaveResult readOnlyNew = platform::SaveText(disk / "other.txt", "new");
  const std::pair<platform::SaveResult, Row> disks[] = {
      {full, {"full disk", SaveFailure::kDiskFull, "the disk is full"}},
      {fullStream, {"full disk, stream", SaveFailure::kDiskFull, "the disk is full"}},
      {readOnly, {"read-only disk", SaveFailure::kFolderNotWritable, "the folder cannot be written"}},
      {readOnlyNew, {"read-only disk, new file", SaveFailure::kFolderNotWritable, "the folder cannot be written"}},
  };
  for (const auto& [result, row] : disks) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(result.failure, row.failure) << platform::SaveFailureText(result);
    EXPECT_EQ(platform::SaveFailureText(result), row.text);
  }
  EXPECT_EQ(Contents(disk / "keep.txt"), "old");
  EXPECT_EQ(Contents(disk / "picture.png"), "old picture");
  std::vector<std::string> left = platform::LoadDir(disk.path());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"filler", "keep.txt", "picture.png"}));
}

// A folder its owner made read-only, and a read-only file in a writable
// one, saved into by a user without root's right to write anything.
TEST(SafeSave, AReadOnlyFolderOrFileTellsWhich) {
  qvtest::TempDir dir;
  ASSERT_TRUE(platform::CreateDir(dir / "ro"));
  PutFile(dir / "ro/file.txt", "old");
  PutFile(dir / "locked.txt", "locked");
  ASSERT_EQ(chmod((dir / "ro/file.txt").c_str(), 0666), 0);
  ASSERT_EQ(chmod((dir / "ro").c_str(), 0555), 0);
  ASSERT_EQ(chmod((dir / "locked.txt").c_str(), 0444), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
  const std::string inFolder = dir / "ro/file.txt", newInFolder = dir / "ro/new.txt", locked = dir / "locked.txt";
  const int child = qvtest::RunUnprivileged([&] {
    int wrong = 0;
    if (platform::SaveText(inFolder, "new").failure != SaveFailure::kFolderNotWritable) wrong |= 1;
    if (platform::SaveText(newInFolder, "new").failure != SaveFailure::kFolderNotWritable) wrong |= 2;
    platform::SaveResult why;
    if (platform::SafeWriteStream(locked, &why) || why.failure != SaveFailure::kFileReadOnly) wrong |= 4;
    if (platform::SaveFailureText(why) != "the file is read-only") wrong |= 8;
    return wrong;
  });
  chmod((dir / "ro").c_str(), 0755);
  EXPECT_EQ(child, 0) << "bits of the cases that gave another reason";
  EXPECT_EQ(Contents(inFolder), "old");
  EXPECT_EQ(Contents(locked), "locked");
  EXPECT_EQ(platform::FileType(newInFolder), platform::FILETYPE_NONE);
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
