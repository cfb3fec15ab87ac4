// The common steps of the press frame before a kind handler: the undo
// snapshot of a press on a view and the noise modifier's random factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "editor/input/press_frame.h"
#include "model/store.h"
#include "platform/random.h"
#include "support/editor_fixture.h"

namespace {

constexpr int kNoise = 6;
constexpr float kUntouched = 7.0f;

class PressPreambleTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    NewApp();
    trace_.kind = [this](int) { stateAtHandler_ = platform::RndSeed(); };
    cmds::SetPressTrace(&trace_);
  }
  void TearDown() override {
    cmds::SetPressTrace(nullptr);
    EditorTest::TearDown();
  }

  // An object of five vertices with these weights, every xtra kUntouched.
  int WeightedObject(const std::vector<float>& weights) {
    std::vector<std::array<float, 3>> vs;
    for (size_t i = 0; i < weights.size(); ++i) vs.push_back({float(i), 0, 0});
    const int32_t last = int32_t(weights.size()) - 1;
    const int slot = Build("noisy", ModelType::Polygon, vs, {{0, std::min(1, last), std::min(2, last), 0}});
    for (size_t i = 0; i < weights.size(); ++i) {
      TVertexSel& v = Vertexes[Models[slot]->VertexStart + int32_t(i)];
      v.weight = weights[i];
      v.xtra = kUntouched;
    }
    return slot;
  }
  float Xtra(int slot, int i) { return Vertexes[Models[slot]->VertexStart + i].xtra; }

  void PressKind(int drawType) {
    TMControl c;
    c.nID = 101, c.nDrawType = drawType, c.nType = drawType;
    c.nWidth = c.nHeight = 50;
    app().MMouseDown(10, 10, 0, 0, 0, &c);
  }

  // A seed whose first draw of 0..100 is k.
  static int32_t SeedFirstDrawing(int k) {
    for (int32_t s = 1; s < 1000000; ++s) {
      platform::SeedRnd(s);
      if (platform::Rand(0, 100) == k) return s;
    }
    return -1;
  }

  int32_t stateAtHandler_ = 0;

 private:
  cmds::PressTrace trace_;
};

// One draw per vertex of weight above 0, in ascending order, none for the
// others, which keep their factor; the draws are used up before the view's
// handler runs. Both view kinds do it.
TEST_F(PressPreambleTest, NoiseDrawsOneFactorPerWeightedVertexInOrder) {
  for (int kind : {ControlCodes::View2D, ControlCodes::GLView}) {
    SCOPED_TRACE(kind);
    const int slot = WeightedObject({1.0f, 0.0f, 0.5f, -1.0f, 0.25f});
    app().CurrentModel = slot;
    app().CurrentModifier = kNoise;
    platform::SeedRnd(99);
    std::vector<float> expected;
    for (int i = 0; i < 3; ++i) expected.push_back(float(double(platform::Rand(0, 100)) / 50.0 - 1.0));
    const int32_t afterThree = platform::RndSeed();
    platform::SeedRnd(99);
    PressKind(kind);
    EXPECT_EQ(Xtra(slot, 0), expected[0]);
    EXPECT_EQ(Xtra(slot, 1), kUntouched);
    EXPECT_EQ(Xtra(slot, 2), expected[1]);
    EXPECT_EQ(Xtra(slot, 3), kUntouched);
    EXPECT_EQ(Xtra(slot, 4), expected[2]);
    EXPECT_EQ(stateAtHandler_, afterThree);
  }
}

// The draw k gives k / 50 - 1 to the float: both ends and the middle exact.
TEST_F(PressPreambleTest, DrawGivesFactor) {
  struct Row {
    int k;
    float xtra;
  };
  for (const Row r : {Row{0, -1.0f}, Row{50, 0.0f}, Row{100, 1.0f}, Row{1, -0.98f}, Row{99, 0.98f}}) {
    SCOPED_TRACE(r.k);
    const int32_t seed = SeedFirstDrawing(r.k);
    ASSERT_GE(seed, 0);
    const int slot = WeightedObject({1.0f});
    app().CurrentModel = slot;
    app().CurrentModifier = kNoise;
    platform::SeedRnd(seed);
    PressKind(ControlCodes::View2D);
    EXPECT_EQ(Xtra(slot, 0), r.xtra);
  }
}

// The undo snapshot: taken by every press on either view kind, also when
// the press changes nothing, and by no other kind; without the noise
// modifier, or on another kind, no factor changes.
TEST_F(PressPreambleTest, SnapshotOnViewPressesOnly) {
  struct Row {
    int kind, modifier;
    bool snapshot, factors;
  };
  const Row rows[] = {
      {ControlCodes::View2D, 0, true, false},          {ControlCodes::GLView, 0, true, false},
      {ControlCodes::View2D, kNoise, true, true},      {ControlCodes::HorizontalFader, kNoise, false, false},
      {ControlCodes::PictureButton, kNoise, false, false}, {ControlCodes::ViewRulerTop, kNoise, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    const int slot = WeightedObject({1.0f, 1.0f});
    app().CurrentModel = slot;
    app().CurrentModifier = r.modifier;
    CurrentUndoModel = -1;
    PressKind(r.kind);
    EXPECT_EQ(CurrentUndoModel, r.snapshot ? slot : -1);
    EXPECT_EQ(Xtra(slot, 0) != kUntouched, r.factors);
  }
}

// Without a current object, or with one that owns no vertices (a group's
// ranges read 0..0, the built-in "axis"), a view press touches no vertex.
TEST_F(PressPreambleTest, NoCurrentObjectTouchesNothing) {
  const int deleted = WeightedObject({1.0f});
  Models[deleted]->Deleted = 1;
  Models[deleted]->Visible = 0;
  const int group = qvtest::BuildRangeless("group", ModelType::Group, 1);
  for (int current : {-1, deleted, group, 9999}) {
    SCOPED_TRACE(current);
    for (int32_t i = 0; i < VertexCount; ++i) Vertexes[i].xtra = kUntouched;
    app().CurrentModel = current;
    app().CurrentModifier = kNoise;
    CurrentUndoModel = -1;
    PressKind(ControlCodes::View2D);
    EXPECT_EQ(CurrentUndoModel, -1);
    for (int32_t i = 0; i < VertexCount; ++i) EXPECT_EQ(Vertexes[i].xtra, kUntouched) << i;
  }
}

}  // namespace
