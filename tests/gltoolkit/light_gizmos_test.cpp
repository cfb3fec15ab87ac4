// Light gizmos, the reference room and the debug set-ups and prints, as
// recorded calls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gltoolkit/camera.h"
#include "gltoolkit/debug_drawing.h"
#include "gltoolkit/gl_recorder.h"
#include "gltoolkit/light_gizmos.h"

namespace {

using gltk::GLCall;
using gltk::GLOp;
using gltk::Vec3;

class LightGizmos : public ::testing::Test {
 protected:
  // The vertices of each Begin(mode) .. End list, in order.
  std::vector<std::vector<Vec3>> Lists(gltk::GLEnum mode) const {
    std::vector<std::vector<Vec3>> out;
    bool inside = false;
    for (const GLCall& c : rec_.Calls()) {
      if (c.op == GLOp::Begin) {
        inside = gltk::GLEnum(c.args[0]) == mode;
        if (inside) out.emplace_back();
      } else if (c.op == GLOp::Vertex && inside) {
        out.back().push_back({c.args[0], c.args[1], c.args[2]});
      }
    }
    return out;
  }
  size_t Primitives(gltk::GLEnum mode, size_t per) const {
    size_t n = 0;
    for (const auto& list : Lists(mode)) n += list.size() / per;
    return n;
  }

  gltk::RecordingGL rec_;
  gltk::ScopedGl use_{rec_};
  TGLCamera cam_;
};

TEST_F(LightGizmos, RoomFlagsChooseFloorWallsGridAndAxes) {
  struct Case {
    int flags;
    size_t lines, quads;
  };
  for (const Case c : {Case{0, 0, 0}, Case{1, 40 + 6, 0}, Case{3, 40 + 84 + 6, 0}, Case{12, 0, 30},
                       Case{4, 0, 10}, Case{13, 46, 30}}) {
    rec_.Clear();
    GLDrawAxis(cam_, c.flags);
    EXPECT_EQ(Primitives(gltk::kLines, 2), c.lines) << c.flags;
    EXPECT_EQ(Primitives(gltk::kQuads, 4), c.quads) << c.flags;
    if (c.flags == 0) {
      EXPECT_TRUE(rec_.Calls().empty());
    }
  }
  // The normals come from the camera's surface normal: floor up, right wall
  // toward -x, back wall toward +z; every quad faces the way of its normal.
  rec_.Clear();
  GLDrawAxis(cam_, 12);
  std::vector<std::vector<float>> normals;
  for (const GLCall& n : rec_.Of(GLOp::Normal)) normals.push_back(n.args);
  EXPECT_EQ(normals, (std::vector<std::vector<float>>{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}));
  const std::vector<Vec3> quads = Lists(gltk::kQuads)[0];
  for (size_t q = 0; q < quads.size(); q += 4) {
    const Vec3 a = quads[q], b = quads[q + 1], c = quads[q + 2];
    const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    const Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const std::vector<float>& want = normals[q < 40 ? 0 : q < 80 ? 1 : 2];
    EXPECT_GT(n.x * want[0] + n.y * want[1] + n.z * want[2], 0.0f) << q;
  }
  // The grid leaves out the centre lines (the axes stand there).
  rec_.Clear();
  GLDrawAxis(cam_, 1);
  const std::vector<Vec3> lines = Lists(gltk::kLines)[0];
  ASSERT_EQ(lines.size(), 2u * 46);
  for (size_t i = 0; i + 12 < lines.size(); i += 2) {
    const bool along_z_axis = lines[i].x == 0 && lines[i + 1].x == 0;
    const bool along_x_axis = lines[i].z == 0 && lines[i + 1].z == 0;
    EXPECT_FALSE(along_z_axis || along_x_axis) << i;
  }
}

TEST_F(LightGizmos, LightTwoFiguresByKind) {
  GLDrawLight2(12, 1, 2, 3, 0, 1, 0, 1, 1, 1, 0, 0);
  auto lists = Lists(gltk::kLines);
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].size(), 10u);  // four diagonals, then a segment of no length
  EXPECT_EQ(lists[0][8], (Vec3{1, 2, 3}));
  EXPECT_EQ(lists[0][9], (Vec3{1, 2, 3}));
  EXPECT_EQ(lists[0][0], (Vec3{0.8f, 2.2f, 2.8f}));

  rec_.Clear();
  GLDrawLight2(2, 1, 2, 3, 0, 1, 0, 1, 1, 1, 0, 2);
  lists = Lists(gltk::kLines);
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].size(), 2u * (4 + 3 + 3 * 37));
  const float radius = 0.7f * 2 * std::sqrt(2.0f);
  for (size_t i = 14; i < lists[0].size(); i += 6) {  // the x-y circle's segments
    for (size_t k : {i, i + 1}) {
      EXPECT_NEAR(std::hypot(lists[0][k].x - 1, lists[0][k].y - 2), radius, 1e-5) << k;
      EXPECT_EQ(lists[0][k].z, 3.0f);
    }
  }
  // The first segment (-10 to 0 degrees) covers the same arc as the last.
  const size_t last = lists[0].size() - 6;
  EXPECT_NEAR(lists[0][14].x, lists[0][last].x, 1e-5);
  EXPECT_NEAR(lists[0][15].y, lists[0][last + 1].y, 1e-5);

  rec_.Clear();
  GLDrawLight2(10, 0, 0, 0, 5, 5, 5, 1, 1, 1, 0, 0);
  EXPECT_EQ(Lists(gltk::kLines).size(), 1u + 6 * 2);  // its own list, then six lights of two lists each
  rec_.Clear();
  GLDrawLight2(7, 0, 0, 0, 5, 5, 5, 1, 1, 1, 0, 0);
  EXPECT_EQ(Lists(gltk::kLines)[0].size(), 8u);  // diagonals only
}

