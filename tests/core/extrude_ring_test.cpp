// Ring extrusion: the copy, the layers, the walls, naming and refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/extrude_ring.h"
#include "mesh_fixture.h"
#include "model/editor_modes.h"
#include "model/palette.h"

namespace {

using ExtrudeRingTest = MeshTest;

// Texture coordinates expected on each new wall triangle, in the order UVs returns them. Copied
// faces keep those of their source.
constexpr std::array<float, 6> kDefaultUV = {0, 0, 1, 0, 0, 1};

TEST_F(ExtrudeRingTest, CubeTopSquareGrowsOneLayerOfWalls) {
  const int32_t cube = Cube();
  // Four different palette entries, one for each top vertex, so a wall corner coloured from the
  // wrong vertex is noticed.
  const int32_t c2 = AddColor(20, 0, 0, 255), c3 = AddColor(30, 0, 0, 255);
  const int32_t c6 = AddColor(60, 0, 0, 255), c7 = AddColor(70, 0, 0, 255);
  // The first corner of each top vertex among the faces carries its colour.
  SetColors(cube, {{0, c2, 0}, {0, c3, c2}, {0, 0, c6}, {0, c6, c7}});
  // Makes one source face differ from the default, so a copy that reset the texture coordinates
  // would fail.
  FaceVerts[Models[cube]->FaceStart].tx2 = 0.25f;
  Select(cube, {2, 3, 6, 7});
  // Selections elsewhere: cleared in every scene object, kept in the built-in axes.
  const int32_t other = Cube("other");
  Select(other, {0});
  Vertexes[Models[1]->VertexStart].sel = 1;
  // Recorded after all colours, coordinates and selections are set, because it is the reference
  // for the copy.
  const Source source = Keep(cube);
  const int32_t before = ObjectCount;

  EXPECT_EQ(Printed([&] { EXPECT_EQ(core->ObjectVertexExtrude(cube, 1), 0); }), "");
  EXPECT_EQ(Vertexes[Models[1]->VertexStart].sel, 1);

  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Models[slot]->name, "cube xtrude");
  // The copy, then the ring 3, 7, 6, 2 (ascending angle about the y axis) at y 0.6.
  std::vector<Point> points = source.points;
  // The new vertices get local numbers 8, 9, 10 and 11 and stand over 3, 7, 6 and 2. The wall list
  // below follows this order and ends with the pair 2 and 3, which closes the ring.
  for (int32_t v : {3, 7, 6, 2}) points.push_back({source.points[v][0], 0.6f, source.points[v][2]});
  EXPECT_EQ(Points(slot), points);
  std::vector<Tri> tris = source.tris;
  const std::vector<Tri> walls = {{3, 8, 7}, {9, 7, 8}, {7, 9, 6}, {10, 6, 9},
                                  {6, 10, 2}, {11, 2, 10}, {2, 11, 3}, {8, 3, 11}};
  tris.insert(tris.end(), walls.begin(), walls.end());
  EXPECT_EQ(Tris(slot), tris);
  std::vector<Tri> cols = source.cols;
  // A new vertex takes the colour of the one it stands over: wall 3, 8, 7 gets c3, c3, c7, since 8
  // stands over 3.
  const std::vector<Tri> wallCols = {{c3, c3, c7}, {c7, c7, c3}, {c7, c7, c6}, {c6, c6, c7},
                                     {c6, c6, c2}, {c2, c2, c6}, {c2, c2, c3}, {c3, c3, c2}};
  cols.insert(cols.end(), wallCols.begin(), wallCols.end());
  EXPECT_EQ(Cols(slot), cols);
  std::vector<std::array<float, 6>> uvs = source.uvs;
  // Four sides with one layer make eight wall triangles.
  uvs.insert(uvs.end(), 8, kDefaultUV);
  EXPECT_EQ(UVs(slot), uvs);
  // Each source vertex's scratch mark holds its copy's local number.
  for (int32_t v = 0; v < 8; ++v) EXPECT_EQ(Vertexes[Models[cube]->VertexStart + v].sel2, v);

