// The recording backend of the GL call layer: every call with its values in
// order, the layer's own matrix stacks, and the answers it gives to queries.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/gl_recorder.h"

namespace {

using gltk::GLOp;
using gltk::Mat4;
using gltk::RecordingGL;

// Compares entry by entry with an absolute tolerance, for matrices built by multiplication where
// rounding may differ; a failure names the index. Entries 12 to 14 hold the translation, since the
// layout is column-major.
void ExpectMatrixNear(const Mat4& got, const Mat4& want, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[size_t(i)], want.m[size_t(i)], tolerance) << "entry " << i;
}

TEST(GltoolkitRecorder, KeepsEveryCallWithItsValuesInOrder) {
  RecordingGL rec;
  // Declared after the recorder so that it is destroyed first: the previous backend is back in
  // place before rec goes away.
  gltk::ScopedGl use(rec);
  gltk::GLApi& gl = gltk::Gl();
  gl.Enable(gltk::kBlend);
  gl.BlendFunc(gltk::kSrcAlpha, gltk::kOneMinusSrcAlpha);
  gl.Viewport(0, 0, 60, 60);
  gl.Begin(gltk::kTriangles);
  gl.Color(1, 0.5f, 0.25f, 1);
  gl.MultiTexCoord(7, 1, 2, 3, 4);
  gl.FogCoord(0.5f);
  gl.Normal(0, 0, 1);
  gl.TexCoord(0.25f, 0.75f);
  gl.Vertex(1, 2, -3);
  gl.End();
  gl.LineWidth(2);
  gl.Clear(gltk::kColorBufferBit | gltk::kDepthBufferBit);
  // Enum arguments are printed in decimal, so the two clear bits appear as their sum, 16384 + 256
  // = 16640, and whole floats appear without a fraction.
  const std::vector<std::string> want = {
      "Enable 3042",
      "BlendFunc 770 771",
      "Viewport 0 0 60 60",
      "Begin 4",
      "Color 1 0.5 0.25 1",
      "MultiTexCoord 7 1 2 3 4",
      "FogCoord 0.5",
      "Normal 0 0 1",
      "TexCoord 0.25 0.75",
      "Vertex 1 2 -3",
      "End",
      "LineWidth 2",
      "Clear 16640",
  };
  EXPECT_EQ(rec.Lines(), want);
  EXPECT_EQ(rec.Count(GLOp::Vertex), 1u);
  EXPECT_EQ(rec.Of(GLOp::Color)[0].args, (std::vector<float>{1, 0.5f, 0.25f, 1}));
  // Queries are answered from the state the recorder follows.
  EXPECT_TRUE(gl.IsEnabled(gltk::kBlend));
  EXPECT_FALSE(gl.IsEnabled(gltk::kDepthTest));
  // A viewport query writes four values, x, y, width and height, so the array needs room for all
  // of them; index 2 is the width.
  int viewport[4] = {};
  gl.GetInteger(gltk::kViewport, viewport);
  EXPECT_EQ(viewport[2], 60);
}

TEST(GltoolkitRecorder, FortyNestedPushesComposeTheProductAndPopBack) {
  RecordingGL rec;
  gltk::ScopedGl use(rec);
  gltk::GLApi& gl = gltk::Gl();
  gl.MatrixMode(gltk::kModelView);
  gl.LoadIdentity();
  gl.Scale(2, 2, 2);
  for (int i = 1; i <= 40; ++i) {
    gl.PushMatrix();
    gl.Translate(float(i), 0, -1);
  }
  // The stack starts with one entry, so forty pushes make 41.
  EXPECT_EQ(gl.StackDepth(gltk::kModelView), 41);
  // Scale 2, then translations summing to (820, 0, -40), scaled by 2.
  Mat4 want = gltk::ScaleMatrix(2, 2, 2);
  want.m[12] = 1640, want.m[14] = -80;
  ExpectMatrixNear(gl.Matrix(gltk::kModelView), want);
  gl.Begin(gltk::kPoints);
  gl.Vertex(0.5f, 1, 0);
  gl.End();
  // The recorder applies the model-view to the vertex: 2 * 0.5 + 1640 = 1641, 2 * 1 = 2 and 0 - 80
  // = -80. These values are all exact in float, so plain equality holds.
  EXPECT_EQ(rec.EyeVertices()[0], (gltk::Vec3{1641, 2, -80}));
  for (int i = 0; i < 40; ++i) gl.PopMatrix();
  ExpectMatrixNear(gl.Matrix(gltk::kModelView), gltk::ScaleMatrix(2, 2, 2));
  // A pop on the last entry is ignored, as GL does, but still recorded.
  gl.PopMatrix();
  EXPECT_EQ(gl.StackDepth(gltk::kModelView), 1);
  EXPECT_EQ(rec.Count(GLOp::PopMatrix), 41u);
  // The projection stack was never touched.
  EXPECT_EQ(gl.Matrix(gltk::kProjection), Mat4::Identity());
  // GL's own stack never grows through the layer.
  int depth = 0;
  // This asks for the depth of GL's own stack, whereas StackDepth above reports the layer's.
  gl.GetInteger(gltk::kModelViewStackDepth, &depth);
  EXPECT_EQ(depth, 1);
}

