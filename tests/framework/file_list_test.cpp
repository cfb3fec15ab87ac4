#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/browser_input.h"
#include "framework/control_draw_parts.h"
#include "framework/file_list_geometry.h"
#include "framework/kit_state.h"
#include "framework/vuidraw2.h"
#include "platform/filesys.h"
#include "platform/recording_draw2d.h"
#include "platform/stream.h"
#include "support/temp_dir.h"

namespace {

// A load page's file list as the layout leaves it: 840 x 220 pixels, three
// columns of ten entries.
class FileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetGfx(&rec_);
    rec_.SetTextMetrics(7, 14);
    list_.nX = 100;
    list_.nY = 50;
    list_.nWidth = 840;
    list_.nHeight = 220;
    list_.nX1 = list_.nX + list_.nWidth;
    list_.nY1 = list_.nY + list_.nHeight;
    list_.nThumbX = list_.nWidth / kFileCellWidth;
    list_.nThumbY = list_.nHeight / kFileCellHeight;
    list_.bEnabled = 1;
    list_.bPage = 0;
    list_.nArrayPos = 0;
    ui_.PageActive[0] = 0;  // the list holds the keyboard focus
  }
  void TearDown() override { platform::SetGfx(nullptr); }

  TMFolder& Slot() {
    if (!ui_.Folder[0]) ui_.Folder[0] = std::make_unique<TMFolder>();
    return *ui_.Folder[0];
  }
  void Draw() {
    rec_.Clear();
    ui_.MFileBrowse(&list_);
  }
  // Empty files e100.txt, e101.txt, ... in the test's folder, listed in the slot.
  void ListFiles(int count) {
    for (int i = 0; i < count; ++i) {
      platform::StreamPtr s = platform::WriteStream(tmp_ / ("e" + std::to_string(100 + i) + ".txt"));
      platform::CloseStream(s);
    }
    Slot().SetDir(tmp_.path() + "/");
  }

  platform::RecordingDraw2D rec_;
  TVUIDraw2 ui_;
  TMControl list_;
  qvtest::TempDir tmp_;
};

TEST_F(FileListTest, LayoutAndFirstEntryShown) {
  EXPECT_EQ(list_.nThumbX, 3);
  EXPECT_EQ(list_.nThumbY, 10);
  struct Case {
    int selected, kept, first;
  };
  const Case cases[] = {
      {45, 0, 20},   // selection in the third column
      {29, 0, 0},    // still on the first page
      {30, 0, 10},
      {99, 0, 70},
      {25, 20, 20},  // still visible with the previous first entry: kept
      {15, 20, 0},   // no longer visible with it
      {-1, 0, 0},    // empty listing
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileListFirstEntry(c.selected, c.kept, 3, 10, 100), c.first) << c.selected << " " << c.kept;
}

TEST_F(FileListTest, PressPicksTheEntryUnderThePointer) {
  ListFiles(100);
  Draw();
  struct Case {
    int dx, dy, first, entry;
  };
  const Case cases[] = {
      {290, 50, 0, 12},   // second column, third row
      {5, 2, 0, 0},
      {5, 219, 0, 9},
      {565, 2, 20, 40},   // third column when the view starts at 20
  };
  for (const Case& c : cases) {
    list_.nUser1 = c.first;
    list_.nPos = c.first;  // shown from c.first on
    EXPECT_EQ(FileListPress(ui_, list_, list_.nX + c.dx, list_.nY + c.dy), 1);
    EXPECT_EQ(list_.nPos, c.entry) << c.dx << "," << c.dy;
  }
}

