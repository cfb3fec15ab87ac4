// The group panel's commands: New, Duplicate and Add Visible on whole
// groups, and Duplicate, Remove, Copy and Paste on the selected member.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "support/store_fixture.h"

namespace {

class GroupCommandsTest : public qvtest::CommandTest {
 protected:
  TModel& Current() { return *Models[app().CurrentModel]; }

  // A group made as New makes it, current.
  TModel& NewGroup() {
    ClickOn(ID_LIST_GROUPS_NEW);
    return Current();
  }
  // A live member of `model` in slot s of g, with transforms that tell it apart.
  static TGroup& Member(TModel& g, int s, int model) {
    auto m = std::make_shared<TGroup>();
    m->Model = model;
    m->Scale = TVertex(2.0f + s, 3, 4);
    m->Rotate = TVertex(10.0f + s, 20, 30);
    m->BRotate = TVertex(5, 6.0f + s, 7);
    m->Move = TVertex(0.5f, 0.25f, -1.0f - s);
    g.GroupObjects[size_t(s)] = m;
    return *m;
  }
  static void ExpectSame(const TVertex& a, const TVertex& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
  }
  static void ExpectAt(const TVertex& a, float x, float y, float z) { ExpectSame(a, TVertex(x, y, z)); }
  // A live member showing `model` with b's four transforms.
  static void ExpectLiveLike(const TGroup& a, int model, const TGroup& b) {
    EXPECT_EQ(a.Model, model);
    EXPECT_EQ(a.Deleted, 0);
    EXPECT_EQ(a.Visible, 1);
    ExpectSame(a.Scale, b.Scale);
    ExpectSame(a.Rotate, b.Rotate);
    ExpectSame(a.BRotate, b.BRotate);
    ExpectSame(a.Move, b.Move);
  }
  static bool Absent(const TModel& g, int s) { return !g.GroupObjects[size_t(s)]; }
  // The object a slot shows, -1 for an absent slot.
  static int ModelAt(const TModel& g, int s) {
    const TGroupRef& m = g.GroupObjects[size_t(s)];
    return m ? m->Model : -1;
  }
};

// [SECTION] Group commands

// Two New: two empty groups named "Group", begun and ended with no ranges
// (0..0), the second current; each click makes one object more.
TEST_F(GroupCommandsTest, NewMakesEmptyRangelessGroups) {
  const int first = ModelData.ModelPtr - 1;
  NewGroup();
  TModel& second = NewGroup();
  EXPECT_EQ(app().CurrentModel, first + 1);
  EXPECT_EQ(ObjectCount, first + 2);
  for (int i : {first, first + 1}) {
    const TModel& g = *Models[i];
    EXPECT_EQ(g.name, "Group");
    EXPECT_EQ(g.nType, ModelType::Group);
    EXPECT_EQ(g.GroupObjectCount, -1);
    EXPECT_EQ(g.GroupObjectSelect, -1);
    EXPECT_FALSE(g.GroupObjects.Made());
    EXPECT_EQ(g.VertexStart, 0);
    EXPECT_EQ(g.VertexEnd, 0);
    EXPECT_EQ(g.FaceStart, 0);
    EXPECT_EQ(g.FaceEnd, 0);
  }
  EXPECT_EQ(&second, Models[first + 1].get());
}

// Duplicate packs the live members (slots 2, 5, 9; slot 3 removed) into
// slots 0, 1, 2 of a copy of the same name: Model and the transforms by
// value, Visible 1, channels absent, material of a new slot; the count 2.
// The source is untouched. Only removed members give an empty copy.
TEST_F(GroupCommandsTest, DuplicatePacksLiveMembers) {
  AddModels(6, 8, {6, 7, 8});
  TModel& source = NewGroup();
  const int sourceSlot = app().CurrentModel;
  source.name = "Tower";
  Member(source, 2, 6).Visible = 0;
  Member(source, 3, 7).Deleted = 1;
  TGroup& five = Member(source, 5, 7);
  five.AnimGroup[0] = std::make_shared<TAnim>();
  five.AnimGroup[0]->speed = 40;
  five.red2 = 12;
  five.alpha = 0.5f;
  Member(source, 9, 8);
  source.GroupObjectCount = 9;

  ClickOn(ID_LIST_GROUPS_DUPLICATE_GROUP);
  ASSERT_EQ(app().CurrentModel, sourceSlot + 1);
  const TModel& copy = Current();
  EXPECT_EQ(copy.name, "Tower");
  EXPECT_EQ(copy.nType, ModelType::Group);
  EXPECT_EQ(copy.GroupObjectCount, 2);
  EXPECT_EQ(copy.GroupObjectSelect, -1);
  const int from[] = {2, 5, 9};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const TGroup& s = *source.GroupObjects[size_t(from[k])];
    ASSERT_FALSE(Absent(copy, k));
    const TGroup& c = *copy.GroupObjects[size_t(k)];
    EXPECT_NE(&s, &c);
    ExpectLiveLike(c, s.Model, s);
    for (const TAnimRef& a : c.AnimGroup) EXPECT_FALSE(a);
    EXPECT_EQ(c.red2, 255);
    EXPECT_EQ(c.alpha, 1.0f);
  }
  for (int s = 3; s < TModel::kGroupSlots; ++s) EXPECT_TRUE(Absent(copy, s)) << s;
  EXPECT_EQ(source.GroupObjects[2]->Visible, 0);
  EXPECT_EQ(source.GroupObjectCount, 9);

