// The colour panel: light and saturation, the hue face, the colour groups,
// the swatches and what a redraw may write into the user groups.
#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "core/color_picker.h"
#include "editor/views/color_palette.h"
#include "framework/control_codes.h"
#include "framework/kit_images.h"
#include "model/palette.h"
#include "paint_fixture.h"

namespace {

using platform::DrawOp;

class PalettePaintTest : public PaintTest {
 protected:
  // The layout's smallest palette: cells of 20 x 8 pixels.
  TMControl Palette() { return Make(ControlCodes::ColorBlock, 10, 300, 205, 60); }
  TMControl Swatches() { return Make(ControlCodes::ColorSwatch, 10, 200, 100, 80); }

  // The colour and alpha of the fill of the cell at (column, row): the
  // swatch rectangle over its checker; "none" when it was not drawn.
  std::string CellFill(int column, int row) {
    for (const auto& r : Of(DrawOp::DrawRect)) {
      if (r.args[0] == float(10 + column * 20 + 1) && r.args[1] == float(300 + row * 8 + 1) && r.args[2] == 18)
        return std::to_string(r.red) + "," + std::to_string(r.green) + "," + std::to_string(r.blue) + "," +
               std::to_string(int(r.alpha * 255.0f + 0.5f));
    }
    return "none";
  }
  // The one-pixel white or yellow cell frames drawn, by colour and top-left corner.
  std::vector<std::string> Marks() {
    std::vector<std::string> out;
    const auto lines = Of(DrawOp::DrawLine);
    for (size_t i = 0; i + 3 < lines.size(); ++i) {
      const auto& l = lines[i];
      if (l.red != 255) continue;  // the cells' own dark outlines
      out.push_back(std::string(l.blue == 0 ? "yellow" : "white") + "@" + std::to_string(int(l.args[0])) + "," +
                    std::to_string(int(l.args[1])));
      i += 3;
    }
    return out;
  }
};

TEST_F(PalettePaintTest, LightThenSaturation) {
  struct Case {
    TRGBALColor in;
    int r, g, b;
  };
  const Case cases[] = {
      {{250, 10, 10, 255, 300, 255}, 255, 54, 54}, {{250, 10, 10, 255, 300, 0}, 121, 121, 121},
      {{250, 10, 10, 255, 300, 128}, 188, 87, 87}, {{200, 100, 0, 255, 128, 255}, 100, 50, 0},
      {{200, 100, 0, 255, 0, 255}, 0, 0, 0},       {{200, 100, 0, 255, 511, 255}, 255, 255, 255},
      {{200, 100, 0, 255, 255, 255}, 200, 100, 0}, {{200, 100, 0, 255, 256, 255}, 200, 100, 0},
  };
  for (const Case& k : cases) {
    const TRGBALColor out = ShownColor(k.in);
    EXPECT_EQ(std::tie(out.r, out.g, out.b), std::tie(k.r, k.g, k.b)) << k.in.l << " " << k.in.s;
    EXPECT_EQ(std::tie(out.a, out.l, out.s), std::tie(k.in.a, k.in.l, k.in.s));
  }
  // Values a settings file may carry do not overflow.
  const TRGBALColor wild{INT_MAX, INT_MIN, INT_MAX, 0, INT_MAX, INT_MIN};
  EXPECT_EQ(ShownColor(wild).a, 0);
}

TEST_F(PalettePaintTest, HueFaceDrawsOnlyThePictureInsetByOnePixel) {
  for (int kind : {int(ControlCodes::ColorBlock), int(ControlCodes::HueBlock)}) {
    app().ColType = 0;
    app().ColGroup = 6;
    app().CurrentColor = 9;
    TMControl c = Make(kind, 10, 300, 205, 60);
    c.bOver = 1;
    Paint(c);
    const auto& calls = recorder_.rec.Calls();
    ASSERT_EQ(calls.size(), 1u) << kind;
    EXPECT_EQ(calls[0].image, Images->Image[MGetImage("hue.png", -1)].get());
    EXPECT_EQ(std::vector<float>(calls[0].args.begin(), calls[0].args.begin() + 4),
              (std::vector<float>{11, 301, 203, 58}));
    EXPECT_TRUE(recorder_.shapes.empty());
  }
}

TEST_F(PalettePaintTest, UserGroupCellsShowTheirAdjustedColourAndTheMarks) {
  app().ColType = 1;
  app().ColGroup = 2;
  app().ColorGroup[2][0] = {250, 10, 10, 255, 300, 128};
  app().ColorGroup[2][62] = {1, 2, 3, 128, 255, 255};
  app().CurrentColor = 10;  // column 2, row 1
  app().CurrentStartColor = 10;
  app().ColXPos = 2, app().ColYPos = 1;
  TMControl c = Palette();
  c.bOver = 1;
  Paint(c);
  EXPECT_EQ(CellFill(1, 0), "188,87,87,255");
  EXPECT_EQ(CellFill(9, 6), "1,2,3,128");
  // White, then the yellow hover frame on the same cell, and the "S" over it.
  EXPECT_EQ(Marks(), (std::vector<std::string>{"white@50,308", "yellow@50,308"}));
  const auto texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "S@53,308 0,0,0"), 1);
  // Tabs: the shown group dark, the others light; labels 1..6 and "col".
  const auto shapes = Shapes();
  EXPECT_EQ(shapes[4], "fill 11 317 23 8  44,44,44,255>64,64,64,255");
  EXPECT_EQ(shapes[0], "fill 11 301 23 8  124,124,124,255>104,104,104,255");
  EXPECT_EQ(Texts()[0], "1@14,301 255,255,255");
  c.bOver = 0;
  Paint(c);
  EXPECT_EQ(Marks(), (std::vector<std::string>{"white@50,308"}));
}

