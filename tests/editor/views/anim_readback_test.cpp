// The animation channel, wind and timeline controls read back.
#include <memory>
#include <vector>

#include "model/anim_timeline.h"
#include "pre_draw_fixture.h"
#include "render/render_state.h"

namespace {

// Sets model channels, wind values or run globals directly, passes one control by its id, then
// checks the position or selection that the control holds afterwards. The edited channel comes
// from currentAnimControl and, in a group, from GroupObjectSelect as well. Some controls are first
// given a wrong or marked value, so that a pass which leaves them alone can be told from one which
// writes them.
class AnimReadbackTest : public PreDrawTest {
 protected:
  std::vector<int> SendSelected() {
    std::vector<int> selected;
    // The ids must stay consecutive, since an entry's index here is compared with the channel's
    // send value.
    for (int id = ID_LIST_ANIM_OFF; id <= ID_LIST_ANIM_YZSIZE; ++id) selected.push_back(Ctl(id).bSelected);
    return selected;
  }
};

TEST_F(AnimReadbackTest, ChannelFadersAndSendRadioShowTheEditedChannel) {
  TModel& m = MakeCurrent(ModelType::Polygon);
  app().currentAnimControl = 2;
  TAnim& channel = *m.AnimModel[2];
  // Speed is shown as stored, scale and offset in hundredths: 0.5 gives 50, -0.25 gives -25.
  channel.speed = 640, channel.scale = 0.5f, channel.offset = -0.25f, channel.send = 14;
  EXPECT_EQ(Pass(ID_LIST_ANIM_CHANNEL_SPEED).nPos, 640);
  EXPECT_EQ(Pass(ID_LIST_ANIM_SCALE).nPos, 50);
  EXPECT_EQ(Pass(ID_LIST_ANIM_OFFSET).nPos, -25);

  // All start selected, so the pass has to clear fourteen as well as set one.
  for (int id = ID_LIST_ANIM_OFF; id <= ID_LIST_ANIM_YZSIZE; ++id) Ctl(id).bSelected = 1;
  Pass(ID_LIST_ANIM_XSIZE);  // any member refreshes all fifteen
  std::vector<int> only14(15, 0);
  only14[14] = 1;
  EXPECT_EQ(SendSelected(), only14);
  // Past the last index, 14, so no button may stay lit.
  channel.send = 20;
  Pass(ID_LIST_ANIM_OFF);
  EXPECT_EQ(SendSelected(), std::vector<int>(15, 0));
}

TEST_F(AnimReadbackTest, GroupShowsTheSelectedMembersChannelElseItsOwn) {
  TModel& group = MakeCurrent(ModelType::Group, "group");
  group.AnimModel[0]->speed = 11;
  auto member = std::make_shared<TGroup>();
  group.GroupObjects[2] = member;
  group.GroupObjectSelect = 2;
  app().currentAnimControl = 0;
  TMControl& speed = Ctl(ID_LIST_ANIM_CHANNEL_SPEED);
  // Differs from the group's own 11, so falling back to the group's channel would show.
  speed.nPos = -7;
  Pass(ID_LIST_ANIM_CHANNEL_SPEED);
  EXPECT_EQ(speed.nPos, -7);  // the member has no channels yet: left as it was
  for (TAnimRef& a : member->AnimGroup) a = std::make_shared<TAnim>();
  member->AnimGroup[0]->speed = 22;
  EXPECT_EQ(Pass(ID_LIST_ANIM_CHANNEL_SPEED).nPos, 22);
  group.GroupObjectSelect = -1;
  EXPECT_EQ(Pass(ID_LIST_ANIM_CHANNEL_SPEED).nPos, 11);
}

TEST_F(AnimReadbackTest, WindRunPositionAndLoop) {
  TModel& m = MakeCurrent(ModelType::Polygon);
  m.bend = 2.5f, m.bendjitter = 0.33f;
  // The slider runs backwards, 1000 less a hundred times the stored speed: 0.05 gives 995, 5 gives
  // 500.
  const std::tuple<float, int> speeds[] = {{0.05f, 995}, {0.0f, 1000}, {5.0f, 500}};
  for (const auto& [stored, shown] : speeds) {
    m.bendjitterspeed = stored;
    EXPECT_EQ(Pass(ID_LIST_ANIM_WIND_SPEED).nPos, shown) << stored;
  }
  EXPECT_EQ(Pass(ID_LIST_ANIM_BEND).nPos, 250);
  EXPECT_EQ(Pass(ID_LIST_ANIM_JITTER).nPos, 33);

  gRunTime = 480;
  Ctl(ID_LIST_ANIM_POSITION).nPos = 100;
  EXPECT_EQ(Pass(ID_LIST_ANIM_POSITION).nPos, 100);  // stopped: keeps the last position
  gAnimRun = 1;
  EXPECT_EQ(Pass(ID_LIST_ANIM_POSITION).nPos, 480);

  Ctl(ID_BONE_ANIM_LOOP).bSelected = 1;
  EXPECT_EQ(Pass(ID_BONE_ANIM_LOOP).bSelected, 1);  // no timeline: unchanged
  // A newly made timeline does not loop, so the pass now clears the button.
  m.TimeLine = std::make_shared<TAnimTimeline>();
  EXPECT_EQ(Pass(ID_BONE_ANIM_LOOP).bSelected, 0);
}

}  // namespace
