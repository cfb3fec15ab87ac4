// One object's faces in a 2D view by draw mode, against the recording backend.
#include <gtest/gtest.h>

#include "draw2d_fixture.h"
#include "editor/views/draw_model.h"
#include "platform/image.h"
#include "support/image_fixtures.h"
#include "support/temp_dir.h"

namespace {

using platform::DrawCall;
using platform::DrawOp;

class DrawModelTest : public Draw2DTest {
 protected:
  // One triangle in palette entry `col` at window (10,10), (50,10), (10,40).
  int32_t Triangle(int32_t col) {
    const int32_t m = Build("tri", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, col}});
    At(m, {{10, 10}, {50, 10}, {10, 40}});
    return m;
  }
};

TEST_F(DrawModelTest, EdgesTakeTheCornerColoursAt225) {
  const int32_t m = Triangle(Palette(1.0f, 0.5f, 0.0f, 1.0f));
  for (int mode : {0, 1}) {
    rec.Clear();
    platform::SetAlpha(0.7f);
    DrawModel(m, 0, mode);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 3u) << mode;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Rgb(lines[size_t(i)]), (std::vector<int>{225, 112, 0})) << mode;
    EXPECT_FLOAT_EQ(lines[0].alpha, mode == 0 ? 0.4f : 0.7f);
    EXPECT_EQ(lines[0].args, (std::vector<float>{10, 10, 50, 10, 1}));
  }
}

// Mode 0: three edges, then a 4-line mark on each corner, all in the third
// edge's colour; then bend marks (two squares each) by weight.
TEST_F(DrawModelTest, ModeZeroMarksCornersInTheThirdEdgesColourAndBendsByWeight) {
  const int32_t m = Build("tri", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                          {{0, 1, 2, Palette(1, 0, 0, 1)}});
  FaceCols[Models[m]->FaceStart].col3 = Palette(0, 0, 1, 1);
  At(m, {{10, 10}, {50, 10}, {10, 40}});
  DrawModel(m, 0, 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u + 12u);
  for (size_t i = 3; i < 15; ++i) {
    EXPECT_EQ(Rgb(lines[i]), (std::vector<int>{0, 0, 225})) << i;
    EXPECT_FLOAT_EQ(lines[i].alpha, 1.0f);
  }
  EXPECT_EQ(lines[3].args, (std::vector<float>{8, 8, 12, 8, 1}));  // corner 1, size 2

  const struct {
    float w;
    std::vector<int> rgb;
  } bends[] = {{0.25f, {128, 0, 0}}, {0.5f, {255, 0, 0}}, {0.75f, {255, 128, 0}}, {1.0f, {255, 255, 0}},
               {1.5f, {255, 255, 0}}};
  for (const auto& b : bends) {
    rec.Clear();
    BendVertexes[Models[m]->VertexStart] = b.w;
    DrawModel(m, 0, 0);
    const auto all = Lines();
    ASSERT_EQ(all.size(), 15u + 8u) << b.w;  // sizes 3 and 4 on corner 1 only
    EXPECT_EQ(Rgb(all[15]), b.rgb) << b.w;
    EXPECT_EQ(all[15].args, (std::vector<float>{7, 7, 13, 7, 1}));
    EXPECT_EQ(all[19].args, (std::vector<float>{6, 6, 14, 6, 1}));
  }
}

TEST_F(DrawModelTest, FilledModesHalveEachCornersAlpha) {
  const int32_t m = Triangle(Palette(1, 0.5f, 0, 1));
  FaceCols[Models[m]->FaceStart].col2 = Palette(0, 0, 1, 0);
  TextureImageName = TextureMapFilename;  // no image wanted: mode 3 draws as 2
  for (int mode : {2, 3}) {
    shapes.clear();
    DrawModel(m, 0, mode);
    ASSERT_EQ(shapes.size(), 1u) << mode;
    const KitShape& s = shapes[0];
    EXPECT_EQ(s.mode, KitPrim::Polygon);
    EXPECT_EQ(s.texture, nullptr);
    ASSERT_EQ(s.vertices.size(), 3u);
    EXPECT_EQ((std::vector<int>{s.vertices[0].r, s.vertices[0].g, s.vertices[0].b, s.vertices[0].a}),
              (std::vector<int>{255, 127, 0, 127}));
    EXPECT_EQ(s.vertices[1].a, 0);
    EXPECT_EQ(s.vertices[2].x, 10);
    EXPECT_EQ(s.vertices[2].y, 40);
  }
  EXPECT_EQ(Lines().size(), 0u);
}