TEST_F(PalettePaintTest, SceneGroupShowsPaletteEntriesSevenToSixtyNine) {
  app().ColType = 1;
  app().ColGroup = 6;
  app().CurrentColor = 7 + 20;   // column 3, row 2
  app().CurrentStartColor = 5;   // below 7: names no cell of this group
  TMControl c = Palette();
  ASSERT_LT(ColorCount, 70);
  Paint(c);  // entries not made yet show only the checker
  EXPECT_EQ(CellFill(9, 6), "0,0,0,0");
  while (ColorCount < 70) AddColor(ColorCount, 100, 200, 255);
  Colors[7].SetCol(1, 0.5f, 0.25f, 1);
  Colors[69].SetCol(0, 1, 0.75f, 0.5f);
  Paint(c);
  EXPECT_EQ(CellFill(1, 0), "255,127,63,255");
  EXPECT_EQ(CellFill(9, 6), "0,255,191,127");
  EXPECT_EQ(Marks(), (std::vector<std::string>{"white@70,316"}));
  EXPECT_EQ(Texts().back(), "col@14,349 255,255,255");
  Colors[69].isFree = 1;  // a freed entry likewise
  Paint(c);
  EXPECT_EQ(CellFill(9, 6), "0,0,0,0");
  Colors[69].isFree = 0;
}

TEST_F(PalettePaintTest, HoverAndTabOutlines) {
  app().ColType = 1;
  app().ColXPos = 0, app().ColYPos = 3;
  TMControl c = Palette();
  Paint(c);  // the tab keeps its yellow outline with the pointer gone
  EXPECT_EQ(Shapes()[7], "line 10 324 23 8  255,255,38,255>255,255,38,255");
  EXPECT_EQ(Shapes()[5], "line 10 316 23 8  38,38,38,255>38,38,38,255");
  EXPECT_TRUE(Marks().empty());
}

TEST_F(PalettePaintTest, CellArithmeticAndItsEdges) {
  const TMControl c = Palette();  // cells 20 x 8; the strips right of x 200 and below y 56
  struct Case {
    int px, py, column, row;
  };
  const Case cases[] = {{0, 0, 0, 0},     {19, 7, 0, 0},     {20, 8, 1, 1},   {199, 55, 9, 6},
                        {200, 56, 10, 7}, {204, 59, 10, 7},  {-5, -3, 0, 0},  {-20, -8, -1, -1},
                        {INT_MAX, INT_MIN, INT_MAX / 20, INT_MIN / 8}};
  for (const Case& k : cases) {
    const views::PaletteCell cell = views::PaletteCellAt(c, k.px, k.py);
    EXPECT_EQ(std::tie(cell.column, cell.row), std::tie(k.column, k.row)) << k.px << "," << k.py;
  }
  EXPECT_TRUE(views::IsPaletteCell(9, 6));
  EXPECT_FALSE(views::IsPaletteCell(10, 6));
  EXPECT_FALSE(views::IsPaletteCell(9, 7));
  EXPECT_FALSE(views::IsPaletteCell(-1, 0));
  const views::PaletteCell none = views::PaletteCellAt(Make(ControlCodes::ColorBlock, 0, 0, 9, 60), 1, 1);
  EXPECT_EQ(none.column, -1);
}

