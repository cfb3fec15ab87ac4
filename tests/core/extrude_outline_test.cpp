// Outline extrusion (the edge-mode extrude) and the shared-face test.
#include <gtest/gtest.h>

#include "core/extrude_outline.h"
#include "mesh_fixture.h"

namespace {

using ExtrudeOutlineTest = MeshTest;

// Two selected corners form one pair. Three layers add 2 * 3 = 6 vertices, and the pair gets one
// wall of two triangles per layer, 6 in all. The printed newFaces is the selected count minus 2
// and not the number of triangles built.
TEST_F(ExtrudeOutlineTest, TwoCornersOfOneFaceWithThreeLayers) {
  const int32_t quad = Quad({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
  Select(quad, {0, 1});
  // Taken after the selection and before the call, since ExpectBuilt compares with it.
  const Source source = Keep(quad);
  const int32_t before = ObjectCount;
  const std::string out = Printed([&] { EXPECT_EQ(core->ObjectLineExtrude(quad, 3), 0); });
  EXPECT_EQ(out, " lineextrude vCount=2 newFaces=0\n Get View\n Reorder\nAdd Vertexes count=2\n Add Faces\n");
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Models[slot]->name, "quad lxtrude");
  EXPECT_EQ(Points(slot).size(), 4u + 6);
  EXPECT_EQ(Tris(slot).size(), 2u + 6);
}

// The first line is printed before the count is judged, so a refusal still shows it: one selected
// gives 1 - 2 = -1 and none gives -2.
TEST_F(ExtrudeOutlineTest, FewerThanTwoSelectedPrintOnlyTheFirstLine) {
  const std::pair<std::vector<int32_t>, const char*> cases[] = {
      {{2}, " lineextrude vCount=1 newFaces=-1\n"},
      {{}, " lineextrude vCount=0 newFaces=-2\n"},
  };
  for (const auto& [selected, line] : cases) {
    const int32_t quad = Quad({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    for (int32_t v : selected) Select(quad, {v});
    // Covers the selection left by the earlier round as well, because a refused call must not
    // clear any of it.
    const std::vector<int32_t> sel = SelectionOfAll();
    const int32_t before = ObjectCount, current = core->CurrentModel;
    EXPECT_EQ(Printed([&] { core->ObjectLineExtrude(quad, 2); }), line);
    ExpectNothingBuilt(before, current, sel);
  }
}

TEST_F(ExtrudeOutlineTest, ClosedLoopStaysOpenWhereTheAngleOrderWraps) {
  // Angle order of the corners: 0, 3, 2, 1. Pairs 0-3, 3-2 and 2-1 share a
  // face (the diagonal 0-2 counts); 1 back to 0 is never joined. The layer
  // goes down from y = 0, so the walls have their last two corners exchanged.
  const int32_t quad = Quad({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
  SelectAll(quad);
  const Source source = Keep(quad);
  const int32_t before = ObjectCount;
  Printed([&] { core->ObjectLineExtrude(quad, 1); });
  const int32_t slot = ExpectBuilt(before, source);
  // The new vertices follow the four copied ones in angle order, so 4, 5, 6 and 7 belong to
  // corners 0, 3, 2 and 1. The first two triangles are the copied faces, followed by two for each
  // of the three joined pairs.
  EXPECT_EQ(Tris(slot), (std::vector<Tri>{{0, 1, 2}, {0, 2, 3},
                                          {0, 3, 4}, {5, 4, 3}, {3, 2, 5}, {6, 5, 2}, {2, 1, 6}, {7, 6, 1}}));
  const std::vector<Point> points = Points(slot);
  for (size_t v = 4; v < 8; ++v) EXPECT_FLOAT_EQ(points[v][1], -0.1f);
}

TEST_F(ExtrudeOutlineTest, LaterBandsJoinLayersPositionByPosition) {
  // Three corners of one triangle: two joined pairs; four layers.
  const int32_t tri = Build("tri", 0, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}});
  SelectAll(tri);
  const Source source = Keep(tri);
  const int32_t before = ObjectCount;
  Printed([&] { core->ObjectLineExtrude(tri, 4); });
  const int32_t slot = ExpectBuilt(before, source);
  const std::vector<Tri> tris = Tris(slot);
  // One copied face, then 2 pairs * 4 layers * 2 triangles, 17 in all.
  ASSERT_EQ(tris.size(), 1u + 2 * 4 * 2);
  // Local number of position i in layer k, after the three copied vertices: l(1, 0) is 6 and l(2,
  // 0) is 9. Band 2 joins layers 1 and 2 and starts at face 1 + 2 * 2 * 2 = 9.
  auto l = [](int32_t k, int32_t i) { return 3 + 3 * k + i; };
  // Band 2 follows the copy and bands 0 and 1 (layers going down: the last
  // two corners exchanged).
  EXPECT_EQ(std::vector<Tri>(tris.begin() + 9, tris.begin() + 13),
            (std::vector<Tri>{{l(1, 0), l(1, 1), l(2, 0)}, {l(2, 1), l(2, 0), l(1, 1)},
                              {l(1, 1), l(1, 2), l(2, 1)}, {l(2, 2), l(2, 1), l(1, 2)}}));
}

// Walls need a face that holds both corners, but the layers do not: two layers add 2 * 3 = 6
// vertices to the loose points and 2 * 2 = 4 to the cube, whose corners 0 and 6 are not joined.
// The faces stay those of the source.
TEST_F(ExtrudeOutlineTest, NoSharedFaceNoWall) {
  const int32_t faceless = Build("points", 0, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {});
  const int32_t cube = Cube();
  for (const auto& [model, selected] : {std::pair(faceless, std::vector<int32_t>{0, 1, 2}),
                                        std::pair(cube, std::vector<int32_t>{0, 6})}) {
    for (int32_t v : selected) Select(model, {v});
    const Source source = Keep(model);
    const int32_t before = ObjectCount;
    Printed([&] { core->ObjectLineExtrude(model, 2); });
    const int32_t slot = ExpectBuilt(before, source);
    EXPECT_EQ(Points(slot).size(), source.points.size() + 2 * selected.size());
    EXPECT_EQ(Tris(slot), source.tris);
  }
}

TEST_F(ExtrudeOutlineTest, SharedFaceTestIsSymmetricAndUsesStoreIndices) {
  const int32_t quad = Quad({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
  const int32_t bare = Build("bare", 0, {{0, 0, 0}, {1, 0, 0}}, {});
  // CheckLine takes indices into the shared vertex store, so local corner numbers are added to the
  // object's VertexStart.
  const int32_t q = Models[quad]->VertexStart, b = Models[bare]->VertexStart;
  struct Case {
    int32_t model, a, b, expected;
  };
  // The quad is split into 0, 1, 2 and 0, 2, 3. Corners 0 and 2 lie in both triangles, while 1 and
  // 3 never meet in one. A model of -1 answers 0 even for corners that do share a face.
  const Case cases[] = {
      {quad, q, q + 1, 1}, {quad, q + 1, q, 1}, {quad, q, q + 2, 1},  // the diagonal of the quad
      {quad, q + 1, q + 3, 0}, {quad, 0, 1, 0},                       // local numbers mean nothing
      {quad, q, q, 0},                                                // one corner is not two
      {bare, b, b + 1, 0},     {-1, q, q + 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(core->CheckLine(c.model, c.a, c.b), c.expected) << c.a << "-" << c.b;
}

// The suffix is recognised with its leading space and its l, so a name that ends in the ring
// extrusion's suffix gets this one added after it.
TEST_F(ExtrudeOutlineTest, NameTakesTheSuffixOnce) {
  const std::pair<const char*, const char*> names[] = {
      {"box", "box lxtrude"}, {"box lxtrude", "box lxtrude"}, {"box xtrude", "box xtrude lxtrude"}, {"", " lxtrude"}};
  for (const auto& [name, expected] : names) {
    const int32_t src = Cube(name);
    // Two selected corners are the fewest that build an object, and so a name to read.
    Select(src, {0, 1});
    Printed([&] { core->ObjectLineExtrude(src, 1); });
    EXPECT_EQ(Models[core->CurrentModel]->name, expected) << '"' << name << '"';
  }
}

}  // namespace
