// The custom primitive: shapes from the page's values, the size of every
// combination, and the bulge of the inner rings.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "object_readback.h"

namespace {

// Drives CreateCustomPrimitive with values set on core and reads the built object back from the
// shared model store. Create writes all seven values before the call, so nothing is left over from
// an earlier shape, and it returns CurrentModel, which is the new object only if something was
// built. The tests then compare vertices, faces and corner colours with literal lists or with size
// formulas. BulgeOfEachRing skips the build and calls GetBulge directly, so it has to set
// CustomHeight and CustomBulge itself.
class CustomTest : public CoreTest {
 protected:
  // Sets the page's values and creates; returns the new current object.
  int32_t Create(int sides, int height, int top, int bottom, int star = 10, int taper = 0, int bulge = 0) {
    core->CustomSides = sides;
    core->CustomHeight = height;
    core->CustomTop = top;
    core->CustomBottom = bottom;
    core->CustomStar = star;
    core->CustomTaper = taper;
    core->CustomBulge = bulge;
    // The result is 0 even when nothing is built, so a test that needs to know must look at
    // ObjectCount or CurrentModel.
    EXPECT_EQ(core->CreateCustomPrimitive(), 0);
    return core->CurrentModel;
  }
};

TEST_F(CustomTest, StartValuesBuildNothing) {
  const int32_t sel = Build("sel", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
  Vertexes[Models[sel]->VertexStart].sel = 1;
  core->CurrentModel = sel;
  // Taken after the triangle is built, so a later difference could only come from the primitive.
  const int32_t objects = ObjectCount, vertices = VertexCount;
  EXPECT_EQ(core->CreateCustomPrimitive(), 0);
  EXPECT_EQ(std::tuple(ObjectCount, VertexCount, core->CurrentModel), std::tuple(objects, vertices, sel));
  EXPECT_EQ(Vertexes[Models[sel]->VertexStart].sel, 1);
}

TEST_F(CustomTest, FourSidedBandAndTheOldSelection) {
  const int32_t sel = Build("sel", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
  Vertexes[Models[sel]->VertexStart].sel = 1;
  FaceSelect[Models[sel]->FaceStart] = TFaceVertex{1, 1, 1};
  core->CurrentModel = sel;
  const int32_t slot = Create(4, 1, 0, 0);
  EXPECT_EQ(slot, sel + 1);
  EXPECT_EQ(std::tuple(Models[slot]->name, Models[slot]->nType, Models[slot]->reflect),
            std::tuple(std::string("custom"), 0, 0));
  // Radius 0.4 at 45 degrees: 0.4 * 0.70711 = 0.28284. Row r lies at y = r * 0.5 / (height + 1),
  // which puts the upper ring of height 1 at 0.25.
  const float c = 0.28284f;
  EXPECT_TRUE(AllNear(VerticesOf(slot), {{-c, 0, c}, {-c, 0, -c}, {c, 0, -c}, {c, 0, c},
                                         {-c, 0.25f, c}, {-c, 0.25f, -c}, {c, 0.25f, -c}, {c, 0.25f, c}}));
  // A wall between ring positions i and i+1 is lower i, lower i+1, upper i, then upper i, lower
  // i+1, upper i+1. The closing wall's second triangle starts at vertex 0 instead, with the same
  // winding, and the comparison is sensitive to the starting corner.
  EXPECT_EQ(FacesOf(slot), (std::vector<I3>{{0, 1, 4}, {4, 1, 5}, {1, 2, 5}, {5, 2, 6},
                                            {2, 3, 6}, {6, 3, 7}, {3, 0, 7}, {0, 4, 7}}));
  // Both the first wall and the closing one are read, because the second triangle of the closing
  // wall has a colour order of its own: 0, 2, 1 instead of 2, 0, 1.
  EXPECT_EQ(ColoursOf(slot)[0], (I3{2, 1, 0}));
  EXPECT_EQ(ColoursOf(slot)[1], (I3{2, 0, 1}));
  EXPECT_EQ(ColoursOf(slot)[6], (I3{2, 1, 0}));
  EXPECT_EQ(ColoursOf(slot)[7], (I3{0, 2, 1}));
  // The object that was current loses its vertex and face-corner selection.
  EXPECT_EQ(Vertexes[Models[sel]->VertexStart].sel, 0);
  EXPECT_EQ(FaceSelect[Models[sel]->FaceStart].v1, 0);
  // With no current object, or a deleted one, nothing else is touched.
  for (int32_t current : {-1, 999}) {
    core->CurrentModel = current;
    const int32_t made = Create(4, 1, 0, 0);
    // ObjectCount is read after the call, so this asks for the newest slot.
    EXPECT_EQ(made, ObjectCount - 1);
  }
}

TEST_F(CustomTest, Shapes) {
  // The counts are exact. The at list holds spot checks, and firstFaces is compared as a prefix,
  // so an empty list leaves the faces to the count alone.
  struct Case {
    const char* what;
    int sides, height, top, bottom, star, taper, bulge;
    int vertices, faces;
    std::vector<std::pair<int, P3>> at;  // vertex index and position
    std::vector<I3> firstFaces;
  };
  // h is c halved by star 5, and y1 is the first row above the base at height 2.
  const float c = 0.28284f, h = 0.14142f, y1 = 0.5f / 3;
  // The radius is 0.4 - 36 * 0.5 / 37 = -0.0864865. Being negative, it swaps the signs of x and z
  // against the base ring.
  const float t = -0.0864865f * -0.70711f;  // ring 36 with taper -100: radius below 0
  // A bottom centre vertex comes before the rings and a top one after them. Star 5 halves the
  // radius at positions 0, 2, 4, so with five sides the neighbours 4 and 0 are both halved. Below
  // three sides a ring has sides + 1 vertices and is left open: two sides at height 1 give 2 * 3 =
  // 6 vertices and 2 * 2 = 4 wall triangles.
  const Case cases[] = {
      {"flat square", 4, 0, 0, 1, 10, 0, 0, 4, 2, {{0, {-c, 0, c}}}, {{0, 2, 1}, {0, 3, 2}}},
      {"double pyramid", 4, 0, 2, 2, 10, 0, 0, 6, 8, {{0, {0, -0.1f, 0}}, {1, {-c, 0, c}}, {5, {0, 0.1f, 0}}},
       {{0, 2, 1}, {0, 3, 2}, {0, 4, 3}, {0, 1, 4}, {2, 5, 1}, {3, 5, 2}, {4, 5, 3}, {1, 5, 4}}},
      {"star 5, four sides", 4, 1, 0, 0, 5, 0, 0, 8, 8,
       {{0, {-h, 0, h}}, {1, {-c, 0, -c}}, {2, {h, 0, -h}}, {3, {c, 0, c}}, {4, {-h, 0.25f, h}}}, {}},
      {"star 5, five sides: the 1st, 3rd and 5th move", 5, 1, 0, 0, 5, 0, 0, 10, 10,
       {{3, {0.4f * 0.30902f, 0, -0.4f * 0.95106f}}, {4, {0.2f, 0, 0}}}, {}},
      {"flat caps with a star get centre vertices", 4, 0, 1, 1, 5, 0, 0, 6, 8, {{0, {0, 0, 0}}, {5, {0, 0, 0}}}, {}},
      {"bulge 50 doubles the middle ring", 4, 2, 0, 0, 10, 0, 50, 12, 16,
       {{0, {-c, 0, c}}, {4, {-2 * c, y1, 2 * c}}, {8, {-c, 2 * y1, c}}}, {}},
      {"bulge -50 puts the middle ring on the axis", 4, 2, 0, 0, 10, 0, -50, 12, 16,
       {{4, {0, y1, 0}}, {5, {0, y1, 0}}}, {}},
      {"height 1 never bulges", 4, 1, 0, 0, 10, 0, 50, 8, 8, {{4, {-c, 0.25f, c}}}, {}},
      {"taper -100 turns the top rings through the axis", 4, 36, 0, 0, 10, -100, 0, 148, 288,
       {{144, {t, 36 * 0.5f / 37, -t}}}, {}},
      {"one side: a flat strip", 1, 1, 0, 0, 10, 0, 0, 4, 2,
       {{0, {-0.4f, 0, 0}}, {1, {0.4f, 0, 0}}, {2, {-0.4f, 0.25f, 0}}}, {{0, 1, 2}, {1, 3, 2}}},
      {"one side, flat cap with a star: a zero-area cap", 1, 1, 0, 1, 5, 0, 0, 5, 3, {{0, {0, 0, 0}}},
       {{0, 2, 1}, {1, 2, 3}, {2, 4, 3}}},
      {"two sides: two of three sides built", 2, 1, 0, 0, 10, 0, 0, 6, 4,
       {{2, {0.4f, 0, 0}}}, {{0, 1, 3}, {1, 4, 3}, {1, 2, 4}, {2, 5, 4}}},
      {"two sides, both caps", 2, 0, 2, 1, 10, 0, 0, 4, 3, {{3, {0, 0.1f, 0}}}, {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const int32_t slot = Create(k.sides, k.height, k.top, k.bottom, k.star, k.taper, k.bulge);
    EXPECT_EQ(VertexCountOf(slot), k.vertices);
    EXPECT_EQ(FaceCountOf(slot), k.faces);
    EXPECT_TRUE(FacesStayInside(slot));
    const std::vector<P3> v = VerticesOf(slot);
    for (const auto& [i, p] : k.at) {
      // Ends the test before a read past the end if too few vertices were built.
      ASSERT_LT(size_t(i), v.size());
      EXPECT_TRUE(Near(v[size_t(i)], p)) << "vertex " << i;
    }
    const std::vector<I3> f = FacesOf(slot);
    // Bounded by both lists, so a short result is reported by the face count above and not by a
    // bad read.
    for (size_t i = 0; i < k.firstFaces.size() && i < f.size(); ++i) EXPECT_EQ(f[i], k.firstFaces[i]) << "face " << i;
  }
}

TEST_F(CustomTest, SizeOfEveryCombination) {
  for (int sides : {3, 4, 7, 64}) {
    for (int height : {0, 1, 5, 36}) {
      for (int star : {10, 5}) {
        for (int top = 0; top <= 2; ++top) {
          for (int bottom = 0; bottom <= 2; ++bottom) {
            // With no walls and no caps the face formula below gives 0, while the vertex formula
            // would still ask for one ring.
            if (height == 0 && top == 0 && bottom == 0) continue;
            SCOPED_TRACE(testing::Message() << sides << " sides, height " << height << ", star " << star << ", caps "
                                            << top << " " << bottom);
            // A pointed cap needs a centre vertex, and so does a flat one whose outline is a star.
            // A plain flat cap fans out from a ring vertex.
            auto capVertex = [star](int cap) { return cap == 2 || (cap == 1 && star != 10) ? 1 : 0; };
            // With a centre there is one triangle per side, without it two fewer: 7 or 5 for seven
            // sides.
            auto capFaces = [&](int cap) { return capVertex(cap) ? sides : cap == 1 ? sides - 2 : 0; };
            ResetModelStore();
            const int32_t slot = Create(sides, height, top, bottom, star);
            // Example: 7 sides, height 5, star 5, caps 1 and 2 give 6 * 7 + 1 + 1 = 44 vertices
            // and 70 + 7 + 7 = 84 faces.
            EXPECT_EQ(VertexCountOf(slot), (height + 1) * sides + capVertex(top) + capVertex(bottom));
            EXPECT_EQ(FaceCountOf(slot), 2 * sides * height + capFaces(top) + capFaces(bottom));
            EXPECT_TRUE(FacesStayInside(slot));
          }
        }
      }
    }
  }
  ResetModelStore();
  // 37 rings of 64 and two centres make 2370 vertices; 2 * 64 * 36 + 2 * 64 makes 4736 faces.
  const int32_t largest = Create(64, 36, 2, 2);
  EXPECT_EQ(std::tuple(VertexCountOf(largest), FaceCountOf(largest)), std::tuple(2370, 4736));
}

TEST_F(CustomTest, BulgeOfEachRing) {
  core->CustomBulge = 50;
  struct Case {
    int height;
    std::vector<float> factors;  // rows 0..height
  };
  const Case cases[] = {
      {2, {0, 1, 0}},
      {3, {0, 1, 1, 0}},
      {4, {0, 0.70711f, 1, 0.70711f, 0}},
      {5, {0, 0.70711f, 1, 1, 0.70711f, 0}},
  };
  for (const Case& c : cases) {
    // GetBulge depends on this too: heights 4 and 5 both pass half 2, yet row 3 gives 0.70711 for
    // one and 1 for the other.
    core->CustomHeight = c.height;
    // Rounds down, so an odd height has two middle rows with the full factor. Height 1 gives half
    // 0, which is the zero case at the end of this test.
    const float half = float(int(c.height * 0.5f));
    for (int row = 0; row <= c.height; ++row) {
      EXPECT_NEAR(core->GetBulge(row, half, 1), c.factors[size_t(row)], 1e-5) << c.height << " row " << row;
      EXPECT_NEAR(core->GetBulge(row, half, 0.5f), 0.5f * c.factors[size_t(row)], 1e-5);
    }
  }
  core->CustomBulge = -25;  // a fraction of 50 scales in proportion
  // CustomHeight is still 5 from the last case, where row 2 has factor 1, so -25 / 50 is the whole
  // result.
  EXPECT_NEAR(core->GetBulge(2, 2, 1), -0.5f, 1e-6);
  core->CustomBulge = 0;
  EXPECT_EQ(core->GetBulge(2, 2, 1), 0);
  core->CustomBulge = 50;
  EXPECT_EQ(core->GetBulge(2, 0, 1), 0);  // never divides by a zero half
}

// Create still expects a result of 0 here. Its return value is ignored, since it would name
// whatever object was current before.
TEST_F(CustomTest, InputsThePageNeverGivesBuildNothing) {
  const int32_t objects = ObjectCount;
  Create(0, 2, 0, 0);
  Create(-4, 2, 0, 0);
  Create(4, -1, 0, 0);
  EXPECT_EQ(ObjectCount, objects);
}

}  // namespace
