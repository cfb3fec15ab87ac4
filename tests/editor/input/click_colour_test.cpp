// The click hook's own actions: the texture tile selectors, the storm
// colour bar, "Desaturate" (641) and the swatch swap (611).
#include <gtest/gtest.h>

#include <string>

#include "editor/input/click.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/undo.h"
#include "support/editor_fixture.h"

namespace {

class ClickColourTest : public qvtest::EditorTest {
 protected:
  void ClickOn(TMControl& c, int x, int y) {
    Output([&] { app().MMouseClicked(x, y, 0, 0, 0, &c); });
  }
  // A polygon object with two faces of colour (200, 100, 50), current.
  int ColouredObject() {
    const int colour = AddColor(200, 100, 50, 255);
    const int m = Build("box", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                        {{0, 1, 2, colour}, {1, 3, 2, colour}});
    app().CurrentModel = m;
    return m;
  }
  static int CornerColour(int face) { return FaceCols[Models[6]->FaceStart + face].col1; }
};

// In colour mode a click below int(0.75 x height) sets the chosen stop to
// the active swatch colour and recomputes all six differences; at or above
// it nothing changes. Outside colour mode nothing changes anywhere.
TEST_F(ClickColourTest, StormColourBarSetsTheChosenStop) {
  Start();
  const int storm = AddObject("storm", ModelType::Storm);
  app().CurrentModel = storm;
  TMControl& bar = Ctl(ID_LIST_STORM_EDITOR);
  bar.nHeight = 40;
  app().ColSRGB[1].r = 255, app().ColSRGB[1].g = 128, app().ColSRGB[1].b = 0;
  app().ColorSelector = 1;

  struct Row {
    int mode, select, y;
    bool changes;
  };
  const Row rows[] = {
      {2, 1, 30, false}, {2, 1, 31, true}, {2, 0, 39, true}, {2, 2, 31, true},
      {2, 3, 31, true},  // no stop, but the differences, identity and redraw
      {0, 1, 35, false}, {4, 1, 35, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << r.mode << " stop " << r.select << " y " << r.y);
    TModel& m = *Models[storm];
    m.StormDefs = std::make_shared<TStormDefine>();
    TStormDefine& s = *m.StormDefs;
    s.colARed = 0.1f, s.colAGreen = 0.2f, s.colABlue = 0.3f;
    s.colBRed = 0.4f, s.colBGreen = 0.5f, s.colBBlue = 0.6f;
    s.colCRed = 0.7f, s.colCGreen = 0.8f, s.colCBlue = 0.9f;
    s.colArDiff = s.colAgDiff = s.colAbDiff = s.colBrDiff = s.colBgDiff = s.colBbDiff = 9;
    m.GUID = "before";
    app().StormMode = r.mode;
    app().StormColSelect = r.select;
    const int redraws = RedrawUIs();
    ClickOn(bar, 10, r.y);

    float* stops[3][3] = {{&s.colARed, &s.colAGreen, &s.colABlue},
                          {&s.colBRed, &s.colBGreen, &s.colBBlue},
                          {&s.colCRed, &s.colCGreen, &s.colCBlue}};
    const float before[3][3] = {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}, {0.7f, 0.8f, 0.9f}};
    for (int stop = 0; stop < 3; ++stop) {
      const bool set = r.changes && stop == r.select;
      EXPECT_EQ(*stops[stop][0], set ? 1.0f : before[stop][0]) << stop;
      EXPECT_EQ(*stops[stop][1], set ? 128.0f / 255.0f : before[stop][1]) << stop;
      EXPECT_EQ(*stops[stop][2], set ? 0.0f : before[stop][2]) << stop;
    }
    if (r.changes) {
      EXPECT_EQ(s.colArDiff, s.colBRed - s.colARed);
      EXPECT_EQ(s.colAgDiff, s.colBGreen - s.colAGreen);
      EXPECT_EQ(s.colAbDiff, s.colBBlue - s.colABlue);
      EXPECT_EQ(s.colBrDiff, s.colCRed - s.colBRed);
      EXPECT_EQ(s.colBgDiff, s.colCGreen - s.colBGreen);
      EXPECT_EQ(s.colBbDiff, s.colCBlue - s.colBBlue);
      EXPECT_NE(m.GUID, "before");
      EXPECT_EQ(RedrawUIs(), redraws + 1);
    } else {
      EXPECT_EQ(s.colArDiff, 9.0f);
      EXPECT_EQ(s.colBbDiff, 9.0f);
      EXPECT_EQ(m.GUID, "before");
      EXPECT_EQ(RedrawUIs(), redraws);
    }
  }
}

