/*
 * Runs TMFolder against real files in a temporary folder: listing, reloading, moving up and down,
 * the current entry, and display names read from sampler files. SetDir fills parallel arrays, of
 * which the first FCount entries are in use. SetFile records one entry as current, and OpenDir
 * goes by the type recorded there, so the tests list first, then select, then open.
 */
#include "framework/folder_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/filesys.h"
#include "platform/stream.h"
#include "support/temp_dir.h"

namespace {

// ASSERT_TRUE returns from this helper alone: a failed open marks the test as failed, but the
// calling test runs on.
void WriteFile(const std::string& path, const std::string& bytes) {
  platform::StreamPtr s = platform::WriteStream(path);
  ASSERT_TRUE(s);
  s->WriteString(bytes);
  platform::CloseStream(s);
}

class FolderListingTest : public ::testing::Test {
 protected:
  std::string Dir() const { return tmp_.path() + "/"; }
  // The search stops at FCount because the arrays are longer than the listing. Callers cast the
  // result to size_t, where -1 becomes a huge index, so the name must be listed.
  int IndexOf(const TMFolder& f, const std::string& name) const {
    for (int i = 0; i < f.FCount; ++i)
      if (f.FName[size_t(i)] == name) return i;
    return -1;
  }
  qvtest::TempDir tmp_;
};

TEST_F(FolderListingTest, ListsVisibleEntriesWithTypesAndSizes) {
  WriteFile(tmp_ / "a.txt", "hello");
  WriteFile(tmp_ / ".DS_Store", "x");
  WriteFile(tmp_ / "README", "r");
  ASSERT_TRUE(platform::CreateDir(tmp_ / "Tools.APP"));
  ASSERT_TRUE(platform::CreateDir(tmp_ / "My.Stuff"));
  ASSERT_EQ(symlink("nowhere", (tmp_ / "dangling").c_str()), 0);

  TMFolder f;
  EXPECT_EQ(f.SetDir(Dir() + "a.txt"), Dir());  // the folder of a file path
  // The five are a.txt, README, the two folders and the dangling link; .DS_Store is left out.
  ASSERT_EQ(f.FCount, 5);
  const int txt = IndexOf(f, "a.txt"), app = IndexOf(f, "Tools.APP"), stuff = IndexOf(f, "My.Stuff");
  ASSERT_GE(txt, 0);
  EXPECT_EQ(f.FType[size_t(txt)], 25);
  EXPECT_EQ(f.FSize[size_t(txt)], 5);
  EXPECT_EQ(f.FAlias[size_t(txt)], "a");
  EXPECT_EQ(f.FExtension[size_t(txt)], "txt");
  EXPECT_EQ(f.FType[size_t(app)], 23);
  // A folder with an unknown extension gets the plain folder type 1, yet its alias is still cut at
  // the dot.
  EXPECT_EQ(f.FType[size_t(stuff)], 1);
  EXPECT_EQ(f.FSize[size_t(stuff)], 0);
  EXPECT_EQ(f.FAlias[size_t(stuff)], "My");
  EXPECT_EQ(f.FType[size_t(IndexOf(f, "README"))], -1);
  EXPECT_EQ(f.FType[size_t(IndexOf(f, "dangling"))], -1);
  EXPECT_EQ(IndexOf(f, ".DS_Store"), -1);
}

TEST_F(FolderListingTest, HundredAndOneEntriesGrowAllArrays) {
  for (int i = 0; i < 100; ++i) WriteFile(tmp_ / ("f" + std::to_string(1000 + i) + ".txt"), "");
  TMFolder f;
  f.SetDir(Dir());
  EXPECT_EQ(f.FCount, 100);
  // 100 files fill the arrays exactly, so the next one must grow them. An array left at 100 would
  // be overrun at index 100.
  EXPECT_EQ(f.Capacity(), 100);
  WriteFile(tmp_ / "f2000.txt", "");
  f.ForceReload();
  EXPECT_EQ(f.FCount, 101);
  for (size_t size : {f.FName.size(), f.FAlias.size(), f.FExtension.size(), f.FSize.size(),
                      f.FSectorStart.size(), f.FType.size()})
    EXPECT_EQ(size, 200u);
  // Numbers from 1000 keep the names equally long, so f2000.txt sorts after f1099.txt and lands at
  // index 100.
  EXPECT_EQ(f.FName[100], "f2000.txt");
}

TEST_F(FolderListingTest, MissingFolderKeepsTheFolderAndItsListing) {
  WriteFile(tmp_ / "keep.txt", "");
  TMFolder f;
  f.SetDir(Dir());
  // Reading the report also clears it, so the 0 expected further down shows that the failed SetDir
  // raised no new change.
  f.DirChanged();
  testing::internal::CaptureStdout();
  const std::string shown = f.SetDir(Dir() + "missing/");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "path " + Dir() + "missing/ Not found.\n");
  EXPECT_EQ(shown, Dir());
  EXPECT_EQ(f.CurrDir, Dir());
  EXPECT_EQ(f.FCount, 1);
  EXPECT_EQ(f.DirChanged(), 0);

  // Going up lists the parent and remembers the folder left.
  ASSERT_TRUE(platform::CreateDir(tmp_ / "sub"));
  f.SetDir(Dir() + "sub/");
  ASSERT_EQ(f.CurrDir, Dir() + "sub/");
  EXPECT_EQ(f.StepUp(), 1);
  EXPECT_EQ(f.CurrDir, Dir());
  EXPECT_EQ(f.PrevDir, Dir() + "sub/");
}

