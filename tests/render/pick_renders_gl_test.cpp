// The pick renders on Mesa under Xvfb, drawn into a 3D canvas right after a
// normal frame that left texturing, culling and the alpha test on.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/core3d.h"
#include "core/face_pick.h"
#include "core/view_state.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/gl_matrix.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "render/frame3d.h"
#include "render/pick_renders.h"
#include "render/render_state.h"
#include "render/shader_files.h"
#include "support/gl_fixture.h"
#include "support/shader_folder.h"
#include "support/store_fixture.h"

namespace {

constexpr int kW = 400;
constexpr int kH = 300;

struct Px {
  int x, y;
};

class PickRendersGL : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    InitRenderUnit();
    ResetModelStore();
    shaders_.emplace();
    GLShader.reset();
    GLReloading = 0;
    saved_rot_ = nFullrot;
    saved_xy_ = nFullxy;
    nFullrot.x = -90;  // eye on +z, looking at the origin
    nFullrot.y = 0;
    nFullxy.y = 0;
    canvas_ = platform::CreateGLCanvas(0, 0, kW, kH);
    grid_ = Grid();
  }
  void TearDown() override {
    if (context_) {
      platform::FreeGLCanvas(canvas_);
      platform::SetGraphics(nullptr);
      GLShader.reset();
      gltk::GLApi& gl = gltk::Gl();
      gl.UseProgram(0);
      gl.Disable(gltk::kCullFace);
      gl.Disable(gltk::kTexture2D);
      gl.Disable(gltk::kAlphaTest);
      for (gltk::GLEnum mode : {gltk::kProjection, gltk::kModelView}) {
        gl.MatrixMode(mode);
        gl.LoadIdentity();
      }
    }
    nFullrot = saved_rot_;
    nFullxy = saved_xy_;
    CurrentGroupModifier = 0;
    SetFacePick(nullptr);
    shaders_.reset();
    GLFixture::TearDown();
  }

  // 15 by 10 squares of two faces each in the plane z = 0, facing the eye:
  // 300 faces, face 2q and 2q + 1 in square q (row-major from the bottom left).
  static int32_t Grid() {
    std::vector<std::array<float, 3>> vs;
    std::vector<std::array<int32_t, 4>> fs;
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 15; ++i) vs.push_back({-1.5f + i * 0.2f, -1.0f + j * 0.2f, 0.0f});
    for (int j = 0; j < 10; ++j) {
      for (int i = 0; i < 15; ++i) {
        const int a = j * 16 + i, b = a + 1, c = a + 17, d = a + 16;
        fs.push_back({a, b, c, 0});
        fs.push_back({a, c, d, 0});
      }
    }
    return qvtest::BuildObject("grid", 0, vs, fs);
  }

  // A normal frame, then the state it may leave that a pick must not be fooled by.
  void Frame(int32_t current) {
    testing::internal::CaptureStdout();
    platform::SetGraphics(canvas_);
    DrawGL3dEdit(current, canvas_, 2, 1, TVertex(1, 1, 1), 1, TVertex(0, 0, 0));
    testing::internal::GetCapturedStdout();
    gltk::GLApi& gl = gltk::Gl();
    gl.Enable(gltk::kTexture2D);
    gl.Enable(gltk::kCullFace);
    gl.CullFace(gltk::kBack);
    gl.Enable(gltk::kAlphaTest);
    gl.Enable(gltk::kBlend);
  }

  int32_t Pick(int x, int y, int32_t model, int32_t handles, const TVertex& centre = TVertex(0, 0, 0)) {
    return DrawGL3dPick(x, y, model, canvas_, 2, 0, 0, 0, 0, 1, TVertex(1, 1, 1), handles, centre);
  }

  // Where a point of the scene (store coordinates) lands in the canvas, y down,
  // under the matrices a zoom-1 pick with its centre at the origin leaves.
  static Px Project(float x, float y, float z) {
    gltk::GLApi& gl = gltk::Gl();
    const gltk::Vec3 eye = gltk::Transform(gl.Matrix(gltk::kModelView), x, y, -z);
    const gltk::Vec3 ndc = gltk::Transform(gl.Matrix(gltk::kProjection), eye.x, eye.y, eye.z);
    return {int((ndc.x + 1) * 0.5f * kW), int(kH - (ndc.y + 1) * 0.5f * kH)};
  }
  Px FaceCentre(int32_t face) const {
    const TFaceVertex& fv = FaceVerts[Models[grid_]->FaceStart + face];
    float c[3] = {0, 0, 0};
    for (int32_t v : {fv.v1, fv.v2, fv.v3}) c[0] += Vertexes[v].x / 3, c[1] += Vertexes[v].y / 3, c[2] += Vertexes[v].z / 3;
    return Project(c[0], c[1], c[2]);
  }
  // The canvas as it stands, RGB, rows bottom first.
  static std::vector<uint8_t> Image() {
    std::vector<uint8_t> out(size_t(kW) * kH * 3);
    gltk::GLApi& gl = gltk::Gl();
    gl.PixelStore(gltk::kPackAlignment, 1);
    gl.ReadPixels(0, 0, kW, kH, gltk::kRGB, gltk::kUnsignedByte, out.data());
    return out;
  }
  // The first pixel (y down) whose colour is (red, 0, 0) for one of `reds`.
  static std::optional<Px> Find(const std::vector<uint8_t>& img, std::initializer_list<int> reds) {
    for (int row = 0; row < kH; ++row)
      for (int x = 0; x < kW; ++x) {
        const uint8_t* p = &img[(size_t(row) * kW + x) * 3];
        for (int r : reds)
          if (p[0] == r && p[1] == 0 && p[2] == 0) return Px{x, kH - 1 - row};
      }
    return std::nullopt;
  }

  platform::Canvas* canvas_ = nullptr;
  int32_t grid_ = 0;
  std::optional<qvtest::ScopedEditorShaders> shaders_;
  TTransform saved_rot_, saved_xy_;
};

