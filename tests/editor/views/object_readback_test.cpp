// Object name, level-of-detail toggles, voxel mode and text guides read back.
#include <memory>
#include <tuple>
#include <vector>

#include "model/editor_modes.h"
#include "pre_draw_fixture.h"

namespace {

using ObjectReadbackTest = PreDrawTest;

// Each toggle holds the masked bit itself, not 0 or 1: a LOD of 5 is 1 + 4, so the first shows 1
// and the third 4.
TEST_F(ObjectReadbackTest, LevelOfDetailTogglesShowTheirOwnBit) {
  TModel& m = MakeCurrent(ModelType::Polygon);
  const std::tuple<int, std::vector<int>> cases[] = {
      {5, {1, 0, 4, 0, 0, 0, 0}},
      {127, {1, 2, 4, 8, 16, 32, 64}},
      {0, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [lod, expected] : cases) {
    m.LOD = lod;
    std::vector<int> shown;
    // Relies on the seven ids being consecutive and in bit order.
    for (int id = ID_LIST_OBJECTS_LOD_1; id <= ID_LIST_OBJECTS_LOD_7; ++id) shown.push_back(Pass(id).bSelected);
    EXPECT_EQ(shown, expected) << lod;
  }
}

TEST_F(ObjectReadbackTest, VoxelMembersSwitchVoxelModeOnButNeverOff) {
  MakeCurrent(ModelType::Polygon);
  gVoxelOn = 0;
  // Both members start cleared, so the first pass proves that drawing one alone does not switch
  // the mode on.
  Ctl(ID_EDITOR_VERTEX_ADD_VOXEL).bSelected = 0;
  Ctl(ID_EDITOR_VERTEX_REMOVE_VOXEL).bSelected = 0;
  Pass(ID_EDITOR_VERTEX_ADD_VOXEL);
  EXPECT_EQ(gVoxelOn, 0);
  Ctl(ID_EDITOR_VERTEX_REMOVE_VOXEL).bSelected = 1;
  Pass(ID_EDITOR_VERTEX_ADD_VOXEL);  // either member, drawn, looks at both
  EXPECT_EQ(gVoxelOn, 1);
  Ctl(ID_EDITOR_VERTEX_REMOVE_VOXEL).bSelected = 0;
  Pass(ID_EDITOR_VERTEX_REMOVE_VOXEL);
  EXPECT_EQ(gVoxelOn, 1);
}

TEST_F(ObjectReadbackTest, TextGuidesAreShownAndKeptUntilTheNextTextObject) {
  TModel& text = MakeCurrent(ModelType::Text, "text");
  // Only three guides are set below; the other four are expected at 20, 15, 10 and 15.
  text.FontDefs = std::make_shared<TFontDefine>();
  text.FontDefs->fontXHeight = 55, text.FontDefs->fontCapsline = 9, text.FontDefs->fontCharWidth = 31;
  const int ids[] = {ID_LIST_FONT_HEIGHT, ID_LIST_FONT_ASCEND, ID_LIST_FONT_DESCEND, ID_LIST_FONT_CROSS_1,
                     ID_LIST_FONT_CROSS_2, ID_LIST_FONT_WIDTH, ID_LIST_FONT_CAPSLINE};
  auto shown = [&] {
    std::vector<int> v;
    for (int id : ids) v.push_back(Pass(id).nPos);
    return v;
  };
  const std::vector<int> guides = {55, 20, 15, 10, 15, 31, 9};
  EXPECT_EQ(shown(), guides);
  // Lists the application's copies in the same order as ids, so one expected vector checks both
  // the controls and the stored values.
  auto kept = [&] {
    const T3dCore& a = app();
    return std::vector<int>{a.fontXHeight,    a.fontAscender,  a.fontDescender, a.fontCrossline1,
                            a.fontCrossline2, a.fontCharWidth, a.fontCapsline};
  };
  EXPECT_EQ(kept(), guides);
  // The polygon gets no FontDefs here, so the controls must show the values kept from the text
  // object, and the passes must not overwrite them.
  MakeCurrent(ModelType::Polygon);
  EXPECT_EQ(shown(), guides);
  EXPECT_EQ(kept(), guides);
}

}  // namespace
