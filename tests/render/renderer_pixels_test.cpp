// The renderers through the real GL layer, with no program: what reaches
// the pixels.
#include <gtest/gtest.h>

#include "gltoolkit/gl_api.h"
#include "model/palette.h"
#include "model/store.h"
#include "render/material_pack.h"
#include "render/render_family.h"
#include "support/gl_fixture.h"
#include "support/store_fixture.h"

namespace {

class RenderPixels : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ResetModelStore();
    gltk::GLApi& gl = gltk::Gl();
    gl.MatrixMode(gltk::kProjection);
    gl.LoadIdentity();
    gl.Ortho(-1, 1, -1, 1, -10, 10);
    gl.MatrixMode(gltk::kModelView);
    gl.LoadIdentity();
    Clear(0, 0, 0);
    GLError();
  }
  void TearDown() override {
    if (context_) {
      gltk::GLApi& gl = gltk::Gl();
      for (gltk::GLEnum mode : {gltk::kProjection, gltk::kModelView}) {
        gl.MatrixMode(mode);
        gl.LoadIdentity();
      }
      EXPECT_EQ(CheckStoreInvariants(), "");
    }
    GLFixture::TearDown();
  }

  // A triangle in the z = 0 plane with its corners in the order given, in one colour.
  static render::TRenderArgs Triangle(const float (&xy)[3][2], int32_t colour) {
    const int32_t slot = qvtest::BuildObject(
        "triangle", 0, {{xy[0][0], xy[0][1], 0}, {xy[1][0], xy[1][1], 0}, {xy[2][0], xy[2][1], 0}},
        {{0, 1, 2, colour}});
    Models[slot]->bend = 0;
    render::TRenderArgs a;
    a.model = slot;
    a.mat = render::MaterialOf(*Models[slot]);
    return a;
  }

  // The window pixel at a point of the view, (-1, -1) bottom left to (1, 1) top right.
  qvtest::Rgba At(float x, float y) const {
    return Pixel(int((x + 1) / 2 * kWidth), int((1 - y) / 2 * kHeight));
  }
};

TEST_F(RenderPixels, OneSidedFacesShowFromTheFrontOnly) {
  const int32_t white = AddColor(255, 255, 255, 255);
  // Clockwise as seen: a back face.
  const render::TRenderArgs back = Triangle({{0, 0}, {0, 0.5f}, {0.5f, 0}}, white);
  gltk::Gl().Enable(gltk::kCullFace);  // as every earlier model draw leaves it
  DrawGLModelGame(back);
  EXPECT_EQ(At(0.15f, 0.15f).r, 0) << "a one-sided face seen from behind leaves no pixel";
  DrawGLModelGameInv(back);
  EXPECT_EQ(At(0.15f, 0.15f).r, 255) << "its two-sided twin shows";
  EXPECT_EQ(GLError(), 0u);
}

TEST_F(RenderPixels, ARedTriangleShowsRed) {
  const int32_t red = AddColor(255, 0, 0, 255);
  const render::TRenderArgs front = Triangle({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, red);
  DrawGLModelGame(front);
  const qvtest::Rgba centre = At(0, -0.15f);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 0);
  EXPECT_EQ(centre.b, 0);
  EXPECT_EQ(At(0.9f, 0.9f).r, 0);
  EXPECT_EQ(GLError(), 0u);
}

}  // namespace
