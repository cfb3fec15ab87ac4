// The click commands of the animation channel panel: the channel shown, its
// wave, direction and target, and copies through the channel store.
#include <gtest/gtest.h>

#include <memory>

#include "command_fixture.h"

namespace {

class ChannelCommandsTest : public qvtest::CommandTest {
 protected:
  TAnim& Own(int slot, int c) { return *Models[slot]->AnimModel[size_t(c)]; }

  // A group current with a member in slot 2 holding five channels, selected
  // when asked.
  int GroupWithMember(bool selected) {
    const int group = AddObject("group", ModelType::Group);
    TModel& g = *Models[group];
    g.GroupObjects[2] = std::make_shared<TGroup>();
    for (TAnimRef& a : g.GroupObjects[2]->AnimGroup) a = std::make_shared<TAnim>();
    g.GroupObjectSelect = selected ? 2 : -1;
    app().CurrentModel = group;
    return group;
  }
  TAnim& Member(int group, int c) { return *Models[group]->GroupObjects[2]->AnimGroup[size_t(c)]; }

  static void ExpectNewChannel(const TAnim& a) {
    EXPECT_EQ(a.speed, 0);
    EXPECT_EQ(a.fSpeed, 0.0f);
    EXPECT_EQ(a.scale, 1.0f);
    EXPECT_EQ(a.offset, 0.0f);
    EXPECT_EQ(a.wave + a.reverse + a.send + a.timeoffset, 0);
  }
};

// "3" shows channel 2 and "Sawdown" gives it wave 1; the targets give send
// number - 760; each renews the object's identity.
TEST_F(ChannelCommandsTest, ChannelWaveAndTarget) {
  const int m = AddObject("m", ModelType::Polygon);
  app().CurrentModel = m;
  ClickOn(ID_LIST_ANIM_CHANNEL_3);
  EXPECT_EQ(app().currentAnimControl, 2);
  const std::string guid = Models[m]->GUID;
  ClickOn(ID_LIST_ANIM_SAWDOWN);
  EXPECT_EQ(Own(m, 2).wave, 1);
  EXPECT_EQ(Own(m, 0).wave, 0);
  EXPECT_NE(Models[m]->GUID, guid);
  struct Row {
    int id, send;
  };
  for (const Row& r : {Row{ID_LIST_ANIM_OFF, 0}, Row{ID_LIST_ANIM_YZSIZE, 14}, Row{ID_LIST_ANIM_Y_ROT, 1}}) {
    ClickOn(r.id);
    EXPECT_EQ(Own(m, 2).send, r.send) << r.id;
  }
}

// Reverse writes the toggle's state and the signed rate of each touched
// channel from its own speed: the member's and the group's own.
TEST_F(ChannelCommandsTest, ReverseSignsTheRate) {
  struct Row {
    int on;
    float polygon, member, group;
  };
  const Row rows[] = {{1, -2.5f, -0.4f, -1.0f}, {0, 2.5f, 0.4f, 1.0f}};
  const int m = AddObject("m", ModelType::Polygon);
  const int group = GroupWithMember(true);
  Own(m, 0).speed = 250;
  Member(group, 0).speed = 40;
  Own(group, 0).speed = 100;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.on);
    app().CurrentModel = m;
    ToggleTo(ID_LIST_ANIM_REVERSE, r.on);
    EXPECT_EQ(Own(m, 0).reverse, r.on);
    EXPECT_FLOAT_EQ(Own(m, 0).fSpeed, r.polygon);
    app().CurrentModel = group;
    ToggleTo(ID_LIST_ANIM_REVERSE, r.on);
    EXPECT_FLOAT_EQ(Member(group, 0).fSpeed, r.member);
    EXPECT_FLOAT_EQ(Own(group, 0).fSpeed, r.group);
  }
}

