// The real backend of the GL call layer on Mesa under Xvfb: its matrices are
// GL's own arithmetic, GL's stacks stay where they were, and a gathered
// immediate-mode stream draws what GL's immediate mode would.
#include <GL/glew.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/gl_real.h"
#include "gltoolkit/shader.h"
#include "support/gl_fixture.h"

namespace {

using gltk::Mat4;

class GltoolkitRealGL : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    gl_ = &gltk::Gl();
  }
  void TearDown() override {
    // Leave the layer's stacks as a fresh test expects them.
    for (GLenum mode : {GL_PROJECTION, GL_MODELVIEW}) {
      gl_->MatrixMode(mode);
      while (gl_->StackDepth(mode) > 1) gl_->PopMatrix();
      gl_->LoadIdentity();
    }
    GLFixture::TearDown();
  }
  // The layer's pixel-exact 2D set-up: (0, 0) top left, y down.
  void LayerOrtho() {
    gl_->MatrixMode(gltk::kProjection);
    gl_->LoadIdentity();
    gl_->Ortho(0, kWidth, kHeight, 0, -1, 1);
    gl_->MatrixMode(gltk::kModelView);
    gl_->LoadIdentity();
  }
  Mat4 GLMatrix(GLenum which) const {
    Mat4 m;
    glGetFloatv(which, m.m.data());
    return m;
  }
  void Quad(float x, float y, float w, float h) {
    gl_->Vertex(x, y, 0);
    gl_->Vertex(x + w, y, 0);
    gl_->Vertex(x + w, y + h, 0);
    gl_->Vertex(x, y + h, 0);
  }

  gltk::GLApi* gl_ = nullptr;
};

void ExpectMatrixNear(const Mat4& got, const Mat4& want, const std::string& what) {
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(got.m[size_t(i)], want.m[size_t(i)], 1e-5f * (1 + std::abs(want.m[size_t(i)])))
        << what << ", entry " << i;
  }
}

TEST_F(GltoolkitRealGL, MatricesAreTheProductsGLItselfForms) {
  struct Case {
    const char* name;
    std::function<void(gltk::GLApi&)> layer;
    std::function<void()> gl;
  };
  const std::vector<Case> cases = {
      {"translate, rotate, scale",
       [](gltk::GLApi& g) { g.Translate(1, -2, 3), g.Rotate(33, 1, 2, 3), g.Scale(2, 0.5f, -1); },
       [] { glTranslatef(1, -2, 3), glRotatef(33, 1, 2, 3), glScalef(2, 0.5f, -1); }},
      {"turns about the axes",
       [](gltk::GLApi& g) { g.Rotate(90, 0, 0, 1), g.Rotate(-30, 0, 1, 0), g.Rotate(200, -1, 0, 0); },
       [] { glRotatef(90, 0, 0, 1), glRotatef(-30, 0, 1, 0), glRotatef(200, -1, 0, 0); }},
      {"perspective of the 3D view",
       [](gltk::GLApi& g) { g.Perspective(45, 960.0 / 640.0, double(0.1f), 40000); },
       [] { gluPerspective(45, 960.0 / 640.0, double(0.1f), 40000); }},
      {"look-at",
       [](gltk::GLApi& g) { g.Scale(3, 3, 3), g.LookAt(0, 3.5, 3, 0, 0.5, 0, 0, 1, 0); },
       [] { glScalef(3, 3, 3), gluLookAt(0, 3.5, 3, 0, 0.5, 0, 0, 1, 0); }},
      {"ortho and a loaded matrix",
       [](gltk::GLApi& g) {
         Mat4 m = gltk::TranslateMatrix(4, 5, 6);
         m.m[1] = 0.25f;
         g.Ortho(0, 960, 640, 0, -1, 1), g.MultMatrix(m);
       },
       [] {
         Mat4 m = gltk::TranslateMatrix(4, 5, 6);
         m.m[1] = 0.25f;
         glOrtho(0, 960, 640, 0, -1, 1), glMultMatrixf(m.m.data());
       }},
  };
  for (const Case& c : cases) {
    gl_->MatrixMode(gltk::kModelView);
    gl_->LoadIdentity();
    c.layer(*gl_);
    const Mat4 layer = gl_->Matrix(gltk::kModelView);
    // The real backend loaded the layer's product into GL.
    ExpectMatrixNear(GLMatrix(GL_MODELVIEW_MATRIX), layer, std::string(c.name) + " (loaded)");
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    c.gl();
    ExpectMatrixNear(layer, GLMatrix(GL_MODELVIEW_MATRIX), c.name);
  }
}