TEST(GltoolkitRecorder, EachVertexKeepsTheModelViewInForceAtIt) {
  RecordingGL rec;
  gltk::ScopedGl use(rec);
  gltk::GLApi& gl = gltk::Gl();
  gl.Begin(gltk::kLines);
  gl.Vertex(1, 0, 0);
  gl.End();
  // No MatrixMode call comes before this: a new recorder starts in model-view mode, so the push
  // and the rotation act on that stack.
  gl.PushMatrix();
  gl.Rotate(90, 0, 0, 1);
  gl.MatrixMode(gltk::kProjection);  // a projection change is not the model-view's
  gl.Translate(5, 5, 5);
  // The mode must return to model-view before the PopMatrix below, or the pop would act on the
  // projection stack and the third vertex would still be rotated.
  gl.MatrixMode(gltk::kModelView);
  gl.Begin(gltk::kLines);
  gl.Vertex(1, 0, 0);
  gl.End();
  gl.PopMatrix();
  gl.Begin(gltk::kLines);
  gl.Vertex(1, 0, 0);
  gl.End();
  const std::vector<gltk::Vec3> eye = rec.EyeVertices();
  ASSERT_EQ(eye.size(), 3u);
  EXPECT_EQ(eye[0], (gltk::Vec3{1, 0, 0}));
  // A quarter turn about z takes (1, 0, 0) to (cos 90, sin 90, 0). The cosine of a rounded angle
  // need not be exactly zero, hence the tolerance for x alone.
  EXPECT_NEAR(eye[1].x, 0, 1e-6);
  EXPECT_EQ(eye[1].y, 1);
  EXPECT_EQ(eye[1].z, 0);
  EXPECT_EQ(eye[2], (gltk::Vec3{1, 0, 0}));
  // Vertices returns the coordinates as they were passed, before the matrix that EyeVertices
  // applies.
  EXPECT_EQ(rec.Vertices()[1], (gltk::Vec3{1, 0, 0}));
}

TEST(GltoolkitRecorder, TextureMatricesArePerUnitAndUnknownModesAreIgnored) {
  RecordingGL rec;
  gltk::ScopedGl use(rec);
  gltk::GLApi& gl = gltk::Gl();
  gl.ActiveTexture(gltk::kTexture0 + 7);
  gl.MatrixMode(gltk::kTexture);
  gl.Translate(1, 2, 3);
  // Matrix(kTexture) reads the stack of the active unit, so the same query gives identity once
  // unit 0 is selected below.
  EXPECT_EQ(gl.Matrix(gltk::kTexture).m[12], 1);
  gl.ActiveTexture(gltk::kTexture0);
  EXPECT_EQ(gl.Matrix(gltk::kTexture), Mat4::Identity());
  gl.ActiveTexture(gltk::kTexture0 + 8);  // out of range: the unit stays
  EXPECT_EQ(gl.ActiveUnit(), 0);
  gl.MatrixMode(0x1234);
  EXPECT_EQ(gl.CurrentMatrixMode(), gltk::kTexture);
}

