// The rig and bone panel read back from the current rig and bone.
#include <memory>
#include <tuple>
#include <vector>

#include "model/bone.h"
#include "model/editor_modes.h"
#include "pre_draw_fixture.h"

namespace {

class RigReadbackTest : public PreDrawTest {
 protected:
  // The block's controls from "Hub" to "lock", in table order.
  std::vector<TMControl*> Block() {
    std::vector<TMControl*> block;
    for (int i = Pos(ID_BONE_RIG_HUB); app().Control(i)->nID != ID_LIST_SCROLL; ++i) block.push_back(app().Control(i));
    return block;
  }
  // The walk, then the bone tool's "arrow", as one redraw of the panel runs them.
  std::vector<int> Enabled() {
    Pass(ID_BONE_RIG_HUB);
    Pass(ID_BONE_RIG_KEEP_BONE);
    std::vector<int> on;
    for (const TMControl* c : Block()) on.push_back(c->bEnabled);
    return on;
  }
  std::vector<int> ToolsSelected() {
    std::vector<int> selected;
    for (int id = ID_BONE_RIG_KEEP_BONE; id <= ID_BONE_RIG_TARGET_ALONE; ++id) selected.push_back(Ctl(id).bSelected);
    return selected;
  }
  TModel& Rig(int boneKind) {
    TModel& rig = MakeCurrent(ModelType::Rig, "rig");
    rig.BoneSystem = std::make_shared<TBone>();
    rig.BoneSystem->kind = 1;
    rig.BoneSystem->name = "root";
    if (boneKind > 0) {
      rig.CurrentBone = std::make_shared<TBone>();
      rig.CurrentBone->kind = boneKind;
      rig.CurrentBone->name = "shin";
    }
    return rig;
  }
};

TEST_F(RigReadbackTest, BlockIsTheTwentyControlsFromHubToLock) {
  std::vector<int> ids;
  for (const TMControl* c : Block()) ids.push_back(c->nID);
  EXPECT_EQ(ids, (std::vector<int>{924, 925, 926, 927, 416, 0, 910, 911, 427, 315, 314, 0, 0, 913, 914, 915, 916,
                                   917, 918, 928}));
}

TEST_F(RigReadbackTest, EnablingFollowsTheObjectTheBoneAndTheLock) {
  // Positions in the block: Hub, 3 Bone buttons, map, " Move", arrow, move,
  // delete, " Called", name, two labels, six tools, lock.
  struct Case {
    const char* what;
    int bone;  // kind of the current bone, 0 none, -1 not a rig
    bool locked;
    std::vector<int> enabled;
  };
  const Case cases[] = {
      {"polygon model", -1, false, std::vector<int>(20, 0)},
      {"rig without a bone", 0, false, {1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"hub, lock off", 1, false, std::vector<int>(20, 1)},
      {"hub, lock on", 1, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
      {"arm bone", 3, false, {1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    if (c.bone < 0) {
      MakeCurrent(ModelType::Polygon);
    } else {
      Rig(c.bone);
    }
    Ctl(ID_BONE_RIG_LOCK).bSelected = c.locked ? 1 : 0;
    Ctl(ID_BONE_RIG_SETMIN).bSelected = 1;
    CurrentBoneModifier = 1;
    EXPECT_EQ(Enabled(), c.enabled) << c.what;
  }
}

TEST_F(RigReadbackTest, ToolRadioFallsBackToArrowOutsideARigOrWhileLocked) {
  const std::tuple<const char*, int, bool, std::vector<int>, int> cases[] = {
      {"polygon model", -1, false, {1, 0, 0, 0, 0, 0}, -1},
      {"hub, lock off", 1, false, {0, 0, 1, 0, 0, 0}, 1},
      {"hub, lock on", 1, true, {1, 0, 0, 0, 0, 0}, -1},
  };
  for (const auto& [what, bone, locked, selected, modifier] : cases) {
    if (bone < 0) {
      MakeCurrent(ModelType::Polygon);
    } else {
      Rig(bone);
    }
    Ctl(ID_BONE_RIG_LOCK).bSelected = locked ? 1 : 0;
    for (int id = ID_BONE_RIG_KEEP_BONE; id <= ID_BONE_RIG_TARGET_ALONE; ++id) Ctl(id).bSelected = id == ID_BONE_RIG_SETMIN;
    CurrentBoneModifier = 1;
    Enabled();
    EXPECT_EQ(ToolsSelected(), selected) << what;
    EXPECT_EQ(CurrentBoneModifier, modifier) << what;
  }
}

TEST_F(RigReadbackTest, BoneNameScaleAndRotationTruncated) {
  TModel& rig = Rig(2);
  TBone& bone = *rig.CurrentBone;
  bone.rotx = -45.9f, bone.roty = 359.99f, bone.scalex = 0.5f, bone.scaley = 1.999f, bone.scalez = 0.07f;
  EXPECT_EQ(Pass(ID_BONE_RIG_TEXT_FIELD).strText, "shin");
  const std::tuple<int, int> rows[] = {{ID_BONE_PART_XROT, -45},    {ID_BONE_PART_YROT, 359},
                                       {ID_BONE_PART_ZROT, 0},      {ID_BONE_PART_SCALE, 50},
                                       {ID_BONE_PART_XZSCALE, 199}, {ID_BONE_PART_ZYSCALE, 7}};
  for (const auto& [id, shown] : rows) EXPECT_EQ(Pass(id).nPos, shown) << id;

  rig.CurrentBone = nullptr;  // a bone tree without a current bone: the name is emptied
  EXPECT_EQ(Pass(ID_BONE_RIG_TEXT_FIELD).strText, "");
  EXPECT_EQ(Pass(ID_BONE_PART_XROT).nPos, -45);  // the faders keep their values
  rig.BoneSystem = nullptr;
  Ctl(ID_BONE_RIG_TEXT_FIELD).strText = "kept";
  EXPECT_EQ(Pass(ID_BONE_RIG_TEXT_FIELD).strText, "kept");
}

}  // namespace