// With no member selected, wave, reverse and target change the group's own
// channel only; a selected member whose channels are missing gets new ones
// first.
TEST_F(ChannelCommandsTest, GroupMembersAndTheirMissingChannels) {
  const int group = GroupWithMember(false);
  ClickOn(ID_LIST_ANIM_TRIANGLE);
  EXPECT_EQ(Own(group, 0).wave, 2);
  EXPECT_EQ(Member(group, 0).wave, 0);

  for (TAnimRef& a : Models[group]->GroupObjects[2]->AnimGroup) a.reset();
  Models[group]->GroupObjectSelect = 2;
  ClickOn(ID_LIST_ANIM_Z_POS);
  EXPECT_EQ(Member(group, 0).send, 5);
  EXPECT_EQ(Own(group, 0).send, 5);
  ExpectNewChannel(Member(group, 4));
}

// Copy on a light with an empty store makes the store and copies nothing;
// Paste on a polygon model then gives its channel a new channel's values.
TEST_F(ChannelCommandsTest, CopyOnALightThenPaste) {
  const int light = AddObject("light", ModelType::Light);
  const int m = AddObject("m", ModelType::Polygon);
  Own(light, 0).speed = 77;
  Own(m, 0).speed = 300;
  Own(m, 0).send = 4;
  app().CurrentModel = m;
  ClickOn(ID_LIST_ANIM_PASTE);  // nothing stored yet
  EXPECT_EQ(Own(m, 0).speed, 300);

  app().CurrentModel = light;
  ClickOn(ID_LIST_ANIM_COPY);
  for (const TAnimRef& slot : app().storeAnim) ASSERT_TRUE(slot);
  app().CurrentModel = m;
  ClickOn(ID_LIST_ANIM_PASTE);
  ExpectNewChannel(Own(m, 0));
}

// Copy All and Paste All move the five channels by value: later edits of
// the pasted channels leave the store, and the source, alone.
TEST_F(ChannelCommandsTest, CopyAllPasteAllByValue) {
  const int a = AddObject("a", ModelType::Polygon);
  const int b = AddObject("b", ModelType::Polygon);
  for (int c = 0; c < 5; ++c) {
    Own(a, c).speed = 10 * (c + 1);
    Own(a, c).scale = 0.5f * float(c);
    Own(a, c).send = c + 3;
  }
  app().CurrentModel = a;
  ClickOn(ID_LIST_ANIM_COPY_ALL);
  app().CurrentModel = b;
  ClickOn(ID_LIST_ANIM_PASTE_ALL);
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Own(b, c).speed, 10 * (c + 1));
    EXPECT_EQ(Own(b, c).scale, 0.5f * float(c));
    EXPECT_EQ(Own(b, c).send, c + 3);
    EXPECT_NE(Models[b]->AnimModel[size_t(c)], Models[a]->AnimModel[size_t(c)]);
    Own(b, c).speed = 999;
    EXPECT_EQ(app().storeAnim[size_t(c)]->speed, 10 * (c + 1));
    EXPECT_EQ(Own(a, c).speed, 10 * (c + 1));
  }
}

// On a group, Copy and Paste work on the selected member's channel and leave
// the group's own alone; with no member selected, on the group's own.
TEST_F(ChannelCommandsTest, GroupCopyAndPaste) {
  const int m = AddObject("m", ModelType::Polygon);
  Own(m, 0).speed = 120;
  app().CurrentModel = m;
  ClickOn(ID_LIST_ANIM_COPY);

  const int group = GroupWithMember(true);
  Own(group, 0).speed = 5;
  ClickOn(ID_LIST_ANIM_PASTE);
  EXPECT_EQ(Member(group, 0).speed, 120);
  EXPECT_EQ(Own(group, 0).speed, 5);

  Member(group, 0).speed = 33;
  ClickOn(ID_LIST_ANIM_COPY);
  EXPECT_EQ(app().storeAnim[5]->speed, 33);

  Models[group]->GroupObjectSelect = -1;
  ClickOn(ID_LIST_ANIM_PASTE);
  EXPECT_EQ(Own(group, 0).speed, 33);
}

}  // namespace
