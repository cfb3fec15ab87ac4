// The emitter and spawner tables with their presets, and the draw of a spawn
// point and direction from an emitter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gltoolkit/emitters.h"
#include "support/seam_fixture.h"

namespace {

// Position matters here: the expected values in the tests are brace lists in this order, the three
// position spreads, then the two direction spreads, then the from and to of the depth.
struct EmitterValues {
  float spreadx, spready, spreadz, dirspreadx, dirspreadz, from, to;
};

EmitterValues Values(const TEmitter& e) {
  return {e.spreadx, e.spready, e.spreadz, e.dirspreadx, e.dirspreadz, e.dirspreadfrom, e.dirspreadto};
}

// Floats are compared exactly, so an expected value has to be the literal the emitter stores, such
// as 0.3f. The checks do not stop at the first mismatch, and where tells which slot or preset
// failed.
void ExpectValues(const TEmitter& e, const EmitterValues& want, const std::string& where) {
  const EmitterValues got = Values(e);
  EXPECT_EQ(got.spreadx, want.spreadx) << where;
  EXPECT_EQ(got.spready, want.spready) << where;
  EXPECT_EQ(got.spreadz, want.spreadz) << where;
  EXPECT_EQ(got.dirspreadx, want.dirspreadx) << where;
  EXPECT_EQ(got.dirspreadz, want.dirspreadz) << where;
  EXPECT_EQ(got.from, want.from) << where;
  EXPECT_EQ(got.to, want.to) << where;
}

TEST(Emitters, SlotsAreMadeOnDemandAndPresetsLoadBelowTwenty) {
  InitEmitterUnit();
  // The slots are globals that outlive a test. An emitter left over from earlier would be kept by
  // the check, and slot 25 would then not show its construction values.
  gEmitters[25].reset();
  gEmitters[3].reset();
  gSpawners[0].reset();
  gSpawners[7].reset();
  gSpawners[39].reset();

  // Slot 25: the construction values, no preset.
  EXPECT_EQ(CheckForValidEmitter(25), 25);
  ASSERT_NE(EmitterAt(25), nullptr);
  ExpectValues(*EmitterAt(25), {0, 0, 0, 1, 1, -0.1f, 0.1f}, "slot 25");
  TEmitter* kept = EmitterAt(25);
  // 5 is not a construction value, so the second check gives itself away if it builds a new
  // emitter or loads anything over this one.
  kept->dirspreadx = 5;
  EXPECT_EQ(CheckForValidEmitter(25), 25);
  EXPECT_EQ(EmitterAt(25), kept);
  EXPECT_EQ(kept->dirspreadx, 5.0f);  // 20 and above keep what was stored

  // Slot 3: each check loads preset 3 again over the direction spreads only.
  EXPECT_EQ(CheckForValidEmitter(3), 3);
  // The reference is read again after the next check, which works only because that check keeps
  // the object in the slot. The 5 has to fall back to 0.3 while the spreads 2, 3 and 4 stay.
  TEmitter& three = *EmitterAt(3);
  three.dirspreadx = 5;
  three.spreadx = 2, three.spready = 3, three.spreadz = 4;
  EXPECT_EQ(CheckForValidEmitter(3), 3);
  ExpectValues(three, {2, 3, 4, 0.3f, 0.3f, 0.5f, 1.0f}, "slot 3");

  // The two tables end at different places: emitters refuse 30, while spawners still take 39 and
  // refuse 40. A refused index gives -1 and never an entry.
  for (int outside : {30, -1, 1000}) EXPECT_EQ(CheckForValidEmitter(outside), -1) << outside;
  for (int outside : {40, -1}) EXPECT_EQ(CheckForValidSpawner(outside), -1) << outside;
  EXPECT_EQ(EmitterAt(30), nullptr);
  EXPECT_EQ(SpawnerAt(-1), nullptr);

  EXPECT_EQ(CheckForValidSpawner(39), 39);
  EXPECT_EQ(CheckForValidSpawner(0), 0);  // preset 0 loads nothing
  EXPECT_EQ(SpawnerAt(0)->rate, 1);
  EXPECT_EQ(SpawnerAt(0)->time, 1000);
  EXPECT_EQ(SpawnerAt(0)->Life, 10000);
  EXPECT_EQ(SpawnerAt(0)->LifeRandom, 10);
  EXPECT_EQ(CheckForValidSpawner(7), 7);
  // Slot 7 loads preset 7: 1000 / 7 is 142.86, cut to 142.
  EXPECT_EQ(SpawnerAt(7)->time, 142);

  // Presets past the tables change nothing.
  TSpawner spawner;
  // No spawner preset holds a rate of 3 or a time of 77, so a preset loaded by mistake would show.
  spawner.SetSpawn(3, 77);
  spawner.SetDefault(20);
  spawner.SetDefault(0);
  EXPECT_EQ(spawner.rate, 3);
  EXPECT_EQ(spawner.time, 77);
  TEmitter emitter;
  emitter.SetDefault(21);
  emitter.SetDefault(-1);
  ExpectValues(emitter, {0, 0, 0, 1, 1, -0.1f, 0.1f}, "preset 21");
  emitter.SetDefault(20);  // reached only directly
  ExpectValues(emitter, {0, 0, 0, 0.3f, 0.3f, -1, 1}, "preset 20");
}

TEST(Emitters, PresetTables) {
  // Entry p - 1 belongs to preset p. Up to preset 10 it is 1000 / p cut to a whole number (1000 /
  // 6 gives 166); from 11 on the steps are the table's own.
  const int times[] = {1000, 500, 333, 250, 200, 166, 142, 125, 111, 100, 50, 33, 25, 20, 10, 5, 3, 2, 1};
  for (int p = 1; p <= 19; ++p) {
    TSpawner s;
    // Neither 9 is a preset's value, so both fields must have been written by SetDefault.
    s.SetSpawn(9, 9);
    s.SetDefault(p);
    EXPECT_EQ(s.rate, 1) << p;
    EXPECT_EQ(s.time, times[p - 1]) << p;
  }
  struct Row {
    int preset;
    float x, z, from, to;
  };
  // Unlike the spawner's, the emitter's preset 0 does load: from and to change from -0.1 and 0.1
  // to 0 and 1. Where from equals to, as in 2, 9 and 16, the range is a single value.
  for (const Row r : {Row{0, 1, 1, 0, 1}, Row{2, 0, 0, 1, 1}, Row{7, 1, 0, -1, 1}, Row{8, 0, 1, -1, 1},
                      Row{9, 1, 1, 0, 0}, Row{16, 0.1f, 0.1f, -1, -1}, Row{19, 0.2f, 0.2f, -1, 1}}) {
    TEmitter e;
    e.SetDefault(r.preset);
    ExpectValues(e, {0, 0, 0, r.x, r.z, r.from, r.to}, "preset " + std::to_string(r.preset));
  }
  TEmitter one, ten, six, thirteen;
  one.SetDefault(1), ten.SetDefault(10), six.SetDefault(6), thirteen.SetDefault(13);
  ExpectValues(one, Values(ten), "1 and 10");
  ExpectValues(six, Values(thirteen), "6 and 13");
}

class EmitterVector : public ::testing::Test {
 protected:
  void SetUp() override {
    // A check reloads only the direction spreads, so position spreads set by another test would
    // survive in the slot unless it is emptied first.
    gEmitters[2].reset();
    ASSERT_EQ(CheckForValidEmitter(2), 2);
    e_ = EmitterAt(2);
  }
  // P (1, 2, 3); the frame's Y (0, 1, 0.5), X (2, 0, 0), Z (0, 0, 3).
  int Draw(int index = 2, int flag = 1) {
    // After the point come Y, X and Z, in that order. The axes differ in length (X is 2 long, Z is
    // 3), so exchanging two of them changes the result.
    return GetEmitterVector(index, flag, 1, 2, 3, 0, 1, 0.5f, 2, 0, 0, 0, 0, 3);
  }
  qvtest::ScopedSeams seams_;
  TEmitter* e_ = nullptr;
};

TEST_F(EmitterVector, PresetTwoWithoutSpreadGivesPAndY) {
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(gVecx, 1.0f);
  EXPECT_EQ(gVecy, 2.0f);
  EXPECT_EQ(gVecz, 3.0f);
  EXPECT_EQ(gVecDirx, 0.0f);
  EXPECT_EQ(gVecDiry, 1.0f);
  EXPECT_EQ(gVecDirz, -0.5f);  // the direction's z is negated, the position's is not
}

TEST_F(EmitterVector, DrawsInOrderAndTheDepthGoesIntoTheDirection) {
  // The spreads differ from each other so that draws made in the wrong order show up in the
  // bounds. The height's range starts at zero: a spready of 1 gives 0 to 2, not -1 to 1.
  e_->spreadx = 0.5f, e_->spready = 1, e_->spreadz = 0.25f;
  e_->dirspreadx = 0.3f, e_->dirspreadz = 0.2f, e_->dirspreadfrom = -1, e_->dirspreadto = 2;
  qvtest::ScopedSeams::answers = {0.5, -0.25, 1.5, 0.1, -0.2, 0.75};  // rx, rz, ry, dx, dz, dy
  EXPECT_EQ(Draw(), 1);
  const std::vector<std::pair<double, double>> bounds = {{-0.5, 0.5}, {-0.25, 0.25}, {0, 2},
                                                         {-0.3, 0.3}, {-0.2, 0.2},   {-1, 2}};
  // Stops here on a wrong count, because the loop indexes draws by the length of bounds.
  ASSERT_EQ(qvtest::ScopedSeams::draws.size(), bounds.size());
  for (size_t i = 0; i < bounds.size(); ++i) {
    EXPECT_NEAR(qvtest::ScopedSeams::draws[i].lo, bounds[i].first, 1e-6) << i;
    EXPECT_NEAR(qvtest::ScopedSeams::draws[i].hi, bounds[i].second, 1e-6) << i;
  }
  // Position P + Z rz + X rx + Y ry; direction Y dy + Z dz + X dx + Y ry, z negated.
  EXPECT_FLOAT_EQ(gVecx, 1 + 2 * 0.5f);
  EXPECT_FLOAT_EQ(gVecy, 2 + 1.5f);
  EXPECT_FLOAT_EQ(gVecz, 3 + 3 * -0.25f + 0.5f * 1.5f);
  EXPECT_FLOAT_EQ(gVecDirx, 2 * 0.1f);
  // The height drawn for the position, 1.5, is used again in the direction: 0.75 + 1.5 = 2.25.
  EXPECT_FLOAT_EQ(gVecDiry, 0.75f + 1.5f);
  EXPECT_FLOAT_EQ(gVecDirz, -(0.5f * 0.75f + 3 * -0.2f + 0.5f * 1.5f));
}

TEST_F(EmitterVector, RefusedDrawsChangeNothing) {
  gVecx = 7, gVecDirz = 8;
  gEmitters[28].reset();
  // Four ways to be refused: a flag of 0, an index below the table, one past it, and slot 28,
  // which is in range but empty. A draw does not make a missing emitter; only the check does.
  for (const auto& [index, flag] : std::vector<std::pair<int, int>>{{2, 0}, {-1, 1}, {30, 1}, {28, 1}}) {
    EXPECT_EQ(Draw(index, flag), 0) << index;
  }
  EXPECT_TRUE(qvtest::ScopedSeams::draws.empty());
  EXPECT_EQ(gVecx, 7.0f);
  EXPECT_EQ(gVecDirz, 8.0f);
}

}  // namespace
