// Merge of the visible objects: the name, which objects are sources and in
// what order, how faces are carried over, and a second click.
#include <gtest/gtest.h>

#include "mesh_fixture.h"
#include "object_readback.h"

namespace {

using MergeVisibleTest = MeshTest;

// The ending is compared letter by letter with "merge": case counts, and no space is needed before
// it. So "Submerge" stays as it is while "Box Merge" gains a second word. "erge" is shorter than
// the ending and the last name is empty, and both still get " merge" added.
TEST_F(MergeVisibleTest, NameEndsInMergeOnce) {
  const std::pair<const char*, const char*> names[] = {
      {"Box", "Box merge"},  {"Box merge", "Box merge"}, {"Submerge", "Submerge"},
      {"Box Merge", "Box Merge merge"}, {"erge", "erge merge"}, {"", " merge"},
  };
  for (const auto& [name, merged] : names) {
    SCOPED_TRACE(name);
    const int32_t src = Quad({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, name);
    // Hidden, so that the quads of earlier rounds do not join later merges. The object passed in
    // is merged whether it is visible or not.
    Models[src]->Visible = 0;
    core->ObjectMergeVisible(src);
    EXPECT_EQ(Models[core->CurrentModel]->name, merged);
  }
}

TEST_F(MergeVisibleTest, SourcesInSlotOrderWithTheGivenObjectInItsPlace) {
  // Slot 5 (the built-in tree) and 7 flagged visible, 6 given but not visible.
  Models[5]->Visible = 1;
  const int32_t given = Quad({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, "given");
  const int32_t after = Build("after", 0, {{5, 5, 5}, {6, 5, 5}, {6, 6, 5}}, {{0, 1, 2, 1}});
  ASSERT_EQ(given, 6);
  ASSERT_EQ(after, 7);
  Models[given]->Visible = 0;
  Models[given]->shine = 7;
  SetColors(given, {{3, 4, 5}, {1, 1, 0}});
  FaceVerts[Models[given]->FaceStart].tx2 = 0.25f;
  // Taken after the colour and texture edits above, since ExpectBuilt compares the source with
  // this snapshot once the merge has run.
  const Source source = Keep(given);
  const std::vector<Point> tree = Points(5);
  const size_t treeFaces = Tris(5).size();
  // The selection is put on an object other than the given one, so ExpectBuilt also shows that the
  // merge clears selections outside the object it was called with.
  Select(after, {0, 1});

  const int32_t before = ObjectCount;
  core->ObjectMergeVisible(given);
  const int32_t slot = ExpectBuilt(before, source);

  std::vector<Point> want = tree;
  want.insert(want.end(), source.points.begin(), source.points.end());
  want.insert(want.end(), {{5, 5, 5}, {6, 5, 5}, {6, 6, 5}});
  EXPECT_EQ(Points(slot), want);
  const std::vector<Tri> tris = Tris(slot);
  ASSERT_EQ(tris.size(), treeFaces + 3);
  // The tree's vertices fill 0 to n5 - 1 of the result, the quad's n5 to n5 + 3 and the triangle's
  // n5 + 4 to n5 + 6. Each face's corners therefore shift by the number of vertices copied before
  // its object.
  const int32_t n5 = int32_t(tree.size());
  EXPECT_EQ(tris[treeFaces], (Tri{n5, n5 + 1, n5 + 2}));
  EXPECT_EQ(tris.back(), (Tri{n5 + 4, n5 + 5, n5 + 6}));  // 7's first vertex follows 5's and 6's copies
  const std::vector<Tri> cols = Cols(slot);
  EXPECT_EQ(cols[treeFaces], (Tri{3, 4, 5}));
  EXPECT_EQ(UVs(slot)[treeFaces], (std::array<float, 6>{0, 0, 0.25f, 0, 0, 1}));
  EXPECT_EQ(Vertexes[Models[after]->VertexStart].sel2, n5 + 4);  // the copy marks stay
  EXPECT_EQ(Models[slot]->shine, 7);                               // the given object's parameters
  EXPECT_EQ(Models[slot]->Axis.x, 0.0f);
  EXPECT_EQ(Models[5]->Visible, 1);
  EXPECT_EQ(Models[after]->Visible, 1);
}

TEST_F(MergeVisibleTest, ObjectsWithoutGeometryOfTheirOwnAddNothing) {
  const int32_t cube = Cube();
  // These kinds have no vertex or face ranges, so their visible flag must not bring anything into
  // the result, which is the cube alone.
  for (int32_t kind : {ModelType::Group, ModelType::Plant, ModelType::Text}) qvtest::BuildRangeless("holder", kind, 1);
  const Source source = Keep(cube);
  const int32_t before = ObjectCount;
  core->ObjectMergeVisible(cube);
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Points(slot), source.points);
  EXPECT_EQ(Tris(slot), source.tris);
}

TEST_F(MergeVisibleTest, HiddenAndGivenOnceOnly) {
  const int32_t shown = Quad({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, "shown");
  const int32_t hidden = Quad({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}}, "hidden");
  Models[hidden]->Visible = 0;
  const int32_t before = ObjectCount;
  // The object qualifies twice, as the argument and through its flag, yet must be copied once: 4
  // points, not 8.
  core->ObjectMergeVisible(shown);  // given and visible
  const int32_t slot = ExpectBuilt(before, Keep(shown));
  EXPECT_EQ(Points(slot), Points(shown));
}

TEST_F(MergeVisibleTest, SecondClickMergesTheResultWithTheSameSourcesAgain) {
  const int32_t a = Quad({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, "a");
  const int32_t b = Build("b", 0, {{4, 0, 0}, {5, 0, 0}, {5, 1, 0}}, {{0, 1, 2}});
  core->ObjectMergeVisible(a);
  const int32_t first = core->CurrentModel;
  EXPECT_EQ(Models[first]->Visible, 0);
  const Source source = Keep(first);
  const int32_t before = ObjectCount;
  // The first result is hidden, so it takes part only because it is passed in; a and b join again
  // through their visible flags.
  core->ObjectMergeVisible(core->CurrentModel);
  const int32_t second = ExpectBuilt(before, source);
  EXPECT_EQ(Models[second]->name, "a merge");
  std::vector<Point> want = Points(a);
  const std::vector<Point> pb = Points(b), pf = Points(first);
  want.insert(want.end(), pb.begin(), pb.end());
  want.insert(want.end(), pf.begin(), pf.end());
  EXPECT_EQ(Points(second), want);
  // Two faces from a, one from b and the three of the first merge, which already holds copies of
  // both.
  EXPECT_EQ(Tris(second).size(), 6u);
}

// With no valid object given and none visible, an object is still made and becomes current.
// ExpectBuilt cannot serve here, because it reads back a source slot and there is none.
TEST_F(MergeVisibleTest, NothingToMergeGivesAnEmptyObject) {
  const int32_t before = ObjectCount;
  core->ObjectMergeVisible(-1);
  EXPECT_EQ(ObjectCount, before + 1);
  EXPECT_EQ(core->CurrentModel, before);
  EXPECT_EQ(Models[before]->name, " merge");
  EXPECT_EQ(VertexCountOf(before), 0);
  EXPECT_EQ(FaceCountOf(before), 0);
}

}  // namespace
