// The primitive catalogue: every outline with every body, the winding of
// their faces, and the worked examples.
#include <gtest/gtest.h>

#include <cmath>

#include "core_fixture.h"
#include "model/deg_math.h"
#include "model/selection.h"
#include "object_readback.h"

namespace {

const char* const kNames[] = {"Tri", "Quad", "Penta", "Star", "Circle", "Cog"};
const int kBodies[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};

class CatalogueTest : public CoreTest {
 protected:
  int32_t Create(int shape, int body) {
    core->CurrentShape = shape;
    core->CurrentHeight = body;
    EXPECT_EQ(core->CreatePrimitive(), 0);
    return core->CurrentModel;
  }
};

P3 Minus(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
P3 Cross(const P3& a, const P3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float Dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST_F(CatalogueTest, EveryOutlineWithEveryBody) {
  // {vertices, faces} per body (rows) and outline (columns: n = 3, 4, 5, 10, 14, 24).
  struct Counts {
    int v, f;
  };
  const Counts table[11][6] = {
      {{3, 1}, {4, 2}, {5, 3}, {10, 8}, {14, 12}, {25, 24}},                // Plane (Cog: the cog plane)
      {{4, 3}, {5, 4}, {6, 5}, {11, 10}, {15, 14}, {25, 24}},               // holoPyra
      {{5, 6}, {6, 8}, {7, 10}, {12, 20}, {16, 28}, {26, 48}},              // Pyra
      {{5, 6}, {6, 8}, {7, 10}, {12, 20}, {16, 28}, {26, 48}},              // Diamond
      {{6, 6}, {8, 8}, {10, 10}, {20, 20}, {28, 28}, {48, 48}},             // tube
      {{8, 6}, {10, 8}, {12, 10}, {22, 20}, {30, 28}, {50, 48}},            // topbot
      {{7, 9}, {9, 12}, {11, 15}, {21, 30}, {29, 42}, {49, 72}},            // Box
      {{8, 12}, {10, 16}, {12, 20}, {22, 40}, {30, 56}, {50, 96}},          // Cube
      {{20, 33}, {26, 44}, {32, 55}, {62, 110}, {86, 154}, {146, 264}},     // barrel
      {{20, 36}, {26, 48}, {32, 60}, {62, 120}, {86, 168}, {146, 288}},     // sphere
      {{13, 21}, {17, 28}, {21, 35}, {41, 70}, {57, 98}, {97, 168}},        // bowl
  };
  const int32_t colours = ColorCount;
  for (int b = 0; b < 11; ++b) {
    for (int shape = 0; shape < 6; ++shape) {
      const int body = kBodies[b];
      SCOPED_TRACE(testing::Message() << kNames[shape] << " body " << body);
      const int32_t slot0 = ObjectCount;
      const int32_t slot = Create(shape, body);
      ASSERT_EQ(slot, slot0);
      const TModel& m = *Models[slot];
      EXPECT_EQ(m.name, kNames[shape]);
      EXPECT_EQ(m.nType, 0);
      EXPECT_EQ(VertexCountOf(slot), table[b][shape].v);
      EXPECT_EQ(FaceCountOf(slot), table[b][shape].f);
      const bool cogPlane = shape == 5 && body == 0;
      EXPECT_EQ(m.reflect, cogPlane ? 0 : 99);
      EXPECT_EQ(std::tuple(m.GUID, m.Visible), std::tuple(std::string(), 0));
      EXPECT_TRUE(FacesStayInside(slot));
      for (const I3& c : ColoursOf(slot)) {
        for (int32_t k : c) EXPECT_TRUE(k >= 0 && k <= 2) << k;
      }

      // Normals point into the body: toward the mean of its vertices, and
      // to -y in the two flat ones.
      const std::vector<P3> v = VerticesOf(slot);
      P3 centre{0, 0, 0};
      for (const P3& p : v) centre = {centre[0] + p[0], centre[1] + p[1], centre[2] + p[2]};
      for (float& c : centre) c /= float(v.size());
      int face = 0;
      for (const I3& f : FacesOf(slot)) {
        const P3 &a = v[size_t(f[0])], &bb = v[size_t(f[1])], &c = v[size_t(f[2])];
        const P3 normal = Cross(Minus(bb, a), Minus(c, a));
        if (body == 0) {
          EXPECT_LT(normal[1], 0) << "face " << face;
        } else {
          const P3 mid{(a[0] + bb[0] + c[0]) / 3, (a[1] + bb[1] + c[1]) / 3, (a[2] + bb[2] + c[2]) / 3};
          EXPECT_GT(Dot(normal, Minus(centre, mid)), 0) << "face " << face;
        }
        ++face;
      }
    }
  }
  EXPECT_EQ(ColorCount, colours);  // no palette entry added
}

// Every body at the panel's start outline (the quad: four vertices at 45,
// 135, 225 and 315 degrees), vertex by vertex: rings of one radius at one
// height, and the single points between them, in the builder's order.
TEST_F(CatalogueTest, EveryBodysVerticesWithTheStartOutline) {
  struct Part {
    float y, radius;  // a ring; radius -1: the single point (0, y, 0)
  };
  constexpr float kPoint = -1;
  const struct {
    int body;
    std::vector<Part> parts;
  } table[] = {
      {0, {{0, 0.4f}}},                                                          // Plane
      {1, {{0, 0.4f}, {0.35f, kPoint}}},                                         // holoPyra: apex
      {2, {{0.45f, kPoint}, {0, 0.4f}, {0, kPoint}}},                            // Pyra
      {3, {{0.45f, kPoint}, {0, 0.4f}, {-0.45f, kPoint}}},                       // Diamond: lower apex
      {4, {{0, 0.4f}, {0.45f, 0.4f}}},                                           // tube
      {5, {{0, kPoint}, {0, 0.4f}, {0.45f, 0.4f}, {0.45f, kPoint}}},             // topbot
      {6, {{0, 0.4f}, {0.45f, 0.4f}, {0.45f, kPoint}}},                          // Box
      {7, {{0, kPoint}, {0, 0.4f}, {0.45f, 0.4f}, {0.45f, kPoint}}},             // Cube
      {8, {{0, kPoint}, {0, 0.2f}, {0.15f, 0.285f}, {0.3f, 0.35f}, {0.5f, 0.35f}, {0.65f, 0.285f}, {0.8f, 0.2f},
           {0.8f, kPoint}}},                                                     // barrel
      {9, {{0, kPoint}, {0.06f, 0.2f}, {0.15f, 0.32f}, {0.29f, 0.4f}, {0.51f, 0.4f}, {0.65f, 0.32f}, {0.74f, 0.2f},
           {0.8f, kPoint}}},                                                     // sphere
      {11, {{0, kPoint}, {0.06f, 0.2f}, {0.15f, 0.32f}, {0.29f, 0.4f}, {0.41f, 0.4f}}},  // bowl
  };
  for (const auto& row : table) {
    std::vector<P3> want;
    for (const Part& part : row.parts) {
      if (part.radius == kPoint) {
        want.push_back({0, part.y, 0});
        continue;
      }
      for (double a : {45.0, 135.0, 225.0, 315.0})
        want.push_back({float(part.radius * CosD(a)), part.y, float(part.radius * SinD(a))});
    }
    EXPECT_TRUE(AllNear(VerticesOf(Create(1, row.body)), want, 1e-5f)) << "body " << row.body;
  }
}

TEST_F(CatalogueTest, QuadPlaneAtStartUp) {
  const int32_t slot = core->CurrentModel;
  ASSERT_EQ(slot, 5);
  EXPECT_EQ(core->CreatePrimitive(), 0);
  EXPECT_EQ(core->CurrentModel, 6);
  EXPECT_EQ(Models[6]->name, "Quad");
  EXPECT_EQ(Models[6]->reflect, 99);
  EXPECT_TRUE(AllNear(VerticesOf(6),
                      {{0.2828f, 0, 0.2828f}, {-0.2828f, 0, 0.2828f}, {-0.2828f, 0, -0.2828f}, {0.2828f, 0, -0.2828f}}));
  EXPECT_EQ(FacesOf(6), (std::vector<I3>{{1, 2, 0}, {2, 3, 0}}));
  EXPECT_EQ(ColoursOf(6), (std::vector<I3>{{1, 0, 2}, {1, 0, 2}}));
}

TEST_F(CatalogueTest, TriPyra) {
  const int32_t slot = Create(0, 2);
  EXPECT_TRUE(AllNear(VerticesOf(slot),
                      {{0, 0.45f, 0}, {0, 0, 0.4f}, {-0.3464f, 0, -0.2f}, {0.3464f, 0, -0.2f}, {0, 0, 0}}));
  EXPECT_EQ(FacesOf(slot), (std::vector<I3>{{2, 0, 1}, {3, 0, 2}, {1, 0, 3}, {2, 1, 4}, {3, 2, 4}, {1, 3, 4}}));
  EXPECT_EQ(ColoursOf(slot), (std::vector<I3>{{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {1, 0, 2}, {1, 0, 2}, {0, 1, 2}}));
}

TEST_F(CatalogueTest, CogAndStarExamples) {
  // The cog plane: a skewed ring around its centre at the origin.
  int32_t slot = Create(5, 0);
  std::vector<I3> faces = FacesOf(slot);
  EXPECT_EQ(faces.front(), (I3{1, 24, 0}));
  EXPECT_EQ(faces.back(), (I3{0, 24, 23}));
  EXPECT_EQ(VerticesOf(slot)[24], (P3{0, 0, 0}));
  for (const I3& c : ColoursOf(slot)) EXPECT_EQ(c, (I3{0, 1, 2}));

  // The star plane: a fan from its first, inner vertex.
  slot = Create(3, 0);
  EXPECT_TRUE(Near(VerticesOf(slot)[0], {0, 0, 0.16f}));
  for (const I3& f : FacesOf(slot)) EXPECT_EQ(f[2], 0);

  // The star barrel: plain rings; its top centre belongs to no face.
  slot = Create(3, 8);
  const std::vector<P3> v = VerticesOf(slot);
  EXPECT_EQ(v[61], (P3{0, 0.8f, 0}));
  for (const I3& f : FacesOf(slot)) {
    for (int32_t c : f) EXPECT_NE(c, 61);
  }
  for (int k = 1; k <= 10; ++k) EXPECT_NEAR(std::hypot(v[size_t(k)][0], v[size_t(k)][2]), 0.2, 1e-6) << k;

  // Cog tube: neither ring skewed. Cog box: only the top ring is.
  auto angle = [](const P3& p) { return ATan2D(p[2], p[0]); };
  slot = Create(5, 4);
  std::vector<P3> t = VerticesOf(slot);
  EXPECT_NEAR(angle(t[0]), 90, 1e-4);
  EXPECT_NEAR(angle(t[24]), 90, 1e-4);
  slot = Create(5, 6);
  t = VerticesOf(slot);
  EXPECT_NEAR(angle(t[0]), 90, 1e-4);
  EXPECT_NEAR(angle(t[24]) - angle(t[0]), 15.0 / 7.0, 1e-4);
}

TEST_F(CatalogueTest, NoHeightCarriesOverAndNothingElseChanges) {
  const int32_t first = Build("before", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
  Vertexes[Models[first]->VertexStart].sel = 1;
  core->CurrentModel = first;
  core->SetMidHeight(5);
  core->SetBottomHeight(-3);
  core->SetPrimitiveHeight(7);
  // topbot reads the centre and bottom heights before it sets them.
  const int32_t slot = Create(1, 5);
  const std::vector<P3> v = VerticesOf(slot);
  EXPECT_EQ(v[0], (P3{0, 0, 0}));
  EXPECT_EQ(v[1][1], 0);
  EXPECT_EQ(v[9], (P3{0, 0.45f, 0}));
  EXPECT_EQ(Vertexes[Models[first]->VertexStart].sel, 1);  // the old current keeps its selection

  // Again: a second object of the same name; the first keeps its geometry.
  const std::vector<P3> before = VerticesOf(slot);
  const int32_t second = Create(1, 5);
  EXPECT_EQ(second, slot + 1);
  EXPECT_EQ(Models[second]->name, Models[slot]->name);
  EXPECT_EQ(VerticesOf(slot), before);
}

TEST_F(CatalogueTest, ValuesOutsideTheTablesBuildNothing) {
  const int32_t objects = ObjectCount;
  for (auto [shape, body] : {std::pair{6, 0}, {-1, 0}, {1, 10}, {1, 12}, {1, -1}}) {
    core->CurrentModel = 5;
    Create(shape, body);
    EXPECT_EQ(core->CurrentModel, 5) << shape << " " << body;
  }
  EXPECT_EQ(ObjectCount, objects);
}

}  // namespace