TEST_F(FileListTest, DrawingScrollsMarksAndChoosesTheCurrentFile) {
  ListFiles(100);
  Draw();  // a new listing selects entry 0
  EXPECT_EQ(list_.nPos, 0);
  EXPECT_EQ(Slot().CurrFile, "e100.txt");

  list_.nPos = 45;
  Draw();
  EXPECT_EQ(list_.nUser1, 20);
  EXPECT_EQ(list_.nMax, 100);
  EXPECT_EQ(Slot().Selected, 45);
  EXPECT_EQ(Slot().CurrFile, "e145.txt");
  // Entries 21 .. 50 are numbered on screen; the selection fill is the
  // highlight colour in the third column's sixth cell.
  const auto texts = rec_.Of(platform::DrawOp::DrawText);
  EXPECT_EQ(texts.front().text, "21");
  bool marked = false;
  for (const auto& r : rec_.Of(platform::DrawOp::DrawRect)) {
    if (r.args[0] == float(list_.nX + 4 + 2 * 280 - 3) && r.args[1] == float(list_.nY + 2 + 5 * 22 - 1) &&
        r.red == AppHL.r && r.green == AppHL.g && r.blue == AppHL.b)
      marked = true;
  }
  EXPECT_TRUE(marked);

  list_.nPos = 500;  // keys may push the selection past the end
  Draw();
  EXPECT_EQ(list_.nPos, 99);
  list_.nPos = -1;
  Draw();
  EXPECT_EQ(list_.nPos, 0);

  // Without focus or hover there is no mark and the current file stays.
  ui_.PageActive[0] = 5;
  list_.nPos = 3;
  Draw();
  EXPECT_EQ(Slot().CurrFile, "e100.txt");
}

TEST_F(FileListTest, GoingUpSelectsTheFolderLeft) {
  for (const char* d : {"Alpha", "Models", "Zed"}) platform::CreateDir(tmp_ / ("Documents/" + std::string(d)), true);
  Slot().SetDir(tmp_.path() + "/Documents/Models/");
  Draw();
  EXPECT_EQ(FileListKey(ui_, list_, 8), 1);  // Backspace
  Draw();
  EXPECT_EQ(Slot().CurrDir, tmp_.path() + "/Documents/");
  EXPECT_EQ(list_.nPos, 1);
  EXPECT_EQ(Slot().CurrFile, "Models");
  EXPECT_EQ(Slot().CurrType, 1);
  EXPECT_EQ(Slot().PrevDir, "");

  // Opening the selected folder goes back down.
  EXPECT_EQ(FileListOpen(ui_, list_), 1);
  Draw();
  EXPECT_EQ(Slot().CurrDir, tmp_.path() + "/Documents/Models/");
  EXPECT_EQ(list_.nPos, -1);  // empty folder
  EXPECT_EQ(Slot().CurrFile, "");
}

TEST_F(FileListTest, KeysMoveTheSelection) {
  ListFiles(40);
  Draw();
  list_.nPos = 5;
  struct Case {
    int key, pos;
  };
  const Case cases[] = {{40, 6}, {38, 5}, {39, 15}, {34, 25}, {37, 15}, {33, 5}, {36, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FileListKey(ui_, list_, c.key), 1);
    EXPECT_EQ(list_.nPos, c.pos) << c.key;
  }
  EXPECT_EQ(FileListKey(ui_, list_, 65), 0);
  FileListWheel(ui_, list_, 3);
  EXPECT_EQ(list_.nPos, 1);
  FileListWheel(ui_, list_, -1);
  EXPECT_EQ(list_.nPos, 0);
  // Past either end the list stops at its last or first entry at once,
  // and the entry lit is the current file before any drawing.
  list_.nPos = 38;
  for (int i = 0; i < 3; ++i) FileListKey(ui_, list_, 40);
  EXPECT_EQ(list_.nPos, 39);
  EXPECT_EQ(Slot().CurrFile, "e139.txt");
  FileListKey(ui_, list_, 33);
  EXPECT_EQ(list_.nPos, 29);
  EXPECT_EQ(Slot().CurrFile, "e129.txt");
  for (int i = 0; i < 4; ++i) FileListKey(ui_, list_, 37);
  EXPECT_EQ(list_.nPos, 0);
  EXPECT_EQ(Slot().CurrFile, "e100.txt");
}

