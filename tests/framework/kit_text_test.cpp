// Styled text placement: where each style and alignment puts the text.
#include "framework/kit_text.h"
#include "support/kit_fixture.h"

namespace {

using platform::DrawOp;
using qvtest::KitTest;

// Holds one row of the placement table: a style, an alignment and a text, with the position and
// scale expected for the main text. Each row is drawn into the same box by MText and read back
// from the recorded DrawText calls. Shadows and prefix characters are drawn before the main text,
// so the tests find the main text last. The later tests look at those extra calls and the
// underline on their own.
struct Case {
  const char* name;
  int style, align;
  const char* text;
  float x, y;        // where the main text is drawn (box at 100, 50, 100 x 40)
  float sx, sy;      // scale it is drawn at
  int texts;         // DrawText calls in all
};

// Character width 7, line height 13 without a font.
const Case kCases[] = {
    {"plain", 0, 0, "abc", 100, 50, 1, 1, 1},
    {"centre+middle", 0, 18, "abcd", 100 + (100 - 28) / 2, 50 + (40 - 13) / 2, 1, 1, 1},
    {"right", 0, 1, "abcd", 100 + (100 - 28) - 2, 50, 1, 1, 1},
    {"bottom", 0, 8, "ab", 100, 50 + 40 - 13, 1, 1, 1},
    {"big shadow centred", 33, 18, "ab", 100 + (100 - 28) / 2, 50 - 4 + (40 - 26) / 2, 1, 1, 2},
    {"tall big", 34, 0, "ab", 100, 50 - 2 - 13, 1, 2, 1},
    {"tall", 2, 16, "ab", 100, 50 + (40 - 26) / 2, 0.5f, 1, 1},
    {"small wins over big", 36, 18, "abcd", 100 + (100 - 21) / 2, 50 + (40 - 9) / 2, 0.75f, 0.75f, 1},
    {"double base height", 64 | 0, 16 | 32, "ab", 100, 50 + (40 - 13) / 2, 1, 1, 1},
    {"raise", 256, 0, "ab", 100, 42, 1, 1, 1},
    {"side prefix", 16, 0, "ABCD", 111, 50, 1, 1, 3},
    {"prefix", 8, 0, "ABCD", 100, 50, 1, 1, 3},
};

TEST_F(KitTest, TextPlacementTable) {
  // Expected positions use integer division, as in "centre+middle": four characters are 28 wide,
  // so x = 100 + 72 / 2 = 136, and y = 50 + 27 / 2 = 63. Small text is measured at three quarters,
  // 21 wide and 9 high (9.75 cut).
  for (const Case& k : kCases) {
    Forget();
    MText(100, 50, 100, 40, k.style, k.align, k.text);
    const auto texts = Of(DrawOp::DrawText);
    // This has to stop the test on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(int(texts.size()), k.texts) << k.name;
    const auto& main = texts.back();
    EXPECT_EQ(main.args[0], k.x) << k.name;
    EXPECT_EQ(main.args[1], k.y) << k.name;
    EXPECT_FLOAT_EQ(main.scale_x, k.sx) << k.name;
    EXPECT_FLOAT_EQ(main.scale_y, k.sy) << k.name;
    EXPECT_EQ(main.red, 255) << k.name;
    float sx, sy;
    platform::Gfx().GetScale(&sx, &sy);
    // A scale left behind would distort whatever is drawn next, so it must be back at 1 after each
    // row.
    EXPECT_EQ(sx, 1.0f) << k.name;
  }
}

TEST_F(KitTest, ShadowIsBlackTwoPixelsLowerAtQuarterAlpha) {
  MAlpha(0.8f);
  Forget();
  MText(0, 0, 0, 0, TEXT_SHADOW, 0, "x");
  const auto texts = Of(DrawOp::DrawText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].args[1], 2);
  EXPECT_EQ(texts[0].red, 0);
  // The shadow takes a quarter of the alpha in force, 0.8 / 4 = 0.2, and the main text then gets
  // the full 0.8 again.
  EXPECT_NEAR(texts[0].alpha, 0.2f, 1e-6);
  EXPECT_FLOAT_EQ(texts[1].alpha, 0.8f);
}

TEST_F(KitTest, PaletteCodeColoursTextAfterBlackShadow) {
  platform::SetColor(1, 2, 3);  // a caller's colour has no effect
  // 0x4801 is the shadow bit 1 plus 0x4800, which is 9 shifted left by 11 bits: the palette index
  // sits above the style flags.
  MText(0, 0, 0, 0, 0x4801, 0, "x");
  const auto texts = Of(DrawOp::DrawText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].red, 0);
  EXPECT_EQ(texts[1].red, 212);  // palette index 9
  EXPECT_EQ(texts[1].green, 160);
  EXPECT_EQ(texts[1].blue, 23);
}

TEST_F(KitTest, SidePrefixStacksItsCharacters) {
  MText(0, 0, 100, 40, TEXT_SIDEPREFIX, 0, "ABCD");
  const auto texts = Of(DrawOp::DrawText);
  ASSERT_EQ(texts.size(), 3u);
  // The stack is drawn from the bottom up, so the second character comes first in the recording
  // and the rest of the text last.
  EXPECT_EQ(texts[0].text, "B");
  EXPECT_EQ(texts[1].text, "A");
  EXPECT_EQ(texts[0].args[0], 9);
  EXPECT_LT(texts[1].args[1], texts[0].args[1]);  // A above B
  EXPECT_EQ(texts[2].text, "CD");
}

TEST_F(KitTest, UnderlineSpansTheBox) {
  MText(10, 10, 80, 20, TEXT_UNDERLINE, 0, "ab");
  const auto lines = Of(DrawOp::DrawLine);
  ASSERT_EQ(lines.size(), 1u);
  // The line runs from 10 to 10 + 80 although the text is only 14 wide, and lies one line height
  // below the top: 10 + 13 = 23.
  EXPECT_EQ(lines[0].ToString(), "DrawLine 10 23 90 23 1");
}

}  // namespace
