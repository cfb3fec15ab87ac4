// Texture slots on Mesa under Xvfb: loading with its lines, the slot range,
// undecodable files, which GL textures are deleted when, binding to a
// sampler, and byte-aligned uploads.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "gltoolkit/gl_recorder.h"
#include "gltoolkit/shader.h"
#include "gltoolkit/textures.h"
#include "support/temp_dir.h"
#include "support/gl_fixture.h"
#include "support/image_fixtures.h"

namespace {

// Gives each test a fresh temporary folder holding a 4 x 2 PNG, and a way to read the lines a load
// prints.
class GltoolkitTextures : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it must be
    // checked here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    picture_ = dir_ / "atlas.png";
    ASSERT_TRUE(qvtest::WritePng(picture_, qvtest::Gradient(4, 2)));
  }
  // Runs f with standard output captured and returns what it printed.
  template <typename F>
  std::string Printed(F f) {
    // GoogleTest allows one capture of standard output at a time, so f must not call Printed
    // itself.
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
  }

  qvtest::TempDir dir_;
  std::string picture_;
};

TEST_F(GltoolkitTextures, LoadRGBAPrintsItsLinesAndUploadsThePicture) {
  TGLTextures set;
  const std::string out = Printed([&] { set.LoadRGBA(0, picture_); });
  EXPECT_EQ(out, "Image exists\n...Loading images file=" + picture_ + "\n");
  ASSERT_NE(set.Texture[0], nullptr);
  const GLuint name = GLuint(set.Texture[0]->name);
  EXPECT_TRUE(glIsTexture(name));
  std::vector<uint8_t> pixels(4 * 2 * 4);
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Pixel (1, 1) of a picture 4 wide is number 1 * 4 + 1 = 5, so its four bytes start at 20.
  EXPECT_EQ(pixels[4 * 5 + 0], 40);  // pixel (1, 1): red 40, green 30, blue 200, alpha 245
  EXPECT_EQ(pixels[4 * 5 + 1], 30);
  EXPECT_EQ(pixels[4 * 5 + 3], 245);
  GLint filter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  // GL's own default minifying filter needs mipmaps, so this value shows that the load set the
  // filter.
  EXPECT_EQ(filter, GL_NEAREST);
}

TEST_F(GltoolkitTextures, SlotsOutsideTheSetDoNothing) {
  TGLTextures set;
  // Slot 32 loads in DroppedSetDeletesItsTextures, so 33 is the first one past the end.
  for (int slot : {33, -1, 1000}) {
    const std::string out = Printed([&] {
      set.LoadRGBA(slot, picture_);
      set.LoadRGB(slot, picture_);
      set.LoadA(slot, picture_);
      set.LoadI(slot, picture_);
      set.Load(slot, picture_);
      set.Setup(slot);
      set.Render(slot, 0);
    });
    // Even "Image exists" must not appear, so the slot is refused before the file is reported.
    EXPECT_EQ(out, "") << slot;
  }
  for (const auto& t : set.Texture) EXPECT_EQ(t, nullptr);
}

TEST_F(GltoolkitTextures, UndecodableFilePrintsBothErrorsAndBindsNothing) {
  const std::string junk = dir_ / "junk.png";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the load
  // reads it.
  std::ofstream(junk) << "not a picture";
  TGLTextures set;
  const std::string out = Printed([&] { set.LoadRGBA(3, junk); });
  EXPECT_EQ(out, "Image exists\n...Loading images file=" + junk + "\nERROR: loading bitmap " + junk +
                     "\nERROR: Can't load file\n");
  // The slot gets its object even when decoding fails: a non-null pointer does not mean a usable
  // texture, a nonzero name does.
  ASSERT_NE(set.Texture[3], nullptr);
  EXPECT_EQ(set.Texture[3]->name, 0);
  // The other loaders print the decoder's line only.
  EXPECT_EQ(Printed([&] { set.LoadRGB(4, junk); }), "ERROR: loading bitmap " + junk + "\n");
}

TEST_F(GltoolkitTextures, ReloadDeletesTheOldTextureAndNothingMadeInBetween) {
  TGLTextures set;
  Printed([&] { set.LoadRGBA(0, picture_); });
  const GLuint first = GLuint(set.Texture[0]->name);
  Printed([&] { set.LoadRGBA(0, picture_); });
  const GLuint second = GLuint(set.Texture[0]->name);
  // Both checks hold only if the two names differ. Were the old texture deleted before the new
  // name is generated, GL could hand the same number straight back.
  EXPECT_FALSE(glIsTexture(first));
  EXPECT_TRUE(glIsTexture(second));

  // Discarded textures forget their name: when GL hands the same number to
  // another texture (here the interface's), the next reload leaves it be.
  set.Shutdown();
  EXPECT_FALSE(glIsTexture(second));
  EXPECT_EQ(set.Texture[0]->name, 0);
  // In a compatibility context, binding an unused number creates the texture, and glIsTexture is
  // true only after that first bind.
  glBindTexture(GL_TEXTURE_2D, second);  // a new texture under the old number
  ASSERT_TRUE(glIsTexture(second));
  Printed([&] { set.LoadRGBA(0, picture_); });
  EXPECT_TRUE(glIsTexture(second));
  Printed([&] {
    set.LoadRGB(1, picture_);
    set.Setup(1);
    set.Setup(1);
  });
  EXPECT_TRUE(glIsTexture(second));
  // The set no longer knows this name, so the test must delete the texture itself.
  glDeleteTextures(1, &second);
}

