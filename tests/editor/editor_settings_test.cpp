// The application object's own fields and the settings file's palette and
// material-slot keys through MStartupIni and MShutdownIni, in a temporary
// XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include "editor/editor.h"
#include "support/editor_fixture.h"

namespace {

using EditorSettingsTest = qvtest::EditorTest;

// Relative to the settings folder, so the file lands in a "Quorvel" folder under it; the
// failed-save test blocks exactly that folder.
constexpr const char* kName = "Quorvel/ProgramSetup.ini";

// Puts a colour's six channels in one tuple, so a single comparison checks them together and a
// failure prints them all. The order is red, green, blue, alpha, light, saturate, and expected
// tuples must follow it.
std::tuple<int, int, int, int, int, int> Fields(const TRGBALColor& c) { return {c.r, c.g, c.b, c.a, c.l, c.s}; }

// MStartupIni is not called here, so these values hold before any settings are read.
TEST_F(EditorSettingsTest, NewObjectHasUnitCopyVerticesNoChannelsAndAnEmptyFile) {
  const T3dEditor& e = NewApp();
  for (const TVertex* v : {&e.storeScale, &e.storeRotate, &e.storeBRotate, &e.storeMove}) {
    EXPECT_EQ(std::tuple(v->x, v->y, v->z), std::tuple(1.0f, 1.0f, 1.0f));
  }
  EXPECT_EQ(e.storeAnim.size(), 6u);
  for (const TAnimRef& a : e.storeAnim) EXPECT_EQ(a, nullptr);
  EXPECT_TRUE(e.IniFile.map.empty());
  EXPECT_EQ(e.IniPath, "");
  EXPECT_EQ(e.oldObjectListOffset, 0);
}

TEST_F(EditorSettingsTest, FirstRunGivesDefaultsAndWritesEveryPaletteAndSlotKey) {
  T3dEditor& e = NewApp();
  Output([&] { e.MStartupIni(kName); });
  // ASSERT rather than EXPECT: one wrong default ends the test instead of repeating the failure
  // for every colour. The loop also covers group 6, which is read at start-up.
  for (const auto& group : e.ColorGroup) {
    for (const TRGBALColor& c : group) ASSERT_EQ(Fields(c), std::tuple(1, 0, 0, 1, 0, 0));
  }
  for (const auto& folder : e.materialBrowserSlot) {
    for (const auto& slot : folder) ASSERT_EQ(slot, nullptr);
  }

  const std::string out = Output([&] { e.MShutdownIni(); });
  EXPECT_EQ(out, "Shutdown ini\nShutdown OK\n");
  const TIni file = TIni::FromText(ReadSettings());
  for (int g = 0; g < 6; ++g) {
    ASSERT_TRUE(file.map.contains("ColGroup" + std::to_string(g))) << g;
    // 63 colours, Col0 to Col62, times six channel keys each: 63 * 6 = 378.
    EXPECT_EQ(file.map.at("ColGroup" + std::to_string(g)).size(), 378u) << g;
  }
  EXPECT_FALSE(file.map.contains("ColGroup6"));
  // A default colour holds 1 in red and alpha, and saving multiplies by 255, hence "255" here and
  // "0" for light. The "?" matches no expected value, so a missing key cannot pass.
  EXPECT_EQ(file.GetKey("ColGroup5", "Col62red", "?"), "255");
  EXPECT_EQ(file.GetKey("ColGroup5", "Col62alpha", "?"), "255");
  EXPECT_EQ(file.GetKey("ColGroup5", "Col62light", "?"), "0");
  int pairs = 0;
  for (int s = 0; s < 4; ++s) {
    const TIni::Section& section = file.map.at("matSlot" + std::to_string(s));
    // An empty slot writes just its pos and active keys: 60 slots * 2 = 120. A filled slot would
    // add its material's fields.
    EXPECT_EQ(section.size(), 120u);
    for (int k = 0; k < 60; ++k) {
      // Slot numbers run on across the folders: folder 3, slot 59 is 3 * 60 + 59 = 239. Counting
      // good pairs gives one failure for the whole table rather than one for each slot.
      const std::string n = std::to_string(s * 60 + k);
      if (section.at("Slot" + n + "pos") == n && section.at("Slot" + n + "active") == "0") ++pairs;
    }
  }
  EXPECT_EQ(pairs, 240);
}

TEST_F(EditorSettingsTest, PaletteIsStoredTimes255AndReadBackDividedTruncating) {
  // The number is read past leading blanks and up to the first non-digit, so "  765xyz" is 765,
  // and 765 / 255 = 3. Red's 100 / 255 truncates to 0, while the absent alpha falls back to 255
  // and becomes 1.
  WriteSettings("[ColGroup0]\r\nCol0red=\"100\"\r\nCol0green=\"  765xyz\"\r\n"
                "[ColGroup6]\r\nCol3blue=\"510\"\r\n");
  T3dEditor& first = NewApp();
  Output([&] { first.MStartupIni(kName); });
  EXPECT_EQ(Fields(first.ColorGroup[0][0]), std::tuple(0, 3, 0, 1, 0, 0));  // 100 is below one step
  EXPECT_EQ(first.ColorGroup[6][3].b, 2);
  // Written as channel * 255: 200 gives 51000 and 255 gives 65025, so stored values may lie far
  // above 255.
  first.ColorGroup[2][5] = TRGBALColor{200, 100, 50, 255, 255, 0};
  Output([&] { first.MShutdownIni(); });

  const TIni file = TIni::FromText(ReadSettings());
  const std::tuple<const char*, const char*> stored[] = {{"Col5red", "51000"},   {"Col5green", "25500"},
                                                         {"Col5blue", "12750"},  {"Col5alpha", "65025"},
                                                         {"Col5light", "65025"}, {"Col5saturate", "0"}};
  for (const auto& [key, value] : stored) EXPECT_EQ(file.GetKey("ColGroup2", key, "?"), value) << key;
  EXPECT_EQ(file.GetKey("ColGroup6", "Col3blue", "?"), "510");  // group 6 is read, never written

  // A second object sees only what reached the file. Each stored value is an exact multiple of
  // 255, so the truncating division loses nothing: 51000 / 255 = 200.
  T3dEditor& second = NewApp();
  Output([&] { second.MStartupIni(kName); });
  EXPECT_EQ(Fields(second.ColorGroup[2][5]), std::tuple(200, 100, 50, 255, 255, 0));
}

TEST_F(EditorSettingsTest, MaterialSlotsRoundTripAndOnlyTheirOwnFilledSlotsAreRestored) {
  T3dEditor& first = NewApp();
  Output([&] { first.MStartupIni(kName); });
  auto stored = std::make_shared<TMaterial>();
  // The numbers all differ, so two fields swapped in saving or loading would show up. The 1 and
  // the 5 appear in none of the tuples expected below.
  stored->Set(31, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22);
  // Blanks, an equals sign and quotes are also part of the file's own key="value" syntax; the name
  // must come back with them intact.
  stored->name = "Ice = \"cold\"";
  // Folder 1 covers numbers 60 to 119, so index 7 is 60 + 7, kept as Slot67 keys in section
  // matSlot1.
  first.materialBrowserSlot[1][7] = stored;  // slot number 67
  Output([&] { first.MShutdownIni(); });

  T3dEditor& second = NewApp();
  Output([&] { second.MStartupIni(kName); });
  const TMaterial* m = second.materialBrowserSlot[1][7].get();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(std::tuple(m->kind, m->data1, m->data2, m->data3, m->fade, m->smooth, m->reflect, m->shine),
            std::tuple(31, 2, 3, 4, 6, 7, 8, 9));
  EXPECT_EQ(std::tuple(m->invert, m->raise, m->SAlpha, m->SSS, m->SSScatter, m->SSBounce, m->bump),
            std::tuple(10, 11, 12, 13, 14, 15, 16));
  EXPECT_EQ(std::tuple(m->red, m->green, m->blue, m->red2, m->green2, m->blue2), std::tuple(17, 18, 19, 20, 21, 22));
  EXPECT_EQ(m->name, "Ice = \"cold\"");
  EXPECT_EQ(std::tuple(m->alphaOn, m->data4), std::tuple(0, 0));  // not kept in the file

  // Emptied in this run: its fields stay in the file, behind "active" "0".
  second.materialBrowserSlot[1][7] = nullptr;
  Output([&] { second.MShutdownIni(); });
  const TIni file = TIni::FromText(ReadSettings());
  EXPECT_EQ(file.GetKey("matSlot1", "Slot67active", "?"), "0");
  EXPECT_EQ(file.GetKey("matSlot1", "Slot67kind", "?"), "31");
  // The leftover kind 31 is still there to be read, so a null slot shows that the active flag
  // decides, not the presence of fields.
  T3dEditor& third = NewApp();
  Output([&] { third.MStartupIni(kName); });
  EXPECT_EQ(third.materialBrowserSlot[1][7], nullptr);
}

TEST_F(EditorSettingsTest, SlotsWithAnotherNumberOrNotMarkedFilledAreSkipped) {
  // Slot 5 carries another slot's number and slot 8 has an active value other than "1". Slot 9 is
  // valid and comes last, showing that a skipped slot does not stop the ones after it.
  WriteSettings("[matSlot0]\r\n"
                "Slot5pos=\"6\"\r\nSlot5active=\"1\"\r\nSlot5kind=\"3\"\r\n"
                "Slot8pos=\"8\"\r\nSlot8active=\"2\"\r\nSlot8kind=\"3\"\r\n"
                "Slot9pos=\"9\"\r\nSlot9active=\"1\"\r\nSlot9kind=\"3\"\r\n");
  T3dEditor& e = NewApp();
  Output([&] { e.MStartupIni(kName); });
  EXPECT_EQ(e.materialBrowserSlot[0][5], nullptr);
  EXPECT_EQ(e.materialBrowserSlot[0][8], nullptr);
  ASSERT_NE(e.materialBrowserSlot[0][9], nullptr);
  const TMaterial& m = *e.materialBrowserSlot[0][9];
  // Missing keys take the defaults of a new material.
  EXPECT_EQ(std::tuple(m.kind, m.red, m.green, m.red2, m.green2, m.blue2, m.name), std::tuple(3, 255, 0, 255, 255, 255, ""));
}

TEST_F(EditorSettingsTest, AFailedSaveIsReportedAndNotCalledOk) {
  T3dEditor& e = NewApp();
  Output([&] { e.MStartupIni(kName); });
  // A plain file where the folder should be: no one, root included, can save.
  std::filesystem::remove_all(config_ / "Quorvel");
  // The temporary stream closes at the end of this statement, so the blocking file exists before
  // the shutdown tries to save.
  std::ofstream(config_ / "Quorvel") << "not a folder";
  const std::string out = Output([&] { e.MShutdownIni(); });
  EXPECT_EQ(out.find("Shutdown OK"), std::string::npos) << out;
  EXPECT_TRUE(out.starts_with("Shutdown ini\nError saving settings file: ")) << out;
  // Two line ends: the heading and a single error line, with nothing printed after it.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  EXPECT_TRUE(std::filesystem::is_regular_file(config_ / "Quorvel"));
}

// A new account: no XDG_CONFIG_HOME and no ~/.config yet. The settings go
// to the made ~/.config, never to a folder under the working folder; without
// any settings folder the editor says so once and reads and writes nothing.
TEST_F(EditorSettingsTest, ANewAccountKeepsItsSettingsInItsOwnConfigFolder) {
  const std::filesystem::path home = config_ / "home", work = config_ / "work";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(work);
  const char* home_was = std::getenv("HOME");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards home_was only
  // tells whether HOME was set.
  const std::string saved_home = home_was ? home_was : "";
  unsetenv("XDG_CONFIG_HOME");
  // A settings path wrongly taken as relative would now leave something in this empty folder,
  // which each case checks.
  std::filesystem::current_path(work);
  struct Case {
    std::filesystem::path home;
    std::string startup;  // what MStartupIni prints first
    std::filesystem::path written;  // "" when nothing may be written
  };
  const Case cases[] = {
      {home, "Startup system Ini\nloading ini file: " + (home / ".config/Quorvel/ProgramSetup.ini").string() + "\n",
       home / ".config/Quorvel/ProgramSetup.ini"},
      {config_ / "gone", "Startup system Ini\nNo folder for the settings file: settings are neither read nor saved\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home);
    setenv("HOME", c.home.c_str(), 1);
    // Runs after HOME is changed and before the new object starts, so each case works with its own
    // home.
    SettingsStartup();
    T3dEditor& e = NewApp();
    const std::string read = Output([&] { e.MStartupIni(kName); });
    EXPECT_TRUE(read.starts_with(c.startup)) << read;
    const std::string out = Output([&] { e.MShutdownIni(); });
    if (c.written.empty()) {
      EXPECT_EQ(e.IniPath, "");
      EXPECT_EQ(out, "Shutdown ini\nIni File has not been set\n");
    } else {
      EXPECT_EQ(out, "Shutdown ini\nShutdown OK\n");
      EXPECT_TRUE(std::filesystem::is_regular_file(c.written));
    }
    EXPECT_TRUE(std::filesystem::is_empty(work)) << "nothing under the working folder";
  }
  // The editor must not create a missing home folder just to have somewhere to save.
  EXPECT_FALSE(std::filesystem::exists(config_ / "gone"));
  // HOME belongs to the whole process, so later tests would inherit the change. The checks above
  // are all EXPECT, so a failed one still reaches this restore.
  if (home_was) {
    setenv("HOME", saved_home.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

TEST_F(EditorSettingsTest, ShutdownWithoutASettingsNameWritesNothing) {
  T3dEditor& e = NewApp();
  EXPECT_EQ(Output([&] { e.MShutdownIni(); }), "Shutdown ini\nIni File has not been set\n");
  Output([&] { e.MStartupIni(""); });
  EXPECT_EQ(Output([&] { e.MShutdownIni(); }), "Shutdown ini\nIni File has not been set\n");
  // Not even the "Quorvel" folder may appear when there is no file to save.
  EXPECT_TRUE(std::filesystem::is_empty(config_));
}

}  // namespace
