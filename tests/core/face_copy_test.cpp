// Copy and merge of the chosen faces: shared vertices or three per face,
// the weld before, the face test by pick mode, and the gate.
#include <gtest/gtest.h>

#include "core/face_copy.h"
#include "mesh_fixture.h"
#include "model/editor_modes.h"
#include "model/palette.h"

namespace {

using FaceCopyTest = MeshTest;

// Six vertices, two of them doubled: (0, 1, 2) and (3, 4, 5) share an edge once welded.
const std::vector<Point> kTwoTriangles = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// The suffix goes on after a space unless the name already ends with it. The match heeds case, so
// "box FCOPY" gains a second ending, and it needs no space before it, so "boxfcopy" stays. "fco",
// shorter than the suffix, and the empty name must also pass through the check.
TEST_F(FaceCopyTest, NameTakesTheSuffixOnce) {
  const std::pair<const char*, const char*> names[] = {
      {"box", "box fcopy"}, {"box fcopy", "box fcopy"}, {"boxfcopy", "boxfcopy"},
      {"box FCOPY", "box FCOPY fcopy"}, {"fco", "fco fcopy"}, {"", " fcopy"},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(CopiedFaceName(name, "fcopy"), expected) << '"' << name << '"';
  const int32_t cube = Cube("box");
  SelectAll(cube);
  core->ObjectCopy(cube, "fcopy");
  EXPECT_EQ(Models[core->CurrentModel]->name, "box fcopy");
}

// Vertex 0 is the only one not selected, so face (0, 1, 4) drops out and the other two stay. The
// used vertices 1, 2, 3, 4 are renumbered 0, 1, 2, 3 in source order, not in the order the faces
// meet them. Face (4, 1, 2) therefore becomes (3, 0, 1), and (2, 1, 3) becomes (1, 0, 2).
TEST_F(FaceCopyTest, CopySharesTheVerticesItsFacesUse) {
  const int32_t red = AddColor(255, 0, 0, 255), blue = AddColor(0, 0, 255, 255);
  const int32_t src = Build("src", 0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}},
                            {{4, 1, 2, 0}, {0, 1, 4, 0}, {2, 1, 3, 0}});
  SetColors(src, {{red, blue, red}, {0, 0, 0}, {blue, blue, red}});
  // The source gets a changed texture coordinate and a hidden face, both on faces that are copied.
  // The copy is expected with the plain coordinates and every face visible, so neither setting
  // carries over, while corner colours and the material do.
  FaceVerts[Models[src]->FaceStart].tx1 = 0.5f;
  FaceVisible[Models[src]->FaceStart + 2] = 0;
  Select(src, {1, 2, 3, 4});
  Models[src]->material = 6;
  // The source and the object count have to be recorded before the copy runs, since ExpectBuilt is
  // given them as the earlier state.
  const Source source = Keep(src);
  const int32_t before = ObjectCount;
  EXPECT_EQ(core->ObjectCopy(src, "fcopy"), 0);
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Points(slot), (std::vector<Point>{{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}}));
  EXPECT_EQ(Tris(slot), (std::vector<Tri>{{3, 0, 1}, {1, 0, 2}}));
  EXPECT_EQ(Cols(slot), (std::vector<Tri>{{red, blue, red}, {blue, blue, red}}));
  EXPECT_EQ(UVs(slot), (std::vector<std::array<float, 6>>(2, {0, 0, 1, 0, 0, 1})));
  for (int32_t f = Models[slot]->FaceStart; f <= Models[slot]->FaceEnd; ++f) EXPECT_EQ(FaceVisible[f], 1);
  EXPECT_EQ(Models[slot]->material, 6);
  // The copy leaves its renumbering behind in sel2 of the source vertices: the new index for a
  // vertex that was used, -1 for one that was not.
  std::vector<int32_t> marks;
  for (int32_t v = 0; v < 5; ++v) marks.push_back(Vertexes[Models[src]->VertexStart + v].sel2);
  EXPECT_EQ(marks, (std::vector<int32_t>{-1, 0, 1, 2, 3}));
}

