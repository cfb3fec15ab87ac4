// Mirror: selected vertices mirrored inside the selection box the views
// mark, as the store has it (no view drawn), by view and direction.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "model/store_marks.h"

namespace {

using P = std::array<float, 3>;

class MirrorTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Box minimum, maximum and centre, selected; a weighted unselected vertex
    // inside the box.
    m = Build("m", 0, {{-1, 0, 2}, {3, 4, 6}, {1, 2, 4}, {0.5f, 0.25f, 3}}, {{0, 1, 2}, {1, 2, 3}});
    for (int k = 0; k < 3; ++k) Vertexes[V(k)].sel = 1;
    Vertexes[V(3)].weight = 1;
    MarkSelectionChanged();
  }
  int V(int k) const { return Models[m]->VertexStart + k; }
  P At(int k) const { return {Vertexes[V(k)].x, Vertexes[V(k)].y, Vertexes[V(k)].z}; }
  std::vector<P> All() const { return {At(0), At(1), At(2), At(3)}; }

  int m = 0;
};

TEST_F(MirrorTest, ByViewAndDirection) {
  struct Case {
    int view, vertical;
    P min, max;  // where the box minimum and maximum vertices end
  };
  const Case cases[] = {
      {101, 0, {3, 0, 2}, {-1, 4, 6}},  {101, 1, {-1, 4, 2}, {3, 0, 6}},
      {102, 0, {3, 0, 2}, {-1, 4, 6}},  {102, 1, {-1, 0, 6}, {3, 4, 2}},
      {103, 0, {-1, 0, 6}, {3, 4, 2}},  {103, 7, {-1, 4, 2}, {3, 0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view << " " << c.vertical);
    const std::vector<P> before = All();
    EXPECT_EQ(core->ObjectMirror(m, c.view, c.vertical), 0);
    EXPECT_EQ(At(0), c.min);
    EXPECT_EQ(At(1), c.max);
    EXPECT_EQ(At(2), (P{1, 2, 4}));   // the centre stays
    EXPECT_EQ(At(3), before[3]);       // a weight alone does not move
    core->ObjectMirror(m, c.view, c.vertical);
    EXPECT_EQ(All(), before);
  }
}

TEST_F(MirrorTest, TwiceRestoresWithinFloatPrecision) {
  const float xs[] = {-0.337f, 1.913f, 0.7f, 0.1f};
  for (int k = 0; k < 4; ++k) Vertexes[V(k)].x = xs[k];
  MarkObjectChanged(m);
  Vertexes[V(3)].sel = 1;
  MarkSelectionChanged();
  const std::vector<P> before = All();
  core->ObjectMirror(m, 101, 0);
  core->ObjectMirror(m, 101, 0);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(At(k)[0], before[size_t(k)][0], 1e-6) << k;
}

TEST_F(MirrorTest, WhatMovesNothing) {
  const std::vector<P> before = All();
  for (int view : {104, 105, 106, 107, 0}) {
    core->ObjectMirror(m, view, 0);
    core->ObjectMirror(m, view, 1);
  }
  EXPECT_EQ(All(), before);
  // A face selected through its flags alone passes the test but moves no vertex.
  for (int k = 0; k < 4; ++k) Vertexes[V(k)].sel = 0;
  FaceSelect[Models[m]->FaceStart] = TFaceVertex{1, 1, 1};
  MarkSelectionChanged();
  core->ObjectMirror(m, 101, 0);
  EXPECT_EQ(All(), before);
  // In face pick the box is the wholly flagged faces': with none, selected
  // vertices have no box to be mirrored in.
  FaceSelect[Models[m]->FaceStart] = TFaceVertex{1, 1, 0};
  Vertexes[V(0)].sel = Vertexes[V(1)].sel = 1;
  MarkSelectionChanged();
  CurrentPick = 2;
  core->ObjectMirror(m, 101, 0);
  CurrentPick = 0;
  EXPECT_EQ(All(), before);
  // Nothing selected, no object, a deleted one.
  FaceSelect[Models[m]->FaceStart] = TFaceVertex{0, 0, 0};
  Vertexes[V(1)].sel = 0;
  MarkSelectionChanged();
  for (int model : {-1, 5000}) core->ObjectMirror(model, 101, 0);
  Models[m]->Deleted = 1;
  core->ObjectMirror(m, 101, 0);
  Models[m]->Deleted = 0;
  EXPECT_EQ(All(), before);
}

}  // namespace
