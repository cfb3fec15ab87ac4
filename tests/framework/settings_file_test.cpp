/*
 * Checks how the settings object TIni turns into text, how text is read back into it, and what
 * loading and saving do to the disk. Tests of the format alone compare ToText and FromText in
 * memory. The rest go through Save and Load on paths inside a folder that the fixture makes before
 * each test and deletes after it, so no test sees another's files. Load prints a line to stdout,
 * which is why tests capture the output around it.
 */
#include "framework/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/filesys.h"
#include "platform/safe_save.h"
#include "support/unprivileged_child.h"

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock keeps repeated runs apart and the test's name keeps apart tests started in the
    // same millisecond.
    dir_ = ::testing::TempDir() + "qv_settings_" + std::to_string(platform::Millisecs()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A fatal failure here keeps the test's body from running without its folder.
    ASSERT_TRUE(platform::CreateDir(dir_, true));
  }
  void TearDown() override { platform::DeleteDir(dir_, true); }

  // A file that can't be read comes back as a marker text, so the comparison fails with a plain
  // message and no empty optional is dereferenced.
  std::string FileText(const std::string& path) const {
    return platform::LoadText(path).value_or("<unreadable>");
  }
  // Drops the line Load prints. GoogleTest allows one stdout capture at a time, so don't call this
  // while a test is capturing.
  TIni LoadQuietly(const std::string& path) {
    testing::internal::CaptureStdout();
    TIni ini = TIni::Load(path, 0);
    testing::internal::GetCapturedStdout();
    return ini;
  }

  std::string dir_;
};

// B is set before A, yet A must come out first: sections are written in sorted order, not in order
// of insertion. A blank line parts two sections, none follows the last, and an empty value is
// still written, as a pair of quotes.
TEST_F(SettingsFileTest, TwoSectionExampleIsWrittenExactly) {
  TIni ini;
  ini.SetKey("B", "y", "");
  ini.SetKey("A", "x", "1");
  const std::string path = dir_ + "/ProgramSetup.ini";
  ASSERT_EQ(ini.Save(path, 0), 1);
  EXPECT_EQ(FileText(path), "[A]\r\nx=\"1\"\r\n\r\n[B]\r\ny=\"\"\r\n");
}

// Keys sort as bytes, not as numbers or without case: "10" comes before "2" because '1' is less
// than '2', and "Z" comes before "a". The section with the empty name sorts first and gets the
// header [].
TEST_F(SettingsFileTest, OrdinalOrderAndNoEmptySections) {
  TIni ini;
  for (const char* key : {"b", "a", "10", "2", "Z"}) ini.SetKey("s", key, key);
  ini.map["empty"];  // a section without keys is not written
  ini.SetKey("", "k", "v");
  EXPECT_EQ(ini.ToText(),
            "[]\r\nk=\"v\"\r\n\r\n"
            "[s]\r\n10=\"10\"\r\n2=\"2\"\r\nZ=\"Z\"\r\na=\"a\"\r\nb=\"b\"\r\n");
  EXPECT_EQ(TIni().ToText(), "");

  const std::string path = dir_ + "/empty.ini";
  // Saving an object with nothing in it still succeeds and makes a file of zero bytes.
  ASSERT_EQ(TIni().Save(path, 0), 1);
  EXPECT_EQ(platform::FileSize(path), 0);
}

