// The material and texture panel read back from the current object or the
// selected member of the current group, and currentMaterial kept with it.
#include <memory>
#include <tuple>
#include <vector>

#include "model/editor_modes.h"
#include "pre_draw_fixture.h"

namespace {

using MaterialReadbackTest = PreDrawTest;

// The order is the one the expected flag lists use: in {0, 0, 1, 0, 0} the third entry is the
// glass flag and the fourth the shadow flag.
constexpr int kFlags[] = {ID_TEXTURE_ISLIGHT, ID_TEXTURE_ISFAUX, ID_TEXTURE_ISGLASS, ID_TEXTURE_CASTSHADOW,
                          ID_TEXTURE_IS2SIDED};
// Kept in the order in which Number fills a record and Kept lists a material, so the three can be
// compared entry by entry. ID_TEXTURE_CUTOFF is at index 11, the place of the raise field.
constexpr int kFaders[] = {ID_TEXTURE_TYPE,  ID_TEXTURE_DATA1,  ID_TEXTURE_DATA2,  ID_TEXTURE_DATA3,
                           ID_TEXTURE_DATA4, ID_TEXTURE_FADE,   ID_TEXTURE_SMOOTH, ID_TEXTURE_REFLECT,
                           ID_TEXTURE_SHINE, ID_TEXTURE_BUMP,   ID_TEXTURE_INVERT, ID_TEXTURE_CUTOFF,
                           ID_TEXTURE_SSS,   ID_TEXTURE_THICK,  ID_TEXTURE_BOUNCE, ID_TEXTURE_SALPHA};
// Rows then columns, first for the image1 pair and then for the image2 pair; the expected {2, 5,
// 6, 9} is image1width, image1height, image2width, image2height.
constexpr int kTiles[] = {ID_TEXTURE_TILE_ROWS, ID_TEXTURE_TILE_COLUMNS, ID_TEXTURE_DECAL_ROWS,
                          ID_TEXTURE_DECAL_COLUMNS};

// Gives the sixteen material ints of a record the values 40, 41, ... (the
// kind 40 is beyond the 32 kinds: shown and kept as it is).
template <class Record>
void Number(Record& r, int32_t Record::*raise) {
  // Each field gets a different value, so a control wired to the wrong field shows up as a wrong
  // number. The raise field comes in as a member pointer because TModel spells it raise and TGroup
  // spells it Raise.
  int v = 40;
  for (int32_t Record::*f : {&Record::material, &Record::data1, &Record::data2, &Record::data3, &Record::data4,
                             &Record::fade, &Record::smooth, &Record::reflect, &Record::shine, &Record::bump,
                             &Record::Invert, raise, &Record::SSS, &Record::SSScatter, &Record::SSBounce,
                             &Record::SAlpha}) {
    r.*f = v++;
  }
}

// Flattens a material in the order of kFaders; a field added to one list has to be added at the
// same index in the other and in Number.
std::vector<int> Kept(const TMaterial& m) {
  return {m.kind, m.data1, m.data2, m.data3, m.data4, m.fade, m.smooth, m.reflect, m.shine, m.bump, m.invert, m.raise,
          m.SSS, m.SSScatter, m.SSBounce, m.SAlpha};
}

TEST_F(MaterialReadbackTest, PolygonModelShowsItsMaterialTilesAndFlags) {
  TModel& m = MakeCurrent(ModelType::Polygon);
  Number(m, &TModel::raise);
  // Only the glass flag is set among the five in kFlags; alphaOn is checked apart from them.
  m.isGlass = 1, m.castShadow = 0, m.alphaOn = 1;
  m.image1x = 3, m.image1y = 4, m.image1width = 2, m.image1height = 5, m.image2x = 7, m.image2y = 8,
  m.image2width = 6, m.image2height = 9;
  std::vector<int> shown;
  for (int id : kFaders) shown.push_back(Pass(id).nPos);
  EXPECT_EQ(shown, (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}));
  // The passes above must also have copied what they showed into currentMaterial, index by index.
  EXPECT_EQ(Kept(app().currentMaterial), shown);
  std::vector<int> flags;
  for (int id : kFlags) flags.push_back(Pass(id).bSelected);
  EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 0, 0}));
  EXPECT_EQ(Pass(ID_TEXTURE_ALPHA_ON).bSelected, 1);

  // This pass is what brings both image origins into the texture map variables; the tile sizes
  // follow from the passes of their own four controls.
  Pass(ID_TEXTURE_TEXTUREMAP);
  EXPECT_EQ(std::tuple(TextureMapX, TextureMapY, app().TextureMapX2, app().TextureMapY2), std::tuple(3, 4, 7, 8));
  std::vector<int> tiles;
  for (int id : kTiles) tiles.push_back(Pass(id).nPos);
  EXPECT_EQ(tiles, (std::vector<int>{2, 5, 6, 9}));
  EXPECT_EQ(std::tuple(app().TextureTileWidth, app().TextureTileHeight, app().TextureTile2Width,
                       app().TextureTile2Height),
            std::tuple(2, 5, 6, 9));
  TextureMapXRes = 17;
  EXPECT_EQ(Pass(ID_TEXTURE_X_RES).nPos, 17);
  EXPECT_EQ(Pass(ID_TEXTURE_Y_RES).nPos, 27);
}

