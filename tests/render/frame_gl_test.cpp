// The frame's pieces on Mesa under Xvfb: our four shader sources built and
// given every uniform, the background presets, and what the model and
// particle programs put on the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame_gl_fixture.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle.h"
#include "render/background.h"
#include "render/render_state.h"
#include "support/image_fixtures.h"

namespace {

using qvtest::Rgba;
using rendertest::Cells;
using rendertest::RenderFrameGL;

// Takes the programs through successive frames: load, light off, light on, then a texture map.
// Each block changes globals first and then calls Step, since it is the frame step that turns them
// into uniform values. The second argument of U is the number of components read back.
TEST_F(RenderFrameGL, OurProgramsBuildAndTakeEveryUniform) {
  const std::string out = Load();
  EXPECT_NE(out.find(" Temp Shaders ok"), std::string::npos) << out;
  EXPECT_NE(out.find(" Particle Shaders ok"), std::string::npos) << out;
  ASSERT_TRUE(GLShader);
  EXPECT_EQ(U("useLight", 1), (std::vector<float>{0}));  // nothing set by the load frame

  // With the light off the ambient term is full, 1, and the light colour is white.
  Step(1);
  EXPECT_EQ(GLShader->Error, 0) << GLShader->ErrorMessage;
  EXPECT_EQ(U("ambientLight", 1), (std::vector<float>{1}));
  EXPECT_EQ(U("useLight", 1), (std::vector<float>{0}));
  EXPECT_EQ(U("lightColor", 4), (std::vector<float>{1, 1, 1, 1}));

  GLLightOn = 1;
  Step(16);
  EXPECT_EQ(GLShader->Error, 0) << GLShader->ErrorMessage;
  EXPECT_EQ(U("lightPos", 4), (std::vector<float>{6, 0, 0, 1}));
  EXPECT_EQ(U("lightLookat", 4), (std::vector<float>{0, 0, 0, 1}));
  // Scale is 5 minus the step's zoom, here 5 - 16 = -11.
  EXPECT_EQ(U("Scale", 1), (std::vector<float>{-11}));

  // With a texture map the sampler and the atlas size are taken too.
  const std::string atlas = dir_ / "atlas.png";
  ASSERT_TRUE(qvtest::WritePng(atlas, Cells(4, 3, 8, [](int, int) { return 0xFFFFFFFFu; })));
  // The name and the decoded image are set together before the step; the frame step loads a
  // texture when the name is new to it.
  TextureImageName = atlas;
  TextureMapImage = platform::LoadImage(atlas);
  Step(1);
  EXPECT_EQ(GLShader->Error, 0) << GLShader->ErrorMessage;
  // TMapWidth carries the global TextureMapXRes, which is not derived from the picture: it is 42
  // here although this atlas has 4 columns.
  EXPECT_EQ(U("TMapWidth", 1), (std::vector<float>{42}));
  EXPECT_EQ(GLError(), 0u);
}

TEST_F(RenderFrameGL, BackgroundPresetsOnThePixels) {
  for (int32_t preset = 0; preset <= 8; ++preset) {
    // The clear colour is repeated for each preset, so a pixel that the background leaves alone
    // shows this green and not the preset before it.
    Clear(20, 200, 20);
    BackgroundCol = preset;
    DrawGLFadeBG();
    // Pixel rows count from the top, so kHeight - 1 is the bottom row of the view.
    const Rgba bottom = Pixel(kWidth / 2, kHeight - 1);
    const Rgba top = Pixel(kWidth / 2, 0);
    const auto p = render::BackgroundPreset(preset);
    // Presets hold floats from 0 to 1 while pixels are bytes, so both are compared on the 0 to 255
    // scale. The slack of 2 takes up rounding and the small step of the gradient between the
    // view's edge and the centre of its outermost pixel.
    auto near = [](const Rgba& px, const float* c) {
      return std::abs(px.r - c[0] * 255) <= 2 && std::abs(px.g - c[1] * 255) <= 2 && std::abs(px.b - c[2] * 255) <= 2;
    };
    const float clear[3] = {20 / 255.0f, 200 / 255.0f, 20 / 255.0f};
    // A number without a preset yields an empty optional, so p must be tested before its colours
    // are read.
    if (!p) {
      EXPECT_TRUE(near(bottom, clear) && near(top, clear)) << "preset " << preset << " keeps the clear colour";
    } else if (preset == 8) {
      EXPECT_TRUE(near(bottom, p->bottom)) << preset;
      EXPECT_TRUE(near(top, clear)) << "preset 8 covers the lower half only";
    } else {
      EXPECT_TRUE(near(bottom, p->bottom)) << preset << ": " << int(bottom.r) << " " << int(bottom.g);
      EXPECT_TRUE(near(top, p->top)) << preset << ": " << int(top.r) << " " << int(top.g);
    }
    // These two states hold after the call whichever preset was chosen, also when nothing was
    // drawn.
    EXPECT_FALSE(gltk::Gl().IsEnabled(gltk::kDepthTest));
    EXPECT_TRUE(gltk::Gl().IsEnabled(gltk::kAlphaTest));
  }
  EXPECT_EQ(GLError(), 0u);
}

TEST_F(RenderFrameGL, ModelProgramOnThePixels) {
  Load();
  Step(1);
  Ortho();
  const int32_t corner = AddColor(200, 100, 50, 255);
  // All three corners share one colour, so interpolation cannot change it and the pixel can be
  // compared exactly. The sample (-0.2, -0.2) lies inside the triangle, whose slanted side is x +
  // y = 0.
  const int32_t flat = Face({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}}, corner);
  Draw(flat);
  Rgba px = At(-0.2f, -0.2f);
  EXPECT_EQ((std::vector<int>{px.r, px.g, px.b}), (std::vector<int>{200, 100, 50})) << "light off: the corner colour";