// Every handler of the list finds it as a drawing would have left it: a
// run of them with no drawing between ends where the same run, drawn
// after each, ends (the folder shown, the entry lit, the current file, the
// first entry shown). Keys queued behind a slow redraw come so.
TEST_F(FileListTest, InputNeedsNoDrawingBetween) {
  for (const char* d : {"a", "b", "c"}) platform::CreateDir(tmp_ / d, true);
  for (const char* f : {"b/one.txt", "b/two.txt"}) {
    platform::StreamPtr s = platform::WriteStream(tmp_ / f);
    platform::CloseStream(s);
  }
  ListFiles(60);  // after a/, b/ and c/: 63 entries in columns of ten, three shown
  enum Kind { kKey, kWheel, kPress, kOpen, kUp };
  struct Step {
    Kind kind;
    int value;  // the key, the wheel's steps, the row pressed in the first column
  };
  struct Row {
    const char* name;
    const char* start;
    std::vector<Step> steps;
  };
  const Row rows[] = {
      {"Down, open", "", {{kKey, 40}, {kOpen, 0}}},
      {"Down four times, Up", "", {{kKey, 40}, {kKey, 40}, {kKey, 40}, {kKey, 40}, {kKey, 38}}},
      {"in b/, Backspace, Down", "b/", {{kKey, 8}, {kKey, 40}}},
      {"in b/, up, wheel, open", "b/", {{kUp, 0}, {kWheel, 1}, {kOpen, 0}}},
      {"Page Down to the fourth column, a press in the first shown", "",
       {{kKey, 34}, {kKey, 34}, {kKey, 34}, {kPress, 2}}},
      {"End of the list by keys, Home, open", "",
       {{kKey, 39}, {kKey, 39}, {kKey, 39}, {kKey, 39}, {kKey, 39}, {kKey, 39}, {kKey, 39}, {kKey, 36}, {kOpen, 0}}},
      {"Page Up before the first, wheel back, Down, open", "",
       {{kKey, 33}, {kWheel, -1}, {kKey, 40}, {kOpen, 0}}},
  };
  auto run = [&](const Row& row, bool drawn) {
    Slot().SetDir(tmp_.path() + "/" + row.start);
    list_.nPos = 0;
    list_.nUser1 = 0;
    Draw();
    for (const Step& s : row.steps) {
      switch (s.kind) {
        case kKey: FileListKey(ui_, list_, s.value); break;
        case kWheel: FileListWheel(ui_, list_, s.value); break;
        case kPress: FileListPress(ui_, list_, list_.nX + 10, list_.nY + 1 + 22 * s.value + 11); break;
        case kOpen: FileListOpen(ui_, list_); break;
        case kUp: FileListUp(ui_, list_); break;
      }
      if (drawn) Draw();
    }
    const std::vector<std::string> state = {Slot().CurrDir.substr(tmp_.path().size()), std::to_string(list_.nPos),
                                            Slot().CurrFile, std::to_string(list_.nUser1)};
    Draw();
    return state;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<std::string> drawn = run(row, true);
    EXPECT_EQ(run(row, false), drawn);
  }
  EXPECT_EQ(run(rows[0], false), (std::vector<std::string>{"/b/", "0", "one.txt", "0"}));
  EXPECT_EQ(run(rows[4], false), (std::vector<std::string>{"/", "12", "e109.txt", "10"}));
}

TEST_F(FileListTest, BackButtonStopsBelowHome) {
  ui_.Favorite = std::make_unique<TMFavorite>();
  const std::string home = tmp_.path() + "/Home/";
  ui_.Favorite->FavHome = home;
  platform::CreateDir(home + "Documents/Models", true);
  platform::CreateDir(tmp_ / "Other/Inner", true);
  struct Case {
    std::string from;
    int result;
    std::string to;
  };
  const Case cases[] = {
      {home + "Documents/Models/", 1, home + "Documents/"},
      {home + "Documents/", 0, home + "Documents/"},  // the parent is home itself
      {tmp_.path() + "/Other/Inner/", 1, tmp_.path() + "/Other/"},
      {tmp_.path() + "/", 0, tmp_.path() + "/"},  // a folder above home
  };
  for (const Case& c : cases) {
    Slot().SetDir(c.from);
    ASSERT_EQ(Slot().CurrDir, c.from);
    EXPECT_EQ(BackButtonPress(ui_), c.result) << c.from;
    EXPECT_EQ(Slot().CurrDir, c.to) << c.from;
  }
}

TEST(FileSizeLine, SizesInTheirUnits) {
  struct Case {
    long long size;
    const char* text;
  };
  const Case cases[] = {
      {1023, "1023 Bytes"},
      {1024, "1.0 KB"},
      {1048575, "1023.0 KB"},
      {1572864, "1.5 MB"},
      {1610612736, "1.5 GB"},
      {3221225472LL, "3.0 GB"},  // above 2 GiB
      {6442450944LL, "6.0 GB"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileSizeText(c.size, false), c.text) << c.size;
  EXPECT_EQ(FileSizeText(1572864, true), "1.5 MB  ( 1572864 bytes )");
  EXPECT_EQ(FileSizeText(3221225472LL, true), "3.0 GB  ( 3221225472 bytes )");
}

}  // namespace