TEST_F(GltoolkitRealGL, FortyNestedPushesLeaveGLsOwnStackAlone) {
  GLint before = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
  gl_->MatrixMode(gltk::kModelView);
  gl_->LoadIdentity();
  for (int i = 0; i < 40; ++i) {
    gl_->PushMatrix();
    gl_->Translate(0.5f, 1, -1);
  }
  GLint during = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &during);
  EXPECT_EQ(during, before);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));  // no overflow on the way
  EXPECT_EQ(gl_->StackDepth(gltk::kModelView), 41);
  const Mat4 top = GLMatrix(GL_MODELVIEW_MATRIX);
  EXPECT_EQ(top.m[12], 20);
  EXPECT_EQ(top.m[13], 40);
  EXPECT_EQ(top.m[14], -40);
  for (int i = 0; i < 40; ++i) gl_->PopMatrix();
  EXPECT_EQ(GLMatrix(GL_MODELVIEW_MATRIX), Mat4::Identity());
  int depth = 0;
  gl_->GetInteger(gltk::kModelViewStackDepth, &depth);
  EXPECT_EQ(depth, before);
}

TEST_F(GltoolkitRealGL, GatheredStreamsDrawAsImmediateModeWould) {
  LayerOrtho();
  Clear(0, 0, 0);
  // Colour set before the stream and never in it: GL's current colour.
  gl_->Color(0, 0, 1, 1);
  gl_->Begin(gltk::kQuads);
  Quad(10, 10, 40, 40);
  gl_->End();
  // Changed after the first quad: the first keeps the colour from before.
  gl_->Color(1, 0, 0, 1);
  gl_->Begin(gltk::kQuads);
  Quad(100, 10, 40, 40);
  gl_->Color(0, 1, 0, 1);
  Quad(200, 10, 40, 40);
  gl_->End();
  // After End the current colour is the last one set in the stream.
  gl_->Begin(gltk::kTriangles);
  gl_->Vertex(300, 10, 0);
  gl_->Vertex(380, 10, 0);
  gl_->Vertex(300, 90, 0);
  gl_->End();
  // A colour per vertex.
  gl_->Begin(gltk::kLines);
  gl_->Color(1, 1, 0, 1);
  gl_->Vertex(10, 100.5f, 0);
  gl_->Vertex(60, 100.5f, 0);
  gl_->End();

  const qvtest::Rgba blue = Pixel(30, 30), red = Pixel(120, 30), green = Pixel(220, 30), tri = Pixel(310, 20);
  EXPECT_EQ(blue.b, 255);
  EXPECT_EQ(blue.r, 0);
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(green.g, 255);
  EXPECT_EQ(green.r, 0);
  EXPECT_EQ(tri.g, 255);
  EXPECT_EQ(tri.r, 0);
  EXPECT_EQ(Pixel(30, 100).r, 255);
  EXPECT_EQ(Pixel(30, 100).g, 255);
  // A stream without vertices draws nothing and breaks nothing.
  gl_->Begin(gltk::kTriangles);
  gl_->Color(1, 1, 1, 1);
  gl_->End();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GltoolkitRealGL, BufferDrawsPutTheStreamsPixelsAndLeaveNothingBound) {
  LayerOrtho();
  // Two quads as triangles, x, y, z, s, t, r, g, b, a; and the same two streamed.
  const std::vector<float> data = {
      10, 10, 0, 0, 0, 1, 0, 0, 1,   90, 10, 0, 1, 0, 0, 1, 0, 1,  10, 90, 0, 0, 1, 0, 0, 1, 1,
      90, 10, 0, 1, 0, 0, 1, 0, 1,   90, 90, 0, 1, 1, 1, 1, 0, 1,  10, 90, 0, 0, 1, 0, 0, 1, 1,
      110, 10, 0, 0, 0, 0.5f, 0.25f, 0.75f, 1,  190, 10, 0, 0, 0, 0.5f, 0.25f, 0.75f, 1,
      110, 90, 0, 0, 0, 0.5f, 0.25f, 0.75f, 1};
  auto stream = [&] {
    gl_->Begin(gltk::kTriangles);
    for (size_t v = 0; v < data.size(); v += 9) {
      gl_->TexCoord(data[v + 3], data[v + 4]);
      gl_->Color(data[v + 5], data[v + 6], data[v + 7], data[v + 8]);
      gl_->Vertex(data[v], data[v + 1], data[v + 2]);
    }
    gl_->End();
  };
  Clear(0, 0, 0);
  stream();
  const std::vector<uint8_t> streamed = ReadAll();

  const uint32_t buffer = gl_->GenBuffer(), indices = gl_->GenBuffer();
  ASSERT_NE(buffer, 0u);
  ASSERT_NE(indices, 0u);
  gl_->BufferData(buffer, data);
  const std::vector<uint32_t> order = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  gl_->IndexData(indices, order);
  const gltk::VertexLayout layout{9, 0, 5, 3};
  Clear(0, 0, 0);
  gl_->DrawArrays(buffer, layout, gltk::kTriangles, 0, 9);
  EXPECT_EQ(ReadAll(), streamed) << "drawn from the buffer";
  Clear(0, 0, 0);
  gl_->DrawElements(buffer, layout, indices, gltk::kTriangles, 9);
  EXPECT_EQ(ReadAll(), streamed) << "drawn by index";

  GLint array = -1, element = -1;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array);
  glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &element);
  EXPECT_EQ(array, 0);
  EXPECT_EQ(element, 0);
  for (GLenum a : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY}) EXPECT_FALSE(glIsEnabled(a));
  // The immediate-mode stream still reads its arrays from memory.
  Clear(0, 0, 0);
  stream();
  EXPECT_EQ(ReadAll(), streamed) << "streamed after the buffer draws";
  gl_->DeleteBuffer(buffer);
  gl_->DeleteBuffer(indices);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Filled a part at a time, a buffer holds exactly the list it stands for:
