// A plant field through the real GL layer under Xvfb, in the wind, seen in
// perspective: the parts reach the pixels in their colours. The picture is
// kept as plant_field.png in the working folder for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/static_rand.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/gl_enums.h"
#include "model/kind_records.h"
#include "model/palette.h"
#include "model/store.h"
#include "render/model_dispatch.h"
#include "render/render_state.h"
#include "support/gl_fixture.h"
#include "support/store_fixture.h"

namespace {

// Each test starts with an empty model store, a freshly seeded random table, a fixed camera and a
// cleared frame. TearDown puts the matrices, the depth test and the wind globals back.
class PlantPixels : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    // A skip or fatal failure raised in the base SetUp returns only from that function, so it is
    // checked here before any GL call is made.
    if (IsSkipped() || HasFatalFailure()) return;
    ResetModelStore();
    GLRand.Init("tree");
    gltk::GLApi& gl = gltk::Gl();
    gl.MatrixMode(gltk::kProjection);
    gl.LoadIdentity();
    gl.Perspective(40, double(kWidth) / kHeight, 0.1, 100);
    gl.MatrixMode(gltk::kModelView);
    gl.LoadIdentity();
    gl.LookAt(0.3, 2.2, 5.2, -0.4, 0.3, 0, 0, 1, 0);
    gl.Enable(gltk::kDepthTest);
    // The background stays out of all three pixel counts in the test: its red of 150 is too high
    // for a leaf, too low for a flower and not the exact trunk value.
    Clear(150, 190, 230);
    GLError();
  }
  void TearDown() override {
    // TearDown runs even when SetUp left early, so GL is touched only if there is a context.
    if (context_) {
      gltk::GLApi& gl = gltk::Gl();
      gl.Disable(gltk::kDepthTest);
      for (gltk::GLEnum mode : {gltk::kProjection, gltk::kModelView}) {
        gl.MatrixMode(mode);
        gl.LoadIdentity();
      }
      GLWindPower = GLWindDir = GLWindUp = 0;
      EXPECT_EQ(CheckStoreInvariants(), "");
    }
    GLFixture::TearDown();
  }

  // A part model in one colour, swaying with its height.
  static int32_t Part(const std::vector<std::array<float, 3>>& vertices, const std::vector<std::array<int32_t, 3>>& faces,
                      int32_t colour, bool twoSided) {
    std::vector<std::array<int32_t, 4>> fs;
    for (const auto& f : faces) fs.push_back({f[0], f[1], f[2], colour});
    const int32_t m = qvtest::BuildObject("part", 0, vertices, fs);
    Models[m]->is2Sided = twoSided ? 1 : 0;
    // The weight is the vertex's distance from y = 0, capped at 1: a leaf tip at 0.7 gets 0.7 and
    // a foot at 0 gets none. VertexEnd is inclusive.
    for (int32_t i = Models[m]->VertexStart; i <= Models[m]->VertexEnd; ++i) BendVertexes[i] = std::min(1.0f, std::fabs(Vertexes[i].y));
    return m;
  }

  // An open six-sided tube, radius 0.2 at y = 0 and 0.1 at y = 1. Vertices go in pairs, so side k
  // has its foot at 2k and its top at 2k + 1.
  static int32_t Prism() {
    std::vector<std::array<float, 3>> v;
    std::vector<std::array<int32_t, 3>> f;
    const int sides = 6;
    for (int k = 0; k < sides; ++k) {
      const float a = float(k) * 6.2831853f / sides;
      v.push_back({0.2f * std::cos(a), 0, 0.2f * std::sin(a)});
      v.push_back({0.1f * std::cos(a), 1, 0.1f * std::sin(a)});
    }
    for (int k = 0; k < sides; ++k) {
      // The modulo closes the ring: for k = 5, a is 10 and b wraps to 0.
      const int a = 2 * k, b = 2 * ((k + 1) % sides);
      f.push_back({a, b, a + 1});
      f.push_back({b, b + 1, a + 1});
    }
    return Part(v, f, AddColor(110, 70, 35, 255), true);
  }

  // The plant's record shares ownership of the part, so the returned reference holds until slot k
  // is given another one.
  static TTreePart& Add(int32_t plant, int32_t k, int32_t model) {
    auto p = std::make_shared<TTreePart>();
    p->model = model;
    Models[plant]->TreeObject->Part[size_t(k)] = p;
    return *p;
  }
};