  TModel& removedOnly = NewGroup();
  Member(removedOnly, 4, 6).Deleted = 1;
  ClickOn(ID_LIST_GROUPS_DUPLICATE_GROUP);
  EXPECT_EQ(Current().GroupObjectCount, -1);
  EXPECT_FALSE(Current().GroupObjects.Made());
}

// Duplicate and Add Visible on an object that is not a group change
// nothing and make no object.
TEST_F(GroupCommandsTest, GroupCommandsNeedAGroup) {
  AddModels(6, 7, {6, 7});
  app().CurrentModel = 6;
  const int objects = ObjectCount;
  ClickOn(ID_LIST_GROUPS_DUPLICATE_GROUP);
  ClickOn(ID_LIST_GROUPS_ADD_VISIBLE);
  EXPECT_EQ(ObjectCount, objects);
  EXPECT_EQ(app().CurrentModel, 6);
  EXPECT_FALSE(Models[6]->GroupObjects.Made());
}

// Add Visible on a new group with three visible polygon models, a visible
// voxel, a hidden polygon model and a visible plant adds four members in
// index order, and the same four again on a second click; each member takes
// the object's channels (by value) and material values (raise as Raise) but
// not its alpha; Scale is (1, 1, 1), the other transforms 0.
TEST_F(GroupCommandsTest, AddVisibleTakesTheVisibleMeshesInIndexOrder) {
  const int p0 = AddObject("p0", ModelType::Polygon);
  const int p1 = AddObject("p1", ModelType::Polygon);
  const int voxel = AddObject("v", ModelType::Voxel);
  AddObject("hidden", ModelType::Polygon, false);
  AddObject("plant", ModelType::Plant);
  const int p2 = AddObject("p2", ModelType::Polygon);
  const std::vector<int> joining = {p0, p1, voxel, p2};
  TModel& first = *Models[p0];
  first.AnimModel[2]->speed = 7;
  first.raise = 3;
  first.red2 = 40;
  first.alphaOn = 1;
  first.alpha = 0.25f;
  first.image2x = 4;

  TModel& g = NewGroup();
  ClickOn(ID_LIST_GROUPS_ADD_VISIBLE);
  EXPECT_EQ(g.GroupObjectCount, 3);
  EXPECT_EQ(g.ListOpen, 1);
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(ModelAt(g, int(k)), joining[k]) << k;
  EXPECT_TRUE(Absent(g, 4));
  ASSERT_FALSE(Absent(g, 0));
  const TGroup& m = *g.GroupObjects[0];
  EXPECT_EQ(m.Visible, 1);
  ExpectAt(m.Scale, 1, 1, 1);
  ExpectAt(m.Rotate, 0, 0, 0);
  ExpectAt(m.BRotate, 0, 0, 0);
  ExpectAt(m.Move, 0, 0, 0);
  ASSERT_TRUE(m.AnimGroup[2]);
  EXPECT_EQ(m.AnimGroup[2]->speed, 7);
  EXPECT_NE(m.AnimGroup[2].get(), first.AnimModel[2].get());
  EXPECT_EQ(m.Raise, 3);
  EXPECT_EQ(m.red2, 40);
  EXPECT_EQ(m.alphaOn, 1);
  EXPECT_EQ(m.alpha, 1.0f);
  EXPECT_EQ(m.image2x, 4);

  ClickOn(ID_LIST_GROUPS_ADD_VISIBLE);
  EXPECT_EQ(g.GroupObjectCount, 7);
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(ModelAt(g, int(4 + k)), joining[k]) << k;
  EXPECT_TRUE(Absent(g, 8));
}

