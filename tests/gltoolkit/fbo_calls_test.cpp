// Frame-buffer targets as recorded calls: what each binding method attaches
// and draws into, what it refuses, and the panels they draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gltoolkit/fbo.h"
#include "gltoolkit/gl_recorder.h"
#include "gltoolkit/shader.h"

namespace {

using gltk::GLCall;
using gltk::GLOp;
using gltk::kColorAttachment0;

// (attachment, texture) of every FramebufferTexture2D call, in order.
std::vector<std::pair<int, int>> Attached(const gltk::RecordingGL& rec) {
  // The recorded arguments follow glFramebufferTexture2D: target, attachment, texture target,
  // texture, level. Hence 1 and 3.
  std::vector<std::pair<int, int>> out;
  for (const GLCall& c : rec.Of(GLOp::FramebufferTexture2D)) out.emplace_back(int(c.args[1]), int(c.args[3]));
  return out;
}

// The list of every DrawBuffers call, as attachment numbers 0, 1, ...
std::vector<std::vector<int>> DrawLists(const gltk::RecordingGL& rec) {
  std::vector<std::vector<int>> out;
  for (const GLCall& c : rec.Of(GLOp::DrawBuffers)) {
    std::vector<int> list;
    // Argument 0 is the count passed to GL and the rest is the list itself; a count larger than
    // the list would have GL read past its end.
    EXPECT_EQ(size_t(c.args[0]), c.args.size() - 1) << "count and list agree";
    for (size_t i = 1; i < c.args.size(); ++i) list.push_back(int(c.args[i]) - int(kColorAttachment0));
    out.push_back(list);
  }
  return out;
}

// Runs fn and returns what it printed. Google Test allows one capture of stdout at a time, so
// calls to this must not be nested.
std::string Silenced(const std::function<void()>& fn) {
  testing::internal::CaptureStdout();
  fn();
  return testing::internal::GetCapturedStdout();
}

// The order of the members matters. They are destroyed from last to first, so the buffer and the
// set go before the scope that puts the recorder in GL's place, and that scope before the recorder
// it refers to.
class FboCalls : public ::testing::Test {
 protected:
  void Create(int supported) {
    // The limit has to be set before Create, which asks for it once and builds its list of
    // attachments from the answer. The final Clear leaves a test with only its own calls.
    rec_.SetMaxColorAttachments(supported);
    Silenced([&] { buffer_.Create(); });
    // Made-up names, all different, so that an expected list tells which texture went to which
    // attachment.
    set_.texture_ids = {11, 12, 13, 14, 15};
    set_.depthBuffer = 20;
    rec_.Clear();
  }