TEST_F(MaterialReadbackTest, GroupShowsItsSelectedMemberAndWithoutOneKeepsTheLastValues) {
  TModel& group = MakeCurrent(ModelType::Group, "group");
  auto member = std::make_shared<TGroup>();
  Number(*member, &TGroup::Raise);
  member->is2Sided = 1, member->image1width = 3;
  // The member sits in slot 4, not 0, so reading a fixed first slot would not pass.
  group.GroupObjects[4] = member;
  group.GroupObjectSelect = 4;
  // Run for its effect: these passes fill currentMaterial from the member, and leave the controls
  // holding the member's values for the second half of the test.
  for (int id : kFaders) Pass(id);
  EXPECT_EQ(Pass(ID_TEXTURE_IS2SIDED).bSelected, 1);
  EXPECT_EQ(Pass(ID_TEXTURE_TILE_ROWS).nPos, 3);
  const std::vector<int> memberValues = Kept(app().currentMaterial);
  // Index 11 gives 40 + 11 = 51.
  EXPECT_EQ(memberValues[11], 51);  // "Cutoff" reads the member's Raise

  // No member selected: the 21 surface and material controls are disabled,
  // and currentMaterial is written with the values they keep.
  group.GroupObjectSelect = -1;
  // Cleared first, so the values found below can only have been written by the passes that follow.
  app().currentMaterial = TMaterial();
  std::vector<int> enabled;
  for (int id : kFlags) enabled.push_back(Pass(id).bEnabled);
  for (int id : kFaders) enabled.push_back(Pass(id).bEnabled);
  // 5 flags and 16 faders make the 21 zeros.
  EXPECT_EQ(enabled, std::vector<int>(21, 0));
  EXPECT_EQ(Kept(app().currentMaterial), memberValues);
  EXPECT_EQ(Pass(ID_TEXTURE_IS2SIDED).bSelected, 1);

  // A selected slot that holds no member counts as none.
  group.GroupObjectSelect = 5;
  // Slot 5 was not filled here, so an index of zero or more is not enough: the slot must hold a
  // member too.
  EXPECT_EQ(Pass(ID_TEXTURE_TYPE).bEnabled, 0);
}

TEST_F(MaterialReadbackTest, TextObjectEnablesTheFadersAndLeavesAlphaAndTiles) {
  TModel& polygon = MakeCurrent(ModelType::Polygon);
  polygon.alphaOn = 1, polygon.image1width = 4;
  // Puts the polygon's alpha 1 and tile width 4 into the controls, as the values that must survive
  // the switch to the text object.
  Pass(ID_TEXTURE_ALPHA_ON), Pass(ID_TEXTURE_TILE_ROWS);

  TModel& text = MakeCurrent(ModelType::Text, "text");
  // The alpha and tile values differ from the polygon's, so reading either from the text object
  // would change the 1 or the 4 expected below.
  text.material = 12, text.alphaOn = 0, text.image1width = 8;
  // Disabled by hand, so that the enabled state checked next must come from the pass itself.
  Ctl(ID_TEXTURE_TYPE).bEnabled = 0;
  EXPECT_EQ(std::tuple(Pass(ID_TEXTURE_TYPE).bEnabled, Ctl(ID_TEXTURE_TYPE).nPos), std::tuple(1, 12));
  EXPECT_EQ(Pass(ID_TEXTURE_ALPHA_ON).bSelected, 1);
  EXPECT_EQ(Pass(ID_TEXTURE_TILE_ROWS).nPos, 4);
  EXPECT_EQ(app().TextureTileWidth, 4);

  MakeCurrent(ModelType::Light, "light");  // a kind without a material
  EXPECT_EQ(Pass(ID_TEXTURE_TYPE).bEnabled, 0);
  // Disabling leaves the fader where the text object put it.
  EXPECT_EQ(Ctl(ID_TEXTURE_TYPE).nPos, 12);
}

}  // namespace
