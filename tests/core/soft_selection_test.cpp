// Soft selection weights: rings over the faces, the falloff table, and the
// corners that count as picked.
#include "core/soft_selection.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace {

class SoftSelectionTest : public CoreTest {
 protected:
  // Triangles (0,1,2), (2,3,4), (4,5,6), ...: with vertex 0 picked, vertices
  // 2d - 1 and 2d lie d rings away.
  int Chain(int triangles) {
    std::vector<std::array<float, 3>> vs;
    std::vector<std::array<int32_t, 4>> fs;
    for (int i = 0; i <= 2 * triangles; ++i) vs.push_back({float(i), 0, 0});
    for (int t = 0; t < triangles; ++t) fs.push_back({2 * t, 2 * t + 1, 2 * t + 2});
    return Build("chain", 0, vs, fs);
  }
  float W(int model, int local) { return Vertexes[Models[model]->VertexStart + local].weight; }
};

TEST_F(SoftSelectionTest, RingWeightsByCount) {
  const std::vector<std::vector<float>> table = {
      {},
      {0.1f},
      {0.5f, -0.3f},
      {0.6657f, 0.1f, -0.4657f},
      {0.7472f, 0.3472f, -0.1472f, -0.5472f},
      {0.7928f, 0.5f, 0.1f, -0.3f, -0.5928f},
  };
  for (int n = 0; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const int m = Chain(7);
    Vertexes[Models[m]->VertexStart].sel = 1;
    CurrentVertexWeight = n;
    core->GetVertexWeight(m);
    EXPECT_EQ(W(m, 0), 1.0f);
    for (int d = 1; d <= 7; ++d) {
      const float expect = d <= n ? table[size_t(n)][size_t(d - 1)] : 0.0f;
      EXPECT_NEAR(W(m, 2 * d - 1), expect, 1e-4) << "ring " << d;
      EXPECT_NEAR(W(m, 2 * d), expect, 1e-4) << "ring " << d;
    }
    for (int i = 0; i <= 14; ++i) EXPECT_EQ(Vertexes[Models[m]->VertexStart + i].sel2, 0);
  }
}

TEST_F(SoftSelectionTest, WhatCountsAsPicked) {
  // A fan of six faces round hub vertex 0, an outer ring 1..6, and vertex 7
  // in no face. Outer vertex 1 is picked in each case but the last two.
  std::vector<std::array<int32_t, 4>> faces;
  for (int k = 0; k < 6; ++k) faces.push_back({0, 1 + k, 1 + (k + 1) % 6});
  std::vector<std::array<float, 3>> vs(8, {0, 0, 0});
  struct Case {
    const char* what;
    int rings;
    bool pickOuter, pickLoose, flagFace;
    std::vector<float> expect;  // vertices 0..7
  };
  const Case cases[] = {
      // The hub shares five faces with picked vertex 1's neighbours but counts once.
      {"hub next to the selection", 2, true, false, false, {0.5f, 1, 0.5f, -0.3f, -0.3f, -0.3f, 0.5f, 0}},
      {"no rings: only the picked corners", 0, true, false, false, {0, 1, 0, 0, 0, 0, 0, 0}},
      {"a picked vertex in no face ends 0", 3, false, true, false, {0, 0, 0, 0, 0, 0, 0, 0}},
      // Flags pick a corner in their own face only, so the hub reaches the
      // outer ring from the second ring on, through its weight.
      {"a face picked by its three flags alone", 1, false, false, true, {1, 1, 1, 0, 0, 0, 0, 0}},
      {"rings grow from a flag-picked face", 3, false, false, true, {1, 1, 1, 0.1f, 0.1f, 0.1f, 0.1f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int m = Build("fan", 0, vs, faces);
    const int v0 = Models[m]->VertexStart;
    Vertexes[v0 + 1].sel = c.pickOuter;
    Vertexes[v0 + 7].sel = c.pickLoose;
    Vertexes[v0 + 7].weight = 0.4f;
    if (c.flagFace) FaceSelect[Models[m]->FaceStart] = TFaceVertex{1, 1, 1};
    CurrentVertexWeight = c.rings;
    core->GetVertexWeight(m);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(W(m, i), c.expect[size_t(i)], 1e-4) << "vertex " << i;
  }
}

TEST_F(SoftSelectionTest, NothingPickedNoFacesOrNoObject) {
  CurrentVertexWeight = 4;
  const int plain = Chain(3);
  const int bare = Build("points", 0, {{0, 0, 0}, {1, 0, 0}}, {});
  Vertexes[Models[bare]->VertexStart].sel = 1;
  for (int m : {plain, bare}) {
    for (int i = Models[m]->VertexStart; i <= Models[m]->VertexEnd; ++i) Vertexes[i].weight = 0.7f;
    core->GetVertexWeight(m);
    for (int i = Models[m]->VertexStart; i <= Models[m]->VertexEnd; ++i) EXPECT_EQ(Vertexes[i].weight, 0.0f);
  }
  // A deleted object and a group are left as they were.
  const int gone = Chain(1);
  Models[gone]->Deleted = 1;
  Models[gone]->Visible = 0;
  Vertexes[Models[gone]->VertexStart].weight = 0.7f;
  const int group = Build("g", ModelType::Group, {}, {});
  for (int m : {gone, group, -1, 9999}) EXPECT_EQ(core->GetVertexWeight(m), 0);
  EXPECT_EQ(Vertexes[Models[gone]->VertexStart].weight, 0.7f);
}

}  // namespace