// Of the other kinds only a visible particle storm joins: never another
// group, a plant, a text object, a light, wind, a bone, rig, pose,
// animation or the reference figure, nor a deleted object.
TEST_F(GroupCommandsTest, AddVisibleTakesNoOtherKind) {
  for (int kind : {ModelType::Group, ModelType::Plant, ModelType::Text, ModelType::Light, ModelType::Wind,
                   ModelType::Bone, ModelType::Rig, ModelType::Pose, ModelType::Animation, ModelType::Figure}) {
    AddObject("other", kind);
  }
  TModel& gone = *Models[AddObject("gone", ModelType::Polygon)];
  gone.Deleted = 1;
  gone.Visible = 0;
  const int storm = AddObject("storm", ModelType::Storm);
  TModel& g = NewGroup();
  ClickOn(ID_LIST_GROUPS_ADD_VISIBLE);
  EXPECT_EQ(g.GroupObjectCount, 0);
  EXPECT_EQ(ModelAt(g, 0), storm);
  EXPECT_TRUE(Absent(g, 1));
}

// A removed slot is refilled before an absent one and keeps its record's
// alpha, tint and last emission, but is shown even when the removed member
// was hidden; the absent slot gets a new record.
TEST_F(GroupCommandsTest, AddVisibleRefillsARemovedSlotFirst) {
  TModel& g = NewGroup();
  for (int s = 0; s < 3; ++s) Member(g, s, 5);
  TGroup& removed = Member(g, 3, 5);
  removed.Deleted = 1;
  removed.Visible = 0;
  removed.alpha = 0.5f;
  removed.red3 = 0.2f;
  removed.green3 = 0.3f;
  removed.blue3 = 0.4f;
  removed.StormLastEmit = 77;
  g.GroupObjectCount = 3;
  const int a = AddObject("a", ModelType::Polygon);
  const int b = AddObject("b", ModelType::Voxel);

  ClickOn(ID_LIST_GROUPS_ADD_VISIBLE);
  ASSERT_EQ(g.GroupObjects[3].get(), &removed);
  EXPECT_EQ(removed.Model, a);
  EXPECT_EQ(removed.Deleted, 0);
  EXPECT_EQ(removed.Visible, 1);
  EXPECT_EQ(removed.alpha, 0.5f);
  EXPECT_EQ(removed.red3, 0.2f);
  EXPECT_EQ(removed.green3, 0.3f);
  EXPECT_EQ(removed.blue3, 0.4f);
  EXPECT_EQ(removed.StormLastEmit, 77);
  ASSERT_FALSE(Absent(g, 4));
  EXPECT_EQ(g.GroupObjects[4]->Model, b);
  EXPECT_EQ(g.GroupObjects[4]->alpha, 1.0f);
  EXPECT_EQ(g.GroupObjectCount, 5);
}

// The count rule: the guard reads GroupObjectCount once (below 130); a
// group that passes takes objects until its slots are full and skips the
// rest; at 130 or more it refuses, free slots or not.
TEST_F(GroupCommandsTest, AddVisibleCountRule) {
  struct Row {
    const char* what;
    int live;        // slots 0..live-1 live, the rest absent
    int count;       // GroupObjectCount before
    int objects;     // qualifying objects in the scene
    int countAfter;  // -> GroupObjectCount after
    int filled;      // -> slots filled
  };
  const Row rows[] = {
      {"count 129, all free", 0, 129, 3, 132, 3},
      {"126 live, count 125", 126, 125, 8, 130, 131},
      {"count 130, all free", 0, 130, 3, 130, 0},
      {"all 131 live", 131, 130, 3, 130, 131},
  };
  for (int i = 0; i < 8; ++i) AddObject("o", ModelType::Polygon);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    for (int i = 6; i < 6 + 8; ++i) Models[i]->Visible = i < 6 + r.objects ? 1 : 0;
    TModel& g = NewGroup();
    for (int s = 0; s < r.live; ++s) Member(g, s, 5);
    g.GroupObjectCount = r.count;
    ClickOn(ID_LIST_GROUPS_ADD_VISIBLE);
    EXPECT_EQ(g.GroupObjectCount, r.countAfter);
    int filled = 0;
    for (const TGroupRef& m : g.GroupObjects) filled += m ? 1 : 0;
    EXPECT_EQ(filled, r.filled);
    if (r.live == 126) {
      for (int s = 126; s < 131; ++s) EXPECT_EQ(ModelAt(g, s), 6 + s - 126) << s;
    }
    ClickOn(ID_LIST_GROUPS_ADD_VISIBLE);
    EXPECT_EQ(g.GroupObjectCount, r.countAfter) << "refused from 130 on";
  }
}

