/*
 * Checks the named colour table, the arithmetic on TMColor and the helpers that change the current
 * drawing colour. The first tests work on colour objects and the packed gIntColor table alone. The
 * DrawColorTest ones install a recording backend, set a colour on it, call a helper and read the
 * colour back. Components may be stored out of range and are clamped only by certain calls, which
 * the expected values pin down.
 */
#include "framework/color.h"

#include <gtest/gtest.h>

#include "platform/draw2d.h"
#include "platform/recording_draw2d.h"

namespace {

struct Rgb {
  int r, g, b;
};

void ExpectRgb(const TMColor& c, Rgb want, const std::string& what) {
  EXPECT_EQ(c.GetRed(), want.r) << what;
  EXPECT_EQ(c.GetGreen(), want.g) << what;
  EXPECT_EQ(c.GetBlue(), want.b) << what;
}

TEST(NamedColors, SetNameMatchesExactTextsInAnyCase) {
  struct Case {
    const char* text;
    Rgb want;
  };
  const Case cases[] = {
      {"maroon", {128, 0, 0}},     {"MAROON", {128, 0, 0}},     {"DarkRed", {128, 0, 0}},
      {"17", {128, 0, 0}},         {"grey", {127, 128, 128}},   {"4", {127, 128, 128}},
      {"Lime", {108, 196, 23}},    {"black", {0, 0, 0}},        {"50", {96, 96, 96}},
      {"darkergrey", {96, 96, 96}}, {"orange", {255, 165, 0}},  {"0", {255, 255, 255}},
      // Nothing matches: white.
      {"", {255, 255, 255}},       {" red", {255, 255, 255}},  {"red ", {255, 255, 255}},
      {"07", {255, 255, 255}},     {"51", {255, 255, 255}},    {"re", {255, 255, 255}},
      {"-1", {255, 255, 255}},
  };
  for (const Case& c : cases) {
    TMColor col;
    // A start colour found nowhere in the table shows that a text without a match really sets
    // white and does not just leave the old colour.
    col.SetCol(1, 2, 3);
    col.SetName(c.text);
    ExpectRgb(col, c.want, c.text);
  }
}

TEST(NamedColors, SetNumAndGetNum) {
  TMColor c;
  ExpectRgb(c, {0, 0, 0}, "new colour is black");
  c.SetNum(51);
  ExpectRgb(c, {255, 255, 255}, "51");
  c.SetNum(-1);
  ExpectRgb(c, {255, 255, 255}, "-1");
  c.SetNum(22);
  ExpectRgb(c, {91, 140, 231}, "22");

  // An unknown name gives 0, the same number as white, so a caller cannot tell the two apart by
  // the result.
  EXPECT_EQ(c.GetNum("nothing"), 0);
  EXPECT_EQ(c.GetNum("white"), 0);
  EXPECT_EQ(c.GetNum("Lime"), 28);
  EXPECT_EQ(c.GetNum("darkred"), 17);
  EXPECT_EQ(c.GetNum("maroon"), 17);
  EXPECT_EQ(c.GetNum("49"), 49);

  // Every name maps back to its own number.
  for (int n = 0; n < kNamedColorCount; ++n) {
    TMColor byNum;
    byNum.SetNum(n);
    TMColor byText;
    // The text is the number in decimal, so the loop compares SetName("4") with SetNum(4) by their
    // components.
    byText.SetName(std::to_string(n));
    EXPECT_EQ(byNum.r, byText.r);
    EXPECT_EQ(byNum.g, byText.g);
    EXPECT_EQ(byNum.b, byText.b);
  }
}

TEST(NamedColors, StoreModifyAndPack) {
  TMColor c;
  c.SetCol(10, 20, 30);
  c.Modify(-300);
  ExpectRgb(c, {0, 0, 0}, "Modify -300");
  c.SetCol(10, 20, 30);
  c.Modify(300);
  ExpectRgb(c, {255, 255, 255}, "Modify 300");

  c.SetCol(300, -5, 0);
  ExpectRgb(c, {300, -5, 0}, "SetCol stores unclamped");
  // Packing keeps the low byte of each component and does not clamp: 300 is 0x12C and leaves 0x2C,
  // -5 leaves 0xFB.
  EXPECT_EQ(c.GetIntCol(300, -5, 0), 0x2CFB00);
  c.Modify(0);
  ExpectRgb(c, {255, 0, 0}, "Modify 0 clamps");

  // The lower three bytes are 0x34, 0x56 and 0x78, which is 52, 86 and 120.
  c.SetRGB(0x12345678);
  ExpectRgb(c, {52, 86, 120}, "SetRGB ignores the top byte");

  TMColor other;
  other.Copy(c);
  ExpectRgb(other, {52, 86, 120}, "Copy");

  TRGBALColor picked;
  EXPECT_EQ(picked.r, 255);
  EXPECT_EQ(picked.g, 0);
  EXPECT_EQ(picked.b, 0);
  EXPECT_EQ(picked.a, 255);
  EXPECT_EQ(picked.l, 255);
  EXPECT_EQ(picked.s, 255);
}

TEST(NamedColors, PackedTable) {
  // Filled at program start, before any test could call the filler.
  EXPECT_EQ(gIntColor[4], 0x7F8080);
  // Filling the table a second time must give the same values, so entry 4 is checked before and
  // after.
  InitIntColors();
  EXPECT_EQ(gIntColor[0], 0xFFFFFF);
  EXPECT_EQ(gIntColor[4], 0x7F8080);
  EXPECT_EQ(gIntColor[15], 0xFFA500);
  EXPECT_EQ(gIntColor[47], 0);
  EXPECT_EQ(gIntColor[50], 0x606060);
}

// Tests that read or set the drawing colour run against a recording backend.
class DrawColorTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetGfx(&gfx_); }
  // The backend is a member of the fixture, so it is detached here before it is destroyed.
  void TearDown() override { platform::SetGfx(nullptr); }
  Rgb DrawColor() const {
    Rgb c;
    gfx_.GetColor(&c.r, &c.g, &c.b);
    return c;
  }
  platform::RecordingDraw2D gfx_;
};

