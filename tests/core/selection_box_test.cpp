// The selection box: its three steps and the box of wholly flagged faces.
#include <gtest/gtest.h>

#include "core/selection_box.h"
#include "mesh_fixture.h"

namespace {

using SelectionBoxTest = MeshTest;

using V3 = std::tuple<float, float, float>;
V3 Of(const TVertex& v) { return {v.x, v.y, v.z}; }

TEST_F(SelectionBoxTest, ExtremesCarryTheStoredValueOfTheVertexThatSetThem) {
  // With 0 here the next SetVertexMinMax starts a new box at its own vertex, whatever the globals
  // held before, and sets this to 1.
  VertexSelect = 0;
  SetVertexMinMax(0, -10, 5, 0, 1, 0.5f);
  EXPECT_EQ(VertexSelect, 1);
  EXPECT_EQ(Of(VertexMin), V3(0, -10, 5));
  EXPECT_EQ(Of(RVertexMax), V3(0, 1, 0.5f));
  SetVertexMinMax(4, -30, 5, 0.5f, 3, 9);  // ties on z keep the first vertex
  SetVertexMinMax(-2, -20, 1, -0.25f, 2, 0.125f);
  SetVertexMid();
  EXPECT_EQ(Of(VertexMin), V3(-2, -30, 1));
  EXPECT_EQ(Of(VertexMax), V3(4, -10, 5));
  // Stored values are not compared with each other, they follow the drawn extreme. The lowest
  // drawn y, -30, brought the stored 3 and the highest, -10, brought 1, so the stored minimum may
  // exceed the stored maximum.
  EXPECT_EQ(Of(RVertexMin), V3(-0.25f, 3, 0.125f));
  EXPECT_EQ(Of(RVertexMax), V3(0.5f, 1, 0.5f));
  EXPECT_EQ(Of(VertexMid), V3(1, -20, 3));
  // Halfway between the two carried values on each axis, for z (0.125 + 0.5) / 2 = 0.3125.
  EXPECT_EQ(Of(RVertexMid), V3(0.125f, 2, 0.3125f));
}

TEST_F(SelectionBoxTest, ResetStartsAtTheFirstVertexOrKeepsTheBox) {
  const int32_t tri = Build("tri", 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{0, 1, 2, 0}});
  RVertexes[Models[tri]->VertexStart] = TVertex(10, -20, 30);
  VertexSelect = 1;
  ResetMinMax(tri);
  // Back to 0 although the box now holds the first vertex, so the next vertex added replaces it
  // instead of widening it.
  EXPECT_EQ(VertexSelect, 0);
  EXPECT_EQ(Of(VertexMin), V3(1, 2, 3));
  EXPECT_EQ(Of(VertexMid), V3(1, 2, 3));
  EXPECT_EQ(Of(RVertexMax), V3(10, -20, 30));
  // A negative index changes nothing; an object without vertices keeps the box.
  VertexSelect = 1;
  ResetMinMax(-1);
  EXPECT_EQ(VertexSelect, 1);
  const int32_t empty = Build("empty", 0, {}, {});
  ResetMinMax(empty);
  EXPECT_EQ(VertexSelect, 0);
  // Still the box of the triangle reset earlier.
  EXPECT_EQ(Of(VertexMax), V3(1, 2, 3));
}

class ResetMidFacesTest : public SelectionBoxTest {
 protected:
  // A triangle whose corners are drawn at (0, 0, 0), (2, 0, 0), (0, 4, 2)
  // and stored at ten times less, with its pivot at (7, 8, 9).
  int32_t Triangle() {
    const int32_t tri = Build("tri", 0, {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.4f, 0.2f}}, {{0, 1, 2, 0}});
    const int32_t v = Models[tri]->VertexStart;
    // ResetMidFaces takes VertexMin, VertexMax and VertexMid from RVertexes, and the RVertex
    // results from the built points. ResetMinMax above does it the other way round.
    RVertexes[v] = TVertex(0, 0, 0);
    RVertexes[v + 1] = TVertex(2, 0, 0);
    RVertexes[v + 2] = TVertex(0, 4, 2);
    Models[tri]->Axis = TVertex(7, 8, 9);
    return tri;
  }
};

TEST_F(ResetMidFacesTest, BoxOfTheFlaggedFacesAndThePivotCases) {
  struct Case {
    const char* what;
    int useAxis, moveAxis, modifier;
    bool flagged;
    V3 mid;
  };
  // With flagged faces the pivot replaces the midpoint when UseObjectAxis is 1 and the modifier is
  // 1, even with MoveObjectAxis 0. With nothing flagged the same settings leave the start, and the
  // pivot is taken once MoveObjectAxis is 1.
  const Case cases[] = {
      {"no pivot", 0, 1, 1, true, {1, 2, 1}},
      {"move modifier keeps the midpoint", 1, 0, 0, true, {1, 2, 1}},
      {"scale modifier takes the pivot", 1, 0, 1, true, {7, 8, 9}},
      {"nothing flagged: the start", 1, 0, 1, false, {0, 0, 0}},
      {"nothing flagged, pivot moving", 1, 1, 1, false, {7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t tri = Triangle();
    if (c.flagged) Flag(tri, 0, {1, 1, 1});
    core->UseObjectAxis = c.useAxis;
    core->MoveObjectAxis = c.moveAxis;
    core->CurrentModifier = c.modifier;
    EXPECT_EQ(core->ResetMidFaces(tri), 0);
    EXPECT_EQ(VertexSelect, c.flagged ? 1 : 0);
    EXPECT_EQ(Of(VertexMid), c.mid);
    if (c.flagged) {
      // The same extremes in each flagged case: the pivot changes VertexMid alone and leaves the
      // box as it was.
      EXPECT_EQ(Of(VertexMin), V3(0, 0, 0));
      EXPECT_EQ(Of(VertexMax), V3(2, 4, 2));
      EXPECT_EQ(Of(RVertexMid), V3(0.1f, 0.2f, 0.1f));
    }
  }
}

TEST_F(ResetMidFacesTest, SelectedVerticesOrPartFlagsDoNotCount) {
  const int32_t tri = Triangle();
  SelectAll(tri);
  // Two of three flags, on top of a full vertex selection, still do not make the face count.
  Flag(tri, 0, {1, 1, 0});
  core->ResetMidFaces(tri);
  EXPECT_EQ(VertexSelect, 0);
  EXPECT_EQ(Of(VertexMid), V3(0, 0, 0));
  EXPECT_EQ(Of(RVertexMid), V3(0, 0, 0));
  // No object, and an object without vertices: VertexSelect 0, nothing read.
  VertexSelect = 1;
  core->ResetMidFaces(-1);
  // A negative index returns before the reset, so the 1 set above survives.
  EXPECT_EQ(VertexSelect, 1);
  core->ResetMidFaces(Build("empty", 0, {}, {}));
  EXPECT_EQ(VertexSelect, 0);
}

}  // namespace