TEST_F(PickRendersGL, FacesReadBackAsTheirCodesAcrossTheByteBoundary) {
  Frame(grid_);
  Pick(0, 0, grid_, 0);
  const Px f224 = FaceCentre(224), f223 = FaceCentre(223), f3 = FaceCentre(3);
  EXPECT_EQ(Pick(f224.x, f224.y, grid_, 0), 256);
  Frame(grid_);
  EXPECT_EQ(Pick(f223.x, f223.y, grid_, 0), 255);
  EXPECT_EQ(Pick(f3.x, f3.y, grid_, 0), 35);
  // Background, the columns and rows just outside, and no current object.
  EXPECT_EQ(Pick(2, 2, grid_, 0), 0);
  EXPECT_EQ(Pick(kW, f224.y, grid_, 0), 0);
  EXPECT_EQ(Pick(f224.x, kH, grid_, 0), 0);
  EXPECT_EQ(Pick(-1, f224.y, grid_, 0), 0);
  EXPECT_EQ(Pick(f224.x, f224.y, -1, 0), 0);
  EXPECT_EQ(Pick(f224.x, f224.y, 9999, 0), 0);
  Models[grid_]->Deleted = 1;
  EXPECT_EQ(Pick(f224.x, f224.y, grid_, 0), 0);
  Models[grid_]->Deleted = 0;
}

TEST_F(PickRendersGL, AHandleInFrontIsFoundAndAFaceInFrontCoversAHandle) {
  Frame(grid_);
  // Handles in front of the grid (nearer the eye on +z).
  Pick(0, 0, grid_, 1, TVertex(0.3f, 0.3f, -1));
  const std::optional<Px> front = Find(Image(), {10, 11, 12});
  ASSERT_TRUE(front);
  const int32_t code = Pick(front->x, front->y, grid_, 1, TVertex(0.3f, 0.3f, -1));
  EXPECT_TRUE(code == 10 || code == 11 || code == 12) << code;
  EXPECT_GE(Pick(front->x, front->y, grid_, 0, TVertex(0.3f, 0.3f, -1)), 32);  // no handles without a selection

  // Handles behind the grid: where one is drawn over the background it is found,
  // where the grid lies over it the face wins.
  const int32_t tiny = qvtest::BuildObject("tiny", 0, {{50, 50, 0}, {50.1f, 50, 0}, {50, 50.1f, 0}}, {{0, 1, 2, 0}});
  Pick(0, 0, tiny, 1, TVertex(0.3f, 0.3f, 1));
  const std::optional<Px> behind = Find(Image(), {10, 11, 12});
  ASSERT_TRUE(behind);
  EXPECT_GE(Pick(behind->x, behind->y, tiny, 1, TVertex(0.3f, 0.3f, 1)), 10);
  EXPECT_GE(Pick(behind->x, behind->y, grid_, 1, TVertex(0.3f, 0.3f, 1)), 32);
}