  // Light on: a face turned to the light (from +x) is brighter than one turned away.
  GLLightOn = 1;
  Step(1);
  Ortho();
  // The flat triangle also covers (-0.45, 0), one of the two points sampled below, so it has to be
  // wiped first.
  Clear(0, 0, 0);
  const int32_t white = AddColor(255, 255, 255, 255);
  const int32_t towards = Face({{-0.6f, -0.5f, 0}, {-0.6f, 0.5f, 0}, {-0.2f, 0, -0.4f}}, white);
  // This face mirrors the other in x, with the same colour and depths. The default light sits at
  // (6, 0, 0), so this one is the nearer of the two, and distance alone could not make the left
  // one brighter.
  const int32_t away = Face({{0.6f, -0.5f, 0}, {0.6f, 0.5f, 0}, {0.2f, 0, -0.4f}}, white);
  Draw(towards);
  Draw(away);
  const Rgba lit = At(-0.45f, 0), dark = At(0.45f, 0);
  EXPECT_GT(lit.r, dark.r + 40) << int(lit.r) << " vs " << int(dark.r);
  // The side turned away is dimmed but not black; with the light on, ambientLight is 0.3.
  EXPECT_GT(dark.r, 0);

  // isLight 1 draws the colour unlit.
  Clear(0, 0, 0);
  // The light is still on here, yet the pixel must equal the one from the light-off draw above.
  Models[flat]->isLight = 1;
  Draw(flat);
  px = At(-0.2f, -0.2f);
  EXPECT_EQ((std::vector<int>{px.r, px.g, px.b}), (std::vector<int>{200, 100, 50}));
  EXPECT_EQ(GLError(), 0u);
}

// New primitives, voxels and imported models all come with reflect 99: the
// sky they mirror is a sheen over their colour, so a red voxel still looks
// red in the 3D view, lit or not, at every moment of the sky's shimmer.
TEST_F(RenderFrameGL, AShinyFaceKeepsItsColour) {
  Load();
  const int32_t red = AddColor(220, 40, 30, 255), green = AddColor(40, 200, 40, 255);
  for (int32_t light : {0, 1}) {
    GLLightOn = light;
    // GLLightOn reaches the program only through the frame step, so Step has to follow each change
    // of it.
    Step(1);
    Ortho();
    for (int32_t colour : {red, green}) {
      const int32_t face = Face({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}}, colour);
      Models[face]->reflect = 99;
      for (float t : {0.1f, 0.6f}) {
        GLShader->Enable();
        // Step writes time from the clock, so the value is overridden after it, with the program
        // enabled because a uniform goes to the program in use.
        GLShader->setUniformFloat1("time", t);
        Clear(0, 0, 0);
        Draw(face);
        const Rgba px = At(-0.2f, -0.2f);
        const int strong = colour == red ? px.r : px.g;
        const int others = colour == red ? std::max(px.g, px.b) : std::max(px.r, px.b);
        // The face's own channel must beat the stronger of the other two by half again plus 10. If
        // the others reach 40, the bound is 40 * 3 / 2 + 10 = 70.
        EXPECT_GT(strong, others * 3 / 2 + 10) << (colour == red ? "red" : "green") << " face, light " << light << ", time " << t
                                       << ": " << int(px.r) << "," << int(px.g) << "," << int(px.b);
      }
    }
  }
  EXPECT_EQ(GLError(), 0u);
}

