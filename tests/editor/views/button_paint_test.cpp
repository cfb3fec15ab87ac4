// Icon buttons, text selectors and command buttons, as recorded calls.
#include <string>
#include <tuple>
#include <vector>

#include "core/voxel_cells.h"
#include "framework/control_codes.h"
#include "framework/kit_images.h"
#include "framework/kit_state.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "paint_fixture.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;

using ButtonPaintTest = PaintTest;

// [SECTION] Icon buttons and text selectors

TEST_F(ButtonPaintTest, IconNumbersPickTheirStripAndFrame) {
  // Numbers up to 76 index the first strip, later ones the second, counted from 77: 84 - 77 is
  // frame 7 and 183 - 77 is frame 106. The cases 76 and 77 sit on both sides of the change.
  const std::tuple<int, const char*, int> icons[] = {
      {0, "icons.png", 0}, {76, "icons.png", 76}, {77, "icons2.png", 0}, {84, "icons2.png", 7}, {183, "icons2.png", 106}};
  for (const auto& [number, strip, frame] : icons) {
    TMControl c = Make(ControlCodes::ModifierButton, 20, 30, 40, 36);
    c.nPos = number;
    Paint(c);
    const auto images = Of(DrawOp::DrawSubImageRect);
    ASSERT_EQ(images.size(), 1u) << number;
    const auto& a = images[0].args;
    EXPECT_EQ(images[0].image, Images->Image[MGetImage(strip, -1)].get()) << number;
    EXPECT_EQ(int(a[4] / a[6]), frame) << number;  // source x / frame width
    // The picture fills the button less 4 pixels on each side: 40 x 36 at (20, 30) becomes 32 x 28
    // at (24, 34).
    EXPECT_EQ(std::vector<float>(a.begin(), a.begin() + 4), (std::vector<float>{24, 34, 32, 28})) << number;
    EXPECT_TRUE(Of(DrawOp::DrawText).empty()) << number;
  }
}

TEST_F(ButtonPaintTest, IconNumberMinusOneShowsTheCaptionInstead) {
  TMControl c = Make(ControlCodes::ViewLayoutButton, 20, 30, 40, 36);
  c.nPos = -1;
  c.strText = "Hub";
  Paint(c);
  EXPECT_EQ(Texts(), (Strings{"Hub@24,30 230,230,230"}));
  EXPECT_TRUE(Of(DrawOp::DrawSubImageRect).empty());
  // Numbers no strip holds draw no picture and no caption.
  for (int number : {-2, 77 + 108}) {
    // The caption is still set here, so finding no text shows that it stands in for -1 and not for
    // just any number without a picture. 185 would be frame 108 of the second strip.
    c.nPos = number;
    Paint(c);
    EXPECT_TRUE(Of(DrawOp::DrawSubImageRect).empty()) << number;
    EXPECT_TRUE(Of(DrawOp::DrawText).empty()) << number;
  }
}

TEST_F(ButtonPaintTest, SelectedAndUnselectedBodiesAndTheHoverOutline) {
  // Shapes are compared in drawing order, so the lists fix what lies on top: the body first,
  // shading over it, then the inner outline and last the dark outer frame. The colours before and
  // after > are the two ends of a gradient.
  const std::string outer = "line 20 30 40 36  38,38,38,255>38,38,38,255";
  const Strings rest = {"fill 21 31 38 34  100,100,100,255>80,80,80,250",
                       "fill 21 51 38 15  0,0,0,0>0,0,0,45",
                       "line 21 31 38 34  144,144,144,255>144,144,144,255", outer};
  const Strings selected_over = {"fill 21 31 38 34  30,30,30,255>50,50,50,250",
                                "fill 21 31 38 10  0,0,0,40>0,0,0,0",
                                "fill 21 59 38 5  240,240,0,0>240,240,0,240",
                                "line 21 31 38 34  254,254,84,255>254,254,84,255", outer};
  TMControl c = Make(ControlCodes::PageButton, 20, 30, 40, 36);
  c.nPos = 70;
  Paint(c);
  EXPECT_EQ(Shapes(), rest);
  EXPECT_EQ(Of(DrawOp::DrawSubImageRect).at(0).red, 230);
  c.bSelected = 4;  // any stored bit counts as selected
  c.bOver = 1;
  Paint(c);
  EXPECT_EQ(Shapes(), selected_over);
  EXPECT_EQ(Of(DrawOp::DrawSubImageRect).at(0).red, 255);
  // The button stays selected while the pointer leaves, so the grey outline shows that yellow
  // comes from hovering. Index 3 is the inner outline only in the five-shape selected list; at
  // rest it is index 2.
  c.bOver = 0;
  Paint(c);
  EXPECT_EQ(Shapes().at(3), "line 21 31 38 34  144,144,144,255>144,144,144,255");
}

