// The painters under real drawing: whole pages redrawn under Xvfb, the
// window read back, colours checked at known points, the pictures kept as
// PNG files in the working folder for a person to look at.
#include <cstdint>
#include <ios>
#include <string>

#include "core/color_picker.h"
#include "framework/control_ids.h"
#include "framework/kit_slider.h"
#include "model/store.h"
#include "support/editor_fixture.h"

namespace {

class PaintScreensTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Start();
  }
  static uint32_t Rgb(const platform::Pixmap& shot, int x, int y) { return shot.ReadPixel(x, y) >> 8; }
  static uint32_t Rgb(const TRGBALColor& c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b); }
};

TEST_F(PaintScreensTest, ObjectEditorPageWithTheUserPalette) {
  T3dCore& a = app();
  // Group 0 as a ramp of hues and lightnesses; cell 12 picked; "User" on.
  for (int i = 0; i < 63; ++i)
    a.ColorGroup[0][size_t(i)] = {(i * 37) % 256, (i * 91) % 256, (i * 53) % 256, 255, 200 + i * 2, 255};
  a.ColType = 1;
  a.ColGroup = 0;
  a.CurrentColor = 12;
  a.CurrentColorGroup = 0;
  a.CurrentStartColor = 30;
  a.ColRGB = a.ColorGroup[0][12];
  a.GetLCol();
  a.ColXPos = 0, a.ColYPos = 2;
  Ctl(ID_EDITOR_COLOR_RGB).bSelected = 0;
  Ctl(ID_EDITOR_COLOR_USER).bSelected = 1;
  TMControl& hovered = Ctl(ID_EDITOR_COLOR_PASTE);
  hovered.bOver = 1;
  const platform::Pixmap shot = Screenshot("painters_object_editor");
  ASSERT_FALSE(shot.Empty());

  // Cell (column, row) of the palette, sampled in its middle.
  const TMControl& block = Ctl(ID_BLOCK, LAYER_EDITOR);
  const int cw = block.nWidth / 10, ch = block.nHeight / 7;
  auto cell = [&](int column, int row) {
    return Rgb(shot, block.nX + column * cw + cw / 2, block.nY + row * ch + ch / 2);
  };
  EXPECT_EQ(cell(1, 0), Rgb(ShownColor(a.ColorGroup[0][0])));
  EXPECT_EQ(cell(5, 3), Rgb(ShownColor(a.ColorGroup[0][31])));
  EXPECT_EQ(cell(9, 6), Rgb(ShownColor(a.ColorGroup[0][62])));
  // The picked cell's white frame: its top edge, away from the corners.
  EXPECT_EQ(Rgb(shot, block.nX + 4 * cw + cw / 2, block.nY + ch), 0xFFFFFFu);
  // The hovered button's yellow outline along its top edge (the right and
  // bottom edges lie on the control's edge and are clipped).
  const uint32_t top = Rgb(shot, hovered.nXMid, hovered.nY);
  EXPECT_TRUE((top >> 16) > 150 && ((top >> 8) & 255) > 150 && (top & 255) < 100) << std::hex << top;
}

TEST_F(PaintScreensTest, PrimitivePageWithIconsButtonsSlidersAndBars) {
  app().SetPrimitiveUI(1);  // the custom shape page: sliders and icon radios
  app().ColRGB = {200, 120, 40, 200, 255, 255};
  app().GetLCol();
  Redraw();  // the pre-draw pass fills the sliders
  const platform::Pixmap shot = Screenshot("painters_primitive_page");
  ASSERT_FALSE(shot.Empty());

  // A slider's marker is black, five pixels wide, inside the track.
  const TMControl& sides = Ctl(ID_EDITOR_CUSTOM_SIDES);
  const int marker = GetHFaderPos(sides.nX + sides.nWidth / 3 + 1, sides.nX1 - 6, sides.nMin, sides.nMax, sides.nPos);
  EXPECT_EQ(Rgb(shot, marker + 2, sides.nYMid), 0x000000u);
  // The red bar: dark at its left end, red at its right; the knob at
  // 200 / 255 of the travel, white with a red inside.
  const TMControl& red = Ctl(ID_R, LAYER_EDITOR);
  EXPECT_LT(Rgb(shot, red.nX + 3, red.nYMid) >> 16, 10u);
  EXPECT_GE(Rgb(shot, red.nX1 - 8, red.nYMid) >> 16, 230u);
  const int knob = red.nX + int(200.0f * (float(red.nWidth - 4) / 255.0f));
  EXPECT_EQ(Rgb(shot, knob + 2, red.nYMid), 0xFF0000u);
  int white = 0;
  for (int x = knob; x <= knob + 4; ++x) white += Rgb(shot, x, red.nYMid) == 0xFFFFFFu;
  EXPECT_EQ(white, 2);
}

TEST_F(PaintScreensTest, ListPageLevelOfDetailButtons) {
  ShowLayers(LAYER_TOOLBAR | LAYER_VIEWS | LAYER_LIST);
  app().CurrentModel = AddObject("lod", ModelType::Polygon);
  Models[app().CurrentModel]->LOD = 64 | 4;
  Redraw();
  const platform::Pixmap shot = Screenshot("painters_list_page");
  ASSERT_FALSE(shot.Empty());
  // Sampled left of the centred number: group 3 green, group 7 blue, group 1 grey.
  auto body = [&](int id) {
    const TMControl& c = Ctl(id, LAYER_LIST);
    return Rgb(shot, c.nX + 3, c.nYMid);
  };
  auto between = [](uint32_t rgb, uint32_t low, uint32_t high) {
    for (int shift : {16, 8, 0}) {
      const uint32_t v = rgb >> shift & 255, lo = low >> shift & 255, hi = high >> shift & 255;
      if (v < lo || v > hi) return false;
    }
    return true;
  };
  EXPECT_TRUE(between(body(ID_LIST_OBJECTS_LOD_7), 0x2C2C90, 0x4040A4)) << std::hex << body(ID_LIST_OBJECTS_LOD_7);
  EXPECT_TRUE(between(body(ID_LIST_OBJECTS_LOD_3), 0x407C2C, 0x549040)) << std::hex << body(ID_LIST_OBJECTS_LOD_3);
  EXPECT_TRUE(between(body(ID_LIST_OBJECTS_LOD_1), 0x686868, 0x7C7C7C)) << std::hex << body(ID_LIST_OBJECTS_LOD_1);
}

}  // namespace
