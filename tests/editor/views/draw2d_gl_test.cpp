// The 2D object drawing on real pixels, under Xvfb: the textured draw mode
// reads its picture through the face UVs, and one scene of every kind, with
// a selection shown, is saved for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "editor/views/draw_by_kind.h"
#include "editor/views/draw_model.h"
#include "editor/views/selection_marks.h"
#include "gltoolkit/particle_pools.h"
#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "platform/font.h"
#include "support/gl_draw_fixture.h"
#include "support/image_fixtures.h"
#include "support/store_fixture.h"
#include "support/temp_dir.h"

namespace {

class Draw2DGLTest : public qvtest::GLDrawFixture {
 protected:
  void SetUp() override {
    GLDrawFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ResetModelStore();
    Clear(0, 0, 0);
  }
  void TearDown() override {
    TextureImageName.clear();
    TextureMapFilename.clear();
    TextureMapImage.reset();
    Storm[0].reset();
    CurrentPick = 0;
    if (!IsSkipped()) {
      EXPECT_EQ(CheckStoreInvariants(), "");
    }
    GLDrawFixture::TearDown();
  }
  static int32_t Palette(int r, int g, int b, int a = 255) { return AddColor(r, g, b, a); }
  // A quad of two faces from (x, y) to (x + w, y - h) in units, UVs 0..1 over it.
  static int32_t Quad(float x, float y, float w, float h, int32_t c1, int32_t c2, int32_t c3) {
    const int32_t m = qvtest::BuildObject("quad", ModelType::Polygon,
                                          {{x, y, 0}, {x + w, y, 0}, {x + w, y - h, 0}, {x, y - h, 0}},
                                          {{0, 1, 2, c1}, {0, 2, 3, c1}});
    const int32_t f = Models[m]->FaceStart;
    FaceCols[f] = {c1, c2, c3};
    FaceCols[f + 1] = {c1, c3, c2};
    FaceVerts[f].tx1 = 0, FaceVerts[f].ty1 = 0, FaceVerts[f].tx2 = 1, FaceVerts[f].ty2 = 0;
    FaceVerts[f].tx3 = 1, FaceVerts[f].ty3 = 1;
    FaceVerts[f + 1].tx1 = 0, FaceVerts[f + 1].ty1 = 0, FaceVerts[f + 1].tx2 = 1, FaceVerts[f + 1].ty2 = 1;
    FaceVerts[f + 1].tx3 = 0, FaceVerts[f + 1].ty3 = 1;
    return m;
  }
  static void Front(int32_t m, int32_t current, int32_t mode, float G, int cx = 300, int cy = 200) {
    TransformModel(m, 0, 0, 0, G, G);
    DrawModelFront(m, cx, cy, current, mode, G);
  }
};

// A 2 x 2 checker stretched over a 200-pixel quad: each quarter shows its
// texel, multiplied by the white corners at half alpha over black.
TEST_F(Draw2DGLTest, TexturedModeShowsThePictureThroughTheUVs) {
  if (IsSkipped()) return;
  qvtest::TempDir dir;
  platform::Pixmap checker = platform::CreatePixmap(2, 2, platform::PF_RGBA8888);
  const uint8_t texels[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) checker.Row(i / 2)[(i % 2) * 4 + k] = texels[i][k];
  ASSERT_TRUE(qvtest::WritePng(dir.path() + "/checker.png", checker));
  TextureImageName = dir.path() + "/checker.png";
  const int32_t white = Palette(255, 255, 255);
  const int32_t m = Quad(-1, 1, 2, 2, white, white, white);
  Front(m, 0, 3, 100);
  ASSERT_NE(TextureMapImage, nullptr);
  const struct {
    int x, y;
    int r, g, b;
  } quarters[] = {{250, 150, 127, 0, 0}, {350, 150, 0, 127, 0}, {250, 250, 0, 0, 127}, {350, 250, 127, 127, 127}};
  for (const auto& q : quarters) {
    const qvtest::Rgba p = Pixel(q.x, q.y);
    EXPECT_NEAR(p.r, q.r, 3) << q.x << "," << q.y;
    EXPECT_NEAR(p.g, q.g, 3) << q.x << "," << q.y;
    EXPECT_NEAR(p.b, q.b, 3) << q.x << "," << q.y;
  }
  EXPECT_EQ(Pixel(190, 150).r, 0);  // outside the quad
  EXPECT_EQ(GLError(), 0u);
}

// Every kind through the front view's drawer into a 600 x 400 rectangle.
TEST_F(Draw2DGLTest, SceneOfEveryKind) {
  if (IsSkipped()) return;
  constexpr float G = 50;
  Clear(40, 40, 40);
  platform::SetViewport(0, 0, 600, 400);
  // Names and vertex numbers show in the interface font when there is one.
  platform::SetImageFont(platform::LoadImageFont(platform::MatchFontFile("Lucida Grande"), 11));
  qvtest::TempDir dir;
  ASSERT_TRUE(qvtest::WritePng(dir.path() + "/map.png", qvtest::Gradient(6, 6)));
  TextureImageName = dir.path() + "/map.png";
  const int32_t red = Palette(255, 60, 60), green = Palette(60, 230, 60), blue = Palette(70, 110, 255);

  // Top row: the same quad in draw modes 0 to 3; mode 0 with bend marks.
  for (int mode = 0; mode < 4; ++mode) {
    const int32_t q = Quad(-5.2f + 2.6f * float(mode), 3.6f, 2, 1.6f, red, green, blue);
    BendVertexes[Models[q]->VertexStart + 2] = 0.5f * float(mode + 1);
    platform::SetAlpha(1.0f);
    platform::SetColor(200, 200, 200);
    Front(q, 0, mode, G);
  }
  // Middle row: symbols.
  const int32_t voxel = qvtest::BuildObject("voxel", ModelType::Voxel, {{-5, 0.5f, 0}}, {{0, 0, 0, green}});
  Front(voxel, 0, 2, G);
  const int32_t light = qvtest::BuildObject("light", ModelType::Light, {{-3.5f, 1, 0}, {-3.5f, 0, 0}},
                                            {{0, 1, 1, Palette(255, 220, 80)}});
  Front(light, 0, 1, G);
  const int32_t wind = qvtest::BuildObject("wind", ModelType::Wind, {{-2, 0.5f, 0}, {-0.8f, 0.5f, 0}}, {});
  Front(wind, 0, 1, G);
  const int32_t storm = qvtest::BuildObject("storm", ModelType::Storm, {{0.5f, 0.5f, 0}}, {});
  if (!Models[storm]->StormDefs) Models[storm]->StormDefs = std::make_shared<TStormDefine>();
  Storm[0] = std::make_shared<TStorm>();
  Storm[0]->particle.resize(6);
  Storm[0]->Head = 0;
  for (int i = 0; i < 6; ++i) {
    TSParticle& p = Storm[0]->particle[size_t(i)];
    p.nxt = i + 1 < 6 ? i + 1 : -1;
    p.x = 0.5f + 0.25f * float(i % 3);
    p.y = 0.9f + 0.3f * float(i / 3);
  }
  Front(storm, 0, 1, G);
  // A group of two members, the second selected (drawn plainly in the front view).
  const int32_t member = Quad(0, 0, 0.6f, 0.6f, blue, blue, green);
  const int32_t group = qvtest::BuildObject("group", ModelType::Group, {}, {});
  for (int s = 0; s < 2; ++s) {
    auto slot = std::make_shared<TGroup>();
    slot->Model = member;
    slot->Move = TVertex(2.2f + 0.8f * float(s), 0.9f - 0.4f * float(s), 0);
    slot->Rotate = slot->BRotate = TVertex(0, 0, 0);
    slot->Scale = TVertex(1, 1, 1);
    Models[group]->GroupObjects[size_t(s)] = slot;
  }
  Models[group]->GroupObjectSelect = 1;
  platform::SetAlpha(1.0f);
  Front(group, 0, 2, G);
  // Bottom row: the reference figure, and the object being edited with a
  // selection: yellow squares on the selected vertices, a weight mark.
  const int32_t figure = qvtest::BuildObject(
      "figure", ModelType::Figure,
      {{-0.11f, 0.62f, 0}, {0.29f, 0.62f, 0}, {0.29f, 0, 0}, {0, 0.62f, -0.15f}, {0, 0.62f, 0.05f}, {0, 0, -0.15f}},
      {{0, 1, 2, 0}, {3, 4, 5, 0}});
  TransformModel(figure, 0, 0, 0, G * 3, G * 3);
  DrawModelFront(figure, 100, 390, 0, 1, G * 3);
  const int32_t edited = Quad(0, -1.2f, 3, 2, green, red, blue);
  Vertexes[Models[edited]->VertexStart].sel = 1;
  Vertexes[Models[edited]->VertexStart + 1].sel = 1;
  Vertexes[Models[edited]->VertexStart + 2].weight = 0.75f;
  ShowVertexNumbers = 1;
  platform::SetAlpha(1.0f);
  platform::SetColor(200, 200, 200);
  Front(edited, 1, 1, G);
  ShowSelection(edited);
  ShowVertexNumbers = 0;

  platform::SetImageFont(nullptr);
  const std::string path = Screenshot("draw2d_scene");
  std::printf("screenshot: %s\n", path.c_str());
  // A few checks where the picture matters: the light's swatch and the
  // selected vertex's yellow square.
  const int lx = 300 + int(-3.5f * G), ly = 200 - int(1 * G);
  const qvtest::Rgba swatch = Pixel(lx + 15, ly - 1);
  EXPECT_GT(swatch.r, 240);
  EXPECT_GT(swatch.g, 200);
  const qvtest::Rgba mark = Pixel(300 - 2, 200 + int(1.2f * G) + 2);
  EXPECT_GT(mark.r, 240);
  EXPECT_GT(mark.g, 240);
  EXPECT_LT(mark.b, 40);
  EXPECT_EQ(GLError(), 0u);
}

}  // namespace
