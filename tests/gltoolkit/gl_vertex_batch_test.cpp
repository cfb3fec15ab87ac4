// Gathering an immediate-mode stream into arrays, without GL.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(GltoolkitVertexBatch, AnAttributeKeepsNoArrayUntilItsValueChanges) {
  VertexBatch b;
  b.Begin(gltk::kTriangles);
  const float set1[4] = {0, 0, -1, 0};
  const float blue[4] = {0, 0, 1, 1}, red[4] = {1, 0, 0, 1};
  const float zero[1] = {0.0f}, negativeZero[1] = {-0.0f};
  b.Set(gltk::kBatchTexCoord0 + 1, set1, Before);
  b.Set(gltk::kBatchColor, blue, Before);
  b.Set(gltk::kBatchFog, zero, Before);
  b.Vertex(0, 0, 0);
  b.Set(gltk::kBatchColor, blue, Before);  // the same value again
  b.Vertex(1, 0, 0);
  EXPECT_TRUE(b.Uniform(gltk::kBatchTexCoord0 + 1));
  EXPECT_TRUE(b.Uniform(gltk::kBatchColor));
  b.Set(gltk::kBatchColor, red, Before);       // a second value: the earlier vertices keep blue
  b.Set(gltk::kBatchFog, negativeZero, Before);  // -0 is another value to a shader
  b.Vertex(2, 0, 0);
  EXPECT_FALSE(b.Uniform(gltk::kBatchColor));
  EXPECT_FALSE(b.Uniform(gltk::kBatchFog));
  EXPECT_EQ(b.Data(gltk::kBatchColor), (std::vector<float>{0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1}));
  const std::vector<float>& fog = b.Data(gltk::kBatchFog);
  ASSERT_EQ(fog.size(), 3u);
  EXPECT_FALSE(std::signbit(fog[1]));
  EXPECT_TRUE(std::signbit(fog[2]));
  // Asked for, a uniform attribute's array is its one value per vertex.
  EXPECT_TRUE(b.Uniform(gltk::kBatchTexCoord0 + 1));
  EXPECT_EQ(b.Data(gltk::kBatchTexCoord0 + 1), (std::vector<float>{0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0}));
  b.Vertex(3, 0, 0);  // from then on it is gathered per vertex
  EXPECT_EQ(b.Data(gltk::kBatchTexCoord0 + 1).size(), 16u);
  EXPECT_EQ(b.Data(gltk::kBatchColor).size(), 16u);
}

// A stream's arrays are sized by that stream: after a frame's overlay of a
// million vertices, a four-corner background whose colour changes must not
// take an array as long as the overlay's (90 MB on a large model).
TEST(GltoolkitVertexBatch, AShortStreamAfterALongOneGetsArraysOfItsOwnSize) {
  VertexBatch b;
  const float red[4] = {1, 0, 0, 1}, blue[4] = {0, 0, 1, 1};
  b.Begin(gltk::kLines);
  for (int i = 0; i < 1'000'000; ++i) b.Vertex(float(i), 0, 0);
  b.Close();
  b.Begin(gltk::kQuads);
  b.Set(gltk::kBatchColor, red, Before);
  b.Vertex(0, 0, 0);
  b.Vertex(1, 0, 0);
  b.Set(gltk::kBatchColor, blue, Before);
  b.Vertex(1, 1, 0);
  b.Vertex(0, 1, 0);
  const std::vector<float>& colour = b.Data(gltk::kBatchColor);
  EXPECT_EQ(colour, (std::vector<float>{1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1}));
  EXPECT_LT(colour.capacity(), 1024u);
}

}  // namespace