TEST_F(RenderFrameGL, AtlasTilesOnThePixels) {
  // 4 x 3 cells, each its own colour: red 60 * column + 10, green 60 * row + 10.
  const std::string atlas = dir_ / "cells.png";
  ASSERT_TRUE(qvtest::WritePng(atlas, Cells(4, 3, 8, [](int cx, int cy) {
    // Colours are packed as RGBA with red in the top byte. Cell (3, 2) becomes 190, 130, 77 and
    // cell (0, 1) becomes 10, 70, 77, the values expected further down.
    return (uint32_t(60 * cx + 10) << 24) | (uint32_t(60 * cy + 10) << 16) | (77u << 8) | 0xFFu;
  })));
  TextureImageName = atlas;
  TextureMapImage = platform::LoadImage(atlas);
  ASSERT_TRUE(TextureMapImage);
  // The grid size must match the picture and be set before Step, which sends it as TMapWidth and
  // TMapHeight.
  TextureMapXRes = 4, TextureMapYRes = 3;
  Load();
  Step(1);
  Ortho();
  // White corners leave the texture's colour unchanged, so the pixel can be compared with the cell
  // itself.
  const int32_t white = AddColor(255, 255, 255, 255);
  const int32_t face = Face({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}}, white);
  TModel& m = *Models[face];
  m.image1x = 3, m.image1y = 2, m.image1width = 1, m.image1height = 1;
  // Cell 99 lies outside the 4 x 3 grid, which leaves only the first image visible.
  m.image2x = 99, m.image2y = 99, m.image2width = 1, m.image2height = 1;  // no decal
  Draw(face);
  Rgba px = At(-0.3f, -0.3f);
  EXPECT_EQ((std::vector<int>{px.r, px.g, px.b}), (std::vector<int>{190, 130, 77})) << "tile (3, 2)";

  m.image2x = 0, m.image2y = 1;  // an opaque decal cell covers the tile
  Draw(face);
  px = At(-0.3f, -0.3f);
  EXPECT_EQ((std::vector<int>{px.r, px.g, px.b}), (std::vector<int>{10, 70, 77})) << "decal (0, 1)";
  EXPECT_EQ(GLError(), 0u);
}

TEST_F(RenderFrameGL, ParticleProgramOnThePixels) {
  // Picture 17 (column 1, row 1) green; its neighbours red; picture 0 black.
  const std::string map = dir_ / "particles.png";
  // Sixteen pictures to a row, so picture 17 is 1 * 16 + 1: column 1, row 1.
  ASSERT_TRUE(qvtest::WritePng(map, Cells(16, 4, 4, [](int cx, int cy) {
    if (cx == 1 && cy == 1) return 0x00FF00FFu;
    if (cx == 0 && cy == 0) return 0x000000FFu;
    return 0xFF0000FFu;
  })));
  Load();
  ASSERT_TRUE(ParticleShader);
  ASSERT_EQ(ParticleShader->Error, 0) << ParticleShader->ErrorMessage;
  testing::internal::CaptureStdout();
  Particles = std::make_unique<TGLTextures>();
  Particles->LoadRGBA(0, map);
  testing::internal::GetCapturedStdout();
  gltk::GLApi& gl = gltk::Gl();
  gl.UseProgram(0);
  Ortho();
  ParticleShader->Enable();
  Particles->RenderBind(*ParticleShader, 0, "TextureMap");
  gl.Enable(gltk::kBlend);
  gl.AlphaFunc(gltk::kGreater, 0);
  gl.Enable(gltk::kAlphaTest);
  gl.Color(1, 1, 1, 1);
  TSParticle p;
  // Both picture numbers are 17, so a blend between the two pictures still shows green.
  p.Add2(0, 17, 17, 0, 1000, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1);
  p.DrawFacing(0, 0, 0, 0, 0, 0, 0, 0.5f);
  EXPECT_EQ(At(0, 0).g, 255);
  // Ten by ten samples from -0.45 to 0.45. Green and black both have a red of 0, so any red here
  // means that texels of a neighbouring picture were sampled.
  for (float y = -0.45f; y < 0.5f; y += 0.1f) {
    for (float x = -0.45f; x < 0.5f; x += 0.1f) EXPECT_EQ(At(x, y).r, 0) << x << " " << y;
  }
  // On mid grey both a darkening and a brightening would show, which black on black would hide.
  Clear(100, 100, 100);
  gl.Enable(gltk::kBlend);
  // Picture 0 is black with full alpha in the file, yet drawing it must leave the grey at 100.
  p.ParticleA = p.ParticleB = 0;
  p.DrawFacing(0, 0, 0, 0, 0, 0, 0, 0.5f);
  const Rgba black = At(0, 0);
  EXPECT_EQ((std::vector<int>{black.r, black.g, black.b}), (std::vector<int>{100, 100, 100})) << "no pixel left";
  gl.Disable(gltk::kAlphaTest);
  gl.Disable(gltk::kBlend);
  ParticleShader->Disable();
  EXPECT_EQ(GLError(), 0u);
}

}  // namespace