TEST_F(PickRendersGL, TriangleHitReachesThePickThroughTheHook) {
  InstallPickRenders();
  auto core = std::make_unique<T3dCore>();
  ResetModelStore();
  grid_ = Grid();
  core->AppGlCanvas = canvas_;
  core->CurrentModel = grid_;
  Frame(grid_);
  Pick(0, 0, grid_, 0);
  const Px f3 = FaceCentre(3);
  EXPECT_EQ(core->TriangleHit(f3.x, f3.y, 1, 0, 0, 0, 0, 0, 1, TVertex(1, 1, 1), 0, TVertex(0, 0, 0)),
            Models[grid_]->FaceStart + 3);
  Pick(0, 0, grid_, 1, TVertex(0.3f, 0.3f, -1));
  const std::optional<Px> handle = Find(Image(), {10, 11, 12});
  ASSERT_TRUE(handle);
  const int32_t hit =
      core->TriangleHit(handle->x, handle->y, 1, 0, 0, 0, 0, 0, 1, TVertex(1, 1, 1), 1, TVertex(0.3f, 0.3f, -1));
  EXPECT_TRUE(hit == -2 || hit == -3 || hit == -4) << hit;
  core->AppGlCanvas = nullptr;
}

class GroupPickGL : public PickRendersGL {
 protected:
  void SetUp() override {
    PickRendersGL::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    group_ = qvtest::BuildObject("group", 1, {}, {});
    Models[group_]->GroupObjects[0] = std::make_shared<TGroup>();
    Models[group_]->GroupObjects[0]->Model = grid_;
    TGroup& slot = *Models[group_]->GroupObjects[0];
    slot.Rotate = slot.BRotate = slot.Move = TVertex(0, 0, 0);  // the member's place is the group's
    Models[group_]->GroupObjectSelect = 0;
    nFullrot.x = -60;  // an oblique view, so that the handles cross
    nFullrot.y = -30;
    CurrentGroupModifier = 1;
  }
  int32_t GroupPick(int x, int y) { return DrawGLGroupPick(x, y, group_, canvas_, 2, 0, 0, 0, 0, 16); }
  int32_t group_ = 0;
};

TEST_F(GroupPickGL, OverlappingYAndZHandlesGiveZAndBadSlotsGiveNothing) {
  Frame(grid_);
  Frame(grid_);  // the oblique eye is stored for the picks
  GroupPick(0, 0);
  // Each handle alone under the matrices the pick leaves, to find where y and z overlap.
  gltk::GLApi& gl = gltk::Gl();
  auto alone = [&](int32_t handle, int32_t code) {
    gl.ClearColor(0, 0, 0, 0);
    gl.Clear(gltk::kColorBufferBit);
    gl.PushMatrix();
    gl.Scale(0.5f, 0.5f, 0.5f);
    gl.Disable(gltk::kDepthTest);
    DrawGLColModel(handle, code);
    gl.PopMatrix();
    return Image();
  };
  const std::vector<uint8_t> y = alone(2, -11), z = alone(1, -12);
  std::optional<Px> both;
  for (int row = 0; row < kH && !both; ++row)
    for (int x = 0; x < kW && !both; ++x) {
      const size_t i = (size_t(row) * kW + x) * 3;
      if (y[i] == 11 && z[i] == 12) both = Px{x, kH - 1 - row};
    }
  ASSERT_TRUE(both);
  EXPECT_EQ(GroupPick(both->x, both->y), 4);

  const std::optional<Px> onlyY = [&]() -> std::optional<Px> {
    const std::vector<uint8_t> img = alone(2, -11);
    for (int row = 0; row < kH; ++row)
      for (int x = 0; x < kW; ++x) {
        const size_t i = (size_t(row) * kW + x) * 3;
        if (img[i] == 11 && z[i] == 0) return Px{x, kH - 1 - row};
      }
    return std::nullopt;
  }();
  ASSERT_TRUE(onlyY);
  EXPECT_EQ(GroupPick(onlyY->x, onlyY->y), 2);

  // Each case that draws no handle.
  TGroup& slot = *Models[group_]->GroupObjects[0];
  CurrentGroupModifier = 0;
  EXPECT_EQ(GroupPick(both->x, both->y), 0);
  CurrentGroupModifier = 1;
  slot.Deleted = 1;
  EXPECT_EQ(GroupPick(both->x, both->y), 0);
  slot.Deleted = 0;
  slot.Visible = 0;
  EXPECT_EQ(GroupPick(both->x, both->y), 0);
  slot.Visible = 1;
  Models[group_]->GroupObjectSelect = 5;  // an empty slot
  EXPECT_EQ(GroupPick(both->x, both->y), 0);
  Models[group_]->GroupObjectSelect = 0;
  EXPECT_EQ(GroupPick(kW, both->y), 0);
  EXPECT_EQ(GroupPick(both->x, both->y), 4);
}

}  // namespace