  gltk::RecordingGL rec_;
  gltk::ScopedGl use_{rec_};
  TFBOBuffer buffer_;
  TFBOTexture set_;
};

TEST_F(FboCalls, BindTexturesStopsAtTheFirstNegativeName) {
  Create(8);
  buffer_.bindTextures(31, 32, -1, 33, 34);
  // ImageCount is the index of the last texture attached, not how many there are: 31 and 32 give
  // 1. Names after the negative one are ignored even when they are valid.
  EXPECT_EQ(buffer_.ImageCount, 1);
  EXPECT_EQ(rec_.BoundFramebuffer(), uint32_t(buffer_.fb[0]));
  EXPECT_EQ(Attached(rec_), (std::vector<std::pair<int, int>>{{kColorAttachment0, 31}, {kColorAttachment0 + 1, 32}}));
  EXPECT_EQ(DrawLists(rec_), (std::vector<std::vector<int>>{{0, 1}}));

  rec_.Clear();
  buffer_.bindTextures(-1, 32, 33, 34, 35);
  // The 1 from the call before is replaced, so -1 means that the last call attached nothing.
  EXPECT_EQ(buffer_.ImageCount, -1);
  EXPECT_TRUE(Attached(rec_).empty());
  EXPECT_EQ(rec_.Count(GLOp::DrawBuffers), 0u);
}

TEST_F(FboCalls, NoMoreColourTexturesThanSupportedAttachments) {
  // Three attachments: the set's fourth and fifth textures are left out and
  // the draw-buffer list holds three entries, never more.
  Create(3);
  ASSERT_EQ(buffer_.colorBuffers.size(), 3u);
  buffer_.bindTextureArray(set_);
  // Five textures meet three attachments: 11, 12 and 13 are attached and the last index is 2. The
  // depth-stencil texture goes on first and takes none of the three colour places.
  EXPECT_EQ(buffer_.ImageCount, 2);
  EXPECT_EQ(Attached(rec_), (std::vector<std::pair<int, int>>{{gltk::kDepthStencilAttachment, 20},
                                                               {kColorAttachment0, 11},
                                                               {kColorAttachment0 + 1, 12},
                                                               {kColorAttachment0 + 2, 13}}));
  EXPECT_EQ(DrawLists(rec_), (std::vector<std::vector<int>>{{0, 1, 2}}));

  rec_.Clear();
  buffer_.bindTextures(41, 42, 43, 44, 45);
  EXPECT_EQ(buffer_.ImageCount, 2);
  EXPECT_EQ(DrawLists(rec_), (std::vector<std::vector<int>>{{0, 1, 2}}));

  rec_.Clear();
  buffer_.ImageCount = 9;  // set by hand past the list
  // An ImageCount of 9 would ask for ten draw buffers; the list is cut to the three that exist.
  buffer_.DrawArrayBuffers();
  EXPECT_EQ(DrawLists(rec_), (std::vector<std::vector<int>>{{0, 1, 2}}));
  buffer_.unbind();
  // Unbinding is held to the same limit: three detachments, although ImageCount still says 9.
  EXPECT_EQ(Attached(rec_).size(), 3u);
}

TEST_F(FboCalls, BindTextureTakesIndicesZeroToThreeOnly) {
  Create(8);
  // Index 4 is refused although the set has a fifth texture. The refusal comes before any GL call,
  // so the caller's binding stays as it was.
  for (int index : {-1, 4, 5}) {
    buffer_.bindTexture(set_, index);
    EXPECT_TRUE(rec_.Calls().empty()) << index;
  }
  for (int index : {0, 3}) {
    rec_.Clear();
    buffer_.bindTexture(set_, index);
    // The texture goes to the attachment with its own index, not to the first one: index 3 puts 14
    // on attachment 3, and the draw list names that attachment alone.
    EXPECT_EQ(Attached(rec_), (std::vector<std::pair<int, int>>{{kColorAttachment0 + index, 11 + index}}));
    EXPECT_EQ(DrawLists(rec_), (std::vector<std::vector<int>>{{index}}));
  }
  EXPECT_EQ(buffer_.ImageCount, -1);  // bindTexture leaves it
  // With two attachments, index 3 has no draw buffer to name.
  TFBOBuffer two;
  // The new limit counts only for a buffer created after it; buffer_ keeps its eight attachments.
  rec_.SetMaxColorAttachments(2);
  Silenced([&] { two.Create(); });
  rec_.Clear();
  two.bindTexture(set_, 3);
  EXPECT_TRUE(rec_.Calls().empty());
}

TEST_F(FboCalls, BeforeCreateNothingIsAttachedAnywhere) {
  // No frame buffer of its own yet: attaching would reach whatever is bound.
  buffer_.bindTextures(1, 2, 3, 4, 5);
  buffer_.bindTextureArray(set_);
  buffer_.bindTexture(set_, 0);
  buffer_.DrawArrayBuffers();
  EXPECT_TRUE(rec_.Calls().empty());
  EXPECT_EQ(buffer_.ImageCount, -1);
  TFBOSingle single;
  single.bindTexture();
  EXPECT_TRUE(rec_.Calls().empty());
}

TEST_F(FboCalls, SecondCreateKeepsTheListPrintsAgainAndMakesANewFrameBuffer) {
  rec_.SetMaxColorAttachments(6);
  // Create returns the object itself, which lets a caller chain on it.
  EXPECT_EQ(Silenced([&] { EXPECT_EQ(buffer_.Create(), &buffer_); }),
            "Maximum color buffers supported by your gfx card : 6\n");
  const int32_t first = buffer_.fb[0];
  EXPECT_NE(first, 0);
  // If the second Create asked GL again it would print 2. It keeps the list it has, and the one
  // GetInteger call counted below comes from the first Create.
  rec_.SetMaxColorAttachments(2);
  EXPECT_EQ(Silenced([&] { buffer_.Create(); }), "Maximum color buffers supported by your gfx card : 6\n");
  EXPECT_EQ(rec_.Count(GLOp::GetInteger), 1u);
  EXPECT_NE(buffer_.fb[0], first);
  EXPECT_EQ(buffer_.colorBuffers.back(), int32_t(kColorAttachment0) + 5);
  EXPECT_EQ(rec_.Count(GLOp::CheckFramebufferStatus), 0u);  // Check checks nothing
}

TEST_F(FboCalls, UnbindDetachesFromItsOwnFrameBufferEvenWhenAnotherIsBound) {
  Create(8);
  buffer_.bindTextureArray(set_);
  // If unbind trusted the current binding, it would strip the attachments of frame buffer 77 and
  // leave its own in place.
  rec_.BindFramebuffer(gltk::kFramebuffer, 77);  // the caller drew somewhere else since
  rec_.Clear();
  buffer_.unbind();
  const std::vector<GLCall> binds = rec_.Of(GLOp::BindFramebuffer);
  // Two binds are needed: the buffer's own, so that the detaching reaches it, and then the one to
  // draw to afterwards.
  ASSERT_EQ(binds.size(), 2u);
  EXPECT_EQ(binds[0].args[1], float(buffer_.fb[0]));
  EXPECT_EQ(binds[1].args[1], 0.0f);  // no canvas here: GL's own
  // Attaching texture 0 is how GL detaches. The depth-stencil attachment is not in the list, so it
  // stays for the next use.
  EXPECT_EQ(Attached(rec_), (std::vector<std::pair<int, int>>{{kColorAttachment0, 0},
                                                               {kColorAttachment0 + 1, 0},
                                                               {kColorAttachment0 + 2, 0},
                                                               {kColorAttachment0 + 3, 0},
                                                               {kColorAttachment0 + 4, 0}}));
  EXPECT_EQ(buffer_.ImageCount, 4);
}

TEST_F(FboCalls, IncompleteDepthTargetPrintsTheMessageAsWritten) {
  rec_.SetFramebufferStatus(0x8CD6);  // an attachment GL finds incomplete
  // The expected text ends in a backslash and the letter n as two printed characters, followed by
  // a real line break.
  EXPECT_EQ(Silenced([] { generateDepthFBO(5); }), "GL_FRAMEBUFFER_COMPLETE_EXT failed, CANNOT use FBO\\n\n");
  // A failed target still keeps its name in depthFBOID, so a nonzero name does not mean that the
  // target is usable. The binding goes back to 0 in either case.
  EXPECT_NE(depthFBOID, 0);
  EXPECT_EQ(rec_.BoundFramebuffer(), 0u);
  rec_.SetFramebufferStatus(gltk::kFramebufferComplete);
  EXPECT_EQ(Silenced([] { generateDepthFBO(5); }), "");
}

TEST_F(FboCalls, PanelRowsAreThirdsFromTheTop) {
  struct Row {
    int row;
    float y0, y1;
  };
  // Each row starts 0.33 below the one above it: 0.67, 0.34, 0.01. Neighbours share an edge, and a
  // strip of 0.01 stays free at the bottom.
  for (const Row r : {Row{0, 0.67f, 1.0f}, Row{1, 0.34f, 0.67f}, Row{2, 0.01f, 0.34f}}) {
    rec_.Clear();
    // Create is not called in this test, so the names have to be set here.
    set_.texture_ids = {11, 12, 13, 14, 15};
    set_.RenderQuad(2, r.row);
    // The index chooses both the texture and the unit: index 2 binds name 13 on unit 2.
    EXPECT_EQ(rec_.BoundTexture(2), 13u);
    const std::vector<gltk::Vec3> v = rec_.Vertices();
    ASSERT_EQ(v.size(), 4u);
    // The first two vertices are the lower edge and the last two the upper one.
    for (int i : {0, 1}) EXPECT_NEAR(v[size_t(i)].y, r.y0, 1e-6) << r.row;
    for (int i : {2, 3}) EXPECT_NEAR(v[size_t(i)].y, r.y1, 1e-6) << r.row;
    EXPECT_EQ(v[0].x, 0.7f);
    EXPECT_EQ(v[1].x, 1.0f);
    EXPECT_EQ(v[0].z, -0.5f);
  }
  rec_.Clear();
  for (int index : {-1, 5}) set_.RenderQuad(index, 0);  // no sixth texture to read
  EXPECT_TRUE(rec_.Calls().empty());
}

TEST_F(FboCalls, SamplersAreSetToTheirUnits) {
  TGLShader program;
  Silenced([&] {
    // The uniforms below can be set only in a linked program, so both steps come first.
    program.Compile("void main() {}", "void main() {}");
    program.link();
  });
  set_.texture_ids = {11, 12, -1, 14, 15};
  // Starts from a unit that no sampler here uses, so the bindings below show that the units are
  // chosen by the call and not taken as found.
  rec_.ActiveTexture(gltk::kTexture0 + 6);
  rec_.Clear();
  set_.bindToShader(program);
  EXPECT_EQ(rec_.UniformValues("fbotex0"), std::vector<float>{0});
  EXPECT_EQ(rec_.UniformValues("fbotex1"), std::vector<float>{1});
  EXPECT_TRUE(rec_.UniformValues("fbotex2").empty());  // stops at the negative name
  EXPECT_TRUE(rec_.UniformValues("fbotex3").empty());
  EXPECT_EQ(rec_.BoundTexture(1), 12u);

  TFBOSingle single;
  single.texture_ids[0] = 21;
  single.BindToShader(program, 9);  // no unit 9: unit 0, the sampler still told 9
  EXPECT_EQ(rec_.ActiveUnit(), 0);
  EXPECT_EQ(rec_.BoundTexture(0), 21u);
  EXPECT_EQ(rec_.UniformValues("def0"), std::vector<float>{9});
  single.BindToShader(program, 5);
  // The unit given stays active afterwards, so a later texture bind by the caller lands on unit 5
  // unless it chooses one itself.
  EXPECT_EQ(rec_.ActiveUnit(), 5);
  EXPECT_EQ(rec_.BoundTexture(5), 21u);
}

TEST_F(FboCalls, ScreenQuadLeavesMatricesAndModeAsTheyWere) {
  rec_.MatrixMode(gltk::kProjection);
  // Neither matrix is the identity, so a call that merely loaded the identity at its end would be
  // caught.
  rec_.Ortho(0, 10, 0, 10, -1, 1);
  rec_.MatrixMode(gltk::kModelView);
  rec_.Translate(3, 0, 0);
  const gltk::Mat4 projection = rec_.Matrix(gltk::kProjection), modelview = rec_.Matrix(gltk::kModelView);
  rec_.Clear();
  buffer_.RenderScreenQuad(1.0f);
  EXPECT_EQ(rec_.Matrix(gltk::kProjection), projection);
  EXPECT_EQ(rec_.Matrix(gltk::kModelView), modelview);
  EXPECT_EQ(rec_.CurrentMatrixMode(), gltk::kModelView);
  const std::vector<gltk::Vec3> eye = rec_.EyeVertices();  // under the identity while drawn
  ASSERT_EQ(eye.size(), 4u);
  // With the translation by 3 still in force this corner would lie at x = 2.
  EXPECT_EQ(eye[0], (gltk::Vec3{-1, -1, 0}));
  EXPECT_EQ(eye[2], (gltk::Vec3{1, 1, 0}));
}

}  // namespace