TEST_F(SettingsFileTest, AnyTypedValueSurvivesARoundTrip) {
  const std::string values[] = {
      "1",          "",          "a=b",           "==",           "key=\"v\"",
      "say \"hi\"", "\"",        "\"\"",          "\"quoted\"",   "ends with \"",
      " spaced ",   "\ttab\t",   "line1\nline2",  "cr\r\nlf\r",   "\n",
      "back\\slash", "C:\\",     "\\n is not a line break", "\\\\", "nul\0x",
      ";not a comment", "[x]",   "\xC3\xBCnic\xC3\xB8" "de",
  };
  TIni ini;
  int n = 0;
  for (const std::string& v : values) ini.SetKey("Values", "k" + std::to_string(n++), v);
  // The length is given so that the zero byte and the b after it get into the value; a string
  // built from a bare literal ends at the first zero.
  ini.SetKey("Values", "nul", std::string("a\0b", 3));

  const std::string path = dir_ + "/roundtrip.ini";
  ASSERT_EQ(ini.Save(path, 0), 1);
  const TIni back = LoadQuietly(path);
  // Comparing the whole maps also covers the "nul" key, which the loop below doesn't visit, and
  // shows that no extra key appeared.
  EXPECT_EQ(back.map, ini.map);
  // Counts from 0 again so that k0, k1 and so on meet the values they were made from.
  n = 0;
  for (const std::string& v : values)
    EXPECT_EQ(back.GetKey("Values", "k" + std::to_string(n++), "<missing>"), v);
}

TEST_F(SettingsFileTest, ReaderRules) {
  struct Case {
    const char* what;
    std::string text;
    std::string section, key, value;  // value "<missing>": no such key
  };
  // Only the outer pair of quotes is taken off, and a backslash before the closing quote doesn't
  // escape it: k="a\" gives a\. A lone quote after = stores an empty value, while nothing after =
  // stores no key. The zero byte case passes length 10, nine characters and the literal's own
  // closing zero.
  const Case cases[] = {
      {"LF line ends, no final line end", "[s]\nk=\"v\"", "s", "k", "v"},
      {"CR anywhere is dropped", "[s]\r\nk=\"v\r\"\r\n", "s", "k", "v"},
      {"zero byte ends a line", std::string("[s]\0k=\"v\"", 10), "s", "k", "v"},
      {"before any header: empty section", "k=\"v\"\r\n", "", "k", "v"},
      {"[] selects the empty section", "[s]\r\n[]\r\nk=v\r\n", "", "k", "v"},
      {"header name untrimmed", "[ s ]\r\nk=v\r\n", " s ", "k", "v"},
      {"bracket line that is no header", "[a]=b\r\n", "", "[a]", "b"},
      {"unquoted value, trimmed", "k =  v w  \r\n", "", "k", "v w"},
      {"key trimmed", "  key  =\"x\"\r\n", "", "key", "x"},
      {"spaces inside quotes stay", "k=\" v \"\r\n", "", "k", " v "},
      {"inner quotes stay", "k=\"a\"b\"\r\n", "", "k", "a\"b"},
      {"a lone quote becomes empty", "k=\"\r\n", "", "k", ""},
      {"empty quotes", "k=\"\"\r\n", "", "k", ""},
      {"nothing after =: skipped", "k=\r\n", "", "k", "<missing>"},
      {"no key: skipped", "=v\r\n", "", "", "<missing>"},
      {"no =: skipped", "k\r\n", "", "k", "<missing>"},
      {"comment line", ";k=v\r\n", "", ";k", "<missing>"},
      {"comment after a value is kept", "k=v ;note\r\n", "", "k", "v ;note"},
      {"split at the first =", "k=a=b=c\r\n", "", "k", "a=b=c"},
      {"later line replaces", "k=1\r\nk=2\r\n", "", "k", "2"},
      {"unknown escape stays", "k=\"a\\tb\"\r\n", "", "k", "a\\tb"},
      {"trailing backslash stays", "k=\"a\\\"\r\n", "", "k", "a\\"},
  };
  for (const Case& c : cases) {
    const TIni ini = TIni::FromText(c.text);
    EXPECT_EQ(ini.GetKey(c.section, c.key, "<missing>"), c.value) << c.what;
  }
}