TEST(GltoolkitRecorder, ProgramsAnswerWithStatusLogsAndNamedUniforms) {
  RecordingGL rec;
  gltk::ScopedGl use(rec);
  gltk::GLApi& gl = gltk::Gl();
  const uint32_t program = gl.CreateProgram();
  const uint32_t shader = gl.CreateShader(gltk::kVertexShader);
  // Arms a failure for the next CompileShader, so it has to come before that call; the text
  // becomes the shader's info log.
  rec.FailNextCompile("0:3(1): error: oops");
  gl.CompileShader(shader);
  EXPECT_EQ(gl.GetShaderiv(shader, gltk::kCompileStatus), 0);
  const int length = gl.GetObjectParameteriv(shader, gltk::kInfoLogLength);
  // The message has 19 characters, and the terminator makes 20.
  EXPECT_EQ(length, 20);  // with its terminating zero, as GL counts
  char small[6];
  // A buffer of six takes five characters and the terminator; the returned count leaves the
  // terminator out.
  EXPECT_EQ(gl.GetInfoLog(shader, sizeof small, small), 5);
  EXPECT_STREQ(small, "0:3(1");
  gl.CompileShader(shader);  // the failure was for one compile only
  EXPECT_EQ(gl.GetShaderiv(shader, gltk::kCompileStatus), 1);
  // With no log the length is 0, not 1: a terminator is counted only when there is text.
  EXPECT_EQ(gl.GetObjectParameteriv(shader, gltk::kInfoLogLength), 0);

  // No uniforms before a good link.
  EXPECT_EQ(gl.GetUniformLocation(program, "time"), -1);
  gl.LinkProgram(program);
  const int time = gl.GetUniformLocation(program, "time");
  const int scale = gl.GetUniformLocation(program, "Scale");
  EXPECT_GE(time, 0);
  EXPECT_NE(time, scale);
  EXPECT_EQ(gl.GetUniformLocation(program, "time"), time);
  gl.Uniform1f(time, 0.5f);
  gl.Uniform4f(scale, 1, 2, 3, 4);
  gl.Uniform1f(time, 0.75f);
  // The values kept for a uniform are those of the last write, so 0.75 has replaced 0.5.
  EXPECT_EQ(rec.UniformValues("time"), (std::vector<float>{0.75f}));
  EXPECT_EQ(rec.UniformValues("Scale"), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_TRUE(rec.UniformValues("never").empty());
  // The line carries the uniform's name before its location. The location is spliced in because
  // the test fixes only that it is distinct and not negative.
  EXPECT_EQ(rec.Of(GLOp::Uniform4f)[0].ToString(), "Uniform4f \"Scale\" " + std::to_string(scale) + " 1 2 3 4");

  EXPECT_TRUE(gl.IsProgram(program));
  EXPECT_FALSE(gl.IsProgram(shader));
  gl.DeleteObject(program);
  EXPECT_FALSE(gl.IsProgram(program));
}

TEST(GltoolkitRecorder, TexturesAreTrackedPerUnit) {
  RecordingGL rec;
  gltk::ScopedGl use(rec);
  gltk::GLApi& gl = gltk::Gl();
  const uint32_t a = gl.GenTexture();
  const uint32_t b = gl.GenTexture();
  EXPECT_NE(a, b);
  gl.ActiveTexture(gltk::kTexture0 + 2);
  gl.BindTexture(gltk::kTexture2D, a);
  EXPECT_EQ(rec.BoundTexture(2), a);
  EXPECT_EQ(rec.BoundTexture(0), 0u);
  gl.DeleteTexture(a);
  EXPECT_FALSE(gl.IsTexture(a));
  EXPECT_TRUE(gl.IsTexture(b));
  EXPECT_EQ(rec.BoundTexture(2), 0u);  // deleting a bound texture unbinds it
  // Two recorders never share a generation, so names of one are never
  // deleted through another.
  RecordingGL other;
  EXPECT_NE(rec.ObjectGeneration(), other.ObjectGeneration());
  EXPECT_NE(rec.ObjectGeneration(), 0u);
}

TEST(GltoolkitRecorder, ScopedBackendPutsThePreviousOneBack) {
  gltk::GLApi* real = &gltk::Gl();
  {
    RecordingGL outer;
    gltk::ScopedGl a(outer);
    {
      RecordingGL inner;
      gltk::ScopedGl b(inner);
      EXPECT_EQ(&gltk::Gl(), &inner);
    }
    EXPECT_EQ(&gltk::Gl(), &outer);
  }
  EXPECT_EQ(&gltk::Gl(), real);
}

}  // namespace