TEST_F(FolderListingTest, CurrentEntryAndChangeReport) {
  WriteFile(tmp_ / "photo.png", "xx");
  TMFolder f;
  EXPECT_EQ(f.DirChange, 1);
  f.SetDir(Dir());
  f.SetFile("", "", 0, -1);  // first empty call after a new listing clears
  EXPECT_EQ(f.CurrFile, "");
  EXPECT_EQ(f.CurrType, -1);
  f.SetFile("photo.png", "photo", 2, 40);
  EXPECT_EQ(f.DirChanged(), 1);
  EXPECT_EQ(f.DirChanged(), 0);
  f.SetFile("", "", 0, -1);  // later empty calls change nothing
  EXPECT_EQ(f.CurrFile, "photo.png");
  EXPECT_EQ(f.CurrAlias, "photo");
  EXPECT_EQ(f.CurrSize, 2);
  // A size above 2 GiB is kept whole.
  f.SetFile("big.bin", "", int64_t(5) << 30, 45);
  // 5 << 30 is 5368709120; cut to 32 bits it would come back as 1073741824.
  EXPECT_EQ(f.CurrSize, int64_t(5) << 30);
  // With an empty alias argument the alias is taken from the file name.
  EXPECT_EQ(f.CurrAlias, "big");
  EXPECT_EQ(f.CurrExtension, "bin");
}

TEST_F(FolderListingTest, FolderPositionIgnoresCaseAndTakesTheLastMatch) {
  TMFolder f;
  // The entries are set by hand with no listing, which relies on a new TMFolder already having
  // room for them.
  f.FCount = 4;
  f.FName[0] = "Models", f.FType[0] = 1;
  f.FName[1] = "models.txt", f.FType[1] = 25;
  f.FName[2] = "MODELS", f.FType[2] = 1;
  f.FName[3] = "notes", f.FType[3] = 25;
  EXPECT_EQ(f.GetFolderPosition("models"), 2);
  // 0 is also the index of the first entry, so a caller cannot tell "not found" from a match
  // there.
  EXPECT_EQ(f.GetFolderPosition("notes"), 0);  // not folder-like
  EXPECT_EQ(f.GetFolderPosition(""), 0);
  EXPECT_EQ(f.GetFolderPosition("absent"), 0);
}

TEST_F(FolderListingTest, OpenDirEntersFoldersOnly) {
  ASSERT_TRUE(platform::CreateDir(tmp_ / "Inner"));
  ASSERT_TRUE(platform::CreateDir(tmp_ / "Tools.app"));
  WriteFile(tmp_ / "bad.imd", "IMD 1.17 but nothing else");
  TMFolder f;
  f.SetDir(Dir());
  f.SetFile("Tools.app", "", 0, 23);
  // OpenDir has three results: -1 for an entry it does not enter, 0 for a failure, 1 for a folder
  // entered. The first two leave CurrDir alone.
  EXPECT_EQ(f.OpenDir(f.CurrFile), -1);
  EXPECT_EQ(f.CurrDir, Dir());
  f.SetFile("bad.imd", "", 25, 30);
  testing::internal::CaptureStdout();
  EXPECT_EQ(f.OpenDir(f.CurrFile), 0);  // an unreadable disk image is a failure
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(f.CurrDir, Dir());
  f.SetFile("Inner", "", 0, 1);
  EXPECT_EQ(f.OpenDir(f.CurrFile), 1);
  EXPECT_EQ(f.CurrDir, Dir() + "Inner/");

  TMFolder empty;  // nothing listed yet: opening lists the root
  empty.CurrType = 30;
  EXPECT_EQ(empty.OpenDir(""), 1);
  EXPECT_EQ(empty.CurrDir, "/");
}

TEST_F(FolderListingTest, SamplerFilesGiveSanitisedDisplayNames) {
  // The name fills the last 12 of 479 bytes, from offset 467. The literal is split because a hex
  // escape would otherwise swallow the "D" and "01" that follow.
  std::string em1(479, '\0');
  em1.replace(467, 12, "BASS\x01" "DRUM\xff" "01");
  WriteFile(tmp_ / "KICK.em1", em1);
  std::string ebl(24, '\0');
  // Each character is followed by a zero byte, making 16-bit little-endian text from offset 24.
  for (char c : std::string("Strings\x1c")) ebl += std::string{c, '\0'};
  WriteFile(tmp_ / "pad.ebl", ebl);
  WriteFile(tmp_ / "short.ebl", std::string(30, '\x05'));
  WriteFile(tmp_ / "tiny.em1", "x");

  TMFolder f;
  f.SetDir(Dir());
  // The file's own name comes first, and the bytes 0x01 and 0xff turn into spaces.
  EXPECT_EQ(f.FAlias[size_t(IndexOf(f, "KICK.em1"))], "KICK - BASS DRUM 01");
  EXPECT_EQ(f.FAlias[size_t(IndexOf(f, "pad.ebl"))], "Strings");
  // Files that yield no usable name, such as six control bytes after the header or a single byte
  // in all, keep the alias made from the file name.
  EXPECT_EQ(f.FAlias[size_t(IndexOf(f, "short.ebl"))], "short");
  EXPECT_EQ(f.FAlias[size_t(IndexOf(f, "tiny.em1"))], "tiny");
}

}  // namespace