TEST_F(DrawColorTest, MultiplyAndModifyTheDrawingColour) {
  struct Case {
    Rgb start;
    float factor;
    Rgb want;
  };
  // Results are clamped to 0..255 (200 * 1.5 = 300 becomes 255, a negative factor gives 0), and
  // the alpha set beforehand must survive.
  const Case multiply[] = {
      {{200, 100, 0}, 1.5f, {255, 150, 0}},
      {{200, 100, 0}, -1.0f, {0, 0, 0}},
      {{201, 99, 3}, 0.5f, {100, 49, 1}},  // truncated toward zero
  };
  for (const Case& c : multiply) {
    gfx_.SetColor(c.start.r, c.start.g, c.start.b);
    gfx_.SetAlpha(0.25f);
    MultiplyColor(c.factor);
    const Rgb got = DrawColor();
    EXPECT_EQ(got.r, c.want.r);
    EXPECT_EQ(got.g, c.want.g);
    EXPECT_EQ(got.b, c.want.b);
    EXPECT_EQ(gfx_.GetAlpha(), 0.25f);
  }

  gfx_.SetColor(10, 100, 250);
  ModifyColor(-20);
  Rgb got = DrawColor();
  EXPECT_EQ(got.r, 0);
  EXPECT_EQ(got.g, 80);
  EXPECT_EQ(got.b, 230);
  // This starts from the colour the previous call left, so blue goes 230 + 30 = 260 and stops at
  // 255.
  ModifyColor(30);
  got = DrawColor();
  EXPECT_EQ(got.b, 255);
}

TEST_F(DrawColorTest, SetFGAndSetFGDarkLeaveTheColourObjectAlone) {
  TMColor c;
  c.SetCol(100, 51, 3);
  gfx_.SetAlpha(0.5f);
  c.SetFG();
  Rgb got = DrawColor();
  EXPECT_EQ(got.r, 100);
  EXPECT_EQ(got.g, 51);
  EXPECT_EQ(got.b, 3);
  // The factor applies to the stored colour and truncates: 51 * 0.5 = 25.5 gives 25, and 3 * 0.5
  // gives 1.
  c.SetFGDark(0.5f);
  got = DrawColor();
  EXPECT_EQ(got.r, 50);
  EXPECT_EQ(got.g, 25);
  EXPECT_EQ(got.b, 1);
  EXPECT_EQ(gfx_.GetAlpha(), 0.5f);
  ExpectRgb(c, {100, 51, 3}, "unchanged");
}

}  // namespace