TEST_F(ButtonPaintTest, ADisabledButtonDrawsAtThreeTenthsOfEveryAlpha) {
  TMControl c = Make(ControlCodes::ModifierButton, 20, 30, 40, 36);
  c.nPos = -1;
  c.strText = "x";
  recorder_.Forget();
  // Scaled alphas are cut, not rounded: 255 x 0.3 = 76.5 gives 76, 250 x 0.3 gives 75 and 45 x 0.3
  // = 13.5 gives 13. The caption keeps its alpha as the fraction 0.3.
  MAlpha(0.3f);
  EXPECT_EQ(app().MCustomDraw(&c, 0), 0);
  EXPECT_EQ(Shapes(), (Strings{"fill 21 31 38 34  100,100,100,76>80,80,80,75", "fill 21 51 38 15  0,0,0,0>0,0,0,13",
                              "line 21 31 38 34  144,144,144,76>144,144,144,76",
                              "line 20 30 40 36  38,38,38,76>38,38,38,76"}));
  EXPECT_FLOAT_EQ(Of(DrawOp::DrawText).at(0).alpha, 0.3f);
}

TEST_F(ButtonPaintTest, TextSelectorsShowTheirCaptionAndNoPicture) {
  TMControl c = Make(ControlCodes::TextRadioButton, 10, 5, 30, 20);
  c.strText = "y rot";
  c.nPos = 12;  // never read
  Paint(c);
  EXPECT_EQ(Texts(), (Strings{"y rot@14,5 230,230,230"}));
  EXPECT_TRUE(Of(DrawOp::DrawSubImageRect).empty());
  c.bOver = 1;
  Paint(c);
  EXPECT_EQ(Texts(), (Strings{"y rot@14,5 255,255,255"}));
}

// [SECTION] Command buttons

// The colour the last swatch of a recording was filled with, as r,g,b,alpha x 255.
std::string SwatchColour(const std::vector<platform::DrawCall>& rects) {
  if (rects.empty()) return "none";
  // The swatch is the last rectangle drawn; a checker may lie below it. Adding 0.5 before the cut
  // turns a stored fraction such as 128 / 255 back into 128.
  const auto& s = rects.back();
  return std::to_string(s.red) + "," + std::to_string(s.green) + "," + std::to_string(s.blue) + "," +
         std::to_string(int(s.alpha * 255.0f + 0.5f));
}


TEST_F(ButtonPaintTest, CommandButtonFaceAtRestAndPressed) {
  TMControl c = Make(ControlCodes::PictureButton, 100, 50, 80, 20);
  c.strText = "New";
  Paint(c);
  EXPECT_EQ(Shapes(), (Strings{"fill 101 51 78 18  124,124,124,255>104,104,104,255",
                              "line 101 51 79 19  255,255,255,30>0,0,0,30",
                              "line 100 50 80 20  38,38,38,255>38,38,38,255"}));
  EXPECT_EQ(Texts(), (Strings{"New@105,50 255,255,255"}));
  c.bSelected = 1;
  c.bOver = 1;
  Paint(c);
  // Pressing turns the shading over: at rest the face runs from 124 to 104, pressed it runs from
  // 64 to 84, darker at its start.
  EXPECT_EQ(Shapes().front(), "fill 101 51 78 18  64,64,64,255>84,84,84,255");
  EXPECT_EQ(Shapes().back(), "line 100 50 80 20  254,254,84,255>254,254,84,255");
}

TEST_F(ButtonPaintTest, ModifyAmountsAreShownAroundZero) {
  for (int kind : {ControlCodes::ModifyButton, ControlCodes::RandomColorButton}) {
    // The stored amount is shown less 128, so 0 to 255 reads as -128 to 127. It is drawn after the
    // caption, hence the last text.
    for (const auto& [amount, shown] : {std::pair{128, "0"}, {0, "-128"}, {255, "127"}}) {
      app().ColModify = amount;
      TMControl c = Make(kind, 100, 50, 80, 20);
      c.strText = "Modify";
      Paint(c);
      EXPECT_EQ(Texts().back(), std::string(shown) + "@150,51 10,10,10") << kind << " " << amount;
    }
  }
}

TEST_F(ButtonPaintTest, StartAndPasteAndVoxelAtStartUp) {
  app().InitColors();
  TMControl start = Make(ControlCodes::ColorSpreadButton, 100, 50, 80, 20);
  Paint(start);
  EXPECT_TRUE(Of(DrawOp::DrawRect).empty());                  // no swatch
  EXPECT_EQ(Of(DrawOp::DrawLine).size(), 4u);                  // the frame
  EXPECT_EQ(Texts().back(), "s@165,51 10,10,10");

  TMControl voxel = Make(ControlCodes::VoxelColorGrabButton, 100, 50, 80, 20);
  Paint(voxel);
  EXPECT_TRUE(Of(DrawOp::DrawRect).empty());
  EXPECT_EQ(Of(DrawOp::DrawLine).size(), 6u);  // two diagonals and the frame

  TMControl paste = Make(ControlCodes::ColorPasteButton, 100, 50, 80, 20);
  Paint(paste);
  const auto rects = Of(DrawOp::DrawRect);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.back().args, (std::vector<float>{165, 55, 10, 10}));  // over the checker
  EXPECT_EQ(SwatchColour(rects), "0,0,0,255");
}