// lists over several parts (about 256 KB each), and a last part shorter
// than the others.
TEST_F(GltoolkitRealGL, BuffersFilledByPartsHoldTheWholeList) {
  struct Case {
    const char* what;
    size_t count, unit;
  };
  const Case cases[] = {
      {"one part", 90, 9},
      {"several parts, the last one short", 300'009, 9},
      {"a part of whole units that do not divide it", 200'000, 72},
  };
  const uint32_t vertices = gl_->GenBuffer(), indices = gl_->GenBuffer();
  ASSERT_NE(vertices, 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> floats(c.count);
    std::vector<uint32_t> values(c.count);
    for (size_t k = 0; k < c.count; ++k) floats[k] = float(k) * 0.5f, values[k] = uint32_t(c.count - k);
    std::vector<size_t> starts;
    gl_->BufferDataByParts(vertices, c.count, c.unit, [&](size_t first, std::span<float> part) {
      starts.push_back(first);
      std::copy(floats.begin() + long(first), floats.begin() + long(first + part.size()), part.begin());
    });
    gl_->IndexDataByParts(indices, c.count, c.unit, [&](size_t first, std::span<uint32_t> part) {
      std::copy(values.begin() + long(first), values.begin() + long(first + part.size()), part.begin());
    });
    for (const size_t first : starts) EXPECT_EQ(first % c.unit, 0u) << first;
    std::vector<float> heldFloats(c.count);
    std::vector<uint32_t> heldValues(c.count);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(c.count * sizeof(float)), heldFloats.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(c.count * sizeof(uint32_t)), heldValues.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    EXPECT_EQ(heldFloats, floats);
    EXPECT_EQ(heldValues, values);
  }
  gl_->DeleteBuffer(vertices);
  gl_->DeleteBuffer(indices);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GltoolkitRealGL, TextureSetsAndFogCoordinateReachTheProgram) {
  // The program shows set 3's s as red, set 7's t as green, the fog
  // coordinate as blue, and set 0 (glTexCoord) as alpha.
  const char* vert =
      "void main() {\n"
      "  gl_TexCoord[0] = gl_MultiTexCoord0;\n"
      "  gl_TexCoord[3] = gl_MultiTexCoord3;\n"
      "  gl_TexCoord[7] = gl_MultiTexCoord7;\n"
      "  gl_FogFragCoord = gl_FogCoord;\n"
      "  gl_Position = ftransform();\n"
      "}\n";
  const char* frag =
      "void main() {\n"
      "  gl_FragColor = vec4(gl_TexCoord[3].s, gl_TexCoord[7].t, gl_FogFragCoord, gl_TexCoord[0].t);\n"
      "}\n";
  TGLShader shader;
  testing::internal::CaptureStdout();
  shader.Compile(vert, frag);
  shader.link();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(shader.Error, 0) << shader.ErrorMessage;
  LayerOrtho();
  Clear(0, 0, 0);
  glDisable(GL_BLEND);
  shader.Enable();
  gl_->MultiTexCoord(3, 1, 0, 0, 1);  // outside the stream
  gl_->Begin(gltk::kQuads);
  gl_->TexCoord(0, 1);
  gl_->FogCoord(0.25f);
  gl_->MultiTexCoord(7, 0, 0.5f, 0, 1);
  Quad(10, 10, 40, 40);
  gl_->End();
  shader.Disable();
  const qvtest::Rgba p = Pixel(30, 30);
  EXPECT_EQ(p.r, 255);
  EXPECT_NEAR(p.g, 128, 1);
  EXPECT_NEAR(p.b, 64, 1);
  EXPECT_EQ(p.a, 255);
}

TEST_F(GltoolkitRealGL, ContextOffersWhatTheRenderersNeed) {
  EXPECT_EQ(TGLShader::CheckCompability(), 1);
  int sets = 0;
  gl_->GetInteger(gltk::kMaxTextureCoords, &sets);
  EXPECT_GE(sets, 8);
  EXPECT_TRUE(GLEW_VERSION_1_4 || GLEW_EXT_fog_coord) << gl_->GetString(gltk::kVersion);
  EXPECT_NE(gl_->ObjectGeneration(), 0u);
}

// A stream of millions of line vertices (a selection overlay of a big
// model) is drawn in parts as it comes: what it gathers stays one part's
// size, and the picture is the stream's: later lines over earlier ones, a
// colour set before the first part holding for the last, the last colour
// current after End.
TEST_F(GltoolkitRealGL, ALongStreamIsDrawnInPartsAsItComes) {
  auto* real = dynamic_cast<gltk::RealGL*>(gl_);
  ASSERT_NE(real, nullptr);
  LayerOrtho();
  Clear(0, 0, 0);
  constexpr int kLines = gltk::RealGL::kDrawPart * 3 / 2 + 7;
  gl_->Begin(gltk::kLines);
  gl_->Color(1, 1, 0, 1);  // set once, before any vertex: every part's lines
  for (int i = 0; i < kLines; ++i) {
    gl_->Vertex(10, 20.5f, 0);
    gl_->Vertex(60, 20.5f, 0);
  }
  gl_->End();
  gl_->Begin(gltk::kLines);
  for (int i = 0; i < kLines; ++i) {
    // A colour per line, changed in every part: the last line drawn is blue.
    gl_->Color(i == kLines - 1 ? 0.0f : 1.0f, i % 2 ? 1.0f : 0.0f, i == kLines - 1 ? 1.0f : 0.0f, 1);
    gl_->Vertex(10, 40.5f, 0);
    gl_->Vertex(60, 40.5f, 0);
  }
  EXPECT_LE(real->GatheredRoom(), size_t(2 * gltk::RealGL::kDrawPart));
  gl_->End();
  const qvtest::Rgba yellow = Pixel(30, 20), last = Pixel(30, 40);
  EXPECT_EQ(yellow.r, 255);
  EXPECT_EQ(yellow.g, 255);
  EXPECT_EQ(yellow.b, 0);
  EXPECT_EQ(last.r, 0);
  EXPECT_EQ(last.g, 0);
  EXPECT_EQ(last.b, 255);
  GLfloat current[4] = {};
  glGetFloatv(GL_CURRENT_COLOR, current);
  EXPECT_EQ(current[2], 1.0f);
  EXPECT_EQ(current[0], 0.0f);
}

// The sync calls a long stream makes, counted while a test puts these in
// GLEW's place.
struct SyncCounts {
  int fences = 0, waits = 0, deletes = 0;
};
SyncCounts g_sync;
PFNGLFENCESYNCPROC g_fence_sync = nullptr;
PFNGLCLIENTWAITSYNCPROC g_client_wait = nullptr;
PFNGLDELETESYNCPROC g_delete_sync = nullptr;
GLsync GLAPIENTRY CountFence(GLenum condition, GLbitfield flags) {
  ++g_sync.fences;
  return g_fence_sync(condition, flags);
}
GLenum GLAPIENTRY CountWait(GLsync sync, GLbitfield flags, GLuint64 timeout) {
  ++g_sync.waits;
  return g_client_wait(sync, flags, timeout);
}
void GLAPIENTRY CountDelete(GLsync sync) {
  ++g_sync.deletes;
  g_delete_sync(sync);
}

class CountedSync {
 public:
  CountedSync() {
    g_sync = {};
    g_fence_sync = __glewFenceSync, g_client_wait = __glewClientWaitSync, g_delete_sync = __glewDeleteSync;
    __glewFenceSync = CountFence, __glewClientWaitSync = CountWait, __glewDeleteSync = CountDelete;
  }
  ~CountedSync() {
    __glewFenceSync = g_fence_sync, __glewClientWaitSync = g_client_wait, __glewDeleteSync = g_delete_sync;
  }
  CountedSync(const CountedSync&) = delete;
  CountedSync& operator=(const CountedSync&) = delete;
};

// A stream of `parts` whole parts of points (all on one pixel).
void PointStream(gltk::GLApi& gl, int parts) {
  gl.Begin(gltk::kPoints);
  for (int i = 0; i < parts * gltk::RealGL::kDrawPart; ++i) gl.Vertex(3.5f, 3.5f, 0);
  gl.End();
}

// GL runs at most eight parts of a stream behind it: a fence after each part,
// a wait for the one eight parts back, none left at the stream's end; short
// streams never wait, however many came before (a count kept across streams
// made GL finish in whichever frame it happened to reach eight).
TEST_F(GltoolkitRealGL, ALongStreamKeepsGLAtMostEightPartsBehind) {
  ASSERT_TRUE(GLEW_VERSION_3_2 || GLEW_ARB_sync);
  auto* real = dynamic_cast<gltk::RealGL*>(gl_);
  ASSERT_NE(real, nullptr);
  LayerOrtho();
  const unsigned finishes = real->Finishes();
  {
    CountedSync counted;
    for (int stream = 0; stream < 2; ++stream) PointStream(*gl_, 3);
    EXPECT_EQ(g_sync.fences, 6);
    EXPECT_EQ(g_sync.waits, 0);
    EXPECT_EQ(g_sync.deletes, 6);
    g_sync = {};
    PointStream(*gl_, 10);
    EXPECT_EQ(g_sync.fences, 10);
    EXPECT_EQ(g_sync.waits, 2);
    EXPECT_EQ(g_sync.deletes, 10);
  }
  EXPECT_EQ(real->Finishes(), finishes) << "with sync objects GL is never made to finish";

  // Without sync objects: a finish every eighth part of a stream, counted
  // from each stream's start.
  const PFNGLFENCESYNCPROC fence = __glewFenceSync;
  __glewFenceSync = nullptr;
  PointStream(*gl_, 4);
  PointStream(*gl_, 4);
  EXPECT_EQ(real->Finishes(), finishes);
  PointStream(*gl_, 8);
  EXPECT_EQ(real->Finishes(), finishes + 1);
  __glewFenceSync = fence;
  EXPECT_EQ(GLError(), 0u);
}

}  // namespace
