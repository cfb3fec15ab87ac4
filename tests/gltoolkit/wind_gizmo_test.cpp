// The wind gizmo's recorded lines, vertex for vertex.
#include <gtest/gtest.h>

#include <vector>

#include "gltoolkit/gl_recorder.h"
#include "gltoolkit/wind_gizmo.h"

namespace {

using gltk::Vec3;

TEST(GltoolkitWindGizmo, SmallWindFromAPointToTheOrigin) {
  gltk::RecordingGL rec;
  gltk::ScopedGl use(rec);
  GLDrawWindSmall(1, 2, 3, 0, 0, 0, 1, 0.5f, 0);
  const float h = 0.01f;
  const std::vector<Vec3> want = {
      // The box about the origin: four edges along x, four along z, four along y.
      {-h, -h, -h}, {h, -h, -h}, {-h, -h, h}, {h, -h, h}, {-h, h, -h}, {h, h, -h}, {-h, h, h}, {h, h, h},
      {-h, -h, -h}, {-h, -h, h}, {h, -h, -h}, {h, -h, h}, {-h, h, -h}, {-h, h, h}, {h, h, -h}, {h, h, h},
      {-h, -h, -h}, {-h, h, -h}, {h, -h, -h}, {h, h, -h}, {-h, -h, h}, {-h, h, h}, {h, -h, h}, {h, h, h},
      // The segment.
      {1, 2, 3}, {0, 0, 0},
      // The square at the from point, in its plane z = 3.
      {1 - 0.2f, 2 - 0.2f, 3}, {1 + 0.2f, 2 - 0.2f, 3}, {1 + 0.2f, 2 - 0.2f, 3}, {1 + 0.2f, 2 + 0.2f, 3},
      {1 + 0.2f, 2 + 0.2f, 3}, {1 - 0.2f, 2 + 0.2f, 3}, {1 - 0.2f, 2 + 0.2f, 3}, {1 - 0.2f, 2 - 0.2f, 3},
      // The zig-zag.
      {1 - 0.12f, 2 + 0.03f, 3}, {1 - 0.06f, 2 - 0.03f, 3}, {1 - 0.06f, 2 - 0.03f, 3}, {1, 2 + 0.03f, 3},
      {1, 2 + 0.03f, 3}, {1 + 0.06f, 2 - 0.03f, 3}, {1 + 0.06f, 2 - 0.03f, 3}, {1 + 0.12f, 2 + 0.03f, 3},
  };
  EXPECT_EQ(rec.Vertices(), want);
  // The corners the example names.
  EXPECT_FLOAT_EQ(want[26].x, 0.8f);
  EXPECT_FLOAT_EQ(want[28].y, 1.8f);
  EXPECT_FLOAT_EQ(want[34].x, 0.88f);
  EXPECT_FLOAT_EQ(want[34].y, 2.03f);
  EXPECT_FLOAT_EQ(want[41].x, 1.12f);
  // Two line lists, each in the colour with alpha 1.
  EXPECT_EQ(rec.Count(gltk::GLOp::Begin), 2u);
  EXPECT_EQ(rec.Count(gltk::GLOp::End), 2u);
  for (const gltk::GLCall& c : rec.Of(gltk::GLOp::Begin)) EXPECT_EQ(c.args[0], gltk::kLines);
  for (const gltk::GLCall& c : rec.Of(gltk::GLOp::Color)) EXPECT_EQ(c.args, (std::vector<float>{1, 0.5f, 0, 1}));
}

TEST(GltoolkitWindGizmo, RayBoxSizes) {
  for (float h : {0.01f, 0.1f}) {
    gltk::RecordingGL rec;
    gltk::ScopedGl use(rec);
    if (h == 0.1f) {
      GLDrawRay(0, 0, 0, 5, 6, 7, 0.5f, 0.25f, 0);
    } else {
      GLDrawRaySmall(0, 0, 0, 5, 6, 7, 0.5f, 0.25f, 0);
    }
    const std::vector<Vec3> v = rec.Vertices();
    ASSERT_EQ(v.size(), 26u);
    EXPECT_EQ(v[0], (Vec3{5 - h, 6 - h, 7 - h}));
    EXPECT_EQ(v[23], (Vec3{5 + h, 6 + h, 7 + h}));
    EXPECT_EQ(v[24], (Vec3{0, 0, 0}));
    EXPECT_EQ(v[25], (Vec3{5, 6, 7}));
  }
}

}  // namespace