// [SECTION] Member commands

// Remove clears the selection first and marks the member deleted; the
// record, its values and the count stay. Afterwards Duplicate, Remove,
// Copy and Paste find no member and do nothing.
TEST_F(GroupCommandsTest, RemoveLeavesNoSelection) {
  TModel& g = NewGroup();
  for (int s = 0; s < 3; ++s) Member(g, s, 5);
  g.GroupObjectCount = 2;
  g.GroupObjectSelect = 1;
  TGroup& one = *g.GroupObjects[1];
  ClickOn(ID_LIST_GROUPS_REMOVE);
  EXPECT_EQ(g.GroupObjectSelect, -1);
  EXPECT_EQ(one.Deleted, 1);
  EXPECT_EQ(one.Model, 5);
  EXPECT_EQ(g.GroupObjectCount, 2);

  app().storeScale = TVertex(9, 9, 9);
  for (int id : {ID_LIST_GROUPS_DUPLICATE_MEMBER, ID_LIST_GROUPS_REMOVE, ID_LIST_GROUPS_COPY,
                 ID_LIST_GROUPS_PASTE}) {
    ClickOn(id);
  }
  EXPECT_EQ(one.Deleted, 1);
  EXPECT_TRUE(Absent(g, 3));
  EXPECT_EQ(g.GroupObjectCount, 2);
  ExpectAt(app().storeScale, 9, 9, 9);
  ExpectAt(g.GroupObjects[0]->Scale, 2, 3, 4);
}

// Duplicate fills the first free slot (a removed slot 2 before the absent
// slot 5, then slot 5) from the selected member, which stays selected:
// Visible 1 (also in the slot of a member removed while hidden, and from a
// hidden source), transforms and channels by value, material values; a
// refilled slot keeps its alpha, tint and last emission and the channels the
// source lacks; ListOpen 1 and the count raised each time.
TEST_F(GroupCommandsTest, MemberDuplicateFillsTheFreeSlotsInOrder) {
  TModel& g = NewGroup();
  for (int s = 0; s < 5; ++s) Member(g, s, 5);
  TGroup& removed = *g.GroupObjects[2];
  removed.Deleted = 1;
  removed.Visible = 0;
  removed.alpha = 0.5f;
  removed.blue3 = 0.25f;
  removed.StormLastEmit = 99;
  removed.AnimGroup[3] = std::make_shared<TAnim>();
  removed.AnimGroup[3]->wave = 2;
  g.GroupObjectCount = 4;
  g.GroupObjectSelect = 4;
  TGroup& source = *g.GroupObjects[4];
  source.Visible = 0;
  source.AnimGroup[1] = std::make_shared<TAnim>();
  source.AnimGroup[1]->speed = 30;
  source.isGlass = 1;
  source.Raise = 6;
  source.green2 = 70;

  ClickOn(ID_LIST_GROUPS_DUPLICATE_MEMBER);
  ClickOn(ID_LIST_GROUPS_DUPLICATE_MEMBER);
  EXPECT_EQ(g.GroupObjectSelect, 4);
  EXPECT_EQ(g.GroupObjectCount, 6);
  EXPECT_EQ(g.ListOpen, 1);
  EXPECT_TRUE(Absent(g, 6));
  ASSERT_EQ(g.GroupObjects[2].get(), &removed);
  for (int t : {2, 5}) {
    SCOPED_TRACE(t);
    const TGroup& c = *g.GroupObjects[size_t(t)];
    ExpectLiveLike(c, 5, source);
    ASSERT_TRUE(c.AnimGroup[1]);
    EXPECT_NE(c.AnimGroup[1].get(), source.AnimGroup[1].get());
    EXPECT_EQ(c.AnimGroup[1]->speed, 30);
    EXPECT_EQ(c.isGlass, 1);
    EXPECT_EQ(c.Raise, 6);
    EXPECT_EQ(c.green2, 70);
  }
  EXPECT_EQ(removed.alpha, 0.5f);
  EXPECT_EQ(removed.blue3, 0.25f);
  EXPECT_EQ(removed.StormLastEmit, 99);
  EXPECT_EQ(removed.AnimGroup[3]->wave, 2);
  const TGroup& fresh = *g.GroupObjects[5];
  EXPECT_EQ(fresh.alpha, 1.0f);
  EXPECT_EQ(fresh.blue3, 1.0f);
  ASSERT_TRUE(fresh.AnimGroup[3]);
  EXPECT_EQ(fresh.AnimGroup[3]->wave, 0);
  EXPECT_EQ(fresh.AnimGroup[3]->scale, 1.0f);

  // A later change to either member does not reach the other.
  source.Scale.x = 50;
  EXPECT_EQ(fresh.Scale.x, 6.0f);
}

