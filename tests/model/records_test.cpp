/*
 * Checks the plain records of the model store: their starting values, what their copy methods do,
 * and how vertices are welded and ids renewed. A null source is accepted by the copy methods and
 * changes nothing. The last test guards memory use: a record's member slots come into being on the
 * first write, and reads through a const reference must not create them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <utility>

#include "model/model_record.h"
#include "model/temp_vertex.h"
#include "platform/clock.h"

TEST(RecordsTest, NewRecordsHoldTheirDefaults) {
  // New records are not simply zeroed: a TVertex starts at 1, 1, 1 and a TVertexSel at the origin,
  // so code that needs another start must set it.
  const TVertex v;
  EXPECT_EQ(v.x, 1.0f);
  EXPECT_EQ(v.y, 1.0f);
  EXPECT_EQ(v.z, 1.0f);
  const TVertexSel s;
  EXPECT_EQ(s.x, 0.0f);
  EXPECT_EQ(s.weight, 0.0f);
  EXPECT_EQ(s.sel, 0);
  const TFaceVertex f;
  EXPECT_EQ(f.tx2, 1.0f);
  EXPECT_EQ(f.ty2, 0.0f);
  EXPECT_EQ(f.tx3, 0.0f);
  EXPECT_EQ(f.ty3, 1.0f);

  const TModel m;
  EXPECT_EQ(m.Axis.x, 1.0f);
  EXPECT_EQ(m.bend, 0.0f);
  EXPECT_EQ(m.LOD, 127);
  EXPECT_EQ(m.castShadow, 1);
  EXPECT_EQ(m.alpha, 1.0f);
  EXPECT_EQ(m.image2x, 99);
  EXPECT_EQ(m.image2y, 99);
  EXPECT_EQ(m.red2 + m.green2 + m.blue2, 3 * 255);
  EXPECT_EQ(m.GroupObjectCount, -1);
  EXPECT_EQ(m.GroupObjectSelect, -1);
  EXPECT_EQ(m.bendjitterspeed, 5.0f);
  for (const auto& ch : m.AnimModel) EXPECT_EQ(ch, nullptr);
}

TEST(RecordsTest, VertexCopyWithNoSourceChangesNothing) {
  TVertex v(2, 3, 4);
  v.Copy(nullptr);
  EXPECT_EQ(v.y, 3.0f);
  const TVertex src(5, 6, 7);
  v.Copy(&src);
  EXPECT_EQ(v.z, 7.0f);
}

TEST(RecordsTest, TempVertexWeldsEqualPositionsInOrder) {
  TTempVertex t;
  EXPECT_EQ(t.GetVertex(0, 0, 0), -1);
  EXPECT_EQ(t.AddVertex(0, 0, 0), 0);
  EXPECT_EQ(t.AddVertex(0, 0, 0), 0);
  // count is the last index in use, not the number of entries, so one stored vertex gives 0. A
  // position that is not found gives -1.
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(t.AddVertex(1, 0, 0), 1);
  // Positions are compared as numbers; a comparison of raw bits would split this vertex from index
  // 0.
  EXPECT_EQ(t.AddVertex(-0.0f, 0, 0), 0);  // +0 equals -0
  EXPECT_EQ(t.GetVertex(1, 0, 0), 1);
}

TEST(RecordsTest, TempVertexGrowsPastItsStartSize) {
  TTempVertex t;
  // Goes 100 entries past the first allocation, so the indices handed out before the growth have
  // to stay valid after it.
  const int32_t n = TTempVertex::kStartEntries + 100;
  for (int32_t i = 0; i < n; ++i) ASSERT_EQ(t.AddVertex(static_cast<float>(i), 1, 2), i);
  EXPECT_EQ(t.count, n - 1);
  EXPECT_EQ(t.GetVertex(0, 1, 2), 0);
  EXPECT_EQ(t.GetVertex(static_cast<float>(n - 1), 1, 2), n - 1);
  EXPECT_EQ(t.AddVertex(5, 1, 2), 5);
}

TEST(RecordsTest, SetGuidDiffersWithinOneMillisecondAndSparesLocked) {
  std::set<std::string> seen;
  TModel a, b;
  // Renew many times in a tight loop: many fall into the same millisecond.
  for (int i = 0; i < 200; ++i) {
    a.SetGuid();
    b.SetGuid();
    EXPECT_NE(a.GUID, b.GUID);
    // insert reports false for an id seen earlier, so each new id is checked against all those
    // before it, not just against its neighbour.
    EXPECT_TRUE(seen.insert(a.GUID).second);
    EXPECT_TRUE(seen.insert(b.GUID).second);
  }
  EXPECT_NE(a.GUID.find(' '), std::string::npos);  // starts with "dd Mon yyyy"

  TModel locked;
  locked.locked = 1;
  locked.SetGuid();
  // A locked record keeps its id even when that id is still empty.
  EXPECT_EQ(locked.GUID, "");
  locked.GUID = "kept";
  locked.SetGuid();
  EXPECT_EQ(locked.GUID, "kept");
}

TEST(RecordsTest, CopyAnimNeedsAllFiveChannels) {
  TAnim src;
  src.speed = 3;
  src.fSpeed = 0.5f;
  src.scale = 2.0f;
  src.offset = 1.0f;
  src.wave = 2;
  src.reverse = 1;
  src.send = 7;
  src.timeoffset = 444;
  TModel m;
  // A new TModel has null channels, and CopyAnim needs existing ones to copy into.
  for (auto& ch : m.AnimModel) ch = std::make_shared<TAnim>();
  // One missing source stops the whole copy, so the four channels that do have a source stay at
  // their defaults too.
  m.CopyAnim(&src, &src, nullptr, &src, &src);
  for (const auto& ch : m.AnimModel) EXPECT_EQ(ch->speed, 0);
  m.CopyAnim(&src, &src, &src, &src, &src);
  for (const auto& ch : m.AnimModel) {
    EXPECT_EQ(ch->speed, 3);
    EXPECT_EQ(ch->send, 7);
    EXPECT_EQ(ch->timeoffset, 444);  // copied too
  }
  TGroup g;
  // A group's channels start out null, and an incomplete call must neither create nor follow them.
  g.CopyAnim(&src, &src, &src, &src, nullptr);
  for (const auto& ch : g.AnimGroup) EXPECT_EQ(ch, nullptr);
  TAnim target;
  target.copy(nullptr);
  EXPECT_EQ(target.scale, 1.0f);
}

TEST(RecordsTest, StormDefineDefaultsAndCopy) {
  TStormDefine d;
  EXPECT_EQ(d.Emit, 1);
  EXPECT_EQ(d.emitrate, 1000);
  EXPECT_EQ(d.life, 1000);
  EXPECT_EQ(d.ParticleA, 0);
  EXPECT_EQ(d.ParticleB, 1);
  EXPECT_EQ(d.ABMix + d.scalekind + d.alphakind + d.rotatekind, 8);
  // The Diff fields hold the step from one colour stage to the next, B minus A and C minus B, so
  // they have to agree with the colours they are taken from.
  EXPECT_EQ(d.colArDiff, d.colBRed - d.colARed);
  EXPECT_EQ(d.colBbDiff, d.colCBlue - d.colBBlue);
  d.copy(nullptr);
  EXPECT_EQ(d.emitrate, 1000);
  TStormDefine src;
  src.LastEmit = 12345;
  src.colCRandom = 0.5f;
  d.copy(&src);
  // The time of the last emission is copied along with the settings.
  EXPECT_EQ(d.LastEmit, 12345);
  EXPECT_EQ(d.colCRandom, 0.5f);
}

TEST(RecordsTest, GroupSlotDefaults) {
  const TGroup g;
  EXPECT_EQ(g.Scale.x, 1.0f);
  EXPECT_EQ(g.Move.z, 1.0f);
  EXPECT_EQ(g.Visible, 1);
  EXPECT_EQ(g.image2x, 99);
  EXPECT_EQ(g.red3, 1.0f);
  // The field is stamped from the clock when the slot is made. It is compared as unsigned, since a
  // large millisecond count would read as negative in a signed field.
  EXPECT_LE(static_cast<uint32_t>(g.StormLastEmit), platform::Millisecs());
}

// Only groups use the 131 member slots; every other record (a scene of
// voxels has tens of thousands) must not carry them.
TEST(RecordsTest, MemberSlotsAreMadeOnlyWhenFilled) {
  TModel voxel;
  // Reading goes through a const reference, because the non-const index operator is the one that
  // makes the slots.
  const TModel& look = voxel;
  EXPECT_EQ(look.GroupObjects.size(), 131u);
  for (size_t s = 0; s < look.GroupObjects.size(); ++s) EXPECT_EQ(look.GroupObjects[s], nullptr);
  for (const TGroupRef& slot : look.GroupObjects) EXPECT_EQ(slot, nullptr);
  EXPECT_FALSE(voxel.GroupObjects.Made());
  // Far below the 2 KB the slots alone would take: no large allocation per voxel.
  EXPECT_LT(sizeof(TModel), 1024u);

  TModel group;
  group.GroupObjects[130] = std::make_shared<TGroup>();
  group.GroupObjects[130]->Model = 7;
  EXPECT_TRUE(group.GroupObjects.Made());
  EXPECT_EQ(std::as_const(group).GroupObjects[129], nullptr);
  // A copy has slots of its own that share the member records.
  TModel copy = group;
  EXPECT_EQ(copy.GroupObjects[130], group.GroupObjects[130]);
  copy.GroupObjects[0] = std::make_shared<TGroup>();
  EXPECT_EQ(group.GroupObjects[0], nullptr);
  // Assigning a record without slots drops the slots the copy had, while group keeps its own and
  // the member they hold.
  copy = voxel;
  EXPECT_FALSE(copy.GroupObjects.Made());
  EXPECT_EQ(group.GroupObjects[130]->Model, 7);
}
