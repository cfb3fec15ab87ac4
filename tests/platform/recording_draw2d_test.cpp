/*
 * Checks the drawing backend that writes calls down as data, which lets tests compare drawing as
 * text lines. Each record also carries the colour, alpha, viewport and scale in force when it was
 * made. The free drawing functions reach a recorder only while SetGfx has it installed.
 */
#include "platform/recording_draw2d.h"

#include <gtest/gtest.h>

namespace {

using platform::DrawOp;

TEST(RecordingDraw2D, RecordsEveryCallWithItsArgumentsAndTheStateOfTheMoment) {
  platform::RecordingDraw2D rec;
  rec.SetColor(10, 20, 30);
  rec.SetAlpha(0.5f);
  rec.SetViewport(1, 2, 3, 4);
  rec.DrawRect(5, 6, 7, 8);
  rec.SetScale(2, 3);
  rec.DrawText("Help", 11, 12);
  rec.DrawLine(1, 1, 4, 1);
  rec.DrawPoly({0, 0, 5, 0, 5, 5});
  rec.Plot(3, 4);
  const platform::ImageRef image = platform::LoadImage(platform::CreatePixmap(4, 2));
  rec.DrawSubImageRect(image, 1, 2, 3, -4, 0, 0, 4, 2);

  // DrawLine's last 1 and the three closing zeros of DrawSubImageRect are not passed above; they
  // are recorded defaults.
  const std::vector<std::string> want = {
      "SetColor 10 20 30",
      "SetAlpha 0.5",
      "SetViewport 1 2 3 4",
      "DrawRect 5 6 7 8",
      "SetScale 2 3",
      "DrawText \"Help\" 11 12",
      "DrawLine 1 1 4 1 1",
      "DrawPoly 0 0 5 0 5 5",
      "Plot 3 4",
      "DrawSubImageRect 1 2 3 -4 0 0 4 2 0 0 0",
  };
  EXPECT_EQ(rec.Lines(), want);

  // Index 3 is the DrawRect, made before SetScale(2, 3), so its scale is still 1 while the later
  // DrawText has 3.
  const platform::DrawCall& rect = rec.Calls()[3];
  EXPECT_EQ(rect.op, DrawOp::DrawRect);
  EXPECT_EQ(rect.red, 10);
  EXPECT_EQ(rect.blue, 30);
  EXPECT_FLOAT_EQ(rect.alpha, 0.5f);
  EXPECT_EQ(rect.viewport, (platform::ViewportRect{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(rect.scale_x, 1);
  EXPECT_FLOAT_EQ(rec.Of(DrawOp::DrawText).at(0).scale_y, 3);
  EXPECT_EQ(rec.Of(DrawOp::DrawSubImageRect).at(0).image, image.get());
  EXPECT_EQ(rec.Count(DrawOp::SetColor), 1u);

  rec.Clear();
  EXPECT_TRUE(rec.Calls().empty());
  int r = 0, g = 0, b = 0;
  rec.GetColor(&r, &g, &b);
  EXPECT_EQ(g, 20) << "clearing the records keeps the state";
}

TEST(RecordingDraw2D, TextMetricsWithoutAFontAreSettableAndIgnoreScale) {
  platform::RecordingDraw2D rec;
  EXPECT_EQ(rec.TextWidth("abc"), 0);
  rec.SetTextMetrics(7, 13);
  rec.SetScale(2, 2);
  // Three characters of width 7 give 21; the scale of 2 would make it 42.
  EXPECT_EQ(rec.TextWidth("abc"), 21);
  EXPECT_EQ(rec.TextWidth("\xC3\xA9t\xC3\xA9"), 21) << "counts characters, not bytes";
  EXPECT_EQ(rec.TextHeight("abc"), 13);
}

TEST(RecordingDraw2D, GfxIsAHarmlessStandInUntilABackendIsSet) {
  platform::SetGfx(nullptr);
  platform::SetColor(1, 2, 3);  // goes nowhere visible, keeps state
  platform::RecordingDraw2D rec;
  platform::SetGfx(&rec);
  platform::SetColor(4, 5, 6);
  platform::DrawRect(1, 1, 2, 2);
  EXPECT_EQ(&platform::Gfx(), &rec);
  EXPECT_EQ(rec.Lines(), (std::vector<std::string>{"SetColor 4 5 6", "DrawRect 1 1 2 2"}));
  // The recorder is a local handed over by pointer, so it is taken out before it goes out of
  // scope.
  platform::SetGfx(nullptr);
  EXPECT_NE(&platform::Gfx(), &rec);
  EXPECT_TRUE(platform::Gfx().State().font == nullptr);
}

TEST(RecordingDraw2D, GrabPixmapGivesTheAskedSizeClippedToTheTarget) {
  platform::RecordingDraw2D rec(100, 50);
  EXPECT_EQ(rec.GrabPixmap(0, 0, 30, 20).width, 30);
  // Rows 40 to 59 are asked for, but the target ends at 50, which leaves 10.
  EXPECT_EQ(rec.GrabPixmap(90, 40, 30, 20).height, 10);
  EXPECT_TRUE(rec.GrabPixmap(0, 0, 0, 5).Empty());
}

}  // namespace
