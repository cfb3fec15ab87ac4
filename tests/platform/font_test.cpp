/*
 * Checks font lookup, measuring and refusal of bad input, without drawing anything. Fontconfig
 * picks whichever file it has for the name, so expectations are relations between measures or
 * loose ranges, not exact widths.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <filesystem>

namespace {

TEST(Font, InterfaceFontFallsBackToFontconfigAfterTheGivenPaths) {
  // Fontconfig answers with its nearest match, so the named font need not be installed.
  const std::string matched = platform::MatchFontFile("Lucida Grande");
  ASSERT_FALSE(matched.empty()) << "fontconfig has no font at all";
  const platform::ImageFontRef font =
      platform::LoadInterfaceFont({"/library/fonts/lucidagrande.ttc", "/system/library/fonts/lucidagrande.ttc"}, 13);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Path(), matched);
  EXPECT_EQ(font->Size(), 13);
  // A path that loads wins over fontconfig.
  EXPECT_EQ(platform::LoadInterfaceFont({"/nope.ttf", matched}, 10)->Path(), matched);
}

TEST(Font, MeasuresAreSumsOfAdvancesAndGrowWithThePixelSize) {
  const std::string file = platform::MatchFontFile("Lucida Grande");
  const platform::ImageFontRef small = platform::LoadImageFont(file, 13);
  const platform::ImageFontRef big = platform::LoadImageFont(file, 26);
  ASSERT_TRUE(small && big);
  EXPECT_EQ(small->TextWidth(""), 0);
  EXPECT_EQ(small->TextWidth("ab"), small->TextWidth("a") + small->TextWidth("b"));
  EXPECT_GT(small->TextWidth(" "), 0);
  EXPECT_GE(small->Height(), 13);
  EXPECT_LE(small->Height(), 20);
  // Rounding and hinting can differ between the two sizes, so doubling is only approximate: 6
  // pixels of slack over 11 characters.
  EXPECT_NEAR(big->TextWidth("Window Help"), 2 * small->TextWidth("Window Help"), 6);
  EXPECT_NEAR(big->Height(), 2 * small->Height(), 2);
  // UTF-8 and stray 8-bit bytes both measure as characters.
  EXPECT_GT(small->TextWidth("\xC3\xA9"), 0);
  EXPECT_EQ(small->TextWidth("\xE9"), small->TextWidth("\xC3\xA9")) << "a lone byte reads as Latin-1";
  // These are the first two bytes of a three-byte UTF-8 character.
  EXPECT_GT(small->TextWidth("\xE2\x82"), 0) << "a cut sequence still measures";
}

TEST(Font, UnreadableFilesAndSizesGiveNoFont) {
  // This file exists and opens but holds no font, unlike the missing path tried after it.
  const std::string junk = (std::filesystem::temp_directory_path() / "qv-not-a-font.ttf").string();
  std::ofstream(junk) << "this is not a font";
  const std::string file = platform::MatchFontFile("Lucida Grande");
  EXPECT_EQ(platform::LoadImageFont(junk, 13), nullptr);
  EXPECT_EQ(platform::LoadImageFont("/no/such/font.ttf", 13), nullptr);
  // The file is good here, so only the size can be the reason for refusal.
  EXPECT_EQ(platform::LoadImageFont(file, 0), nullptr);
  EXPECT_EQ(platform::LoadImageFont(file, 100000), nullptr);
  std::filesystem::remove(junk);
}

}  // namespace
