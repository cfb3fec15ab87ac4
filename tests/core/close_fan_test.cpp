// Fan close: the fan from the first ring vertex, its winding, its trace and
// the " close" name of both closes.
#include <gtest/gtest.h>

#include "core/close_fan.h"
#include "mesh_fixture.h"
#include "model/palette.h"

namespace {

using CloseFanTest = MeshTest;

// By rising angle the ring is 0, 3, 2, 1, and the fan pairs its first vertex with each following
// pair: (0, 3, 2), (0, 2, 1). Above the plane, at y = 1, the last two corners of each triangle are
// swapped, which turns the normal down. The height 0 winds like a negative one.
TEST_F(CloseFanTest, SquareFanWindsTowardsTheOrigin) {
  struct Case {
    float y;
    std::vector<Tri> fan;
  };
  const Case cases[] = {
      {1, {{0, 2, 3}, {0, 1, 2}}},
      {-1, {{0, 3, 2}, {0, 2, 1}}},
      {0, {{0, 3, 2}, {0, 2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    const int32_t src = Build("sq", 0, {{-1, c.y, -1}, {1, c.y, -1}, {1, c.y, 1}, {-1, c.y, 1}}, {});
    SelectAll(src);
    const Source source = Keep(src);
    const int32_t before = ObjectCount;
    Printed([&] { EXPECT_EQ(core->ObjectVertexClose(src), 0); });
    const int32_t slot = ExpectBuilt(before, source);
    // Unlike the centre close, the fan adds no vertex, so the points must equal the source's
    // exactly.
    EXPECT_EQ(Points(slot), source.points);
    EXPECT_EQ(Tris(slot), c.fan);
  }
}

// The rows follow the vertex numbers and not the sorted ring, so the angles jump about. A fan over
// n vertices has n - 2 triangles, hence 2 for the square and 1 for the three points.
TEST_F(CloseFanTest, PrintsCountPlaneAndAnglesInGatheringOrder) {
  const int32_t src = Build("sq", 0, {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}, {});
  SelectAll(src);
  EXPECT_EQ(Printed([&] { core->ObjectVertexClose(src); }),
            "vCount=4 newFaces=2\n"
            "top x,z 1.00000000 1.00000000\n"
            "0 xz -1.00000000 -1.00000000  angle=-135.000000\n"
            "1 xz 1.00000000 -1.00000000  angle=135.000000\n"
            "2 xz 1.00000000 1.00000000  angle=45.0000000\n"
            "3 xz -1.00000000 1.00000000  angle=-45.0000000\n");
  // All x are equal, so x is the thinnest axis and the ring is measured in y and z. The box runs
  // over y 0 to 1 and z 0 to 2, so its middle is (0.5, 1). Vertex 0 lies at (-0.5, -1) from there,
  // and atan2(-0.5, -1) is -153.43 degrees.
  const int32_t side = Build("side", 0, {{-2, 0, 0}, {-2, 1, 0}, {-2, 0.5f, 2}}, {});
  SelectAll(side);
  EXPECT_EQ(Printed([&] { core->ObjectVertexClose(side); }),
            "vCount=3 newFaces=1\n"
            "side y,z 0.500000000 1.00000000\n"
            "0 yz -0.500000000 -1.00000000  angle=-153.434952\n"
            "1 yz 0.500000000 -1.00000000  angle=153.434952\n"
            "2 yz 0.00000000 1.00000000  angle=0.00000000\n");
  EXPECT_EQ(Tris(core->CurrentModel).size(), 1u);
}

TEST_F(CloseFanTest, ConvexFanNormalsPointTowardsTheCoordinatePlane) {
  struct Case {
    int axis;
    float offset, sign;
  };
  // An offset of 0 has no side to point to, and the axes settle it differently: on axis 1 it goes
  // with the negative offsets, on axes 2 and 0 with the positive ones.
  const Case cases[] = {
      {1, 1, -1}, {1, 0, 1}, {1, -1, 1},   // plane 102
      {2, -1, 1}, {2, 0, -1}, {2, 1, -1},  // plane 101
      {0, -1, 1}, {0, 0, -1}, {0, 1, -1},  // plane 103
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << " at " << c.offset);
    const int32_t src = Build("penta", 0, Pentagon(c.axis, c.offset), {});
    SelectAll(src);
    Printed([&] { core->ObjectVertexClose(src); });
    const std::vector<Point> points = Points(core->CurrentModel);
    const std::vector<Tri> fan = Tris(core->CurrentModel);
    ASSERT_EQ(fan.size(), 3u);
    for (const Tri& t : fan) EXPECT_GT(NormalAlong(points, t, c.axis) * c.sign, 0.0f);
  }
}

TEST_F(CloseFanTest, CopyKeepsTheSourceFacesAndFanTakesRingVertexColours) {
  const int32_t cube = Cube();
  // Each of the four ring vertices gets a palette entry of its own, so a colour taken from the
  // wrong vertex shows up in the comparison below.
  const int32_t c2 = AddColor(20, 0, 0, 255), c3 = AddColor(30, 0, 0, 255);
  const int32_t c6 = AddColor(60, 0, 0, 255), c7 = AddColor(70, 0, 0, 255);
  SetColors(cube, {{0, c2, 0}, {0, c3, c2}, {0, 0, c6}, {0, c6, c7}});
  Select(cube, {2, 3, 6, 7});
  const Source source = Keep(cube);
  const int32_t before = ObjectCount;
  Printed([&] { core->ObjectVertexClose(cube); });
  const int32_t slot = ExpectBuilt(before, source);
  // Ring 3, 7, 6, 2 at y 0.5 > 0: (3, 6, 7), (3, 2, 6).
  std::vector<Tri> tris = source.tris, cols = source.cols;
  tris.insert(tris.end(), {{3, 6, 7}, {3, 2, 6}});
  // The colours follow the corners of the wound triangles: (3, 6, 7) takes c3, c6, c7.
  cols.insert(cols.end(), {{c3, c6, c7}, {c3, c2, c6}});
  EXPECT_EQ(Tris(slot), tris);
  EXPECT_EQ(Cols(slot), cols);
  // A new triangle has no source face to take texture coordinates from, so it gets the fixed
  // corners (0, 0), (1, 0), (0, 1).
  EXPECT_EQ(UVs(slot).back(), (std::array<float, 6>{0, 0, 1, 0, 0, 1}));
}

TEST_F(CloseFanTest, BothClosesNameTheirObjectOnce) {
  // The suffix counts as present only as the exact ending " close", with its space and in lower
  // case. So "box Close" and a bare "close" both get it added.
  const std::pair<const char*, const char*> names[] = {
      {"box", "box close"}, {"box close", "box close"}, {"box Close", "box Close close"},
      {"close", "close close"}, {"", " close"},
  };
  for (int close2 = 0; close2 < 2; ++close2) {
    for (const auto& [name, expected] : names) {
      // The extents are 1, 0 and 2, so y is the single thinnest axis and the centre close builds
      // an object as well.
      const int32_t src = Build(name, 0, {{0, 0, 0}, {1, 0, 0}, {1, 0, 2}}, {});
      SelectAll(src);
      Printed([&] { close2 ? core->ObjectVertexClose2(src) : core->ObjectVertexClose(src); });
      EXPECT_EQ(Models[core->CurrentModel]->name, expected) << '"' << name << "\" close2=" << close2;
    }
  }
}

// Two vertices span no triangle, so the call ends before even the count line is printed.
TEST_F(CloseFanTest, FewerThanThreeSelectedDoesNothing) {
  const int32_t cube = Cube();
  Select(cube, {0, 1});
  const std::vector<int32_t> sel = SelectionOfAll();
  const int32_t before = ObjectCount, current = core->CurrentModel;
  EXPECT_EQ(Printed([&] { core->ObjectVertexClose(cube); }), "");
  ExpectNothingBuilt(before, current, sel);
}

}  // namespace