// The selectors choose the tile again, mark the current object changed and
// redraw; their painter then puts TextureAB back to 0 while there is no
// decal cell. No number command follows, although the kind action runs
// through the whole hook.
TEST_F(ClickColourTest, TextureSelectorsRenewTheIdentityAndEndTheHook) {
  Start();
  const int m = AddObject("box", ModelType::Polygon);
  app().CurrentModel = m;
  struct Row {
    int id, startAB, endAB;
  };
  const Row rows[] = {{ID_TEXTURE_TEXTUREA, 0, 0}, {ID_TEXTURE_TEXTUREA, 1, 0}, {ID_TEXTURE_TEXTUREB, 0, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Models[m]->GUID = "before";
    app().TextureAB = r.startAB;
    const int redraws = RedrawUIs();
    ClickOn(Ctl(r.id), 5, 5);
    EXPECT_EQ(app().TextureAB, r.endAB);
    EXPECT_NE(Models[m]->GUID, "before");
    EXPECT_EQ(RedrawUIs(), redraws + 1);
  }
  // Drawn with an atlas but no decal cell (a new object has none), the
  // " TextureA" painter takes the choice back at the click's redraw.
  app().materialBroswer = 0;  // the texture page shows the tiles
  ShowMainPage(ID_TOOLBAR_TEXTURE);
  app().TextureDir = std::string(QV_RESOURCES_DIR) + "/";
  app().TextureMap = "materials.png";
  Redraw();
  ClickOn(Ctl(ID_TEXTURE_TEXTUREB), 5, 5);
  EXPECT_EQ(app().TextureAB, 0);
  // A locked object keeps its identity.
  Models[m]->locked = 1;
  Models[m]->GUID = "kept";
  ClickOn(Ctl(ID_TEXTURE_TEXTUREA), 5, 5);
  EXPECT_EQ(Models[m]->GUID, "kept");
}

// Either "sel" swatch swaps: the other colour becomes active and is picked
// with l and s at 255, alpha kept; two clicks give the first state back.
TEST_F(ClickColourTest, SwatchSwapAlternates) {
  Start();
  app().ColSRGB[0].r = 10, app().ColSRGB[0].g = 20, app().ColSRGB[0].b = 30;
  app().ColSRGB[1].r = 200, app().ColSRGB[1].g = 210, app().ColSRGB[1].b = 220;
  app().ColorSelector = 0;
  app().ColRGB.a = 77, app().ColRGB.l = 100, app().ColRGB.s = 50;
  int swatches = 0;
  for (int i = 0; i <= app().ControlCount; ++i) swatches += app().Control(i)->nID == ID_SEL ? 1 : 0;
  EXPECT_EQ(swatches, 2);

  const int expected[2][3] = {{200, 210, 220}, {10, 20, 30}};
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    const int redraws = RedrawUIs();
    ClickOn(Ctl(ID_SEL), 3, 3);
    EXPECT_EQ(app().ColorSelector, n == 0 ? 1 : 0);
    EXPECT_EQ(app().ColRGB.r, expected[n][0]);
    EXPECT_EQ(app().ColRGB.g, expected[n][1]);
    EXPECT_EQ(app().ColRGB.b, expected[n][2]);
    EXPECT_EQ(app().ColRGB.l, 255);
    EXPECT_EQ(app().ColRGB.s, 255);
    EXPECT_EQ(app().ColRGB.a, 77);
    EXPECT_EQ(app().ColLRGB.r, expected[n][0]);
    EXPECT_EQ(RedrawUIs(), redraws + 1);
  }
  // The material panel's swatch (the second "sel") swaps the same way.
  TMControl& second = Ctl(ID_SEL, LAYER_TEXTURE);
  ClickOn(second, 3, 3);
  EXPECT_EQ(app().ColorSelector, 1);
}

