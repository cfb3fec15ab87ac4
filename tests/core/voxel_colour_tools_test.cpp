// The voxel colour tools: each rule on the live voxels of the snap box, and
// when a voxel's identity is renewed.
#include <gtest/gtest.h>

#include <functional>

#include "platform/random.h"
#include "voxel_fixture.h"

namespace {

using Rgba = std::array<int32_t, 4>;

class VoxelColourTest : public VoxelTest {
 protected:
  // Two live voxels in the box (a grey one first), a hidden voxel in front of
  // a live one on the box's third cell, and a live voxel outside the box.
  void MakeScene() {
    grey = Voxel(0, 0, 0, 100, 100, 100, 255);
    blue = Voxel(1, 0, 0, 30, 60, 90, 200);
    hidden = Voxel(2, 0, 0, 1, 2, 3, 255);
    behind = Voxel(5, 5, 5, 4, 5, 6, 255);
    Vertexes[Models[behind]->VertexStart] = Vertexes[Models[hidden]->VertexStart];
    Models[hidden]->Visible = 0;
    outside = Voxel(9, 0, 0, 7, 8, 9, 255);
    Box(0, 3, 0, 0, 0, 0);
  }
  int32_t grey = 0, blue = 0, hidden = 0, behind = 0, outside = 0;
};

TEST_F(VoxelColourTest, EachToolOnTheLiveVoxelsOfTheBox) {
  platform::SeedRnd(1234);
  const int32_t k1 = platform::Rand(1, 5), k2 = platform::Rand(1, 5);  // one draw per live voxel, in walk order
  struct Case {
    const char* what;
    std::function<void(T3dCore&)> run;
    Rgba grey, blue;
    bool greyRenewed, blueRenewed;
  };
  const Case cases[] = {
      {"assign, the second already in that colour",
       [](T3dCore& c) {
         c.ColSRGB[1] = TRGBALColor{30, 60, 90, 0, 255, 255};
         c.ColorSelector = 1;
         c.ColRGB.a = 200;
         c.VoxelColorAssign();
       },
       {30, 60, 90, 200}, {30, 60, 90, 200}, true, true},
      {"modify 0", [](T3dCore& c) { c.VoxelColorModify(0); }, {100, 100, 100, 255}, {30, 60, 90, 200}, false, false},
      {"modify 10", [](T3dCore& c) { c.VoxelColorModify(10); }, {120, 120, 120, 255}, {50, 80, 110, 200}, true, true},
      {"modify -60", [](T3dCore& c) { c.VoxelColorModify(-60); }, {0, 0, 0, 255}, {0, 0, 0, 200}, true, true},
      {"random 0", [](T3dCore& c) { c.VoxelColorRandom(0); }, {100, 100, 100, 255}, {30, 60, 90, 200}, false, false},
      {"random -5 lightens",
       [](T3dCore& c) {
         platform::SeedRnd(1234);
         c.VoxelColorRandom(-5);
       },
       {100 + 2 * k1, 100 + 2 * k1, 100 + 2 * k1, 255}, {30 + 2 * k2, 60 + 2 * k2, 90 + 2 * k2, 200}, true, true},
      {"desaturate: the grey keeps its entry", [](T3dCore& c) { c.VoxelColorDesaturate(); }, {100, 100, 100, 255},
       {60, 60, 60, 200}, false, true},
      {"tint at strength 0 keeps the channels", [](T3dCore& c) { c.VoxelColorTint(200, 100, 50, 0); },
       {100, 100, 100, 255}, {30, 60, 90, 200}, true, true},
      {"tint at strength 255 takes the tint, alpha kept", [](T3dCore& c) { c.VoxelColorTint(200, 100, 50, 255); },
       {200, 100, 50, 255}, {200, 100, 50, 200}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoreTest::SetUp();  // a fresh store and core for each tool
    MakeScene();
    const int32_t greyIndex = ColourOf(grey);
    EXPECT_EQ(std::tuple(grey, blue, hidden, behind, outside), std::tuple(6, 7, 8, 9, 10));
    c.run(*core);
    EXPECT_EQ(RgbaOf(grey), c.grey);
    EXPECT_EQ(RgbaOf(blue), c.blue);
    EXPECT_EQ(Models[grey]->GUID != "", c.greyRenewed);
    EXPECT_EQ(Models[blue]->GUID != "", c.blueRenewed);
    if (!c.greyRenewed) {
      EXPECT_EQ(ColourOf(grey), greyIndex);  // not even moved to an equal entry
    }
    // Hidden, shielded and outside voxels keep colour and identity.
    EXPECT_EQ(RgbaOf(hidden), (Rgba{1, 2, 3, 255}));
    EXPECT_EQ(RgbaOf(behind), (Rgba{4, 5, 6, 255}));
    EXPECT_EQ(RgbaOf(outside), (Rgba{7, 8, 9, 255}));
    for (int32_t v : {hidden, behind, outside}) EXPECT_EQ(Models[v]->GUID, "") << v;
    EXPECT_EQ(std::tuple(core->CurrentModel, BoxNow()), std::tuple(5, std::array<int32_t, 6>{0, 3, 0, 0, 0, 0}));
  }
}

TEST_F(VoxelColourTest, BoxWithoutLiveVoxels) {
  MakeScene();
  Box(20, 23, 0, 0, 0, 0);
  std::vector<I3> before;
  for (int32_t f = 0; f < FaceCount; ++f) before.push_back({FaceCols[f].col1, FaceCols[f].col2, FaceCols[f].col3});
  auto faces = [] {
    std::vector<I3> now;
    for (int32_t f = 0; f < FaceCount; ++f) now.push_back({FaceCols[f].col1, FaceCols[f].col2, FaceCols[f].col3});
    return now;
  };
  core->VoxelColorModify(20);
  core->VoxelColorRandom(20);
  core->VoxelColorDesaturate();
  core->VoxelColorTint(1, 2, 3, 200);
  EXPECT_EQ(faces(), before);
  // Assign still finds or adds its colour.
  core->ColSRGB[0] = TRGBALColor{11, 22, 33, 0, 255, 255};
  core->ColRGB.a = 44;
  const int32_t colours = ColorCount;
  core->VoxelColorAssign();
  EXPECT_EQ(ColorCount, colours + 1);
  EXPECT_EQ(AddColor(11, 22, 33, 44), colours);
  core->VoxelColorAssign();
  EXPECT_EQ(ColorCount, colours + 1);
  EXPECT_EQ(faces(), before);
}

}  // namespace
