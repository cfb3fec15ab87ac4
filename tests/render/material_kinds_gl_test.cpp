// The model program's 32 material kinds on Mesa under Xvfb: every kind
// builds and takes the frame's uniforms, the animated ones move with "time",
// kind 0 keeps the corner colour, and a contact sheet of all of them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "frame_gl_fixture.h"
#include "gltoolkit/gl_api.h"
#include "platform/pixmap.h"
#include "support/image_fixtures.h"

namespace {

using qvtest::Rgba;
using rendertest::RenderFrameGL;

constexpr int kKinds = 32;
constexpr std::array<int, 13> kAnimated = {1, 4, 5, 6, 15, 17, 18, 19, 21, 25, 26, 27, 28};

class MaterialKindsGL : public RenderFrameGL {
 protected:
  void SetUp() override {
    RenderFrameGL::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Load();
    Step(1);
    Ortho();
    face_ = Face({{-0.8f, -0.8f, 0}, {0.8f, -0.8f, 0}, {-0.8f, 0.8f, 0}}, AddColor(200, 120, 60, 255));
  }
  void Kind(int32_t slot, int32_t kind, int32_t data) {
    TModel& m = *Models[slot];
    m.material = kind;
    m.data1 = m.data2 = m.data3 = m.data4 = data;
    m.red2 = 40, m.green2 = 90, m.blue2 = 220;
  }
  void SetTime(float t) {
    GLShader->Enable();
    GLShader->setUniformFloat1("time", t);
  }
  std::vector<uint8_t> Drawn(int32_t kind, int32_t data, float t) {
    Kind(face_, kind, data);
    SetTime(t);
    Clear(0, 0, 0);
    Draw(face_);
    return ReadAll();
  }
  int32_t face_ = 0;
};

TEST_F(MaterialKindsGL, EveryKindBuildsTakesTheFrameAndHasALookOfItsOwn) {
  const std::vector<uint8_t> plain = Drawn(0, 0, 0.5f);
  const Rgba px = At(-0.4f, -0.4f);
  EXPECT_EQ((std::vector<int>{px.r, px.g, px.b}), (std::vector<int>{200, 120, 60})) << "kind 0: the corner colour";
  for (int32_t light : {0, 1}) {
    GLLightOn = light;
    Step(1);
    Ortho();
    EXPECT_EQ(GLShader->Error, 0) << GLShader->ErrorMessage;
    for (int32_t kind = 1; kind < kKinds; ++kind) {
      const std::vector<uint8_t> drawn = Drawn(kind, 50, 0.5f);
      if (light == 0) {
        EXPECT_NE(drawn, plain) << "kind " << kind << " looks like kind 0";
      }
      EXPECT_EQ(GLError(), 0u) << "kind " << kind;
    }
    // The frame after kinds were drawn sets every uniform without an error.
    Step(1);
    EXPECT_EQ(GLShader->Error, 0) << GLShader->ErrorMessage;
  }
}

TEST_F(MaterialKindsGL, KindZeroKeepsTheCornerColourWhateverTheCommonValuesAtZero) {
  // Out-of-range kinds draw as kind 0 too.
  for (int32_t kind : {0, 32, -1, 1000}) {
    Drawn(kind, 0, 0.5f);
    const Rgba px = At(-0.4f, -0.4f);
    EXPECT_EQ((std::vector<int>{px.r, px.g, px.b}), (std::vector<int>{200, 120, 60})) << "kind " << kind;
  }
}

TEST_F(MaterialKindsGL, AnimatedKindsMoveWithTimeAtEverySpeed) {
  for (int kind : kAnimated) {
    for (int32_t data : {0, 50, 99}) {
      EXPECT_NE(Drawn(kind, data, 0.2f), Drawn(kind, data, 0.35f)) << "kind " << kind << " data " << data;
    }
  }
  EXPECT_EQ(GLError(), 0u);
}

// Face indices of a hemisphere turned to the viewer, radius 1, its UVs by
// longitude and latitude.
int32_t Hemisphere(int32_t colour) {
  constexpr int kRings = 10, kSegments = 20;
  std::vector<std::array<float, 3>> vs;
  std::vector<std::array<float, 2>> uv;
  for (int r = 0; r <= kRings; ++r) {
    const double lat = M_PI * r / kRings - M_PI / 2;
    for (int s = 0; s <= kSegments; ++s) {
      const double lon = M_PI * s / kSegments;
      // Stored z is GL's z negated: the front half has z <= 0.
      vs.push_back({float(std::cos(lat) * std::cos(lon)), float(std::sin(lat)), float(-std::cos(lat) * std::sin(lon))});
      uv.push_back({float(s) / kSegments, float(r) / kRings});
    }
  }
  std::vector<std::array<int32_t, 4>> fs;
  auto at = [](int r, int s) { return r * (kSegments + 1) + s; };
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      fs.push_back({at(r, s), at(r, s + 1), at(r + 1, s + 1), colour});
      fs.push_back({at(r, s), at(r + 1, s + 1), at(r + 1, s), colour});
    }
  }
  const int32_t slot = qvtest::BuildObject("ball", 0, vs, fs);
  Models[slot]->bend = 0;
  for (size_t f = 0; f < fs.size(); ++f) {
    TFaceVertex& fv = FaceVerts[Models[slot]->FaceStart + int32_t(f)];
    fv.tx1 = uv[fs[f][0]][0], fv.ty1 = uv[fs[f][0]][1];
    fv.tx2 = uv[fs[f][1]][0], fv.ty2 = uv[fs[f][1]][1];
    fv.tx3 = uv[fs[f][2]][0], fv.ty3 = uv[fs[f][2]][1];
  }
  return slot;
}

