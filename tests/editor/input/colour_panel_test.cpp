// The colour panel's buttons, the spread and the palette block's bounds:
// presses through the event loop where the panel's own drawing matters (the
// "sel" swatch computes the shown colour and writes picked entries back),
// direct hook calls for the spread's arithmetic.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/editor_modes.h"
#include "model/palette.h"
#include "core/voxel_cells.h"
#include "model/voxel_cells.h"
#include "support/editor_fixture.h"

namespace {

using Rgbals = std::tuple<int, int, int, int, int, int>;

Rgbals Fields(const TRGBALColor& c) { return {c.r, c.g, c.b, c.a, c.l, c.s}; }
TRGBALColor Colour(int r, int g, int b, int a = 255, int l = 255, int s = 255) { return {r, g, b, a, l, s}; }

class ColourPanelTest : public qvtest::EditorTest {
 protected:
  // The editor page's palette block (the texture page's hue strip shares 610).
  TMControl& Palette() { return Ctl(ID_BLOCK, LAYER_EDITOR); }

  // A press in the middle of palette cell (column, row); column 0 is the tab column.
  void PressCell(int column, int row) {
    TMControl& c = Palette();
    const int cw = c.nWidth / 10, ch = c.nHeight / 7;
    app().MMouseDown(column * cw + cw / 2, row * ch + ch / 2, 0, 0, 0, &c);
  }

  void PressOn(int id) { PressHook(id); }