// A hidden face draws nothing in any mode; mode 7 draws no faces; the dots
// come only for the object being edited with numbers on, also on vertices of
// hidden faces.
TEST_F(DrawModelTest, HiddenFacesOtherModesAndDots) {
  const int32_t m = Triangle(Palette(1, 1, 1, 1));
  FaceVisible[Models[m]->FaceStart] = 0;
  ShowVertexNumbers = 1;
  for (int mode : {0, 1, 2, 3, 7}) {
    rec.Clear();
    shapes.clear();
    DrawModel(m, 1, mode);
    EXPECT_EQ(Lines().size(), 0u) << mode;
    EXPECT_TRUE(shapes.empty()) << mode;
    const auto dots = rec.Of(DrawOp::Plot);
    ASSERT_EQ(dots.size(), 3u) << mode;
    EXPECT_EQ(Rgb(dots[1]), (std::vector<int>{205, 205, 205}));
    EXPECT_EQ(dots[1].args, (std::vector<float>{50, 10}));
  }
  FaceVisible[Models[m]->FaceStart] = 1;
  rec.Clear();
  DrawModel(m, 1, 7);
  EXPECT_EQ(Lines().size(), 0u);
  DrawModel(m, 0, 1);
  EXPECT_EQ(rec.Count(DrawOp::Plot), 3u);  // only the first call's dots
  // An object without geometry of its own draws nothing.
  rec.Clear();
  DrawModel(Build("g", ModelType::Group, {}, {}), 1, 1);
  DrawModelLine(-1, -1, 0, 0);
  EXPECT_TRUE(rec.Calls().empty());
}

TEST_F(DrawModelTest, PlotVertexAndModelLine) {
  PlotVertex(10, 20, 2);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::vector<float>> want = {
      {8, 18, 12, 18, 1}, {12, 18, 12, 22, 1}, {12, 22, 8, 22, 1}, {8, 22, 8, 18, 1}};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i].args, want[i]);

  const int32_t m = Triangle(Palette(1, 1, 1, 1));
  const struct {
    int r, g, b;
    std::vector<int> rgb;
  } cases[] = {{-1, 0, 0, {255, 255, 0}}, {10, 20, 30, {10, 20, 30}}};
  for (const auto& c : cases) {
    rec.Clear();
    DrawModelLine(m, c.r, c.g, c.b);
    ASSERT_EQ(Lines().size(), 3u);
    for (const DrawCall& l : Lines()) EXPECT_EQ(Rgb(l), c.rgb);
  }
}

// The texture-map image is loaded once per change of name; a failed load is
// not retried and draws as mode 2.
TEST_F(DrawModelTest, TextureMapLoadsOncePerNameChange) {
  const int32_t m = Triangle(Palette(1, 1, 1, 1));
  qvtest::TempDir dir;
  const std::string good = dir.path() + "/map.png";
  ASSERT_TRUE(qvtest::WritePng(good, qvtest::Gradient(2, 2)));
  const int before = TextureMapLoads();
  const struct {
    std::string name;
    int loads;
    bool textured;
  } steps[] = {{good, 1, true}, {good, 1, true}, {dir.path() + "/none.png", 2, false},
               {dir.path() + "/none.png", 2, false}, {good, 3, true}};
  for (const auto& s : steps) {
    TextureImageName = s.name;
    shapes.clear();
    DrawModel(m, 0, 3);
    EXPECT_EQ(TextureMapLoads() - before, s.loads) << s.name;
    EXPECT_EQ(TextureMapFilename, s.name);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].texture != nullptr, s.textured) << s.name;
    EXPECT_EQ(shapes[0].vertices[1].u, 1.0f);  // the face's stored UVs
    EXPECT_EQ(shapes[0].vertices[2].v, 1.0f);
  }
  TextureImageName.clear();
  TextureMapFilename.clear();
  TextureMapImage.reset();
}

}  // namespace