TEST_F(ButtonPaintTest, StartColourOfTheSceneGroupComesFromThePalette) {
  app().InitColors();
  while (ColorCount < 70) AddColor(ColorCount, 2 * ColorCount, 3, 255);
  // The loop gives entry i the colour (i, 2i, 3), which is how 69 reads back as 69,138,3 below.
  // The groups are then filled with 1,2,3, so a swatch taken from them instead of the palette
  // would show at once.
  const int scene = AddColor(200, 100, 50, 255);
  for (auto& group : app().ColorGroup) group.fill(TRGBALColor{1, 2, 3, 255, 255, 255});
  TMControl start = Make(ControlCodes::ColorSpreadButton, 100, 50, 80, 20);
  app().ColGroup = 6;
  app().CurrentStartColor = scene;
  Paint(start);
  EXPECT_EQ(SwatchColour(Of(DrawOp::DrawRect)), "200,100,50,255");
  // 69, the scene group's last cell, lies past ColorGroup's 63 entries.
  app().CurrentStartColor = 69;
  Paint(start);
  EXPECT_EQ(SwatchColour(Of(DrawOp::DrawRect)), "69,138,3,255");
  // One past the last palette entry, a negative index and a huge one: each must leave the button
  // without a swatch.
  for (int none : {ColorCount, -1, 1 << 30}) {
    app().CurrentStartColor = none;
    Paint(start);
    EXPECT_TRUE(Of(DrawOp::DrawRect).empty()) << none;
  }
  // A user group shows its own entry, unadjusted.
  app().ColGroup = 2;
  // Entry 62 is the last of the group's 63, so 62 shows its colour and 63 gives no swatch.
  app().ColorGroup[2][62] = {9, 8, 7, 255, 0, 0};
  app().CurrentStartColor = 62;
  Paint(start);
  EXPECT_EQ(SwatchColour(Of(DrawOp::DrawRect)), "9,8,7,255");
  app().CurrentStartColor = 63;
  Paint(start);
  EXPECT_TRUE(Of(DrawOp::DrawRect).empty());
}

TEST_F(ButtonPaintTest, VoxelButtonShowsTheSnapCornersVoxelOpaque) {
  const int v = app().CreateNewVoxel(2, 3, 4, 10, 20, 30, 100);
  ASSERT_GE(v, 0);
  // The snap corner picks the voxel to show. These are globals, so the end of the test sets them
  // back to -1.
  gSnapX = 2, gSnapY = 3, gSnapZ = 4;
  TMControl voxel = Make(ControlCodes::VoxelColorGrabButton, 100, 50, 80, 20);
  Paint(voxel);
  EXPECT_EQ(SwatchColour(Of(DrawOp::DrawRect)), "10,20,30,255");
  // A face naming no palette entry shows the empty mark.
  TFaceColor& face = *VoxelColourFace(*Models[v]);
  const int kept = face.col1;
  face.col1 = ColorCount + 5;
  Paint(voxel);
  EXPECT_TRUE(Of(DrawOp::DrawRect).empty());
  face.col1 = kept;
  gSnapX = gSnapY = gSnapZ = -1;
}

TEST_F(ButtonPaintTest, ColourExtrasOfCurrentAssignAndTint) {
  app().ColorSelector = 1;
  app().ColSRGB[1] = {40, 50, 60, 255, 255, 255};
  // The colour comes from the ColSRGB entry that ColorSelector names, the alpha from elsewhere:
  // ColRGB.a, 128, for the assign button and ColorTint, 0, for the tint button.
  app().ColRGB.a = 128;
  app().ColorTint = 0;
  TMControl c = Make(ControlCodes::ColorAssignButton, 100, 50, 80, 20);
  Paint(c);
  EXPECT_EQ(SwatchColour(Of(DrawOp::DrawRect)), "40,50,60,128");
  c.nDrawType = ControlCodes::TintButton;
  Paint(c);
  EXPECT_EQ(SwatchColour(Of(DrawOp::DrawRect)), "40,50,60,0");
  c.nDrawType = ControlCodes::VertexColorSum;
  Paint(c);
  EXPECT_EQ(Of(DrawOp::DrawLine).size(), 6u);  // nothing picked: the empty mark
  app().GotVertexColor = 1;
  // Fractions are cut: 12.9 shows as 12 and 200.5 as 200.
  app().ColVertexRGBA.SetCol(12.9f, 200.5f, 255, 64);
  Paint(c);
  EXPECT_EQ(SwatchColour(Of(DrawOp::DrawRect)), "12,200,255,64");
}

}  // namespace
