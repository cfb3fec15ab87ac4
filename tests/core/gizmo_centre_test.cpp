// The selection box the views mark and the gizmo placed by it, worked out
// from the store (no view drawn), and the kept box renewed on every road
// that changes what it is made from.
#include <gtest/gtest.h>

#include <functional>

#include "core/gizmo_centre.h"
#include "core/mirror.h"
#include "core/selection_tools.h"
#include "core/soft_selection.h"
#include "mesh_fixture.h"
#include "model/deformers.h"
#include "model/store_marks.h"
#include "model/undo.h"

namespace {

using V3 = std::tuple<float, float, float>;
V3 Of(const TVertex& v) { return {v.x, v.y, v.z}; }

class GizmoCentreTest : public MeshTest {
 protected:
  void TearDown() override {
    CurrentPick = 0;
    MeshTest::TearDown();
  }
  static TVertexSel& V(int32_t slot, int k) { return Vertexes[Models[slot]->VertexStart + k]; }
};

// Vertex and face pick: which vertices the box holds, the down-y extremes and
// the stored values they carry (a tie keeps the earlier vertex).
TEST_F(GizmoCentreTest, BoxOfWhatTheViewsMark) {
  struct Case {
    const char* what;
    int pick;
    std::vector<int> selected;
    std::vector<float> weights;  // of vertices 0..3, 0 for none
    Tri flags0, flags1;          // corner flags of faces 0 and 1
    bool boxed;
    V3 mid, stored, atMin, atMax;
  };
  // Vertices (0, 1, 0), (2, 3, 0.5), (0, 3, 1), (4, 0, 2); faces (0, 1, 2), (0, 2, 3).
  const Case cases[] = {
      {"two selected: y counted downward, the tie on y keeps vertex 1", 0, {1, 2}, {0, 0, 0, 0}, {}, {}, true,
       {1, -3, 0.75f}, {1, 3, 0.75f}, {0, 3, 0.5f}, {2, 3, 1}},
      {"weights above 0.9 count, selected or not; 0.9 does not", 0, {0}, {0.9f, 0, 0, 0.95f}, {}, {}, true,
       {4, -0, 2}, {4, 0, 2}, {4, 0, 2}, {4, 0, 2}},
      {"a flagged corner counts in vertex pick", 1, {}, {0, 0, 0, 0}, {0, 0, 1}, {}, true,
       {0, -3, 1}, {0, 3, 1}, {0, 3, 1}, {0, 3, 1}},
      {"face pick: the wholly flagged faces only", 2, {3}, {0, 0, 0, 1}, {1, 1, 1}, {1, 1, 0}, true,
       {1, -2, 0.5f}, {1, 2, 0.5f}, {0, 3, 0}, {2, 1, 1}},
      {"face pick: nothing wholly flagged", 2, {0, 1, 2}, {0, 0, 0, 0}, {1, 0, 1}, {}, false,
       {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {"nothing selected", 0, {}, {0, 0.5f, 0, 0}, {}, {}, false, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t m = Build("quad", 0, {{0, 1, 0}, {2, 3, 0.5f}, {0, 3, 1}, {4, 0, 2}}, {{0, 1, 2}, {0, 2, 3}});
    for (int k : c.selected) V(m, k).sel = 1;
    for (int k = 0; k < 4; ++k) V(m, k).weight = c.weights[size_t(k)];
    Flag(m, 0, c.flags0);
    Flag(m, 1, c.flags1);
    MarkSelectionChanged();
    const SelectionBox b = SelectionBoxOf(m, c.pick);
    EXPECT_EQ(b.boxed, c.boxed);
    EXPECT_EQ(Of(b.mid), c.mid);
    EXPECT_EQ(Of(b.stored), c.stored);
    EXPECT_EQ(Of(b.storedAtMin), c.atMin);
    EXPECT_EQ(Of(b.storedAtMax), c.atMax);
  }
  // No object, an object without vertices, a group read from a file (ranges
  // 0..0 naming the built-in axis): nothing boxed, nothing walked.
  const int32_t group = Build("group", ModelType::Group, {}, {});
  Models[group]->VertexStart = Models[group]->VertexEnd = 0;
  Vertexes[0].sel = 1;
  MarkSelectionChanged();
  for (int32_t m : {-1, 12345, Build("empty", 0, {}, {}), group}) EXPECT_FALSE(SelectionBoxOf(m, 0).boxed) << m;
  Vertexes[0].sel = 0;
  MarkSelectionChanged();
}

// Where the gizmo stands and when it shows, in the 2D views and in the 3D view.
TEST_F(GizmoCentreTest, TheGizmoByThePivotSettings) {
  struct Case {
    const char* what;
    int pick, useAxis, moveAxis, modifier;
    bool flagged;
    bool shown, shown3d;
    V3 centre;
  };
  // The triangle (0, 0, 0), (0.2, 0, 0), (0, 0.4, 0.2), its pivot (7, 8, 9).
  const Case cases[] = {
      {"the box's centre", 2, 0, 1, 1, true, true, false, {0.1f, -0.2f, 0.1f}},
      {"the move modifier keeps the box's centre", 0, 1, 0, 0, true, true, true, {0.1f, -0.2f, 0.1f}},
      {"the scale modifier about the pivot", 0, 1, 0, 1, true, true, true, {7, 8, 9}},
      {"nothing boxed: at the pivot, hidden", 0, 1, 0, 1, false, false, false, {7, 8, 9}},
      {"nothing boxed, the pivot move: shown in 2D", 0, 0, 1, 10, false, true, false, {7, 8, 9}},
      {"face pick: shown only with the pivot move", 2, 0, 0, 0, true, false, false, {0.1f, -0.2f, 0.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t tri = Build("tri", 0, {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.4f, 0.2f}}, {{0, 1, 2, 0}});
    Models[tri]->Axis = TVertex(7, 8, 9);
    if (c.flagged) {
      SelectAll(tri);
      Flag(tri, 0, {1, 1, 1});
      MarkSelectionChanged();
    }
    CurrentPick = c.pick;
    core->CurrentModel = tri;
    core->UseObjectAxis = c.useAxis;
    core->MoveObjectAxis = c.moveAxis;
    core->CurrentModifier = c.modifier;
    const GizmoPlace g = GizmoOf(*core);
    EXPECT_EQ(g.shown, c.shown);
    EXPECT_EQ(g.boxed, c.flagged);
    EXPECT_EQ(Of(g.centre), c.centre);
    const GizmoPlace g3 = GizmoIn3d(*core);
    EXPECT_EQ(g3.shown, c.shown3d);
    EXPECT_EQ(Of(g3.centre), c.centre);
  }
  core->CurrentModel = -1;
  EXPECT_FALSE(GizmoOf(*core).shown);
  EXPECT_FALSE(GizmoIn3d(*core).shown);
}

// The box is kept between asks, and every road that changes what it is made
// of gives the box of the store as it is then, as worked out afresh.
TEST_F(GizmoCentreTest, TheKeptBoxFollowsEveryRoad) {
  struct Road {
    const char* what;
    std::function<void(int32_t m)> act;
    bool changes = true;  // the road changes the box
  };
  // Weight 1 on the selected corners: the deformers move only weighted vertices.
  auto weigh = [](int32_t m) {
    V(m, 0).weight = V(m, 1).weight = 1;
    MarkSelectionChanged();
  };
  const Road roads[] = {
      {"a drag's deformer moves the selection", [&](int32_t m) {
         weigh(m);
         VertexStoreTemp(m);
         VertexMove(m, 0.5f, 0, 0);
       }},
      {"undo", [&](int32_t m) {
         UndoStore(m);
         weigh(m);
         VertexStoreTemp(m);
         VertexMove(m, 0, 1, 0);
         EXPECT_EQ(Of(SelectionBoxOf(m, 0).mid), V3(1.5f, -2, 0)) << "kept at the moved place";
         Undo(m);
       }, false},
      {"the selection cleared", [](int32_t m) { VertexSelectOff(m, 0); }},
      {"a band", [](int32_t m) { SelectFrontVertex(m, -30, -30, 30, 30, 0, 0); }},
      {"inverted", [](int32_t m) { InvertSelection(m); }},
      {"soft selection", [](int32_t m) {
         VertexSelectOff(m, 0);
         Select(m, {2});
         SoftSelectionWeights(m, 1);
       }},
      {"mirrored top to bottom inside a box a weight holds open", [](int32_t m) {
         V(m, 2).weight = 1;
         MarkSelectionChanged();
         SelectionBoxOf(m, 0);
         MirrorSelection(m, 101, 1);
       }},
      {"the pick mode", [](int32_t) { CurrentPick = 2; }},
      {"faces flagged by a band in face pick", [](int32_t m) {
         CurrentPick = 2;
         EXPECT_FALSE(SelectionBoxOf(m, 2).boxed) << "kept: no face flagged";
         SelectFrontVertex(m, -30, -30, 30, 30, 0, 0);
         EXPECT_EQ(FaceSelected(m), 1);
       }},
      {"deleted", [](int32_t m) { Models[m]->Deleted = 1; }},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.what);
    // Two selected corners of a quad off the origin.
    const int32_t m = Quad({{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
    Select(m, {0, 1});
    MarkSelectionChanged();
    const SelectionBox before = SelectionBoxOf(m, 0);
    ASSERT_TRUE(before.boxed);
    EXPECT_EQ(Of(SelectionBoxOf(m, 0).mid), Of(before.mid)) << "kept";
    r.act(m);
    const SelectionBox after = SelectionBoxOf(m, CurrentPick);
    // The box worked out afresh: the kept one forgotten by a mark of the store.
    MarkStoreChanged();
    const SelectionBox fresh = SelectionBoxOf(m, CurrentPick);
    EXPECT_EQ(after.boxed, fresh.boxed);
    EXPECT_EQ(Of(after.mid), Of(fresh.mid));
    EXPECT_EQ(Of(after.storedAtMin), Of(fresh.storedAtMin));
    EXPECT_EQ(Of(after.storedAtMax), Of(fresh.storedAtMax));
    const bool changed = after.boxed != before.boxed || Of(after.mid) != Of(before.mid);
    EXPECT_EQ(changed, r.changes);
    Models[m]->Deleted = 0;
    CurrentPick = 0;
  }
}

// The box of the object asked for, and after a load (the store made afresh
// and an object of the same size built in the same slot at another place: its
// ranges are the old object's) the new object's.
TEST_F(GizmoCentreTest, TheKeptBoxIsTheObjectAskedFor) {
  const int32_t a = Quad({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, "a");
  const int32_t b = Quad({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}}, "b");
  VertexSelectOff(a, 1);
  VertexSelectOff(b, 1);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Of(SelectionBoxOf(a, 0).mid), V3(0.5f, -0.5f, 0));
    EXPECT_EQ(Of(SelectionBoxOf(b, 0).mid), V3(2.5f, -0.5f, 0));
  }

  auto load = [](float at) {
    ResetModelStore(true);
    const int32_t m = Quad({{at, 0, 0}, {at + 1, 0, 0}, {at + 1, 1, 0}, {at, 1, 0}});
    VertexSelectOff(m, 1);
    return m;
  };
  const int32_t first = load(0);
  EXPECT_EQ(Of(SelectionBoxOf(first, 0).mid), V3(0.5f, -0.5f, 0));
  const int32_t second = load(5);
  ASSERT_EQ(second, first);
  EXPECT_EQ(Of(SelectionBoxOf(second, 0).mid), V3(5.5f, -0.5f, 0));
}

// The walks counted are the boxes worked out: an answer given again from
// the kept box is none, a mark of the store makes the next ask one.
TEST_F(GizmoCentreTest, CountsTheBoxesItWorksOut) {
  const int32_t m = Quad({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  VertexSelectOff(m, 1);
  SelectionBoxOf(m, 0);
  const uint64_t first = SelectionBoxWalks();
  SelectionBoxOf(m, 0);
  SelectionBoxOf(m, 0);
  EXPECT_EQ(SelectionBoxWalks(), first) << "kept answers";
  MarkObjectChanged(m);
  SelectionBoxOf(m, 0);
  SelectionBoxOf(m, 0);
  EXPECT_EQ(SelectionBoxWalks(), first + 1);
  SelectionBoxOf(m, 2);
  EXPECT_EQ(SelectionBoxWalks(), first + 2) << "face pick's box";
}

#ifndef NDEBUG
using GizmoCentreDeathTest = GizmoCentreTest;

// Debug builds work the kept box out again when they give it: a write that
// marked nothing stops the program, naming the object.
TEST_F(GizmoCentreDeathTest, DebugBuildsStopAtAWriteThatMarkedNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int32_t m = Quad({{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
  Select(m, {0, 1});
  MarkSelectionChanged();
  SelectionBoxOf(m, 0);
  V(m, 2).sel = 1;  // no MarkSelectionChanged
  EXPECT_DEATH(SelectionBoxOf(m, 0), "kept selection box of object .* is stale");
  MarkSelectionChanged();
  SelectionBoxOf(m, 0);
  V(m, 0).x = 0;  // no MarkObjectChanged
  EXPECT_DEATH(SelectionBoxOf(m, 0), "kept selection box of object .* is stale");
  MarkObjectChanged(m);
  SelectionBoxOf(m, 0);
}
#endif

}  // namespace