  // Nothing is selected now: a second click builds nothing.
  core->ObjectVertexExtrude(slot, 1);
  EXPECT_EQ(ObjectCount, before + 1);
}

// The axis with the smallest extent is the direction, and layers are 0.1 apart. A ring on the
// positive side moves up, one at zero or below moves down: at x = -2 the three layers go to -2.1,
// -2.2 and -2.3.
TEST_F(ExtrudeRingTest, LayersMoveAwayFromTheOriginAlongTheFlattestAxis) {
  struct Case {
    const char* what;
    std::vector<Point> ring;
    int32_t layers, axis;
    std::vector<float> offsets;
  };
  const Case cases[] = {
      {"square at y = 0 goes down", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 1, 1, {-0.1f}},
      {"square at y = 0.5 goes up", {{0, 0.5f, 0}, {1, 0.5f, 0}, {1, 0.5f, 1}, {0, 0.5f, 1}}, 1, 1, {0.1f}},
      {"flattest in x at -2", {{-2, 0, 0}, {-2, 1, 0}, {-2, 1, 1}, {-2, 0, 1}}, 3, 0, {-0.1f, -0.2f, -0.3f}},
      {"flattest in z at 1", {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}, 2, 2, {0.1f, 0.2f}},
      {"flattest in z at exactly 0 goes to -z", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1, 2, {-0.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built without faces: the ring comes from the selected vertices alone, unlike the outline
    // extrusion, which needs shared faces.
    const int32_t src = Build("ring", 0, c.ring, {});
    SelectAll(src);
    const Source source = Keep(src);
    const int32_t before = ObjectCount;
    core->ObjectVertexExtrude(src, c.layers);
    const int32_t slot = ExpectBuilt(before, source);
    const std::vector<Point> points = Points(slot);
    const size_t n = c.ring.size();
    ASSERT_EQ(points.size(), n + n * size_t(c.layers));
    for (size_t k = 0; k < c.offsets.size(); ++k) {
      // Layer k occupies the n points that start at n * (k + 1), because the first n are the
      // copied source vertices.
      std::vector<Point> expected = c.ring, layer(points.begin() + long(n * (k + 1)), points.begin() + long(n * (k + 2)));
      for (Point& p : expected) p[size_t(c.axis)] += c.offsets[k];
      // The layer is stored in angle order and the ring in build order, so both are sorted before
      // they are compared point by point.
      std::sort(expected.begin(), expected.end());
      std::sort(layer.begin(), layer.end());
      for (size_t i = 0; i < n; ++i)
        for (size_t a = 0; a < 3; ++a) EXPECT_NEAR(layer[i][a], expected[i][a], 1e-6) << "layer " << k;
    }
  }
}

// Walls face away from the ring's middle, as a primitive's sides do (their
// store normals point into the body: drawn, z turned over, they face out),
// whichever way along whichever axis the layers go. A bottom ring's walls
// faced in, and vanished when seen from outside.
TEST_F(ExtrudeRingTest, WallsFaceAwayFromTheRingsMiddleOnEverySide) {
  for (int axis = 0; axis < 3; ++axis) {
    for (float offset : {-1.0f, 0.0f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "axis " << axis << " at " << offset);
      const int32_t src = Build("penta", 0, Pentagon(axis, offset), {});
      SelectAll(src);
      core->ObjectVertexExtrude(src, 2);
      const std::vector<Point> p = Points(core->CurrentModel);
      const std::vector<Tri> walls = Tris(core->CurrentModel);
      // The source has no faces, so the whole list is walls: 2 layers * 5 sides * 2 triangles.
      ASSERT_EQ(walls.size(), 2u * 5 * 2);
      for (const Tri& t : walls) {
        float inward = 0;  // the normal against the wall's offset from the ring's axis
        for (int k = 0; k < 3; ++k) {
          // Walls run along this axis, so it says nothing about inside or outside.
          if (k == axis) continue;
          const float middle = (p[size_t(t[0])][size_t(k)] + p[size_t(t[1])][size_t(k)] + p[size_t(t[2])][size_t(k)]) / 3;
          // The product is negative where the normal points back towards the axis, so subtracting
          // it makes the sum positive. A wall centred at x = 0.8 with a normal of -1 along x adds
          // 0.8. The ring has to be centred on the axis for this to hold.
          inward -= NormalAlong(p, t, k) * middle;
        }
        EXPECT_GT(inward, 0.0f) << t[0] << " " << t[1] << " " << t[2];
      }
    }
  }
}

TEST_F(ExtrudeRingTest, FiveLayersGiveFiveBandsTheLastJoiningLayersThreeAndFour) {
  // A pentagon at y = 1 whose vertex 4 belongs to no face: its wall corners take palette entry 0.
  const int32_t red = AddColor(200, 10, 10, 255);
  const int32_t src = Build("penta", 0, {{0, 1, 1}, {1, 1, 0.3f}, {0.6f, 1, -0.8f}, {-0.6f, 1, -0.8f}, {-1, 1, 0.3f}},
                            {{0, 1, 2}, {0, 2, 3}});
  SetColors(src, {{red, red, red}, {red, red, red}});
  SelectAll(src);
  const Source source = Keep(src);
  const int32_t before = ObjectCount;
  core->ObjectVertexExtrude(src, 5);
  const int32_t slot = ExpectBuilt(before, source);

  // Five copied vertices, then five per layer, so position i of layer k is 5 + 5 * k + i.
  const int32_t s = 5, c = 5;
  auto l = [&](int32_t k, int32_t i) { return s + k * c + i; };
  const std::vector<Tri> tris = Tris(slot);
  // The two copied faces and 5 bands * 5 sides * 2 triangles, 52 in all.
  ASSERT_EQ(tris.size(), 2u + 2 * 5 * 5);
  // The last wall joins position 4 back to position 0, between layers 3 and 4: faces 24, 29, 20
  // and 25, 20, 29.
  EXPECT_EQ(tris[tris.size() - 2], (Tri{l(3, c - 1), l(4, c - 1), l(3, 0)}));
  EXPECT_EQ(tris.back(), (Tri{l(4, 0), l(3, 0), l(4, c - 1)}));
  const std::vector<Point> points = Points(slot);
  // The fifth layer has number 4 and lies 5 * 0.1 above the ring at y = 1.
  for (int32_t i = 0; i < c; ++i) EXPECT_NEAR(points[size_t(l(4, i))][1], 1.5f, 1e-6);
  // Wall corners that stem from vertex 4 (same x and z) are 0, all others red.
  const std::vector<Tri> cols = Cols(slot);
  // Finds the source vertex under a wall corner. Layers move along y alone, so x and z are
  // unchanged and can be compared exactly.
  auto stem = [&](int32_t local) {
    for (int32_t v = 0; v < s; ++v) {
      if (points[size_t(v)][0] == points[size_t(local)][0] && points[size_t(v)][2] == points[size_t(local)][2]) return v;
    }
    return -1;
  };
  // Starts after the two copied faces, which keep their own colours.
  for (size_t f = 2; f < tris.size(); ++f) {
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(cols[f][k], stem(tris[f][k]) == 4 ? 0 : red) << f << "," << k;
  }
}

// With this pick mode the same entry point hands the work to the outline extrusion. Its printed
// line and name suffix identify it, and a ring object built as well would show up as a second new
// object.
TEST_F(ExtrudeRingTest, EdgePickModeRunsOnlyTheOutlineExtrusion) {
  const int32_t cube = Cube();
  Select(cube, {2, 3, 6, 7});
  const Source source = Keep(cube);
  const int32_t before = ObjectCount;
  CurrentPick = 1;
  const std::string out = Printed([&] { EXPECT_EQ(core->ObjectVertexExtrude(cube, 1), 0); });
  const int32_t slot = ExpectBuilt(before, source);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the output and ignores the lines after it.
  EXPECT_EQ(out.rfind(" lineextrude vCount=4 newFaces=2\n", 0), 0u) << out;
  EXPECT_EQ(Models[slot]->name, "cube lxtrude");
  // The outline does not close: three joined pairs, not four.
  EXPECT_EQ(Tris(slot).size(), 12u + 6);
}

// The comparison is case-sensitive and includes the leading space, so a name that is just the bare
// word still gets the suffix.
TEST_F(ExtrudeRingTest, NameTakesTheSuffixOnce) {
  const std::pair<const char*, const char*> names[] = {
      {"box", "box xtrude"},
      {"box xtrude", "box xtrude"},
      {"box Xtrude", "box Xtrude xtrude"},
      {"xtrude", "xtrude xtrude"},
      {"", " xtrude"},
  };
  for (const auto& [name, expected] : names) {
    const int32_t src = Cube(name);
    // Three selected vertices are the minimum for a ring; with two the call would build nothing
    // and the name read below would belong to the source.
    Select(src, {0, 1, 2});
    core->ObjectVertexExtrude(src, 1);
    EXPECT_EQ(Models[core->CurrentModel]->name, expected) << '"' << name << '"';
  }
}

TEST_F(ExtrudeRingTest, NewObjectTakesTheSourceParametersButNotItsPivot) {
  const int32_t cube = Cube();
  TModel& m = *Models[cube];
  m.material = 7;
  m.red2 = 12;
  // Away from zero, so a pivot copied by mistake would differ from the expected 0, 0, 0.
  m.Axis = TVertex(3, 4, 5);
  m.AnimModel[2]->speed = 9;
  Select(cube, {0, 1, 2});
  core->ObjectVertexExtrude(cube, 2);
  const TModel& made = *Models[core->CurrentModel];
  EXPECT_EQ(std::tuple(made.material, made.red2, made.AnimModel[2]->speed), std::tuple(7, 12, 9));
  EXPECT_EQ(std::tuple(made.Axis.x, made.Axis.y, made.Axis.z), std::tuple(0.0f, 0.0f, 0.0f));
}

// Each object except the first has three selected vertices, so it cannot be refused for too few.
// The last one is valid in itself and is refused for its layer count of 0 alone.
TEST_F(ExtrudeRingTest, RefusalsBuildAndChangeNothing) {
  const int32_t two = Cube("two");
  Select(two, {0, 1});
  const int32_t deleted = Cube("deleted");
  Select(deleted, {0, 1, 2});
  Models[deleted]->Deleted = 1;
  Models[deleted]->Visible = 0;
  const int32_t group = Cube("group");
  Select(group, {0, 1, 2});
  Models[group]->nType = ModelType::Group;
  const int32_t fine = Cube("fine");
  Select(fine, {0, 1, 2});
  struct Case {
    const char* what;
    int32_t model, layers;
  };
  // ObjectCount is read here, after the four cubes, so it names the first slot past them.
  const Case cases[] = {
      {"two selected", two, 1},  {"deleted", deleted, 1},      {"no geometry of its own", group, 1},
      {"no object", -1, 1},      {"beyond the slots", 5000, 1}, {"the builder's next slot", ObjectCount, 1},
      {"no layer", fine, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful extrusion clears selections across the scene, so an unchanged record shows that
    // the refusal came before that step.
    const std::vector<int32_t> sel = SelectionOfAll();
    const int32_t before = ObjectCount, current = core->CurrentModel;
    // The result is 0 and nothing is printed, just as on success, so a caller cannot tell a
    // refusal from the return value.
    EXPECT_EQ(Printed([&] { EXPECT_EQ(core->ObjectVertexExtrude(c.model, c.layers), 0); }), "");
    ExpectNothingBuilt(before, current, sel);
  }
}

}  // namespace
