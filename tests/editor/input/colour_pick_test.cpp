// Picking colours (the bars, the hue strip), the colour commands on the
// selection or the voxel box, and the used-colour swatches. Presses go
// through the hook on controls of the kinds concerned; no drawing needed.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/store.h"
#include "core/voxel_cells.h"
#include "model/voxel_cells.h"
#include "support/editor_fixture.h"

namespace {

namespace cc = ControlCodes;

// Builds bare controls in memory, sends presses to the app's MMouseDown with them and reads the
// result straight back from the app's colour fields, the face colours or the vertex selection. The
// three fixtures build on each other's state: the base one makes a fresh app, the command one adds
// a current object with one picked corner, and the swatch one makes a current object whose corners
// carry chosen palette entries. A control built here has the same draw and behaviour kind, a size
// that also serves as its far corner, and number 0 unless the test gives one.
TMControl Control(int kind, int w, int h, int id = 0) {
  TMControl c;
  c.nID = id, c.nDrawType = c.nType = kind;
  c.nWidth = w, c.nHeight = h, c.nX1 = w, c.nY1 = h;
  return c;
}

class ColourPickTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    NewApp();
  }
  // Passes the masked modifier bits on as they are, so a held key arrives as some nonzero value,
  // not necessarily 1.
  void Press(TMControl& c, int x, int y, int mods = 0) {
    app().MMouseDown(x, y, mods & platform::kModControl, 0, mods & platform::kModShift, &c);
  }
  std::tuple<int, int, int> Rgb() { return {app().ColRGB.r, app().ColRGB.g, app().ColRGB.b}; }
};

// [SECTION] Bars and the hue strip

TEST_F(ColourPickTest, BarsSetTheirValueFromThePointer) {
  struct Row {
    int kind;
    int TRGBALColor::*channel;  // null: ColModify or ColorTint
    // Points into the live app, so the rows can be built only after SetUp has made it.
    int* amount;
    int top;
    bool resetsLight;
  };
  T3dCore& a = app();
  const Row rows[] = {{cc::RedBar, &TRGBALColor::r, nullptr, 255, true},
                      {cc::GreenBar, &TRGBALColor::g, nullptr, 255, true},
                      {cc::BlueBar, &TRGBALColor::b, nullptr, 255, true},
                      {cc::LightnessBar, &TRGBALColor::l, nullptr, 512, false},
                      {cc::AlphaBar, &TRGBALColor::a, nullptr, 255, false},
                      {cc::SaturationBar, &TRGBALColor::s, nullptr, 255, false},
                      {cc::ModifyLightnessBar, nullptr, &a.ColModify, 255, false},
                      {cc::TintAmountBar, nullptr, &a.ColorTint, 255, false}};
  constexpr int kWidth = 300;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    TMControl bar = Control(row.kind, kWidth, 12);
    // Reads the field afresh on each call, through the member pointer when the row has one and
    // otherwise through the amount pointer.
    auto value = [&] { return row.channel ? a.ColRGB.*row.channel : *row.amount; };
    // A bar maps x to top * x / width, rounded down, and clamps outside its ends. At x = 299 of
    // 300 a top of 255 gives 254 and a top of 512 gives 510; x = -40 gives 0 and x = 340 gives the
    // top.
    const std::tuple<int, int> points[] = {{0, 0}, {kWidth, row.top}, {kWidth - 1, row.top * (kWidth - 1) / kWidth},
                                           {-40, 0}, {kWidth + 40, row.top}};
    for (const auto& [x, expected] : points) {
      // Each press starts with lightness 100, so a reset to the neutral 255 can be told from a
      // value left alone.
      a.ColRGB = TRGBALColor{10, 20, 30, 40, 100, 60};
      a.ColLRGB = TRGBALColor{};
      Press(bar, x, 6);
      EXPECT_EQ(value(), expected) << "x " << x;
      // The lightness bar is left out here because its own value was just compared above.
      if (row.channel != &TRGBALColor::l) {
        EXPECT_EQ(a.ColRGB.l, row.resetsLight ? 255 : 100);
      }
    }
  }
  // x = w - 1 on a bar 255 or more wide gives 254.
  TMControl red = Control(cc::RedBar, 255, 12);
  Press(red, 254, 6);
  EXPECT_EQ(a.ColRGB.r, 254);
  // The red bar shows its colour at neutral light; the alpha bar recomputes nothing.
  EXPECT_EQ(a.ColLRGB.r, 254);
  TMControl alpha = Control(cc::AlphaBar, 255, 12);
  // Plants a value that differs from the red of 254 still in ColRGB, so a recompute on the alpha
  // press would show.
  a.ColLRGB.r = 3;
  Press(alpha, 100, 6);
  EXPECT_EQ(a.ColLRGB.r, 3);
}

