#include "framework/imd_disk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/folder_listing.h"
#include "platform/stream.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Entry {
  std::string name, ext;
  int startSector;
};

// One voice directory entry: 8 name bytes, 2 extension bytes, start sector
// high and low, 4 unused bytes.
void AddEntry(Bytes& out, const Entry& e) {
  std::string name = e.name;
  name.resize(8, ' ');
  std::string ext = e.ext;
  ext.resize(2, ' ');
  for (char c : name + ext) out.push_back(uint8_t(c));
  out.push_back(uint8_t(e.startSector >> 8));
  out.push_back(uint8_t(e.startSector & 255));
  out.insert(out.end(), 4, 0);
}

void AddTrack(Bytes& out, const std::vector<int>& numbers, const std::vector<Bytes>& sectors,
              int head = 0, int sizeCode = 0) {
  out.insert(out.end(), {0, 0, uint8_t(head), uint8_t(numbers.size()), uint8_t(sizeCode)});
  for (int n : numbers) out.push_back(uint8_t(n));
  if (head & 64) out.insert(out.end(), numbers.size(), 0);
  if (head & 128) out.insert(out.end(), numbers.size(), 0);
  for (const Bytes& s : sectors) {
    out.push_back(1);
    out.insert(out.end(), s.begin(), s.end());
  }
}

// A small image: track 0 holds the markers the directory search passes and
// the directory itself; track 1 holds one sector with the loop settings of a
// voice starting at sector 10.
Bytes MakeImage(const std::string& version, const std::vector<Entry>& entries) {
  Bytes out;
  for (char c : "IMD " + version + ": 01/02/2020 test disk\r\n") out.push_back(uint8_t(c));
  out.push_back(26);
  Bytes first(128, 0);
  first[0] = 26;  // ends the second header pass
  first[1] = 26;  // ends the third
  first[125] = 127;  // directory marker, then two bytes that are not both 255
  Bytes dir;
  for (const Entry& e : entries) AddEntry(dir, e);
  AddEntry(dir, {"|", "", 0});
  dir.resize(128, 0);
  AddTrack(out, {1, 2}, {first, dir}, 64 | 128);
  Bytes loop(128, 0);
  loop[50] = 3;  // disk offset 6322: loop start / 128
  loop[51] = 9;  // 6323: loop end / 128
  loop[58] = 1;  // 6330: loop on
  AddTrack(out, {48}, {loop});
  return out;
}

class ImdDiskTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = tmp_ / name;
    platform::StreamPtr s = platform::WriteStream(path);
    s->WriteBytes(bytes.data(), bytes.size());
    platform::CloseStream(s);
    return path;
  }
  int OpenQuietly(const std::string& path, std::string* out = nullptr) {
    testing::internal::CaptureStdout();
    const int r = OpenIMD(path);
    const std::string printed = testing::internal::GetCapturedStdout();
    if (out) *out = printed;
    return r;
  }
  qvtest::TempDir tmp_;
};

const std::vector<Entry> kVoices = {{"PIANO", "VC", 10}, {"SONG", "SQ", 20}, {"BELL", "VC", 11}};

TEST_F(ImdDiskTest, AcceptedVersionsListTheirVoices) {
  for (const char* version : {"1.11", "1.17"}) {
    std::string printed;
    ASSERT_EQ(OpenQuietly(Write("disk.imd", MakeImage(version, kVoices)), &printed), 1) << version;
    EXPECT_EQ(printed, std::string("imd ver ") + version + "\n");
    ASSERT_EQ(CMIFileCount, 2);
    EXPECT_EQ(CMIFileStructure[0].Name, "PIANO.VC");
    EXPECT_EQ(CMIFileStructure[1].Name, "BELL.VC");
    EXPECT_EQ(CMIFileStructure[0].vcStart, 6785);
    EXPECT_EQ(CMIFileStructure[0].LoopStart, 3 * 128);
    EXPECT_EQ(CMIFileStructure[0].LoopEnd, 9 * 128);
    EXPECT_EQ(CMIFileStructure[0].LoopEnable, 1);
    EXPECT_EQ(CMIDiskSize, kCMIDiskSize);
  }
}

