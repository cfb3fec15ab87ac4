// The selection marks a 2D view draws over the object being edited
// (views::ShowSelection): which vertices get the 5-pixel outline, from the
// vertices' own selection and from the face corners' flags, found in one walk
// of the faces; all of a view's marks in one DrawMarks call.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/gizmo_centre.h"
#include "editor/views/selection_overlay.h"
#include "platform/draw2d.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "view_fixture.h"

namespace {

class SelectionOverlayTest : public ViewTest {
 protected:
  // The squares of every DrawMarks call, in order, and how many calls there were.
  std::vector<platform::Mark> Marks(size_t* calls = nullptr) const {
    std::vector<platform::Mark> all;
    const auto records = rec.Of(platform::DrawOp::DrawMarks);
    for (const Call& c : records) {
      EXPECT_EQ(c.args, std::vector<float>{5}) << "5-pixel squares";
      all.insert(all.end(), c.marks.begin(), c.marks.end());
    }
    if (calls) *calls = records.size();
    return all;
  }
};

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
    MarkSelectionChanged();
    CurrentPick = 0;
    rec.Clear();
    views::ShowSelection(f.object);
    size_t calls = 0;
    const auto marks = Marks(&calls);
    EXPECT_EQ(calls, r.at.empty() ? 0u : 1u) << "one call for all marks";
    ASSERT_EQ(marks.size(), r.at.size());
    for (size_t k = 0; k < r.at.size(); ++k) {
      EXPECT_EQ(std::make_pair(marks[k].x, marks[k].y), r.at[k]) << "outline " << k;
      EXPECT_EQ(marks[k].shape, platform::MarkShape::Outline);
      EXPECT_EQ((std::vector<int>{marks[k].r, marks[k].g, marks[k].b}), (std::vector<int>{255, 255, 0}));
    }
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Rects().empty());
    EXPECT_EQ(SelectionBoxOf(f.object, 0).boxed, !r.at.empty()) << "the gizmo's box holds what is outlined";
  }
}

TEST_F(SelectionOverlayTest, AWeightedVertexGetsAFilledSquareInstead) {
  const Fixture f = BuildFixture();
  const TModel& m = *Models[f.object];
  Vertexes[m.VertexStart + 1].weight = 0.25f;
  FaceSelect[m.FaceStart].v2 = 1;  // flagged too: the weight's square wins
  CurrentPick = 0;
  views::ShowSelection(f.object);
  const auto marks = Marks();
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0], (platform::Mark{18, 8, 127, 0, 0, platform::MarkShape::Filled}));
}

// An outline stands about the vertex's whole pixel, as the vertex marks of the
// drawing do; a weight's square where the vertex is, fractions and all. The
// marks go in vertex order, at the alpha of the pick mode.
TEST_F(SelectionOverlayTest, OutlinesAtWholePixelsWeightSquaresWhereTheVertexIs) {
  const Fixture f = BuildFixture();
  const TModel& m = *Models[f.object];
  AVertexes[m.VertexStart] = TVertex(10.7f, 10.2f, 0);
  AVertexes[m.VertexStart + 1] = TVertex(20.6f, 10.5f, 0);
  Vertexes[m.VertexStart].sel = 1;
  Vertexes[m.VertexStart + 1].weight = 0.75f;
  for (int pick : {0, 1}) {
    SCOPED_TRACE(pick);
    rec.Clear();
    CurrentPick = pick;
    views::ShowSelection(f.object);
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], (platform::Mark{8, 8, 255, 255, 0, platform::MarkShape::Outline}));
    EXPECT_EQ(marks[1], (platform::Mark{20.6f - 2, 10.5f - 2, 255, 127, 0, platform::MarkShape::Filled}));
    EXPECT_EQ(rec.Of(platform::DrawOp::DrawMarks)[0].alpha, pick == 0 ? 1.0f : 0.5f);
  }
}

}  // namespace