// "Desaturate": the colour undo snapshot of the current object, then its
// picked corners made grey and its identity renewed (kept when locked); in
// voxel mode the voxels in the voxel box instead, the current object's
// identity untouched. The snapshot gives the colours back.
TEST_F(ClickColourTest, DesaturateGreysThePickedCornersWithUndo) {
  Start();
  const int m = ColouredObject();
  CurrentPick = 3;  // object: every corner once any vertex is selected
  Vertexes[Models[m]->VertexStart].sel = 1;
  const int before = CornerColour(0);
  Models[m]->GUID = "before";
  ClickOn(Ctl(ID_EDITOR_COLOR_DESATURATE), 3, 3);
  const TRGBAColor& grey = Colors[CornerColour(0)];
  EXPECT_NE(CornerColour(0), before);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_NE(Models[m]->GUID, "before");
  EXPECT_EQ(CurrentUndoColModel, m);
  UndoCol(m);
  EXPECT_EQ(CornerColour(0), before);

  // Locked: greyed all the same, identity kept.
  Models[m]->locked = 1;
  Models[m]->GUID = "kept";
  ClickOn(Ctl(ID_EDITOR_COLOR_DESATURATE), 3, 3);
  EXPECT_NE(CornerColour(0), before);
  EXPECT_EQ(Models[m]->GUID, "kept");
}

TEST_F(ClickColourTest, DesaturateInVoxelModeTakesTheBox) {
  Start();
  const int m = ColouredObject();
  Vertexes[Models[m]->VertexStart].sel = 1;
  CurrentPick = 3;
  const int voxel = app().CreateNewVoxel(0, 0, 0, 200, 40, 40, 255);
  ASSERT_GT(voxel, m);
  app().CurrentModel = m;
  gSnapX = gSnapZ = gSnapY1 = -1;  // the box's y runs downward
  gSnapX1 = gSnapZ1 = gSnapY = 1;
  gVoxelOn = 1;
  Models[m]->GUID = "before";
  Models[voxel]->GUID = "voxel";
  const int objectColour = CornerColour(0);
  const int voxelColour = FaceCols[Models[voxel]->FaceStart].col1;
  ClickOn(Ctl(ID_EDITOR_COLOR_DESATURATE), 3, 3);
  EXPECT_EQ(CurrentUndoColModel, m);
  EXPECT_EQ(CornerColour(0), objectColour);
  EXPECT_EQ(Models[m]->GUID, "before");
  EXPECT_NE(FaceCols[Models[voxel]->FaceStart].col1, voxelColour);
  EXPECT_NE(Models[voxel]->GUID, "voxel");
}

// Without a current object the colour commands change nothing (the swap,
// which concerns no object, still works).
TEST_F(ClickColourTest, NoCurrentObjectNoColourChange) {
  Start();
  ColouredObject();
  Vertexes[Models[6]->VertexStart].sel = 1;
  const int before = CornerColour(0);
  app().CurrentModel = -1;
  ClickOn(Ctl(ID_EDITOR_COLOR_DESATURATE), 3, 3);
  EXPECT_EQ(CornerColour(0), before);
  EXPECT_EQ(CurrentUndoColModel, -1);
}

}  // namespace