TEST_F(ColourPickTest, HueStripGoesFromWhiteAtTheTopThroughTheHueToBlack) {
  TMControl strip = Control(cc::HueBlock, 768, 100);
  struct Row {
    int x, y;
    std::tuple<int, int, int> rgb;
  };
  // The strip's 768 pixels hold six hue steps of 128, so x = 64 is halfway from red to yellow.
  // Downwards, y = 50 is the pure hue: y = 25 is halfway to white and y = 75 halfway to black.
  // Points outside clamp to the edge, and the right edge comes round to red again, as x = 900
  // shows.
  const Row rows[] = {{0, 50, {255, 0, 0}},    {128, 50, {255, 255, 0}},  {256, 50, {0, 255, 0}},
                      {384, 50, {0, 255, 255}}, {512, 50, {0, 0, 255}},    {640, 50, {255, 0, 255}},
                      {64, 50, {255, 128, 0}},  {0, 0, {255, 255, 255}},   {300, 0, {255, 255, 255}},
                      {700, 0, {255, 255, 255}}, {0, 100, {0, 0, 0}},      {500, 100, {0, 0, 0}},
                      {0, 25, {255, 127, 127}}, {0, 75, {127, 0, 0}},      {-20, -9, {255, 255, 255}},
                      {900, 50, {255, 0, 0}}};
  for (const Row& row : rows) {
    app().ColRGB = TRGBALColor{1, 2, 3, 44, 100, 55};
    Press(strip, row.x, row.y);
    EXPECT_EQ(Rgb(), row.rgb) << row.x << "," << row.y;
    // A pick replaces the three colour channels and resets lightness from 100 to 255, but keeps
    // alpha and saturation.
    EXPECT_EQ(std::tuple(app().ColRGB.a, app().ColRGB.l, app().ColRGB.s), std::tuple(44, 255, 55));
  }
  // The palette block in RGB mode picks as the strip does.
  TMControl block = Control(cc::ColorBlock, 768, 100, ID_BLOCK);
  Press(block, 128, 50);
  EXPECT_EQ(Rgb(), std::tuple(255, 255, 0));
}

// [SECTION] Colour commands

class ColourCommandTest : public ColourPickTest {
 protected:
  void SetUp() override {
    ColourPickTest::SetUp();
    object_ = AddObject("box", ModelType::Polygon);
    app().CurrentModel = object_;
    // Clears the flags first, so that corner 1 is the one picked corner of this face whatever
    // AddObject left there. The tests rely on corner 2 staying unpicked.
    FaceSelect[Models[object_]->FaceStart] = TFaceVertex{};
    FaceSelect[Models[object_]->FaceStart].v1 = 1;  // corner 1 picked
    SetClock(5000);
  }
  int object_ = -1;
};

// ColModify is not set here: the test depends on a new app starting at the neutral middle, where
// the modify command gives back the same colours. The snapshot, the new GUID and the single redraw
// must still happen.
TEST_F(ColourCommandTest, ModifyAtTheMiddleKeepsTheColoursButTakesTheSnapshotAndANewIdentity) {
  const int face = Models[object_]->FaceStart;
  const TFaceColor before = FaceCols[face];
  const std::string guid = Models[object_]->GUID;
  TMControl modify = Control(cc::ModifyButton, 40, 12, ID_MODIFY);
  const int redraws = RedrawUIs();
  AdvanceClock(10);
  Press(modify, 5, 5);
  EXPECT_EQ(std::tuple(FaceCols[face].col1, FaceCols[face].col2, FaceCols[face].col3),
            std::tuple(before.col1, before.col2, before.col3));
  EXPECT_EQ(CurrentUndoColModel, object_);
  EXPECT_NE(Models[object_]->GUID, guid);
  EXPECT_EQ(RedrawUIs(), redraws + 1);
}

TEST_F(ColourCommandTest, AssignAndTintPaintThePickedCornersWithTheSelectorsColour) {
  const int face = Models[object_]->FaceStart;
  app().ColSRGB[0] = TRGBALColor{10, 20, 30};
  app().ColRGB.a = 200;
  TMControl assign = Control(cc::ColorAssignButton, 40, 12, ID_ASSIGN);
  Press(assign, 5, 5);
  // Asking for the same colour after the press must return the entry the command used, so this
  // comparison depends on equal colours sharing one palette entry. The alpha of 200 comes from
  // ColRGB, the other channels from the selected swatch.
  const int painted = AddColor(10, 20, 30, 200);
  EXPECT_EQ(FaceCols[face].col1, painted);
  EXPECT_NE(FaceCols[face].col2, painted);  // not picked
  // Tint full strength toward the other swatch's colour.
  app().ColorSelector = 1;
  app().ColSRGB[1] = TRGBALColor{200, 100, 0};
  // At 255 nothing of the old colour remains, so the result can be compared exactly with the
  // target swatch.
  app().ColorTint = 255;
  TMControl tint = Control(cc::TintButton, 40, 12);
  Press(tint, 5, 5);
  const TRGBAColor& c = Colors[FaceCols[face].col1];
  EXPECT_EQ(std::tuple(ColorByte(c.r), ColorByte(c.g), ColorByte(c.b)), std::tuple(200, 100, 0));
}