// Eight columns by four rows of lit balls, kind k at column k % 8, row k / 8.
// QV_MATERIAL_SHEET names a PNG to write it to (scripts/material_sheet adds the names).
TEST_F(MaterialKindsGL, ContactSheet) {
  GLLightOn = 1;
  const auto saved_camera = Camera;  // other suites read the camera
  Camera.EyePosX = 0, Camera.EyePosY = 0, Camera.EyePosZ = 100;
  Step(16);
  Camera = saved_camera;
  const int32_t ball = Hemisphere(AddColor(210, 130, 70, 255));
  gltk::GLApi& gl = gltk::Gl();
  gl.MatrixMode(gltk::kProjection);
  gl.LoadIdentity();
  gl.Ortho(0, 8, 4, 0, -10, 10);
  gl.MatrixMode(gltk::kModelView);
  Clear(30, 30, 36);
  for (int32_t kind = 0; kind < kKinds; ++kind) {
    Kind(ball, kind, 50);
    gl.LoadIdentity();
    gl.Translate(kind % 8 + 0.5f, kind / 8 + 0.45f, 0);
    gl.Scale(0.36f, -0.27f, 1);  // cells are 120 x 160 pixels: round balls, y up
    Draw(ball);
  }
  EXPECT_EQ(GLShader->Error, 0) << GLShader->ErrorMessage;
  EXPECT_EQ(GLError(), 0u);
  for (int32_t kind = 0; kind < kKinds; ++kind) {
    const Rgba middle = Pixel((kind % 8) * 120 + 60, (kind / 8) * 160 + 72);
    EXPECT_FALSE(middle.r == 30 && middle.g == 30 && middle.b == 36) << "kind " << kind << " drew nothing";
  }
  if (const char* path = std::getenv("QV_MATERIAL_SHEET")) {
    const std::vector<uint8_t> all = ReadAll();
    platform::Pixmap sheet = platform::CreatePixmap(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) std::copy_n(all.data() + size_t(y) * kWidth * 4, kWidth * 4, sheet.Row(y));
    EXPECT_TRUE(qvtest::WritePng(path, sheet));
  }
}

}  // namespace