// The weld moves a corner to the later of two equal vertices: 1 goes to 3 and 2 to 5, so (0, 1, 2)
// becomes (0, 3, 5). The copy then uses vertices 0, 3, 4, 5 and shares them as four points, while
// the merge writes three points per face and ends with six again.
TEST_F(FaceCopyTest, CopyAndMergeAfterTheWeld) {
  struct Case {
    const char* what;
    bool merge;
    std::vector<Point> points;
    std::vector<Tri> faces;
  };
  const Case cases[] = {
      {"copy", false, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 3}, {1, 2, 3}}},
      {"merge", true, kTwoTriangles, {{0, 1, 2}, {3, 4, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new source is built for each case because the weld rewrites the faces of the object it is
    // given.
    const int32_t src = Build("src", 0, kTwoTriangles, {{0, 1, 2, 0}, {3, 4, 5, 0}});
    SelectAll(src);
    const int32_t before = ObjectCount;
    c.merge ? core->ObjectMerge(src, 1, 0, "vcopy") : core->ObjectCopy(src, "fcopy");
    EXPECT_EQ(Tris(src), (std::vector<Tri>{{0, 3, 5}, {3, 4, 5}}));  // welded in place
    // Only the face corners change in the source. Vertices 1 and 2, which no face uses any more,
    // stay in place, so vertex indices held elsewhere do not shift.
    EXPECT_EQ(Points(src), kTwoTriangles);
    const int32_t slot = core->CurrentModel;
    EXPECT_EQ(slot, before);
    EXPECT_EQ(Models[slot]->name, c.merge ? "src vcopy" : "src fcopy");
    EXPECT_EQ(Points(slot), c.points);
    EXPECT_EQ(Tris(slot), c.faces);
  }
}

// Copy and merge must agree on which faces count as chosen, so both run through the same pick
// cases.
TEST_F(FaceCopyTest, FacesAreChosenByThePickModesOwnTest) {
  for (int merge = 0; merge < 2; ++merge) {
    for (const PickCase& c : PickCases()) {
      SCOPED_TRACE(testing::Message() << c.what << (merge ? " (merge)" : " (copy)"));
      const int32_t src = PickTriangle(c);
      const Source source = Keep(src);
      const int32_t before = ObjectCount;
      merge ? core->ObjectMerge(src, 1, 0, "vcopy") : core->ObjectCopy(src, "fcopy");
      // An object is expected even where the case chooses no face; it then has no faces and no
      // vertices. Having something to copy and having a face chosen are two separate tests.
      const int32_t slot = ExpectBuilt(before, source);
      EXPECT_EQ(Tris(slot).size(), c.chosen ? 1u : 0u);
      EXPECT_EQ(Points(slot).size(), c.chosen ? 3u : 0u);
    }
  }
}

TEST_F(FaceCopyTest, WeldCanMoveAFaceOffItsSelection) {
  // Corner 0 moves to the unselected twin 3 before the test: the face is not taken.
  const int32_t src = Build("src", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {{0, 1, 2, 0}});
  Select(src, {0, 1, 2});
  core->ObjectCopy(src, "fcopy");
  // An empty result here cannot be the source read by mistake, since the source still has its face
  // and its four vertices.
  EXPECT_TRUE(Tris(core->CurrentModel).empty());
  EXPECT_TRUE(Points(core->CurrentModel).empty());
}

// The group is a cube whose type is changed after it is built, so it has faces and a full
// selection and is refused for its type alone. Its selection must not let the copy or merge of the
// unselected cube through either.
TEST_F(FaceCopyTest, NothingSelectedBuildsNothing) {
  const int32_t cube = Cube();
  const int32_t group = Cube("group");
  Models[group]->nType = ModelType::Group;
  SelectAll(group);
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"copy", [&] { core->ObjectCopy(cube, "fcopy"); }},
      {"merge", [&] { core->ObjectMerge(cube, 1, 0, "vcopy"); }},
      {"copy of a group", [&] { core->ObjectCopy(group, "fcopy"); }},
      {"merge of no object", [&] { core->ObjectMerge(-1, 0, 1, "vcopy"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Selection, object count and current object are read again for each case, so a change made by
    // one case is not blamed on the next.
    const std::vector<int32_t> sel = SelectionOfAll();
    const int32_t before = ObjectCount, current = core->CurrentModel;
    c.run();
    ExpectNothingBuilt(before, current, sel);
  }
}

// With the arguments 0, 1 the merge ignores which faces are selected: a has a single selected
// vertex and b none, yet both faces are taken. The object passed in gives the result its name, not
// its place in the order.
TEST_F(FaceCopyTest, MergeCanTakeEveryFaceOfTheVisibleObjects) {
  const int32_t a = Build("a", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}});
  const int32_t hidden = Build("hidden", 0, {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}, {{0, 1, 2, 0}});
  Models[hidden]->Visible = 0;
  const int32_t b = Build("b", 0, {{2, 0, 0}, {3, 0, 0}, {2, 1, 0}}, {{0, 2, 1, 0}});
  Build("group", ModelType::Group, {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}}, {{0, 1, 2, 0}});
  // The source b comes in index order, after a; the group and the hidden object stay out.
  Select(a, {0});
  const Source source = Keep(b);
  const int32_t before = ObjectCount;
  EXPECT_EQ(core->ObjectMerge(b, 0, 1, "vcopy"), 0);
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Models[slot]->name, "b vcopy");
  // Points are written in corner order. The face (0, 2, 1) of b gives (2, 0, 0), (2, 1, 0), (3, 0,
  // 0), and its corners are then simply 3, 4, 5.
  EXPECT_EQ(Points(slot), (std::vector<Point>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}, {3, 0, 0}}));
  EXPECT_EQ(Tris(slot), (std::vector<Tri>{{0, 1, 2}, {3, 4, 5}}));
}

}  // namespace