TEST_F(ColourCommandTest, InVoxelModeTheVoxelToolsRunAndTheObjectKeepsItsIdentity) {
  const int colour = AddColor(1, 2, 3, 255);
  const int voxel = BuildVoxelObject(VoxelCellCoord(1), VoxelCellCoord(1), VoxelCellCoord(1), colour);
  gVoxelOn = 1;
  gSnapX = gSnapY = gSnapZ = 1;
  // With the first corner at 1, 1, 1 the box spans x 1 to 2, y 0 to 1 and z 1. It holds the
  // voxel's cell although y runs from high to low.
  gSnapX1 = 2, gSnapY1 = 0, gSnapZ1 = 1;
  app().ColSRGB[0] = TRGBALColor{90, 80, 70};
  // Swatch and picked colour are set alike, so the test does not tell which of them the voxel tool
  // reads.
  app().ColRGB = TRGBALColor{90, 80, 70};
  const std::string guid = Models[object_]->GUID;
  const int face = Models[object_]->FaceStart;
  const int corner = FaceCols[face].col1;
  TMControl assign = Control(cc::ColorAssignButton, 40, 12, ID_ASSIGN);
  AdvanceClock(10);
  Press(assign, 5, 5);
  EXPECT_EQ(Models[object_]->GUID, guid);
  // The box still has its corner picked, so an object command running by mistake would have
  // repainted it.
  EXPECT_EQ(FaceCols[face].col1, corner);
  const TRGBAColor& v = Colors[FaceCols[Models[voxel]->FaceStart].col1];
  EXPECT_EQ(std::tuple(ColorByte(v.r), ColorByte(v.g), ColorByte(v.b)), std::tuple(90, 80, 70));
}

TEST_F(ColourCommandTest, CommandsWithoutACurrentObjectTouchNothing) {
  app().CurrentModel = -1;
  const int kinds[] = {cc::TintButton, cc::ModifyButton, cc::RandomColorButton, cc::ColorAssignButton};
  const int face = Models[object_]->FaceStart;
  const int corner = FaceCols[face].col1;
  for (int kind : kinds) {
    // The corner picked in SetUp stays picked, so a command that ignored the missing current
    // object would change it. The controls carry number 0, so they are told apart by kind alone.
    TMControl c = Control(kind, 40, 12);
    Press(c, 5, 5);
    EXPECT_EQ(FaceCols[face].col1, corner) << kind;
  }
}

TEST_F(ColourCommandTest, CurrentTakesTheSelectionsMeanColour) {
  app().ColVertexRGBA = TRGBAColor{12.9f, 200.5f, 3.0f, 99.99f};
  app().ColRGB.l = 40;
  TMControl current = Control(cc::VertexColorSum, 40, 12, ID_ASSIGN);
  Press(current, 5, 5);
  // Fractions are cut off, not rounded: 12.9 becomes 12 and 99.99 becomes 99. Lightness goes from
  // 40 back to 255.
  EXPECT_EQ(std::tuple(app().ColRGB.r, app().ColRGB.g, app().ColRGB.b, app().ColRGB.a, app().ColRGB.l),
            std::tuple(12, 200, 3, 99, 255));
  EXPECT_EQ(app().ColLRGB.g, 200);
}

// [SECTION] Used-colour swatches

class SwatchTest : public ColourPickTest {
 protected:
  // An object of `faces` faces, corner k of face f coloured with palette
  // entry colours[(3f + k) mod colours.size()].
  int ColouredObject(int faces, const std::vector<int>& colours) {
    // Faces share no vertices: corner k of face f is vertex 3f + k, so the selection count equals
    // the number of matching corners.
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<int32_t, 4>> list;
    for (int f = 0; f < faces; ++f) {
      for (int k = 0; k < 3; ++k) vertices.push_back({float(f), float(k), 0});
      list.push_back({3 * f, 3 * f + 1, 3 * f + 2, 0});
    }
    const int object = Build("painted", ModelType::Polygon, vertices, list);
    const TModel& m = *Models[object];
    for (int f = 0; f < faces; ++f) {
      TFaceColor& c = FaceCols[m.FaceStart + f];
      // The list of colours must not be empty, since its size is the divisor below.
      const size_t n = colours.size();
      c.col1 = colours[(3 * f) % n], c.col2 = colours[(3 * f + 1) % n], c.col3 = colours[(3 * f + 2) % n];
    }
    app().CurrentModel = object;
    return object;
  }
  int Selected(int object) {
    int n = 0;
    // VertexEnd is inclusive, and the sum is a count as long as sel is 0 or 1.
    for (int v = Models[object]->VertexStart; v <= Models[object]->VertexEnd; ++v) n += Vertexes[v].sel;
    return n;
  }
  bool FaceFlagged(int face) { return FaceSelect[face].v1 && FaceSelect[face].v2 && FaceSelect[face].v3; }
};