// [SECTION] Swatches and the user groups

TEST_F(PalettePaintTest, SwatchesShowTheEditedColourOnTop) {
  app().ColLRGB = {200, 100, 0, 0, 0, 0};
  app().ColRGB.s = 0;
  app().ColRGB.a = 128;
  app().ColSRGB[1] = {1, 2, 3, 255, 255, 255};
  for (int selector : {0, 1}) {
    app().ColorSelector = selector;
    TMControl c = Swatches();
    Paint(c);
    EXPECT_EQ(app().ColSRGB[size_t(selector)].r, 100);  // saturation 0: the grey of ColLRGB
    const auto fills = Of(DrawOp::DrawRect);
    const auto& last = fills.back();  // the edited swatch, drawn last
    EXPECT_EQ(last.args[0], selector == 0 ? 11 : 41) << selector;
    EXPECT_EQ(last.args[1], selector == 0 ? 201 : 225) << selector;
    EXPECT_EQ(int(last.alpha * 255.0f + 0.5f), 128);
    EXPECT_EQ(Of(DrawOp::DrawLine).back().red, 255);  // leaves white
  }
}

TEST_F(PalettePaintTest, ARedrawWritesOnlyTheCellPickedInItsOwnGroup) {
  for (auto& group : app().ColorGroup) group.fill(TRGBALColor{5, 5, 5, 255, 255, 255});
  const auto before = app().ColorGroup;
  TMControl sel = Swatches(), block = Palette();
  // A pick in group 1, then an edit of the picked colour.
  app().ColType = 1;
  app().ColGroup = 1;
  app().CurrentColor = 12;
  app().CurrentColorGroup = 1;
  app().ColRGB = {90, 80, 70, 60, 255, 255};
  Paint(sel);
  auto expected = before;
  expected[1][12] = app().ColRGB;
  EXPECT_EQ(app().ColorGroup[1][12].r, 90);
  // A tab change keeps CurrentColor: the marks move, no entry changes.
  app().ColGroup = 3;
  app().ColRGB.r = 11;
  Paint(sel);
  Paint(block);
  for (int g = 0; g < 7; ++g)
    for (int i = 0; i < 63; ++i) EXPECT_EQ(app().ColorGroup[g][i].r, expected[g][i].r) << g << "," << i;
  EXPECT_EQ(Marks().size(), 1u);  // the white mark on cell 12 of group 3
  // Scene-group picks reach 69 and never touch the user groups.
  app().ColGroup = 6;
  app().CurrentColor = 69;
  app().CurrentColorGroup = 6;
  Paint(sel);
  EXPECT_EQ(app().ColorGroup[1][12].r, 90);
  EXPECT_EQ(app().ColorGroup[6][62].r, 5);
}

// Values outside their ranges, as a settings file or a stray handler could
// leave them, draw without touching memory they do not own.
TEST_F(PalettePaintTest, ExtremeStateDrawsCleanly) {
  const int wild[] = {INT_MIN, -2, -1, 0, 5, 6, 7, 9, 10, 62, 63, 69, 70, INT_MAX};
  for (auto& group : app().ColorGroup) group.fill(TRGBALColor{0, 0, 0, 0, 0, 0});
  const auto before = app().ColorGroup;
  TMControl block = Palette(), sel = Swatches();
  TMControl start = Make(ControlCodes::ColorSpreadButton, 10, 10, 80, 20);
  block.bOver = 1;
  app().ColType = 1;
  for (int k = 0; k < 14; ++k) {
    app().ColGroup = wild[k];
    app().CurrentColor = wild[(k + 3) % 14];
    app().CurrentColorGroup = wild[k];
    app().CurrentStartColor = wild[(k + 5) % 14];
    app().ColXPos = wild[(k + 7) % 14];
    app().ColYPos = wild[(k + 11) % 14];
    app().ColorSelector = wild[(k + 1) % 14];
    Paint(block);
    Paint(sel);
    Paint(start);
  }
  // Only the user-group cells named by an in-range pair were written.
  int changed = 0;
  for (int g = 0; g < 7; ++g)
    for (int i = 0; i < 63; ++i) changed += app().ColorGroup[g][i].r != before[g][i].r;
  EXPECT_EQ(changed, 2);  // [0][7] and [5][9]
  for (int i = 0; i < 63; ++i) EXPECT_EQ(app().ColorGroup[6][i].r, before[6][i].r);
}

}  // namespace