TEST_F(GltoolkitTextures, DroppedSetDeletesItsTextures) {
  GLuint names[2] = {};
  {
    // The inner scope destroys the set while the GL context is still there to be asked about the
    // names.
    TGLTextures set;
    Printed([&] {
      set.LoadRGBA(0, picture_);
      set.LoadI(32, picture_);
    });
    names[0] = GLuint(set.Texture[0]->name);
    names[1] = GLuint(set.Texture[32]->name);
    EXPECT_TRUE(glIsTexture(names[0]) && glIsTexture(names[1]));
  }
  EXPECT_FALSE(glIsTexture(names[0]));
  EXPECT_FALSE(glIsTexture(names[1]));
}

TEST_F(GltoolkitTextures, RenderBindLeavesUnitZeroActiveWithTheSamplerAtZero) {
  qvtest::TempDir shaders;
  std::ofstream(shaders / "v.c") << "void main() { gl_Position = ftransform(); }\n";
  // The sampler has to feed the output colour, or the linker may drop it and its location would be
  // -1.
  std::ofstream(shaders / "f.c")
      << "uniform sampler2D TextureMap;\nvoid main() { gl_FragColor = texture2D(TextureMap, vec2(0.5)); }\n";
  TGLShader program;
  TGLTextures set;
  Printed([&] {
    program.Load(shaders / "v.c", shaders / "f.c");
    program.link();
    set.LoadRGBA(0, picture_);
  });
  ASSERT_EQ(program.Error, 0);
  // glUniform1i acts on the program in use, so this comes before the sampler is set.
  program.Enable();
  // Unit 3 and sampler value 5 are deliberately wrong: unit 0 and value 0 are GL's defaults, so
  // without them the checks below could pass with RenderBind doing nothing.
  glActiveTexture(GL_TEXTURE3);
  glUniform1i(glGetUniformLocation(GLuint(program.ProgramObject), "TextureMap"), 5);
  set.RenderBind(program, 0, "TextureMap");
  GLint active = 0, bound = 0, sampler = -1;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  // This query reads the active unit only, so it speaks for unit 0 because of the check on active.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetUniformiv(GLuint(program.ProgramObject), glGetUniformLocation(GLuint(program.ProgramObject), "TextureMap"),
                 &sampler);
  EXPECT_EQ(active, GL_TEXTURE0);
  EXPECT_EQ(bound, set.Texture[0]->name);
  EXPECT_EQ(sampler, 0);
  program.Disable();
}

TEST_F(GltoolkitTextures, OddWidthRowsUploadByteAligned) {
  // 3 x 3 RGB rows are 9 bytes: read 4-aligned they would run past the
  // pixel buffer (AddressSanitizer watches the copy).
  const std::string small = dir_ / "small.png";
  ASSERT_TRUE(qvtest::WritePng(small, qvtest::Gradient(3, 3)));
  // With alignment 4 each 9-byte row would be stepped as 12, so three rows would read 12 + 12 + 9
  // = 33 bytes from a buffer of 27.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (int kind = 0; kind < 3; ++kind) {
    TGLTexture t;
    if (kind == 0) t.LoadRGB(small);
    if (kind == 1) t.LoadA(small);
    if (kind == 2) t.LoadI(small);
    ASSERT_NE(t.name, 0);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);  // put back as it was
    std::vector<uint8_t> rgba(3 * 3 * 4);
    glBindTexture(GL_TEXTURE_2D, GLuint(t.name));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The last pixel shows a wrong row step best, since the error adds up with every row.
    const uint8_t* last = &rgba[(2 * 3 + 2) * 4];  // pixel (2, 2): 80, 60, 200, alpha 235
    if (kind == 0) {
      EXPECT_EQ(last[0], 80);
      EXPECT_EQ(last[1], 60);
      EXPECT_EQ(last[2], 200);
    }
    if (kind == 1) {
      EXPECT_EQ(last[3], 235);
    }
    if (kind == 2) {
      // Grey is a weighted sum in whole numbers, with 500 added to round to nearest: 23920 + 35220
      // + 22800 + 500 = 82440, giving 82, where plain division would give 81.
      EXPECT_EQ(last[0], (299 * 80 + 587 * 60 + 114 * 200 + 500) / 1000);
    }
  }
}

TEST(GltoolkitTexturesRecorded, PanelLeavesProjectionSelectedAndStacksAsTheyWere) {
  gltk::RecordingGL rec;
  // Locals are destroyed in reverse order, so t goes first, while the recorder is still in place.
  gltk::ScopedGl use(rec);
  TGLTexture t;
  t.name = 9;
  t.RenderQuad(1);
  // Callers must select the model-view matrix again before their own transforms.
  EXPECT_EQ(rec.CurrentMatrixMode(), gltk::kProjection);
  // Depth 1 is the bare stack, so each push was matched by a pop.
  EXPECT_EQ(rec.StackDepth(gltk::kProjection), 1);
  EXPECT_EQ(rec.StackDepth(gltk::kModelView), 1);
  EXPECT_EQ(rec.BoundTexture(0), 9u);
  const std::vector<gltk::Vec3> v = rec.Vertices();
  ASSERT_EQ(v.size(), 4u);
  // Two steps of 0.33 down from the top edge at 1 put the first corner at about 0.34.
  EXPECT_FLOAT_EQ(v[0].y, 1.0f - 0.33f - 0.33f);
  EXPECT_EQ(v[1].x, 1.0f);
  t.name = 0;  // not a real texture of this recorder
}

}  // namespace