// With all 131 slots live Duplicate changes nothing, ListOpen and the
// count included.
TEST_F(GroupCommandsTest, MemberDuplicateWithoutAFreeSlot) {
  TModel& g = NewGroup();
  for (int s = 0; s < TModel::kGroupSlots; ++s) Member(g, s, 5);
  g.GroupObjectCount = 130;
  g.GroupObjectSelect = 0;
  ClickOn(ID_LIST_GROUPS_DUPLICATE_MEMBER);
  EXPECT_EQ(g.GroupObjectCount, 130);
  EXPECT_EQ(g.ListOpen, 0);
}

// The store: Paste before any Copy gives (1, 1, 1) to all four transforms;
// Copy in one group and Paste in another copies the values; Copy leaves the
// member and Paste the store as they were.
TEST_F(GroupCommandsTest, CopyAndPasteTransformsThroughTheStore) {
  TModel& a = NewGroup();
  Member(a, 0, 5);
  a.GroupObjectSelect = 0;
  ClickOn(ID_LIST_GROUPS_PASTE);
  for (const TVertex* v : {&a.GroupObjects[0]->Scale, &a.GroupObjects[0]->Rotate, &a.GroupObjects[0]->BRotate,
                           &a.GroupObjects[0]->Move}) {
    ExpectAt(*v, 1, 1, 1);
  }

  TGroup& from = Member(a, 1, 5);
  a.GroupObjectSelect = 1;
  ClickOn(ID_LIST_GROUPS_COPY);
  ExpectAt(from.Scale, 3, 3, 4);

  TModel& b = NewGroup();
  TGroup& to = Member(b, 7, 5);
  to.AnimGroup[0] = std::make_shared<TAnim>();
  to.red2 = 8;
  b.GroupObjectSelect = 7;
  ClickOn(ID_LIST_GROUPS_PASTE);
  ExpectLiveLike(to, 5, from);
  EXPECT_EQ(to.red2, 8);
  ExpectSame(app().storeMove, from.Move);
}

// A selection that names no live member (outside the slots, an empty slot,
// a removed one) is no selection; the commands touch nothing. So is any
// selection on an object that is not a group but carries none (-1).
TEST_F(GroupCommandsTest, MemberCommandsIgnoreASelectionWithoutAMember) {
  TModel& g = NewGroup();
  Member(g, 0, 5).Deleted = 1;
  g.GroupObjectCount = 0;
  for (int select : {131, 1000, 2, 0}) {
    SCOPED_TRACE(select);
    g.GroupObjectSelect = select;
    for (int id : {ID_LIST_GROUPS_DUPLICATE_MEMBER, ID_LIST_GROUPS_REMOVE, ID_LIST_GROUPS_COPY,
                   ID_LIST_GROUPS_PASTE}) {
      ClickOn(id);
    }
    EXPECT_EQ(g.GroupObjectCount, 0);
    EXPECT_TRUE(Absent(g, 1));
    EXPECT_EQ(g.GroupObjectSelect, select);
  }
  ExpectAt(app().storeScale, 1, 1, 1);
}

}  // namespace