TEST_F(LightGizmos, LightOfKindTenAddsSixShiftedLights) {
  GLDrawLight(10, 1, 2, 3, 4, 5, 6, 1, 0, 0);
  const auto lists = Lists(gltk::kLines);
  ASSERT_EQ(lists.size(), 14u);  // ray and diagonals, for itself and each of six
  // Each light's ray ends at its `to` point and its diagonals cross at `from`.
  const Vec3 shifts[7] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int i = 0; i < 7; ++i) {
    const auto& ray = lists[size_t(2 * i)];
    const auto& diagonals = lists[size_t(2 * i + 1)];
    const Vec3& s = shifts[i];
    EXPECT_EQ(ray.back(), (Vec3{4 + s.x, 5 + s.y, 6 + s.z})) << i;
    EXPECT_EQ(ray[ray.size() - 2], (Vec3{1 + s.x, 2 + s.y, 3 + s.z})) << i;
    ASSERT_EQ(diagonals.size(), 8u);
    EXPECT_NEAR((diagonals[0].x + diagonals[1].x) / 2, 1 + s.x, 1e-6) << i;
    EXPECT_NEAR(diagonals[1].x - diagonals[0].x, 0.4f, 1e-6) << i;
  }

  // The small debug light: its path from the origin, then diagonals of 0.02 and strokes of 0.06.
  rec_.Clear();
  GLDrawLightSmallDebug(20, 1, 2, 3, 0, 0, 0, 1, 1, 1);
  const auto small = Lists(gltk::kLines);
  ASSERT_EQ(small.size(), 2u);
  const std::vector<Vec3> path(small[1].begin(), small[1].begin() + 6);
  EXPECT_EQ(path, (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 3}, {1, 0, 3}, {1, 2, 3}}));
  ASSERT_EQ(small[1].size(), 6u + 8 + 6);
  EXPECT_NEAR(small[1][7].x - small[1][6].x, 0.04f, 1e-6);
  EXPECT_NEAR(small[1][15].x - small[1][14].x, 0.12f, 1e-6);
}

TEST_F(LightGizmos, DebugPanelsAndScreenQuad) {
  rec_.MatrixMode(gltk::kProjection);
  rec_.Ortho(0, 10, 0, 10, -1, 1);
  rec_.Clear();
  showDebugBuffer(641, 480, 4, 0, 0);  // no such panel: the view only
  EXPECT_EQ(rec_.Count(GLOp::Begin), 0u);
  const gltk::Mat4 ortho = gltk::OrthoMatrix(-320, 320, -240, 240, 1, 20);
  EXPECT_EQ(rec_.Matrix(gltk::kProjection), ortho);
  EXPECT_EQ(rec_.Matrix(gltk::kModelView), gltk::TranslateMatrix(0, 0, -1));
  EXPECT_FALSE(rec_.IsEnabled(gltk::kTexture2D));
  EXPECT_TRUE(rec_.IsEnabled(gltk::kBlend));

  struct Panel {
    int panel;
    float y0, y1;
  };
  for (const Panel p : {Panel{0, -241, -120}, Panel{1, -120, 0}, Panel{2, 0, 120}, Panel{3, 120, 241}}) {
    rec_.Clear();
    showDebugBuffer(641, 483, p.panel, 0, 0);
    const auto quads = Lists(gltk::kQuads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0], (std::vector<Vec3>{{160, p.y0, 0}, {320, p.y0, 0}, {320, p.y1, 0}, {160, p.y1, 0}}));
  }

  rec_.MatrixMode(gltk::kModelView);
  rec_.LoadIdentity();
  rec_.Translate(1, 2, 3);
  const gltk::Mat4 modelview = rec_.Matrix(gltk::kModelView);
  rec_.Clear();
  RenderScreenQuad(1.0f);
  EXPECT_EQ(rec_.Matrix(gltk::kProjection), gltk::Mat4::Identity());
  EXPECT_EQ(rec_.Matrix(gltk::kModelView), modelview);
  EXPECT_EQ(rec_.Of(GLOp::Color).back().args, (std::vector<float>{1, 1, 1, 0.8f}));
  EXPECT_EQ(rec_.EyeVertices()[2], (Vec3{1, 1, 0}));
}

TEST_F(LightGizmos, VersionLineNamesTheHighestVersionOffered) {
  struct Case {
    const char* version;
    std::string line;
  };
  for (const Case& c : {Case{"4.6 (Compatibility Profile) Mesa 23.2", "GL_VERSION_3_0\n"},
                       Case{"2.1 Mesa 7.0", "GL_VERSION_2_1\n"}, Case{"1.4", "GL_VERSION_1_4\n"},
                       Case{"1.0", "\n"}, Case{"", "\n"}, Case{"junk", "\n"}}) {
    rec_.SetString(gltk::kVersion, c.version);
    testing::internal::CaptureStdout();
    DebugGLVersion();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.version;
  }
  testing::internal::CaptureStdout();
  DebugModes();  // no canvas to draw into
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "backbuffer=0\ndepthbuffer=0\nalphabuffer=0\nstencilbuffer=0\naccumbuffer=0\n");
}

}  // namespace