namespace {

// Filled part by part, a buffer records and holds what one list would.
TEST(GltoolkitRecorder, BuffersFilledByPartsRecordAsOneList) {
  RecordingGL rec;
  gltk::GLApi& gl = rec;
  rec.SetBufferObjects(true);
  const uint32_t vertices = gl.GenBuffer(), indices = gl.GenBuffer();
  // Clear empties the call list but keeps the buffer objects, so both names remain usable and the
  // lines compared below start with the fills.
  rec.Clear();
  std::vector<size_t> starts;
  // Seven floats in parts of at most three give parts starting at 0, 3 and 6, the last holding one
  // float. The callback's first argument is the part's offset in the whole buffer, so values
  // computed from first + k run on across parts.
  gl.BufferDataByParts(vertices, 7, 3, [&](size_t first, std::span<float> part) {
    starts.push_back(first);
    for (size_t k = 0; k < part.size(); ++k) part[k] = float(first + k) + 0.5f;
  });
  gl.IndexDataByParts(indices, 4, 2, [](size_t first, std::span<uint32_t> part) {
    for (size_t k = 0; k < part.size(); ++k) part[k] = uint32_t(10 * (first + k));
  });
  EXPECT_EQ(rec.Lines(), (std::vector<std::string>{"BufferData 1 7", "IndexData 2 4"}));
  EXPECT_EQ(starts, (std::vector<size_t>{0, 3, 6}));
  EXPECT_EQ(rec.BufferFloats(vertices), (std::vector<float>{0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}));
}

TEST(GltoolkitRecorder, BufferObjectsAreRecordedAndTheirDrawsReadBack) {
  RecordingGL rec;
  gltk::GLApi& gl = rec;
  EXPECT_EQ(gl.GenBuffer(), 0u) << "off at first: GL without buffer objects";
  rec.SetBufferObjects(true);
  const uint32_t vertices = gl.GenBuffer(), indices = gl.GenBuffer();
  ASSERT_NE(vertices, 0u);
  ASSERT_NE(indices, vertices);
  // Two vertices of x, y, z, s, t, r, g, b, a, then a third.
  const std::vector<float> data = {1, 2, 3, 0.5f, 0.25f, 1, 0, 0, 1,  4, 5, 6, 0, 1, 0, 1, 0, 0.5f,
                                   7, 8, 9, 1, 1, 0, 0, 1, 1};
  gl.BufferData(vertices, data);
  const std::vector<uint32_t> order = {2, 0, 1, 0};
  gl.IndexData(indices, order);
  EXPECT_EQ(rec.BufferFloats(vertices), data);
  EXPECT_EQ(rec.LiveBuffers(), 2u);
  rec.Clear();
  gl.Translate(10, 0, 0);
  // Counted in floats: nine per vertex, position at 0, colour at 5 and texture coordinates at 3.
  // An offset of -1, as in the DrawElements call below, means the attribute is absent.
  const gltk::VertexLayout layout{9, 0, 5, 3};
  gl.DrawArrays(vertices, layout, gltk::kTriangles, 1, 2);
  gl.DrawElements(vertices, gltk::VertexLayout{9, 0, -1, -1}, indices, gltk::kLines, 4);
  gl.DrawArrays(vertices, layout, gltk::kTriangles, 2, 5);  // past the end: what lies inside
  // The recorded line keeps the count that was asked for, 5 in the last draw, although only one
  // vertex can be read back.
  EXPECT_EQ(rec.Lines(), (std::vector<std::string>{"Translate 10 0 0", "DrawArrays 1 4 1 2 9 0 5 3",
                                                   "DrawElements 1 2 1 4 9 0 -1 -1", "DrawArrays 1 4 2 5 9 0 5 3"}));
  const auto draws = rec.Of(GLOp::DrawArrays);
  const std::vector<gltk::BufferVertex> two = rec.DrawnVertices(draws[0]);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].position, (gltk::Vec3{4, 5, 6}));
  EXPECT_EQ(two[0].colour, (std::array<float, 4>{0, 1, 0, 0.5f}));
  EXPECT_EQ(two[0].texCoord, (std::array<float, 2>{0, 1}));
  EXPECT_EQ(two[1].position, (gltk::Vec3{7, 8, 9}));
  // The translation is kept with the draw as its model-view; the positions read back above are the
  // buffer's own values, untransformed.
  EXPECT_EQ(rec.ModelViewAt(draws[0]).m[12], 10);
  EXPECT_EQ(rec.DrawnVertices(draws[1]).size(), 1u);
  const std::vector<gltk::BufferVertex> indexed = rec.DrawnVertices(rec.Of(GLOp::DrawElements)[0]);
  ASSERT_EQ(indexed.size(), 4u);
  // Indices 2, 0, 1, 0 select the vertices in that order, so the first is (7, 8, 9) and the
  // repeated 0 gives (1, 2, 3) again at the end.
  EXPECT_EQ(indexed[0].position, (gltk::Vec3{7, 8, 9}));
  EXPECT_EQ(indexed[3].position, (gltk::Vec3{1, 2, 3}));
  EXPECT_FALSE(indexed[0].colour.has_value()) << "the layout carries no colour";
  gl.DeleteBuffer(indices);
  // Draws are read back from the buffers as they are now, not from a copy taken at the draw, so
  // DrawnVertices must be called before the buffers are deleted.
  EXPECT_TRUE(rec.DrawnVertices(rec.Of(GLOp::DrawElements)[0]).empty());
  EXPECT_EQ(rec.LiveBuffers(), 1u);
}

}  // namespace