  void SetPreviewFlags() {
    app().CustomPrimitive = app().CustomGrid = 1;
    GroupModifierActive = 4;
  }
  bool PreviewFlagsKept() { return app().CustomPrimitive == 1 && app().CustomGrid == 1 && GroupModifierActive == 4; }
};

// [SECTION] Panel buttons

// Copy takes the colour as the swatch shows it (after light and saturation),
// Paste gives it back with neutral light and full saturation, also after the
// colour being edited lost its saturation; Voxel takes
// the snap cell's voxel colour opaque. Rows run in order on one editor.
TEST_F(ColourPanelTest, CopyPasteAndVoxelGiveTheShownColour) {
  StartAt(1120, 760);
  Redraw();
  struct Row {
    const char* what;
    std::function<void()> arrange;
    std::vector<int> clicks;
    Rgbals shown, copy, picked;
  };
  const Row rows[] = {
      {"Paste before any Copy", [] {}, {ID_EDITOR_COLOR_PASTE}, {0, 0, 0, 255, 255, 255}, {0, 0, 0, 255, 255, 255},
       {0, 0, 0, 255, 255, 255}},
      {"light 128",
       [this] {
         app().ColRGB = Colour(200, 100, 50, 128, 128, 255);
         app().GetLCol();
       },
       {ID_EDITOR_COLOR_COPY},
       {100, 50, 25, 255, 255, 255},
       {100, 50, 25, 128, 255, 255},
       {200, 100, 50, 128, 128, 255}},
      {"then Paste", [] {}, {ID_EDITOR_COLOR_PASTE}, {100, 50, 25, 255, 255, 255}, {100, 50, 25, 128, 255, 255},
       {100, 50, 25, 128, 255, 255}},
      {"Paste after a desaturation: the copied saturation again",
       [this] {
         app().ColRGB.s = 0;
         app().GetLCol();
       },
       {ID_EDITOR_COLOR_PASTE},
       {100, 50, 25, 255, 255, 255},
       {100, 50, 25, 128, 255, 255},
       {100, 50, 25, 128, 255, 255}},
      {"saturation 0",
       [this] {
         app().ColRGB = Colour(200, 100, 50, 255, 255, 0);
         app().GetLCol();
       },
       {ID_EDITOR_COLOR_COPY},
       {116, 116, 116, 255, 255, 255},
       {116, 116, 116, 255, 255, 255},
       {200, 100, 50, 255, 255, 0}},
      {"Voxel",
       [] {
         const int colour = AddColor(1, 2, 3, 4);
         Colors[colour].r = 0.5f, Colors[colour].g = 0.25f, Colors[colour].b = 1.0f, Colors[colour].a = 0.3f;
         gSnapX = 2, gSnapY = 3, gSnapZ = 4;
         BuildVoxelObject(VoxelCellCoord(2), VoxelCellCoord(3), VoxelCellCoord(4), colour);
       },
       {ID_EDITOR_COLOR_VOXEL},
       {127, 63, 255, 255, 255, 255},
       {116, 116, 116, 255, 255, 255},
       {127, 63, 255, 255, 255, 255}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.arrange();
    for (int id : row.clicks) Click(id);
    EXPECT_EQ(Fields(app().ColRGB), row.picked);
    EXPECT_EQ(Fields(app().ColorCopy), row.copy);
    const TRGBALColor& shown = app().ColSRGB[0];
    EXPECT_EQ(std::tuple(shown.r, shown.g, shown.b), std::tuple(std::get<0>(row.shown), std::get<1>(row.shown),
                                                                std::get<2>(row.shown)));
  }
}

TEST_F(ColourPanelTest, VoxelWithoutAVoxelOnTheSnapCellGoesOnWithoutARedraw) {
  NewApp();
  TMControl c;
  c.nID = ID_EDITOR_COLOR_VOXEL, c.nDrawType = c.nType = ControlCodes::VoxelColorGrabButton;
  gSnapX = gSnapY = gSnapZ = 7;
  app().ColRGB = Colour(1, 2, 3, 4, 5, 6);
  SetPreviewFlags();
  const int before = RedrawUIs();
  app().MMouseDown(1, 1, 0, 0, 0, &c);
  EXPECT_EQ(Fields(app().ColRGB), Rgbals(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(RedrawUIs(), before);
  EXPECT_FALSE(PreviewFlagsKept());
}

// Each palette-mode toggle shows its row, lights itself (also when pressed
// while lit, which the toggle's own press had just undone), puts the other
// out and clears the selection.
TEST_F(ColourPanelTest, ModeTogglesShowTheirRowAndStayLit) {
  StartAt(1120, 760);
  struct Row {
    int press, shownRow, hiddenRow, lit, out, type;
  };
  const int spread[] = {ID_EDITOR_COLOR_SPREAD, ID_EDITOR_COLOR_START, ID_EDITOR_COLOR_TO_CURRENT};
  // "Modify" (638) stands on the list page too; the panel's is the one after "light".
  TMControl& modify = *app().Control(app().FindControl(app().CurrentPage, ID_EDITOR_COLOR_MODIFY_LIGHTNESS) + 1);
  ASSERT_EQ(modify.nID, ID_MODIFY);
  const TMControl* light[] = {&Ctl(ID_EDITOR_COLOR_MODIFY_LIGHTNESS), &modify};
  const Row rows[] = {{ID_EDITOR_COLOR_USER, 0, 1, ID_EDITOR_COLOR_USER, ID_EDITOR_COLOR_RGB, 1},
                      {ID_EDITOR_COLOR_USER, 0, 1, ID_EDITOR_COLOR_USER, ID_EDITOR_COLOR_RGB, 1},
                      {ID_EDITOR_COLOR_RGB, 1, 0, ID_EDITOR_COLOR_RGB, ID_EDITOR_COLOR_USER, 0},
                      {ID_EDITOR_COLOR_RGB, 1, 0, ID_EDITOR_COLOR_RGB, ID_EDITOR_COLOR_USER, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.press);
    app().CurrentColor = 5, app().CurrentColorGroup = 0, app().ColXPos = 3;
    Click(row.press);
    EXPECT_EQ(Ctl(row.lit).bSelected, 1);
    EXPECT_EQ(Ctl(row.out).bSelected, 0);
    EXPECT_EQ(app().ColType, row.type);
    EXPECT_EQ(std::tuple(app().CurrentColor, app().ColXPos), std::tuple(-1, 0));
    for (int id : spread) EXPECT_EQ(Ctl(id).bShown, row.shownRow == 0 ? LAYER_EDITOR : 0) << id;
    for (const TMControl* c : light) EXPECT_EQ(c->bShown, row.shownRow == 1 ? LAYER_EDITOR : 0) << c->nID;
  }
}

TEST_F(ColourPanelTest, StartMarksTheCurrentEntryAndASecondPressClearsIt) {
  StartAt(1120, 760);
  app().CurrentColor = 12, app().CurrentColorGroup = 2;
  const int expected[] = {12, -1, 12};
  for (int start : expected) {
    PressOn(ID_EDITOR_COLOR_START);
    EXPECT_EQ(app().CurrentStartColor, start);
    EXPECT_EQ(app().CurrentStartColorGroup, start < 0 ? -1 : 2);
  }
  app().CurrentColor = 30;  // another entry: the mark moves
  PressOn(ID_EDITOR_COLOR_START);
  EXPECT_EQ(app().CurrentStartColor, 30);
  app().CurrentColor = -1;  // nothing selected: the mark is cleared
  PressOn(ID_EDITOR_COLOR_START);
  EXPECT_EQ(app().CurrentStartColor, -1);
}

// [SECTION] Spread

TEST_F(ColourPanelTest, SpreadWritesOnlyTheEntriesBetweenTheMarks) {
  NewApp();
  constexpr int kGroup = 2;
  const TRGBALColor kUntouched = Colour(7, 7, 7, 7, 7, 7);
  struct Row {
    const char* what;
    int start, current;
    TRGBALColor atStart, atCurrent;
    std::map<int, Rgbals> written;  // every other entry keeps its value
  };
  const Row rows[] = {
      {"exact weights", 0, 8, Colour(0, 0, 0), Colour(240, 0, 0),
       {{1, {30, 0, 0, 255, 255, 255}},
        {2, {60, 0, 0, 255, 255, 255}},
        {3, {90, 0, 0, 255, 255, 255}},
        {4, {120, 0, 0, 255, 255, 255}},
        {5, {150, 0, 0, 255, 255, 255}},
        {6, {180, 0, 0, 255, 255, 255}},
        {7, {210, 0, 0, 255, 255, 255}}}},
      {"single-precision weights", 0, 3, Colour(255, 0, 0), Colour(0, 255, 0),
       {{1, {169, 85, 0, 254, 254, 254}}, {2, {84, 170, 0, 254, 254, 254}}}},
      {"the same from the other end", 3, 0, Colour(0, 255, 0), Colour(255, 0, 0),
       {{1, {169, 85, 0, 254, 254, 254}}, {2, {84, 170, 0, 254, 254, 254}}}},
      {"n = 6 upward", 10, 16, Colour(0, 0, 0), Colour(255, 0, 0),
       {{11, {42, 0, 0, 254, 254, 254}},
        {12, {85, 0, 0, 254, 254, 254}},
        {13, {127, 0, 0, 254, 254, 254}},
        {14, {170, 0, 0, 254, 254, 254}},
        {15, {212, 0, 0, 254, 254, 254}}}},
      {"n = 6 downward", 10, 16, Colour(255, 0, 0), Colour(0, 0, 0),
       {{11, {212, 0, 0, 254, 254, 254}},
        {12, {169, 0, 0, 254, 254, 254}},
        {13, {127, 0, 0, 254, 254, 254}},
        {14, {84, 0, 0, 254, 254, 254}},
        {15, {42, 0, 0, 254, 254, 254}}}},
      {"vertical", 4, 40, Colour(0, 0, 0), Colour(200, 0, 0),
       {{13, {50, 0, 0, 255, 255, 255}}, {22, {100, 0, 0, 255, 255, 255}}, {31, {150, 0, 0, 255, 255, 255}}}},
      {"across a row end", 7, 10, Colour(0, 0, 0), Colour(90, 0, 0),
       {{8, {30, 0, 0, 254, 254, 254}}, {9, {60, 0, 0, 254, 254, 254}}}},
      {"neighbours", 20, 21, Colour(0, 0, 0), Colour(90, 0, 0), {}},
      {"neighbouring rows", 20, 29, Colour(0, 0, 0), Colour(90, 0, 0), {}},
  };
  TMControl c;
  c.nID = ID_EDITOR_COLOR_TO_CURRENT, c.nDrawType = ControlCodes::PictureButton, c.nType = ControlCodes::PushButton;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto& group = app().ColorGroup[kGroup];
    group.fill(kUntouched);
    group[size_t(row.start)] = row.atStart;
    group[size_t(row.current)] = row.atCurrent;
    app().ColGroup = app().CurrentColorGroup = app().CurrentStartColorGroup = kGroup;
    app().CurrentStartColor = row.start, app().CurrentColor = row.current;
    SetPreviewFlags();
    app().MMouseDown(1, 1, 0, 0, 0, &c);
    EXPECT_FALSE(PreviewFlagsKept());  // it went on through the kind stage
    for (int e = 0; e < T3dCore::kGroupColors; ++e) {
      Rgbals expected = Fields(kUntouched);
      if (e == row.start) expected = Fields(row.atStart);
      if (e == row.current) expected = Fields(row.atCurrent);
      if (auto w = row.written.find(e); w != row.written.end()) expected = w->second;
      EXPECT_EQ(Fields(group[size_t(e)]), expected) << "entry " << e;
    }
  }
}

// A channel at 255 on both ends: 254 for every entry where the weights fall
// short of 1 (n = 3 and 6), for only the last one with n = 12.
TEST_F(ColourPanelTest, SpreadOfAFullChannelLosesOneWhereTheWeightsFallShort) {
  NewApp();
  TMControl c;
  c.nID = ID_EDITOR_COLOR_TO_CURRENT, c.nDrawType = ControlCodes::PictureButton, c.nType = ControlCodes::PushButton;
  const std::map<int, std::vector<int>> rows = {{2, {255}},
                                                {3, {254, 254}},
                                                {4, {255, 255, 255}},
                                                {6, {254, 254, 254, 254, 254}},
                                                {12, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 254}}};
  for (const auto& [n, values] : rows) {
    auto& group = app().ColorGroup[0];
    group.fill(Colour(255, 255, 255));
    app().ColGroup = app().CurrentColorGroup = app().CurrentStartColorGroup = 0;
    app().CurrentStartColor = 0, app().CurrentColor = n;  // n <= 12: same row or row end crossed, stride 1
    app().MMouseDown(1, 1, 0, 0, 0, &c);
    for (int k = 1; k < n; ++k) EXPECT_EQ(group[size_t(k)].r, values[size_t(k - 1)]) << "n " << n << " entry " << k;
  }
}

// [SECTION] Bounds of the palette block

TEST_F(ColourPanelTest, PalettePressesStayInsideTheGroups) {
  StartAt(1120, 760);
  Redraw();
  Click(ID_EDITOR_COLOR_USER);
  TMControl& c = Palette();
  const int w = c.nWidth, h = c.nHeight;

  // The far edges and the slack strips hold no cell.
  for (const auto& [x, y] : {std::pair(w, h), std::pair(w, h / 2), std::pair(w / 2, h)}) {
    const int redraws = RedrawUIs();
    app().MMouseDown(x, y, 0, 0, 0, &c);
    EXPECT_EQ(std::tuple(app().CurrentColor, app().ColGroup, RedrawUIs()), std::tuple(-1, 0, redraws)) << x << "," << y;
  }

  // Every channel of every entry of the seven groups.
  const auto palettes = [this] {
    std::vector<Rgbals> all;
    for (const auto& group : app().ColorGroup) {
      for (const TRGBALColor& e : group) all.push_back(Fields(e));
    }
    return all;
  };
  // A scene colour picked in group 6 is no entry of any user group.
  PressCell(0, 6);
  PressCell(3, 2);
  EXPECT_EQ(std::tuple(app().CurrentColor, app().CurrentColorGroup), std::tuple(7 + 20, 6));
  PressCell(0, 2);
  auto before = palettes();
  app().ColRGB = Colour(11, 22, 33, 44, 255, 255);
  Redraw();
  EXPECT_EQ(palettes(), before);

  // An entry picked in group 1 follows the colour only while group 1 is shown.
  PressCell(0, 1);
  PressCell(2, 1);  // entry 10
  EXPECT_EQ(std::tuple(app().CurrentColor, app().CurrentColorGroup), std::tuple(10, 1));
  PressCell(0, 3);
  before = palettes();
  app().ColRGB = Colour(99, 88, 77, 66, 255, 255);
  Redraw();
  EXPECT_EQ(palettes(), before);
  PressCell(0, 1);
  Redraw();
  EXPECT_EQ(Fields(app().ColorGroup[1][10]), Rgbals(99, 88, 77, 66, 255, 255));

  // The start marked in group 1, the current entry in group 3: no spread.
  PressCell(1, 0);  // entry 0 of group 1
  PressHook(ID_EDITOR_COLOR_START);
  EXPECT_EQ(std::tuple(app().CurrentStartColor, app().CurrentStartColorGroup), std::tuple(0, 1));
  PressCell(0, 3);
  PressCell(9, 0);  // entry 8 of group 3
  before = palettes();
  SetPreviewFlags();
  const int redraws = RedrawUIs();
  PressHook(ID_EDITOR_COLOR_TO_CURRENT);
  EXPECT_EQ(palettes(), before);
  EXPECT_TRUE(PreviewFlagsKept());
  EXPECT_EQ(RedrawUIs(), redraws + 1);  // the push button's own, nothing after
}

}  // namespace
