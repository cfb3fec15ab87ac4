// The plant panel read back from the current plant and the part edited.
#include <memory>
#include <string>
#include <vector>

#include "pre_draw_fixture.h"

namespace {

// The part faders in table order, the last six those that no trunk has.
constexpr int kPartControls[] = {ID_LIST_PLANT_LENGTH_MIN, ID_LIST_PLANT_LENGTH_MAX, ID_LIST_PLANT_WIDTH_MIN,
                                 ID_LIST_PLANT_WIDTH_MAX,  ID_LIST_PLANT_RAND,       ID_LIST_PLANT_XBEND,
                                 ID_LIST_PLANT_ZBEND,      ID_LIST_PLANT_TWIST,      ID_LIST_PLANT_RED,
                                 ID_LIST_PLANT_GREEN,      ID_LIST_PLANT_BLUE,       ID_LIST_PLANT_ZBEND_START_AGE,
                                 ID_LIST_PLANT_ZBEND_END_AGE, ID_LIST_PLANT_COUNT,   ID_LIST_PLANT_TWIST_START,
                                 ID_LIST_PLANT_TWIST_END,  ID_LIST_PLANT_PROFILE};
// Seven entries, matched by the vectors of 7 in the tests below. On a plant these stay on even
// when the edited part is missing; on any other object they go off with the rest.
constexpr int kRecordControls[] = {ID_LIST_PLANT_AGE,   ID_LIST_PLANT_TRUNK,       ID_LIST_PLANT_BRANCH,
                                   ID_LIST_PLANT_LEAF,  ID_LIST_PLANT_FLOWER,      ID_LIST_PLANT_ADD_VISIBLE,
                                   ID_LIST_PLANT_REMOVE};
// The four captions whose wording depends on the part edited, in the order Labels() returns them.
constexpr int kLabels[] = {ID_LIST_PLANT_LENGTH, ID_LIST_PLANT_WIDTH, ID_LIST_PLANT_XBEND_LABEL,
                           ID_LIST_PLANT_ZBEND_LABEL};

class PlantReadback : public PreDrawTest {
 protected:
  // Runs the pass on each control before reading its bEnabled, so the result never shows a stale
  // flag. The pass also refreshes nPos, which is why the tests can read values with plain Ctl()
  // once PartsEnabled() has run.
  std::vector<int> Enabled(const int* ids, size_t n) {
    std::vector<int> out;
    for (size_t i = 0; i < n; ++i) out.push_back(Pass(ids[i]).bEnabled);
    return out;
  }
  std::vector<int> PartsEnabled() { return Enabled(kPartControls, std::size(kPartControls)); }
  std::vector<int> RecordEnabled() { return Enabled(kRecordControls, std::size(kRecordControls)); }
  // The text comes after the pass for that same label, since the pass is what rewrites it.
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (int id : kLabels) out.push_back(Pass(id).strText);
    return out;
  }
};

TEST_F(PlantReadback, TrunkShowsItsValuesAndDisablesWhatATrunkHasNot) {
  TTree& tree = *MakeCurrent(ModelType::Plant, "plant").TreeObject;
  tree.age = 12;
  tree.Part[0] = std::make_shared<TTreePart>();
  TTreePart& trunk = *tree.Part[0];
  trunk.twist = -40, trunk.red = 0.5f, trunk.green = 0.07f, trunk.count = 9;
  // Differs from the trunk's count of 9, so a fader left alone (3) can be told from one read back
  // (9).
  Ctl(ID_LIST_PLANT_COUNT).nPos = 3;
  // treeEdit is the index into Part: 0 edits the trunk filled above.
  app().treeEdit = 0;
  // Eleven on, from the length to the blue fader, then the six a trunk lacks. Reordering
  // kPartControls means reordering this vector too.
  EXPECT_EQ(PartsEnabled(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Ctl(ID_LIST_PLANT_TWIST).nPos, -40);
  // Colours are shown in hundredths: 0.5f gives 50 and 0.07f gives 7.
  EXPECT_EQ(Ctl(ID_LIST_PLANT_RED).nPos, 50);
  EXPECT_EQ(Ctl(ID_LIST_PLANT_GREEN).nPos, 7);
  EXPECT_EQ(Ctl(ID_LIST_PLANT_COUNT).nPos, 3);  // disabled: keeps its value
  // The age belongs to the plant and is not among the part faders, so it needs a pass of its own
  // here.
  EXPECT_EQ(Pass(ID_LIST_PLANT_AGE).nPos, 12);
  EXPECT_EQ(Labels(), (std::vector<std::string>{" Scale", " Width", " XBend", " ZBend"}));

  tree.Part[1] = std::make_shared<TTreePart>();
  tree.Part[1]->count = 9;
  app().treeEdit = 1;
  EXPECT_EQ(PartsEnabled(), std::vector<int>(17, 1));
  // The same fader that kept 3 for the trunk now takes the part's count.
  EXPECT_EQ(Ctl(ID_LIST_PLANT_COUNT).nPos, 9);
  EXPECT_EQ(Labels(), (std::vector<std::string>{" Scale", " Width", " Droop", " Bend"}));
}

TEST_F(PlantReadback, MissingPartDisablesThePartFadersOnly) {
  MakeCurrent(ModelType::Plant, "plant");
  app().treeEdit = 3;  // the flower was never filled
  EXPECT_EQ(PartsEnabled(), std::vector<int>(17, 0));
  EXPECT_EQ(RecordEnabled(), std::vector<int>(7, 1));
  EXPECT_EQ(Labels(), (std::vector<std::string>{" Height", " Width", " XRot", " XPos"}));
}

TEST_F(PlantReadback, OtherObjectsDisableTheWholePanelWhileLabelsFollowThePart) {
  MakeCurrent(ModelType::Polygon);
  // Part index 2 gives the same captions as index 3 does on a plant, though this object has no
  // plant at all.
  app().treeEdit = 2;
  EXPECT_EQ(PartsEnabled(), std::vector<int>(17, 0));
  EXPECT_EQ(RecordEnabled(), std::vector<int>(7, 0));
  EXPECT_EQ(Labels(), (std::vector<std::string>{" Height", " Width", " XRot", " XPos"}));
}

}  // namespace
