// Gathering an immediate-mode stream into arrays, without GL.
#include <gtest/gtest.h>

#include <vector>

#include "gltoolkit/gl_vertex_batch.h"

namespace {

using gltk::VertexBatch;

// GL's current values before the stream, as the backend would read them.
void Before(int attrib, float* out) {
  for (int i = 0; i < 4; ++i) out[i] = float(attrib * 10 + i);
}

TEST(GltoolkitVertexBatch, AttributesChangedLateGetTheirEarlierValueForEarlierVertices) {
  VertexBatch b;
  b.Begin(gltk::kTriangles);
  const float red[4] = {1, 0, 0, 1};
  const float fog[1] = {0.5f};
  b.Set(gltk::kBatchColor, red, Before);
  b.Vertex(1, 2, 3);
  b.Vertex(4, 5, 6);
  b.Set(gltk::kBatchFog, fog, Before);  // after two vertices
  b.Vertex(7, 8, 9);
  EXPECT_EQ(b.Count(), 3);
  EXPECT_EQ(b.Positions(), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(b.Data(gltk::kBatchColor), (std::vector<float>{1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1}));
  const float f = float(gltk::kBatchFog * 10);
  EXPECT_EQ(b.Data(gltk::kBatchFog), (std::vector<float>{f, f, 0.5f}));
  EXPECT_FALSE(b.Gathered(gltk::kBatchNormal));  // never changed: GL's own value applies
  EXPECT_EQ(b.Last(gltk::kBatchFog)[0], 0.5f);
  b.Close();
  EXPECT_FALSE(b.Open());
  b.Begin(gltk::kLines);
  EXPECT_EQ(b.Count(), 0);
  EXPECT_FALSE(b.Gathered(gltk::kBatchColor));
  EXPECT_EQ(b.Mode(), gltk::kLines);
}

}  // namespace