TEST_F(SwatchTest, OneColourGivesAGridOfTwoAndOnlyItsCellReacts) {
  const int red = AddColor(255, 0, 0, 255);
  const int object = ColouredObject(2, {red});
  TMControl list = Control(cc::ColorList, 200, 100);  // side 2: cells of 50
  const int redraws = RedrawUIs();
  Press(list, 75, 25);  // cell 1: empty
  Press(list, 50, 25);  // the line between cells 0 and 1
  Press(list, 0, 0);    // the outer corner
  // The three misses neither select nor redraw. The hit that follows selects 2 * 3 = 6 corners
  // with one redraw.
  EXPECT_EQ(std::tuple(Selected(object), RedrawUIs()), std::tuple(0, redraws));
  Press(list, 25, 25);
  EXPECT_EQ(std::tuple(Selected(object), RedrawUIs()), std::tuple(6, redraws + 1));
  EXPECT_TRUE(FaceFlagged(Models[object]->FaceStart));
}

TEST_F(SwatchTest, ShiftAddsCtrlRemovesAndCtrlShiftPicksTheColour) {
  const int red = AddColor(255, 0, 0, 255), green = AddColor(0, 255, 0, 128);
  // Face 0: red, green, red; face 1: green, red, green; face 2: red, green, red.
  const int object = ColouredObject(3, {red, green});
  const int f0 = Models[object]->FaceStart;
  TMControl list = Control(cc::ColorList, 200, 100);  // two colours, side 2: red in cell 0, green in cell 1
  Press(list, 25, 25);
  EXPECT_EQ(Selected(object), 5);
  EXPECT_FALSE(FaceFlagged(f0));  // no face is red all round
  Press(list, 75, 25, platform::kModShift);
  // Of the nine corners red has 2 + 1 + 2 = 5 and green 1 + 2 + 1 = 4. Adding green therefore
  // gives 9, and removing red leaves 4.
  EXPECT_EQ(Selected(object), 9);
  Press(list, 25, 25, platform::kModControl);
  EXPECT_EQ(Selected(object), 4);
  EXPECT_EQ(Vertexes[Models[object]->VertexStart + 1].sel, 1);  // face 0's green corner stays

  const std::string printed = Output([&] { Press(list, 75, 25, platform::kModControl | platform::kModShift); });
  // The pick prints the palette entry, then the position in the used-colour list, which is 1 for
  // green.
  EXPECT_EQ(printed, std::to_string(green) + " 1\n");
  EXPECT_EQ(std::tuple(app().ColRGB.r, app().ColRGB.g, app().ColRGB.b, app().ColRGB.a, app().ColRGB.l, app().ColRGB.s),
            std::tuple(0, 255, 0, 128, 255, 255));
  EXPECT_EQ(std::tuple(app().ColSRGB[0].r, app().ColSRGB[0].g, app().ColSRGB[0].b), std::tuple(0, 255, 0));
  EXPECT_EQ(Selected(object), 4);  // the pick leaves the selection alone
}

// More colours than the file palette's fixed tables hold: the list grows.
TEST_F(SwatchTest, AThreeThousandColourListRunsClean) {
  std::vector<int> colours;
  // Red counts 0 to 255 and green steps up once per 256, so the 3000 colours are distinct. With
  // 1000 faces of three corners, colour k sits on corner k alone.
  for (int k = 0; k < 3000; ++k) colours.push_back(AddColor(k % 256, (k / 256) % 256, 7, 255));
  ColouredObject(1000, colours);
  TMControl list = Control(cc::ColorList, 540, 540);  // side 54: 54 rows of 54 cells of 10
  // Must stay below 54 * 54 = 2916 to have a cell. Entry 2900 is in row 53, column 38, so the
  // press lands mid-cell at 385, 535, and its colour is 84, 11, 7.
  const int k = 2900;
  const int x = (k % 54) * 10 + 5, y = (k / 54) * 10 + 5;
  const std::string printed = Output([&] { Press(list, x, y, platform::kModControl | platform::kModShift); });
  EXPECT_EQ(printed, std::to_string(colours[size_t(k)]) + " 2900\n");
  EXPECT_EQ(Rgb(), std::tuple(k % 256, k / 256, 7));
  Press(list, x, y);  // select by it: the corner of face 966
  EXPECT_EQ(Vertexes[Models[app().CurrentModel]->VertexStart + k].sel, 1);
}

}  // namespace