TEST_F(SettingsFileTest, KeysAndDefaults) {
  TIni ini;
  EXPECT_EQ(ini.Init(), 0);
  EXPECT_EQ(ini.GetKey("AppWindow", "Width", "-1"), "-1");
  ini.SetKey("AppWindow", "Width", "1200");
  ini.SetKey("AppWindow", "Width", "1300");
  EXPECT_EQ(ini.GetKey("AppWindow", "Width", "-1"), "1300");
  EXPECT_EQ(ini.GetKey("AppWindow", "Height", "-1"), "-1");
  // An unknown section gives the default just as an unknown key does.
  EXPECT_EQ(ini.GetKey("Other", "Width", "d"), "d");
  EXPECT_EQ(ini.ContainsKey("Width", "AppWindow"), 1);  // key first, then section
  EXPECT_EQ(ini.ContainsKey("AppWindow", "Width"), 0);
}

// Load itself makes the missing Quorvel folder and an empty file in it. A missing file doesn't
// count as unreadable, so the flag stays false.
TEST_F(SettingsFileTest, MissingFileGivesEmptyObjectAndAnEmptyFile) {
  const std::string path = dir_ + "/Quorvel/ProgramSetup.ini";
  testing::internal::CaptureStdout();
  const TIni ini = TIni::Load(path, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "loading ini file: " + path + "\n");
  EXPECT_TRUE(ini.map.empty());
  EXPECT_FALSE(ini.unreadable);
  EXPECT_EQ(platform::FileType(path), platform::FILETYPE_FILE);
  EXPECT_EQ(platform::FileSize(path), 0);

  // Only the last folder is made: two missing levels fail.
  TIni some;
  some.SetKey("a", "b", "c");
  EXPECT_EQ(some.Save(dir_ + "/no/such/ProgramSetup.ini", 0), 0);
  // The failed save must not leave the first of the two missing folders behind.
  EXPECT_EQ(platform::FileType(dir_ + "/no"), platform::FILETYPE_NONE);
}

TEST_F(SettingsFileTest, UnreadableExistingFileIsLeftAsItWas) {
  // A folder where the file should be: it exists but cannot be read.
  const std::string asFolder = dir_ + "/folder.ini";
  ASSERT_TRUE(platform::CreateDir(asFolder));
  const TIni ini = LoadQuietly(asFolder);
  EXPECT_TRUE(ini.map.empty());
  // This flag is what tells a file that exists but can't be read from a missing one; the map is
  // empty in both cases.
  EXPECT_TRUE(ini.unreadable);
  EXPECT_EQ(platform::FileType(asFolder), platform::FILETYPE_DIR);
  EXPECT_TRUE(platform::LoadDir(asFolder).empty());
}

TEST_F(SettingsFileTest, FileWithoutReadPermissionIsLeftAsItWas) {
  // Read by a user who may write the folder but not read the file.
  const std::string path = dir_ + "/locked.ini";
  const std::string content = "[A]\r\nx=\"keep me\"\r\n";
  ASSERT_TRUE(platform::SaveText(path, content));
  namespace fs = std::filesystem;
  // With the folder open to everyone, the file could be replaced by the other user, so its
  // unchanged text shows that Load left it alone.
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(path, fs::perms::none);
  testing::internal::CaptureStdout();
  // The callback reports through its return value: 0 when the map is empty and the flag is set.
  const int child = qvtest::RunUnprivileged([&] {
    const TIni ini = TIni::Load(path, 0);
    return ini.map.empty() && ini.unreadable ? 0 : 1;
  });
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(child, 0);
  // Read permission has to come back before FileText can compare the content.
  fs::permissions(path, fs::perms::owner_all);
  EXPECT_EQ(FileText(path), content);
}

TEST_F(SettingsFileTest, SaveReplacesTheOldFileWhole) {
  const std::string path = dir_ + "/replace.ini";
  // The old file is far longer than the 12 bytes saved over it, so writing without cutting it
  // short would leave a tail of x.
  ASSERT_TRUE(platform::SaveText(path, std::string(500, 'x')));
  TIni ini;
  ini.SetKey("A", "x", "1");
  ASSERT_EQ(ini.Save(path, 0), 1);
  EXPECT_EQ(FileText(path), "[A]\r\nx=\"1\"\r\n");
  // No temporary file is left beside it.
  EXPECT_EQ(platform::LoadDir(dir_), std::vector<std::string>{"replace.ini"});
}

}  // namespace
