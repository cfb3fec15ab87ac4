// Centre close: the centre vertex, the closed fan around it, the trace and
// the refusal of rings with no single thinnest axis.
#include <gtest/gtest.h>

#include "core/close_centre.h"
#include "mesh_fixture.h"

namespace {

using CloseCentreTest = MeshTest;

// The expected corners come from sorting by rising angle, which gives the ring 2, 1, 0, 3. Each
// triangle is the centre, the next ring vertex, then the current one: (4, 1, 2), (4, 0, 1), (4, 3,
// 0), and the last pair wraps round to (4, 2, 3). That wrap is why four vertices give four
// triangles here and not two.
TEST_F(CloseCentreTest, SquareGetsACentreVertexAndFourTriangles) {
  const int32_t src =
      Build("sq", 0, {{0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}}, {});
  SelectAll(src);
  const Source source = Keep(src);
  const int32_t before = ObjectCount;
  const std::string out = Printed([&] { EXPECT_EQ(core->ObjectVertexClose2(src), 0); });
  // The top line holds half the box's extent on x and z. The angle is atan2(x, z) in degrees, so x
  // = -0.5 with z = 0.5 gives -45.
  EXPECT_EQ(out,
            "vCount=4 newFaces=4\n"
            "top x,z 0.500000000 0.500000000\n"
            "0 xz 0.500000000 0.500000000  angle=45.0000000\n"
            "1 xz -0.500000000 0.500000000  angle=-45.0000000\n"
            "2 xz -0.500000000 -0.500000000  angle=-135.000000\n"
            "3 xz 0.500000000 -0.500000000  angle=135.000000\n");
  const int32_t slot = ExpectBuilt(before, source);
  std::vector<Point> points = source.points;
  // The centre is appended after the copied points, so the source's indices 0 to 3 stay valid and
  // the new vertex is number 4.
  points.push_back({0, 0.5f, 0});
  EXPECT_EQ(Points(slot), points);
  EXPECT_EQ(Tris(slot), (std::vector<Tri>{{4, 1, 2}, {4, 0, 1}, {4, 3, 0}, {4, 2, 3}}));
  EXPECT_EQ(Cols(slot), std::vector<Tri>(4, Tri{0, 0, 1}));
}

// The centre close faces the way the fan close does, on every plane and
// either side of the origin: a cap over a bottom opening shows from below.
TEST_F(CloseCentreTest, ConvexFanNormalsFollowTheFanClose) {
  for (int axis = 0; axis < 3; ++axis) {
    for (float offset : {-2.0f, 0.0f, 2.0f}) {
      SCOPED_TRACE(testing::Message() << "axis " << axis << " at " << offset);
      const int32_t src = Build("penta", 0, Pentagon(axis, offset), {});
      SelectAll(src);
      Printed([&] { core->ObjectVertexClose(src); });
      const std::vector<Tri> fan = Tris(core->CurrentModel);
      ASSERT_EQ(fan.size(), 3u);
      // The fan close on the same pentagon supplies the reference sign. The first triangle is
      // enough, as a flat convex fan faces one way throughout.
      const float fanSign = NormalAlong(Points(core->CurrentModel), fan[0], axis) > 0 ? 1.0f : -1.0f;
      // The first close leaves its own result as the current object, so the source is selected
      // afresh before the second one.
      SelectAll(src);
      Printed([&] { core->ObjectVertexClose2(src); });
      const std::vector<Point> p = Points(core->CurrentModel);
      const std::vector<Tri> caps = Tris(core->CurrentModel);
      ASSERT_EQ(caps.size(), 5u);
      // The product is positive only when both normals point to the same side. A triangle of zero
      // area would give 0 and fail too.
      for (const Tri& t : caps) EXPECT_GT(NormalAlong(p, t, axis) * fanSign, 0.0f);
      if (offset != 0) {
        EXPECT_EQ(fanSign, offset > 0 ? -1.0f : 1.0f) << "towards the coordinate plane";
      }
    }
  }
}

// The count line is printed before an axis is chosen, so a tie still prints it and then stops. The
// half extents of the first case are 0.5, 0.5 and 1.5: the smallest value belongs to both x and y.
TEST_F(CloseCentreTest, NoSingleThinnestAxisPrintsTheCountOnly) {
  const std::vector<Point> cases[] = {
      {{0, 0, 0}, {1, 1, 0}, {0, 0, 3}},  // x and y half extents tie below z
      {{0, 0, 0}, {1, 1, 1}, {1, 0, 1}},  // a cube-shaped box
      {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}},  // one point
  };
  for (const auto& points : cases) {
    const int32_t src = Build("tie", 0, points, {});
    SelectAll(src);
    const std::vector<int32_t> sel = SelectionOfAll();
    const int32_t before = ObjectCount, current = core->CurrentModel;
    EXPECT_EQ(Printed([&] { core->ObjectVertexClose2(src); }), "vCount=3 newFaces=3\n");
    ExpectNothingBuilt(before, current, sel);
  }
}

// The cube's 8 points and 12 triangles come first in the copy, then one centre point and one
// triangle for each selected vertex, which gives 9 and 15.
TEST_F(CloseCentreTest, ThreeVerticesOfACubeGiveThreeTrianglesAfterItsFaces) {
  const int32_t cube = Cube();
  Select(cube, {0, 1, 5});  // y = -0.5: plane 102
  const Source source = Keep(cube);
  const int32_t before = ObjectCount;
  const std::string out = Printed([&] { core->ObjectVertexClose2(cube); });
  // A find from position 0 that returns 0 is a prefix test. It fixes the count and the chosen
  // plane and leaves the rest of the trace open.
  EXPECT_EQ(out.rfind("vCount=3 newFaces=3\ntop x,z ", 0), 0u) << out;
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Points(slot).size(), 9u);
  const std::vector<Tri> tris = Tris(slot);
  EXPECT_EQ(tris.size(), 12u + 3);
  EXPECT_EQ(std::vector<Tri>(tris.begin(), tris.begin() + 12), source.tris);

  // Two selected: nothing at all.
  Select(cube, {0, 1});
  const std::vector<int32_t> sel = SelectionOfAll();
  EXPECT_EQ(Printed([&] { core->ObjectVertexClose2(cube); }), "");
  ExpectNothingBuilt(ObjectCount, core->CurrentModel, sel);
}

}  // namespace
