// Ring vertices and the triangle fans of the primitive builders, appended to
// an object opened the way the primitive makers open theirs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/primitive_rings.h"
#include "core_fixture.h"
#include "model/deg_math.h"
#include "object_readback.h"

namespace {

// Builds rings of vertices and the triangle fans over them inside an object opened by
// BuildObjectWith, then reads the object back and compares it with tables. A case holds its
// builder call as a callback, which runs only when BuildWith is handed it. The centre-vertex
// builders also use three heights kept on core, so a test sets those before it builds. Vertex
// order matters throughout, because faces name their corners by index.
class RingTest : public CoreTest {
 protected:
  static int32_t BuildWith(const std::function<void()>& vertices, const std::function<void()>& faces = [] {}) {
    return qvtest::BuildObjectWith("rings", 0, vertices, faces);
  }
};

struct Polar {
  double angle, radius;  // degrees, model units
};

// The vertex's angle about the y axis, 0..360.
double AngleOf(const P3& p) {
  // z goes in first, so angles grow from +x towards +z. The square's third corner reads -135 here
  // and becomes 225 in the next line.
  const double a = ATan2D(p[2], p[0]);
  return a < 0 ? a + 360 : a;
}

TEST_F(RingTest, RingAnglesRadiiAndSkew) {
  struct Case {
    const char* what;
    int n;
    float a0, y, r0, r1, r2, r3;
    int skew;
    // May be shorter than n: the cog lists 5 of its 24 vertices, while the vertex total is still
    // compared with n.
    std::vector<Polar> first;  // the first vertices, in order
  };
  // Skew draws the vertices of a pair towards each other by step / (skew / 10 + 2), with a
  // whole-number division of the skew. For 24 vertices the step is 15, so skew 50 gives 15 / 7,
  // about 2.14: the first pair moves from 90 and 105 to 92.14 and 102.86. Skew 5 gives 5 / 10 = 0,
  // hence half the step.
  const double off = 15.0 / 7.0;  // step 15 over (50 / 10 + 2)
  // Counting vertices from 1, vertex k takes the radius numbered k mod 4: r1, r2, r3, r0, then r1
  // again. That is why the star starts on its inner radius 0.16 and the cog runs 0.4, 0.3, 0.3,
  // 0.4. A radius of 0 falls back to an earlier one.
  const Case cases[] = {
      {"square, radii default to r0", 4, 45, 0, 0.4f, 0, 0, 0, 0, {{45, 0.4}, {135, 0.4}, {225, 0.4}, {315, 0.4}}},
      {"triangle", 3, 90, 0, 0.4f, 0.4f, 0.4f, 0.4f, 0, {{90, 0.4}, {210, 0.4}, {330, 0.4}}},
      {"star: odd vertices take r1", 10, 90, 0, 0.4f, 0.16f, 0.4f, 0.16f, 0, {{90, 0.16}, {126, 0.4}, {162, 0.16}}},
      {"cog skew 50", 24, 90, 0, 0.4f, 0.4f, 0.3f, 0.3f, 50,
       {{90 + off, 0.4}, {105 - off, 0.3}, {120 + off, 0.3}, {135 - off, 0.4}, {150 + off, 0.4}}},
      {"skew 1..9 halves the step: pairs share angles", 4, 0, 0, 0.4f, 0.4f, 0.4f, 0.4f, 5,
       {{45, 0.4}, {45, 0.4}, {225, 0.4}, {225, 0.4}}},
      {"skew above 100 acts as 100", 4, 0, 0, 0.4f, 0, 0, 0, 250, {{7.5, 0.4}, {82.5, 0.4}}},
      {"negative skew acts as 0", 4, 0, 0, 0.4f, 0, 0, 0, -30, {{0, 0.4}, {90, 0.4}}},
      {"r3 takes the defaulted r1", 4, 0, 0, 0.5f, 0, 0.3f, 0, 0, {{0, 0.5}, {90, 0.3}, {180, 0.5}, {270, 0.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t slot =
        BuildWith([&] { core->CreateVertexes(c.n, c.a0, c.y, c.r0, c.r1, c.r2, c.r3, c.skew); });
    const std::vector<P3> v = VerticesOf(slot);
    // Must stop the test on a mismatch, since the loop below indexes v by the length of the
    // expected list.
    ASSERT_EQ(v.size(), size_t(c.n));
    for (size_t k = 0; k < c.first.size(); ++k) {
      // Wraps the difference into -180..180, so that 359.99999 against an expected 0 counts as
      // -0.00001 and not as almost a full turn.
      EXPECT_NEAR(std::fmod(AngleOf(v[k]) + 360 - c.first[k].angle + 180, 360) - 180, 0, 1e-4) << "vertex " << k + 1;
      // The table holds 0.4 as a double while the builder gets 0.4f, about 6e-9 more; the
      // tolerance covers that.
      EXPECT_NEAR(std::hypot(v[k][0], v[k][2]), c.first[k].radius, 1e-6) << "vertex " << k + 1;
      EXPECT_EQ(v[k][1], c.y);
    }
  }
}

TEST_F(RingTest, RingPositionsOfTheOutlines) {
  // The examples as positions, to the fourth digit.
  int32_t slot = BuildWith([&] { core->CreateVertexes(4, 45, 0, 0.4f, 0, 0, 0, 0); });
  EXPECT_TRUE(AllNear(VerticesOf(slot),
                      {{0.2828f, 0, 0.2828f}, {-0.2828f, 0, 0.2828f}, {-0.2828f, 0, -0.2828f}, {0.2828f, 0, -0.2828f}}));
  slot = BuildWith([&] { core->CreateVertexes(3, 90, 0, 0.4f, 0.4f, 0.4f, 0.4f, 0); });
  EXPECT_TRUE(AllNear(VerticesOf(slot), {{0, 0, 0.4f}, {-0.3464f, 0, -0.2f}, {0.3464f, 0, -0.2f}}));
  slot = BuildWith([&] { core->CreateVertexes(10, 90, 0, 0.4f, 0.16f, 0.4f, 0.16f, 0); });
  EXPECT_TRUE(Near(VerticesOf(slot)[0], {0, 0, 0.16f}));
  // The second star vertex stands at 90 + 36 = 126 degrees on radius 0.4: x = 0.4 cos 126 =
  // -0.2351, z = 0.4 sin 126 = 0.3236.
  EXPECT_TRUE(Near(VerticesOf(slot)[1], {-0.2351f, 0, 0.3236f}));
  // No vertex for a count of 0 or less.
  for (int n : {0, -3}) EXPECT_EQ(VertexCountOf(BuildWith([&] { core->CreateVertexes(n, 0, 0, 0.4f, 0, 0, 0, 0); })), 0);
}

TEST_F(RingTest, CentreVertexBuildersUseTheirHeights) {
  // Three different heights, so that the y of a vertex tells which of them it was built from.
  core->SetPrimitiveHeight(1);
  core->SetMidHeight(2);
  core->SetBottomHeight(3);
  EXPECT_EQ(std::tuple(core->PrimitiveHeight, core->PrimitiveMidHeight, core->PrimitiveBottomHeight),
            std::tuple(1.0f, 2.0f, 3.0f));
  struct Case {
    const char* what;
    std::function<void()> call;
    std::vector<float> y;  // of each vertex, in order
    std::vector<bool> centre;  // on the y axis
  };
  const Case cases[] = {
      {"bottom: centre at mid, ring at bottom", [&] { core->CreateBottomVertexes(3, 90, 0.4f, 0, 0, 0, 0); },
       {2, 3, 3, 3}, {true, false, false, false}},
      {"mid: ring at primitive, centre at mid", [&] { core->CreateMidVertexes(3, 90, 0.4f, 0, 0, 0, 0); },
       {1, 1, 1, 2}, {false, false, false, true}},
      {"mid-bottom: mid centre, ring, bottom centre", [&] { core->CreateMidBottomVertexes(3, 90, 0.4f, 0, 0, 0, 0); },
       {2, 1, 1, 1, 3}, {true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<P3> v = VerticesOf(BuildWith(c.call));
    ASSERT_EQ(v.size(), c.y.size());
    for (size_t k = 0; k < v.size(); ++k) {
      EXPECT_EQ(v[k][1], c.y[k]) << k;
      // An exact comparison with 0 on both axes: a ring vertex at radius 0.4 can have one of them
      // near 0, but not both.
      EXPECT_EQ(v[k][0] == 0 && v[k][2] == 0, c.centre[k]) << k;
    }
  }
  // With both heights 0 the mid ring's centre lies in its plane, at the origin.
  core->SetPrimitiveHeight(0);
  core->SetMidHeight(0);
  // The ring's four vertices come first, so the centre is at index 4.
  EXPECT_EQ(VerticesOf(BuildWith([&] { core->CreateMidVertexes(4, 45, 0.4f, 0, 0, 0, 0); }))[4], (P3{0, 0, 0}));
}

TEST_F(RingTest, FaceBuildersCornersAndColours) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::vector<I3> faces, colours;
  };
  // A fan of 2 faces uses 4 vertices. The band joins ring 0..2 to ring 3..5 with two triangles a
  // side, and its last side wraps back to 0 and 3. In both bottom fans the closing face has its
  // first two colours the other way round from the faces before it.
  const Case cases[] = {
      {"fan", [&] { core->CreateFaces(2, 0); }, {{1, 2, 0}, {2, 3, 0}}, {{1, 0, 2}, {1, 0, 2}}},
      {"reversed fan", [&] { core->CreateFaces2(2, 0); }, {{0, 2, 1}, {0, 3, 2}}, {{1, 0, 2}, {1, 0, 2}}},
      {"band", [&] { core->CreateSideFaces(3, 0); },
       {{0, 4, 3}, {4, 0, 1}, {1, 5, 4}, {5, 1, 2}, {2, 3, 5}, {3, 2, 0}},
       {{1, 2, 0}, {0, 1, 2}, {1, 2, 0}, {0, 1, 2}, {1, 2, 0}, {0, 1, 2}}},
      {"centre fan", [&] { core->CreateMidFaces(3, 0, 3); }, {{1, 3, 0}, {2, 3, 1}, {0, 3, 2}},
       {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}},
      {"centre fan, other winding", [&] { core->CreateMidFaces2(3, 0, 3); }, {{1, 0, 3}, {2, 1, 3}, {0, 2, 3}},
       {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}},
      {"bottom centre fan", [&] { core->CreateMidBottomFaces(3, 1, 4); }, {{2, 1, 4}, {3, 2, 4}, {1, 3, 4}},
       {{1, 0, 2}, {1, 0, 2}, {0, 1, 2}}},
      {"bottom centre fan, other winding", [&] { core->CreateMidBottomFaces2(3, 4, 7); },
       {{5, 7, 4}, {6, 7, 5}, {4, 7, 6}}, {{1, 0, 2}, {1, 0, 2}, {0, 1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Eight vertices cover the highest index in the table, 7. Their positions play no part, as
    // only indices and colours are compared.
    const int32_t slot = BuildWith([] { for (int i = 0; i < 8; ++i) AppendVertex(float(i), 0, 0); }, c.call);
    EXPECT_EQ(FacesOf(slot), c.faces);
    EXPECT_EQ(ColoursOf(slot), c.colours);
  }
}

}  // namespace