TEST_F(ImdDiskTest, BrowserListsTheVoicesAsAFolder) {
  const std::string image = Write("disk.imd", MakeImage("1.17", kVoices));
  TMFolder f;
  f.SetDir(tmp_.path() + "/");
  f.SetFile("disk.imd", "", 0, 30);
  testing::internal::CaptureStdout();
  EXPECT_EQ(f.OpenDir(f.CurrFile), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(f.CurrDir, image + "/");
  ASSERT_EQ(f.FCount, 2);
  EXPECT_EQ(f.FName[1], "BELL.VC");
  EXPECT_EQ(f.FAlias[1], "BELL");
  EXPECT_EQ(f.FSize[1], 16384);
  EXPECT_EQ(f.FType[1], 8);
  EXPECT_EQ(f.StepUp(), 1);  // the parent of the image is its folder
  EXPECT_EQ(f.CurrDir, tmp_.path() + "/");
  EXPECT_EQ(CMIDisk, "");
}

TEST_F(ImdDiskTest, MalformedImagesFailCleanly) {
  const Bytes good = MakeImage("1.17", kVoices);
  const size_t track0 = 40;  // the header text is shorter than this
  auto firstTrackAt = [&]() {
    size_t at = 0;
    while (good[at] != 26) ++at;
    return at + 1;
  };
  const size_t t0 = firstTrackAt();
  ASSERT_LT(t0, track0);

  struct Case {
    const char* what;
    Bytes bytes;
  };
  std::vector<Case> cases;
  Bytes b = good;
  b[t0 + 5] = 0;  // first sector number 0
  cases.push_back({"sector 0", b});
  b = good;
  b[t0 + 4] = 1;  // 256-byte sectors
  cases.push_back({"size code 1", b});
  b = good;
  b[t0 + 5 + 2 + 4] = 3;  // first sector record of an unknown type
  cases.push_back({"sector type 3", b});
  b = MakeImage("1.17", {{"FAR", "VC", 0xFFFF}});
  cases.push_back({"far start sector", b});
  b = MakeImage("1.17", {{"EDGE", "VC", 3965}});  // loop bytes past the disk
  cases.push_back({"start sector at the disk end", b});
  b = good;
  {
    // A track announcing more sectors than a track can hold.
    Bytes extra;
    std::vector<int> numbers(101);
    for (int i = 0; i < 101; ++i) numbers[size_t(i)] = i + 1;
    AddTrack(extra, numbers, std::vector<Bytes>(101, Bytes(128, 0)));
    b.insert(b.end(), extra.begin(), extra.end());
  }
  cases.push_back({"too many sectors", b});
  b = good;
  for (int t = 0; t < 41; ++t) {  // 4100 sectors: more than the disk holds
    b.insert(b.end(), {0, 0, 0, 100, 0});
    for (int i = 1; i <= 100; ++i) b.push_back(uint8_t(i));
    for (int i = 0; i < 100; ++i) b.insert(b.end(), {2, 0xE5});
  }
  cases.push_back({"data beyond the disk", b});
  b = Bytes{'I', 'M', 'D', ' ', '1', '.', '1', '7'};
  b.insert(b.end(), 300, 'x');
  cases.push_back({"no end of header", b});

  for (const Case& c : cases) {
    EXPECT_EQ(OpenQuietly(Write("bad.imd", c.bytes)), 0) << c.what;
    EXPECT_EQ(CMIFileCount, 0) << c.what;
    EXPECT_EQ(CMIDisk, "") << c.what;
  }
}

TEST_F(ImdDiskTest, EveryTruncationInsideARecordFails) {
  const Bytes good = MakeImage("1.11", kVoices);
  const size_t lastTrack = 5 + 1 + 1 + 128;  // an image may end after any whole track
  for (size_t n = 0; n < good.size(); ++n) {
    if (n == good.size() - lastTrack) continue;
    const Bytes cut(good.begin(), good.begin() + long(n));
    ASSERT_EQ(OpenQuietly(Write("cut.imd", cut)), 0) << n;
  }
}

TEST_F(ImdDiskTest, OtherVersionsAreRefusedWithAMessage) {
  std::string printed;
  EXPECT_EQ(OpenQuietly(Write("new.imd", MakeImage("1.18", kVoices)), &printed), 0);
  EXPECT_EQ(printed, "imd ver not supported\n");
  EXPECT_EQ(OpenQuietly(Write("not.imd", {'J', 'U', 'N', 'K'})), 0);
  EXPECT_EQ(OpenQuietly(tmp_.path()), 0);  // a folder is no image
}

TEST_F(ImdDiskTest, FillSectorsAndSanitisedNames) {
  Bytes image = MakeImage("1.17", kVoices);
  image.insert(image.end(), {0, 0, 0, 1, 0, 1, 2, 229});  // track 2: sector 1 filled with 229
  ASSERT_EQ(OpenQuietly(Write("fill.imd", image)), 1);
  for (int i = 0; i < 128; ++i) ASSERT_EQ(CMIRamDisk[size_t(3 * 128 + i)], 229);
  EXPECT_EQ(SanitizeDisplayName(std::string("A\x01" "B\x7f" "C  ", 7)), "A B C");
}

TEST_F(ImdDiskTest, DirectoryEndsAtItsMarkers) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    int voices;
  };
  const Case cases[] = {
      {"a name of just |", {{"PIANO", "VC", 10}, {"|", "VC", 0}, {"BELL", "VC", 11}}, 1},
      {"an extension of just !", {{"PIANO", "VC", 10}, {"END", "!", 0}, {"BELL", "VC", 11}}, 1},
      {"a one-letter extension", {{"PIANO", "VC", 10}, {"ODD", "V", 0}, {"BELL", "VC", 11}}, 1},
      {"only upper-case VC counts", {{"PIANO", "vc", 10}, {"BELL", "VC", 11}}, 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(OpenQuietly(Write("dir.imd", MakeImage("1.17", c.entries))), 1) << c.what;
    EXPECT_EQ(CMIFileCount, c.voices) << c.what;
    EXPECT_EQ(CMIFileStructure[0].Name, c.voices == 1 && c.entries[0].ext == "vc" ? "BELL.VC" : "PIANO.VC")
        << c.what;
  }
  EXPECT_EQ(CMIDisk, tmp_.path() + "/dir.imd");
  EXPECT_EQ(ResetIMDDisk(), 0);
  EXPECT_EQ(CMIFileCount, 0);
  EXPECT_EQ(CMIDisk, "");
  EXPECT_EQ(CMIDiskSize, 0);
}