TEST_F(PlantPixels, APlantFieldInTheWind) {
  const int32_t plant = qvtest::BuildObject("plant", 8, {}, {});
  TTree& tree = *Models[plant]->TreeObject;
  tree.age = 60;
  tree.FillProfile(0, 100, 90, 70, 50, 30);
  tree.FillProfile(1, 60, 100, 100, 80, 60);
  tree.FillProfile(2, 100, 100, 100, 100, 100);

  const int32_t branchColour = AddColor(95, 60, 30, 255);
  const int32_t leafColour = AddColor(40, 150, 40, 255);
  const int32_t flowerColour = AddColor(230, 40, 70, 255);
  TTreePart& trunk = Add(plant, 0, Prism());
  trunk.xbend = 8, trunk.twist = 5, trunk.rndFactor = 20;
  TTreePart& branch = Add(plant, 1, Part({{0, -0.06f, 0}, {1, -0.02f, 0}, {1, 0.02f, 0}, {0, 0.06f, 0}},
                                         {{0, 1, 2}, {0, 2, 3}}, branchColour, true));
  branch.count = 6, branch.ystart = 35, branch.yEnd = 95, branch.twist = 70, branch.xbend = 25;
  branch.rndFactor = 30;
  TTreePart& leaf = Add(plant, 2, Part({{0, 0, 0}, {0.35f, 0.3f, 0.05f}, {0, 0.7f, 0}, {-0.35f, 0.3f, -0.05f}},
                                       {{0, 1, 2}, {0, 2, 3}}, leafColour, true));
  leaf.count = 10, leaf.ystart = 40, leaf.yEnd = 100, leaf.twist = 50, leaf.xbend = 50, leaf.zbend = 40;
  leaf.rndFactor = 40, leaf.green = 0.15f;
  TTreePart& flower = Add(plant, 3, Part({{0, 0, 0}, {0.2f, 0.25f, 0}, {-0.2f, 0.25f, 0}}, {{0, 1, 2}}, flowerColour,
                                         true));
  flower.count = 4, flower.ystart = 85, flower.yEnd = 100, flower.twist = 90, flower.xbend = 20;

  GLWindPower = 0.3f, GLWindDir = 70, GLWindUp = 0;
  DrawGL3dModelGame2Edit(plant, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(GLError(), 0u);
  const std::string shot = Screenshot("plant_field");

  // Count the pixels of each part's colour family.
  const std::vector<uint8_t> all = ReadAll();
  // The three tests cannot overlap, since green is 70 for the trunk, above 100 for leaves and
  // below 80 for flowers, which also need red above 200. Leaves get ranges because leaf.green
  // shifts their colour per instance. The trunk has no shift and is matched exactly, which keeps
  // out the branches at 95, 60, 30.
  int trunkish = 0, leafy = 0, flowery = 0;
  for (size_t i = 0; i + 3 < all.size(); i += 4) {
    const int r = all[i], g = all[i + 1], b = all[i + 2];
    if (r == 110 && g == 70 && b == 35) ++trunkish;
    if (g > 100 && r < 100 && b < 100) ++leafy;
    if (r > 200 && g < 80) ++flowery;
  }
  EXPECT_GT(trunkish, 200) << shot;
  EXPECT_GT(leafy, 2000) << shot;
  EXPECT_GT(flowery, 100) << shot;
}

}  // namespace
