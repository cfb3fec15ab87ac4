// The selection marks a 2D view draws over the object being edited
// (views::ShowSelection): which vertices get the 5-pixel outline, from the
// vertices' own selection and from the face corners' flags, found in one walk
// of the faces.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/views/selection_overlay.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "view_fixture.h"

namespace {

using SelectionOverlayTest = ViewTest;

// Two faces over four vertices at (10, 10), (20, 10), (10, 20), (20, 20) on screen,
// and a third face naming a vertex of another object.
struct Fixture {
  int32_t object = -1, other = -1;
};

Fixture BuildFixture() {
  Fixture f;
  f.other = qvtest::BuildObject("other", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}});
  f.object = qvtest::BuildObject("edited", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                                 {{0, 1, 2, 0}, {1, 3, 2, 0}, {0, 1, 3, 0}});
  const TModel& m = *Models[f.object];
  FaceVerts[m.FaceStart + 2].v3 = Models[f.other]->VertexStart + 1;
  const float screen[4][2] = {{10, 10}, {20, 10}, {10, 20}, {20, 20}};
  for (int k = 0; k < 4; ++k) AVertexes[m.VertexStart + k] = TVertex(screen[k][0], screen[k][1], 0);
  AVertexes[Models[f.other]->VertexStart + 1] = TVertex(50, 50, 0);
  return f;
}

TEST_F(SelectionOverlayTest, MarksComeFromSelectionOrAFlaggedCornerAlone) {
  struct Row {
    const char* name;
    std::vector<int> sel;                     // the object's vertices selected
    std::vector<std::pair<int, int>> flags;   // (face, corner 1..3) flagged
    std::vector<std::pair<float, float>> at;  // the outlines' top-left corners, in vertex order
  };
  const Row rows[] = {
      {"nothing marked", {}, {}, {}},
      {"only sel", {2}, {}, {{8, 18}}},
      {"only a corner flag", {}, {{1, 1}}, {{18, 8}}},
      {"a vertex flagged in two faces is outlined once", {}, {{0, 2}, {1, 1}}, {{18, 8}}},
      {"both, on different vertices", {3}, {{0, 1}}, {{8, 8}, {18, 18}}},
      {"a flag on another object's vertex marks none of this one", {}, {{2, 3}}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ResetModelStore();
    const Fixture f = BuildFixture();
    const TModel& m = *Models[f.object];
    for (int v : r.sel) Vertexes[m.VertexStart + v].sel = 1;
    for (const auto& [face, corner] : r.flags) {
      TFaceVertex& s = FaceSelect[m.FaceStart + face];
      (corner == 1 ? s.v1 : corner == 2 ? s.v2 : s.v3) = 1;
    }
    CurrentPick = 0;
    rec.Clear();
    views::ShowSelection(f.object);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4 * r.at.size()) << "four lines to an outline";
    for (size_t k = 0; k < r.at.size(); ++k) {
      const auto& top = lines[4 * k].args;  // the outline starts along its top edge
      EXPECT_EQ(std::make_pair(top[0], top[1]), r.at[k]) << "outline " << k;
      EXPECT_EQ(top[2], r.at[k].first + 4);
    }
    EXPECT_TRUE(Rects().empty());
    EXPECT_EQ(VertexSelect, r.at.empty() ? 0 : 1) << "what was outlined joined the box";
  }
}

TEST_F(SelectionOverlayTest, AWeightedVertexGetsAFilledSquareInstead) {
  const Fixture f = BuildFixture();
  const TModel& m = *Models[f.object];
  Vertexes[m.VertexStart + 1].weight = 0.25f;
  FaceSelect[m.FaceStart].v2 = 1;  // flagged too: the weight's square wins
  CurrentPick = 0;
  views::ShowSelection(f.object);
  EXPECT_TRUE(Lines().empty());
  const auto rects = Rects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].args, (std::vector<float>{18, 8, 5, 5}));
  EXPECT_EQ(Rgb(rects[0]), (std::vector<int>{127, 0, 0}));
}

}  // namespace