// Byte 127 is part of a name: dropping it would shorten the extension "X"
// + 127 to one letter, which ends the directory before BELL.
TEST_F(ImdDiskTest, ByteDelKeepsItsPlaceInNamesAndExtensions) {
  const std::vector<Entry> entries = {{"PI\x7fNO", "VC", 10}, {"ODD", "X\x7f", 0}, {"BELL", "VC", 11}};
  ASSERT_EQ(OpenQuietly(Write("del.imd", MakeImage("1.17", entries))), 1);
  ASSERT_EQ(CMIFileCount, 2);
  EXPECT_EQ(CMIFileStructure[0].Name, "PI\x7fNO.VC");
  EXPECT_EQ(CMIFileStructure[1].Name, "BELL.VC");
}

TEST_F(ImdDiskTest, ZeroRunScannerOfSampleFiles) {
  // Runs of zero bytes of 1, 2 and 5 between ones: the short runs are passed over.
  const Bytes runs = {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  const std::string runsPath = Write("runs.bin", runs);
  platform::StreamPtr s = platform::ReadStream(runsPath);
  ASSERT_TRUE(s);
  EXPECT_EQ(GetFileChrCount(*s, 0, 0), 5);
  EXPECT_EQ(GetFileChrCount(*s, 0, 0), 3);  // the last run, cut by the end of the file
  EXPECT_EQ(GetFileChrCount(*s, 0, 0), 0);
  platform::CloseStream(s);

  // A sample file: 479 header bytes, a short stretch ended by a zero run of
  // 50, 40000 bytes of sound (no zero runs), a zero run of 60, a tail. The
  // data start is the end of the run before the first gap of more than
  // 36000 bytes; the scan ends with the file.
  Bytes em1(479, 7);
  em1.insert(em1.end(), 1000, 9);
  em1.insert(em1.end(), 50, 0);
  for (int i = 0; i < 40000; ++i) em1.push_back(uint8_t(1 + i % 200));
  em1.insert(em1.end(), 60, 0);
  em1.insert(em1.end(), 100, 5);
  testing::internal::CaptureStdout();
  CMIDisk = "old";
  const std::string path = Write("KICK.em1", em1);
  EXPECT_EQ(OpenEMU1(path), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Open Em1=" + path + "\n");
  EXPECT_EQ(CMIDisk, "");
  EXPECT_EQ(CMIDataStart, 479 + 1000 + 50 + 1);
  EXPECT_EQ(CMIDataEnd, int(em1.size()));
  testing::internal::CaptureStdout();
  EXPECT_EQ(OpenEMU1(tmp_.path() + "/missing.em1"), 0);
  testing::internal::GetCapturedStdout();
}

TEST_F(ImdDiskTest, ScrambledImagesNeverReadOutOfBounds) {
  const Bytes good = MakeImage("1.17", kVoices);
  uint32_t seed = 12345;
  for (int round = 0; round < 120; ++round) {
    Bytes b = good;
    for (int k = 0; k < 4; ++k) {
      seed = seed * 1664525u + 1013904223u;
      const size_t at = 8 + (seed >> 8) % (b.size() - 8);
      b[at] = uint8_t(seed >> 24);
    }
    const int r = OpenQuietly(Write("mut.imd", b));
    EXPECT_TRUE(r == 0 || r == 1);
    EXPECT_LE(CMIFileCount, kCMIMaxFiles);
  }
}

}  // namespace
