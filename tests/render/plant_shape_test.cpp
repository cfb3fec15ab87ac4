// The plant generator without GL: the worked shapes, the profile entries,
// the table draws per part type, the seeding, and the cases where plain
// arithmetic would fail.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plant_fixture.h"

namespace {

using planttest::PlantTest;
using render::PlantSide;
using PlantShape = PlantTest;

void ExpectNear(const gltk::Vec3& got, const gltk::Vec3& want, float tol, const char* what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

bool Finite(const std::vector<std::vector<gltk::Vec3>>& instances) {
  for (const auto& inst : instances)
    for (const gltk::Vec3& v : inst)
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  return true;
}

// Jitter draw n (0 the first) after the seed position, as the generator
// hands it to a part: the table entry minus 0.5.
float DrawAt(int32_t seed, int n) {
  TStaticRand r = GLRand;
  r.SetPos(seed);
  float v = 0;
  for (int i = 0; i <= n; ++i) v = r.random();
  return v - 0.5f;
}

// The x bend turns a trunk vertex by its height times the bend, its height
// counted at most 1.5: vertices higher up turn no further.
TEST_F(PlantShape, TrunkBendLeverStopsAtOneAndAHalf) {
  const int32_t plant = Plant(50);
  const int32_t trunk = PartModel({{0, 1, 0}, {0, 0, 0}, {0, 2, 0}, {0, 3, 0}, {0, 1.5f, 0}});
  AddPart(plant, 0, trunk).xbend = 10;  // 5 degrees at age 50
  const Grown g = Grow(plant, 0, trunk);
  ASSERT_EQ(g.instances.size(), 1u);
  const struct {
    size_t vertex;
    float y, degrees;
  } rows[] = {{0, 1, 5}, {2, 2, 7.5f}, {3, 3, 7.5f}, {4, 1.5f, 7.5f}};
  for (const auto& r : rows) {
    const float a = r.degrees * float(M_PI) / 180, h = r.y * g.height;
    ExpectNear(g.instances[0][r.vertex], {-h * std::sin(a), h * std::cos(a), 0}, 1e-5f, "bent trunk vertex");
  }
}

// A leaf leans along z by its bend times its reach: the reach grows to 0.01
// at ybendstart, holds to ybendend, then falls to 0 at age 100.
TEST_F(PlantShape, LeafReachRisesHoldsAndFallsAfterTheBendEnd) {
  const int32_t plant = Plant(0);
  const int32_t model = PartModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  TTreePart& leaf = AddPart(plant, 2, model);
  leaf.zbend = 50, leaf.ybendstart = 10, leaf.ybendend = 30;
  leaf.xzsizefrom = 0, leaf.xzsizeto = 200;  // width 0.02 x age
  // z = bend (0.5 age) x reach x width.
  const std::pair<int32_t, float> rows[] = {
      {5, 2.5f * 0.005f * 0.1f},         // before the bend: 0.01 x age / ybendstart
      {20, 10 * 0.01f * 0.4f},           // within it
      {40, 20 * 0.0085714f * 0.8f},      // after it: 0.01 x (1 - 10 / 70)
      {65, 32.5f * 0.005f * 1.3f},       // 0.01 x (1 - 35 / 70)
  };
  for (const auto& [age, z] : rows) {
    Tree(plant).age = age;
    EXPECT_NEAR(Grow(plant, 2, model).instances[0][0].z, z, 1e-6f) << "age " << age;
  }
}

// Each leaf turns by the twist plus a jitter of twice the turn spread
// (3 x rndFactor); the first leaf's turn draw is the 14th after the seed.
TEST_F(PlantShape, LeafTurnJitterIsTwiceTheTurnSpread) {
  const int32_t plant = Plant(40);
  const int32_t model = PartModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  TTreePart& leaf = AddPart(plant, 2, model);
  leaf.twist = 30, leaf.rndFactor = 10;
  const Grown g = Grow(plant, 2, model);
  const int32_t seed = render::PlantSeedPosition(0, 0, 2, PlantSide::OneSided);
  EXPECT_FLOAT_EQ(g.shifts[0].turn, 30 + DrawAt(seed, 6 + 4 + 3) * 30 * 2);
}

// A branch's rise jitter is rndFactor x 0.002 one-sided and x 0.004 on the
// two-sided copy: the branch foot stands that far off its start height.
TEST_F(PlantShape, BranchRiseJitterDoublesOnTheTwoSidedCopy) {
  const int32_t plant = Plant(40);
  const int32_t model = PartModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  TTreePart& branch = AddPart(plant, 1, model);
  branch.rndFactor = 20, branch.ystart = 20, branch.yEnd = 80;
  for (const auto& [side, scale] : {std::pair(PlantSide::OneSided, 0.002f), std::pair(PlantSide::TwoSided, 0.004f)}) {
    const Grown g = Grow(plant, 1, model, 1, side);
    const float lift = DrawAt(render::PlantSeedPosition(0, 0, 1, side), 6 + 3) * 20 * scale;
    EXPECT_FLOAT_EQ(g.instances[0][0].y, 0.2f + lift) << (side == PlantSide::OneSided ? "one-sided" : "two-sided");
  }
}

TEST_F(PlantShape, TrunkGrowsAndLeansWithAge) {
  const int32_t plant = Plant(25);
  const int32_t trunk = PartModel({{0.2f, 1, 0}, {0, 0, 0}, {0, 3, 0.4f}});
  AddPart(plant, 0, trunk).xbend = 10;
  const Grown g = Grow(plant, 0, trunk);
  EXPECT_FLOAT_EQ(g.height, 0.5f);
  ASSERT_EQ(g.instances.size(), 1u);
  ExpectNear(g.instances[0][0], {0.00317f, 0.50061f, 0}, 1e-5f, "(0.2, 1, 0) leant 2.5 degrees");
  EXPECT_EQ(g.draws, 3 + 5 + 3) << "one jitter draw per vertex for the x bend";

  // Age 0: H 0.1, G 0.005 (z negated), no rotation and only draws 1 to 5.
  Tree(plant).age = 0;
  const Grown young = Grow(plant, 0, trunk);
  EXPECT_FLOAT_EQ(young.height, 0.1f);
  EXPECT_FLOAT_EQ(young.instances[0][2].z, -0.4f * 0.005f);
  EXPECT_FLOAT_EQ(young.instances[0][2].y, 0.3f);
  EXPECT_EQ(young.draws, 3 + 5);
}

TEST_F(PlantShape, TrunkZBendLeansTheTwoSidesApart) {
  const int32_t plant = Plant(50);
  const int32_t trunk = PartModel({{0, 1, 0}, {0, 0, 0}, {0, 1.5f, 0}});
  AddPart(plant, 0, trunk).zbend = 20;
  const float one = Grow(plant, 0, trunk, 1, PlantSide::OneSided).instances[0][0].z;
  const float two = Grow(plant, 0, trunk, 1, PlantSide::TwoSided).instances[0][0].z;
  EXPECT_GT(one, 0.01f);
  EXPECT_LT(two, -0.01f);
  EXPECT_FLOAT_EQ(one, -two);
}

TEST_F(PlantShape, BranchWorkedExample) {
  const int32_t plant = Plant(40);
  const int32_t branch = PartModel({{0, 0, 0}, {1, 0, 0}, {0.5f, 0.1f, 0.2f}});
  TTreePart& p = AddPart(plant, 1, branch);
  p.count = 3, p.ystart = 20, p.yEnd = 80;
  Tree(plant).profile[0][0] = 0.5f;
  const Grown g = Grow(plant, 1, branch);
  EXPECT_FLOAT_EQ(g.height, 0.8f);
  ASSERT_EQ(g.instances.size(), 3u);
  const float feet[] = {0.2f, 0.236f, 0.272f};
  for (size_t i = 0; i < 3; ++i) ExpectNear(g.instances[i][0], {0, feet[i], 0}, 1e-6f, "branch foot");
  ExpectNear(g.instances[0][1], {0.37047f, 0.2505f, 0}, 1e-5f, "(1, 0, 0) curled 7.5 degrees");
  ExpectNear(g.instances[0][2], {0.1844f, 0.24458f, -0.064f}, 1e-5f, "(0.5, 0.1, 0.2)");

  // A young plant curls by 130 degrees: the tip stops on x = 0.
  Tree(plant).age = 10;
  ExpectNear(Grow(plant, 1, branch).instances[0][1], {0, -0.05195f, 0}, 1e-5f, "age 10");
}

// The profile entry each instance reads, shown through a leaf's width: the
// profile row holds its own index.
TEST_F(PlantShape, ProfileEntriesPerCount) {
  const int32_t plant = Plant(40);
  const int32_t leaf = PartModel({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  TTreePart& p = AddPart(plant, 2, leaf);
  for (int k = 0; k < 100; ++k) Tree(plant).profile[1][k] = float(k);
  const struct {
    int32_t count;
    std::vector<int> entries;
  } rows[] = {
      {1, {0}},
      {2, {0, 99}},
      {3, {0, 49, 98}},
      {4, {0, 33, 66, 99}},
      {7, {0, 16, 32, 48, 64, 80, 96}},
      {101, std::vector<int>(101, 0)},
  };
  for (const auto& row : rows) {
    p.count = row.count;
    const Grown g = Grow(plant, 2, leaf);
    std::vector<int> entries;
    for (const auto& inst : g.instances) entries.push_back(int(std::lround(inst[0].x / 0.8f)));  // width 0.8
    EXPECT_EQ(entries, row.entries) << "count " << row.count;
  }
}

TEST_F(PlantShape, TableDrawsPerPartType) {
  const int32_t plant = Plant(50);
  const int32_t model = PartModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, 0.5f, 0.5f}});  // 4 vertices
  const struct {
    const char* what;
    int32_t type, count, twist, xbend, zbend, trunkX, trunkZ;
    bool trunk;
    int32_t draws;
    float height;  // < 0: not checked
  } rows[] = {
      {"trunk, straight", 0, 1, 0, 0, 0, 0, 0, true, 3 + 5, -1},
      {"trunk, x bend", 0, 1, 0, 10, 0, 0, 0, true, 3 + 5 + 4, -1},
      {"trunk, twist and both bends", 0, 1, 5, 10, 10, 0, 0, true, 3 + 5 + 12, -1},
      {"branch x3", 1, 3, 0, 0, 0, 0, 0, true, 6 + 3 * (4 + 8), -1},
      {"branch x3 with twist", 1, 3, 5, 0, 0, 0, 0, true, 6 + 3 * (4 + 8 + 1), -1},
      {"branch count 0", 1, 0, 5, 0, 0, 0, 0, true, 6, -1},
      {"branch count -5", 1, -5, 0, 0, 0, 0, 0, true, 6, -1},
      {"leaf x2", 2, 2, 0, 0, 0, 0, 0, true, 6 + 2 * (4 + 4), -1},
      {"leaf x2, trunk leans, twist", 2, 2, 5, 0, 0, 10, 10, true, 6 + 2 * (4 + 4 + 3), -1},
      {"flower x2, trunk x lean", 3, 2, 0, 0, 0, 10, 0, true, 6 + 2 * (4 + 4 + 1), -1},
      {"leaf x2, no trunk record", 2, 2, 0, 0, 0, 10, 10, false, 6 + 2 * (4 + 4), -1},
      {"part type 4", 4, 3, 5, 10, 10, 10, 10, true, 3, 1.0f},
  };
  for (const auto& row : rows) {
    TTreePart& trunk = AddPart(plant, 0, model);
    trunk.xbend = row.trunkX, trunk.zbend = row.trunkZ;
    if (!row.trunk) Tree(plant).Part[0] = nullptr;
    TTreePart part;
    part.model = model;
    part.count = row.count, part.twist = row.twist, part.xbend = row.xbend, part.zbend = row.zbend;
    const Grown g = Grow(plant, row.type, model, 1, PlantSide::OneSided, 0, &part);
    EXPECT_EQ(g.draws, row.draws) << row.what;
    if (row.height >= 0) {
      EXPECT_EQ(g.height, row.height) << row.what;
      EXPECT_TRUE(g.instances.empty()) << row.what;
    }
  }
}

TEST_F(PlantShape, SeedPositionsAndMirroredCopiesGrowAlike) {
  EXPECT_EQ(render::PlantSeedPosition(-1, 0, 0, PlantSide::OneSided), -23);
  EXPECT_EQ(render::PlantSeedPosition(1, 0, 0, PlantSide::OneSided), 23);
  EXPECT_EQ(render::PlantSeedPosition(-1, 0, 0, PlantSide::TwoSided), -15);
  EXPECT_EQ(render::PlantSeedPosition(1, 0, 0, PlantSide::TwoSided), 15);
  EXPECT_EQ(render::PlantSeedPosition(0.5f, 0.25f, 2, PlantSide::OneSided), 63);  // trunc(63.25)
  EXPECT_EQ(render::PlantSeedPosition(std::numeric_limits<float>::quiet_NaN(), 0, 0, PlantSide::OneSided), 0);
  EXPECT_EQ(render::PlantSeedPosition(1e30f, 0, 0, PlantSide::OneSided), INT32_MAX);
  EXPECT_EQ(render::PlantSeedPosition(-1e30f, 0, 0, PlantSide::OneSided), INT32_MIN);

  const int32_t plant = Plant(60);
  const int32_t model = Leaf();
  TTreePart& trunk = AddPart(plant, 0, model);
  trunk.rndFactor = 40, trunk.xbend = 20, trunk.twist = 10;
  for (const PlantSide side : {PlantSide::OneSided, PlantSide::TwoSided}) {
    const Grown left = Grow(plant, 0, model, 1, side, -1);
    const Grown right = Grow(plant, 0, model, 1, side, 1);
    EXPECT_EQ(left.instances, right.instances);
    EXPECT_EQ(left.height, right.height);
    EXPECT_NE(left.instances, Grow(plant, 0, model, 1, side, 2).instances) << "another seed, another trunk";
  }
}

// Every part with zero-valued divisors, a count of 1 and hostile counts grows
// finite positions (UndefinedBehaviorSanitizer watches the conversions).
TEST_F(PlantShape, DivisorsAndCountsThatWouldFail) {
  const int32_t plant = Plant(5);
  const int32_t model = Leaf();
  AddPart(plant, 0, model).xbend = 30;
  TTreePart& leaf = AddPart(plant, 2, model);

  // Width ramp with from == to == twice the age: full width xzsizeto * 0.01.
  leaf.xzsizefrom = leaf.xzsizeto = 10;
  const Grown ramp = Grow(plant, 2, model);
  EXPECT_TRUE(Finite(ramp.instances));
  EXPECT_FLOAT_EQ(ramp.instances[0][1].x, 0.3f * 0.1f);

  // count 1: the profile index is not advanced after the only instance.
  leaf.count = 1;
  leaf.twist = 15, leaf.rndFactor = 20;
  EXPECT_TRUE(Finite(Grow(plant, 2, model).instances));
  TTreePart& branch = AddPart(plant, 1, model);
  branch.count = 1;
  EXPECT_TRUE(Finite(Grow(plant, 1, model).instances));

  // Reach divisors of 0 (only a file's values reach them): the reach is 0,
  // so the leaf stands at its own z.
  leaf.rndFactor = 0, leaf.twist = 0, leaf.zbend = 50;
  leaf.ybendstart = 0;
  Tree(plant).age = -5;
  const Grown before = Grow(plant, 2, model);
  leaf.ybendstart = 20, leaf.ybendend = 100;
  Tree(plant).age = 150;
  const Grown after = Grow(plant, 2, model);
  for (const Grown* g : {&before, &after}) {
    ASSERT_TRUE(Finite(g->instances));
    EXPECT_EQ(g->instances[0][0].z, 0.0f);
  }

  // Hostile record values: sums and products that overflow 32 bits.
  for (TTreePart* p : {&leaf, &branch}) {
    p->count = INT32_MAX, p->ystart = INT32_MIN, p->yEnd = INT32_MAX;
    p->xbend = INT32_MIN, p->zbend = INT32_MIN, p->twist = INT32_MIN;
    p->ybendstart = INT32_MIN, p->ybendend = INT32_MAX, p->xzsizefrom = INT32_MIN;
  }
  Tree(plant).age = INT32_MAX;
  Tree(plant).Part[0]->xbend = INT32_MIN;
  // Every turn of an instance loop hands on an instance: the instances
  // count the work, which a loop over the count as given would have made
  // millions of times larger.
  EXPECT_EQ(Grow(plant, 2, model).instances.size(), size_t(render::kMaxPlantInstances));
  EXPECT_EQ(Grow(plant, 1, model).instances.size(), size_t(render::kMaxPlantInstances));
  Tree(plant).Part[0]->twist = INT32_MIN;
  EXPECT_EQ(Grow(plant, 0, model).instances.size(), 1u);  // the trunk: one
}

TEST_F(PlantShape, LeavesClimbTheTrunkAndTurn) {
  const int32_t plant = Plant(40);
  const int32_t model = PartModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  TTreePart& leaf = AddPart(plant, 2, model);
  leaf.count = 3, leaf.ystart = 20, leaf.yEnd = 80, leaf.twist = 30;
  const Grown g = Grow(plant, 2, model, 2.0f);
  ASSERT_EQ(g.instances.size(), 3u);
  // Width 0.8, height step (0.6 / 4) * 0.8 * trunk 2 = 0.24, climbing by 0.75 of it.
  const float feet[] = {0.4f, 0.4f + 0.18f, 0.4f + 0.36f};
  const float turns[] = {30, 60, 90};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(g.instances[i][0].y, feet[i], 1e-6f);
    EXPECT_FLOAT_EQ(g.shifts[i].turn, turns[i]);
    // (1, 0, 0) at width 0.8 times profile 1 times trunk 2, turned about y.
    const float a = turns[i] * float(M_PI) / 180;
    ExpectNear(g.instances[i][1], {1.6f * std::cos(a), feet[i], 1.6f * std::sin(a)}, 1e-5f, "turned leaf tip");
  }
}

}  // namespace
