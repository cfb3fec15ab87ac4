// The frame's shader step on the recorder, with our own shader sources:
// the load frame, then every uniform of a later frame by its value.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "model/editor_modes.h"
#include "render/frame_shader.h"
#include "render/shader_files.h"
#include "render_fixture.h"
#include "support/shader_folder.h"
#include "support/shader_lines.h"

namespace {

using gltk::GLOp;
using rendertest::RenderTest;

// Runs SetGLFrameShader on the recorder, whose stored uniform values stand for what a program
// would receive. The program, the textures and the light switch are globals, so SetUp and TearDown
// put them in a known state around each test. Without a program, a test's first Step is the load
// frame; later ones only set uniforms.
class RenderFrameShader : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    shaders_.emplace();
    GLShader.reset();
    GLLightOn = 0;
    saved_image_ = TextureMapImage;
    TextureMapImage.reset();
  }
  void TearDown() override {
    GLShader.reset();
    Textures.reset();
    Particles.reset();
    // This holds the name of the last texture map loaded; left in place, a later test using the
    // same name would see no load.
    DebugTextureName.clear();
    TextureMapImage = saved_image_;
    shaders_.reset();
    GLLightOn = 1;
    RenderTest::TearDown();
  }
  // Runs one frame at zoom s and returns what it printed, which is how the tests see whether
  // anything was loaded. A light of -1 means no light object.
  std::string Step(float s, int32_t light = -1) {
    testing::internal::CaptureStdout();
    SetGLFrameShader(s, 5 / s, light);
    return testing::internal::GetCapturedStdout();
  }
  std::vector<float> U(const std::string& name) const { return gl_.UniformValues(name); }
  // Counts the sends of three uniform kinds: one float, four floats and one integer.
  size_t Uniforms() const {
    size_t n = 0;
    for (GLOp op : {GLOp::Uniform1f, GLOp::Uniform4f, GLOp::Uniform1i}) n += gl_.Count(op);
    return n;
  }

  std::optional<qvtest::ScopedEditorShaders> shaders_;
  std::shared_ptr<platform::Image> saved_image_;
};

// The frame that loads the program draws with it: a frame without it shows
// the models in their raw attribute colours.
TEST_F(RenderFrameShader, TheFirstFrameLoadsTheProgramAndUsesIt) {
  const std::vector<std::string> lines = qvtest::SplitLines(Step(1));
  // The size is checked first because front and back need a line, and with a single line they
  // would be the same one.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "> Load shader");
  EXPECT_EQ(lines.back(), "< Load shader");
  ASSERT_TRUE(GLShader);
  EXPECT_NE(gl_.CurrentProgram(), 0u);
  EXPECT_EQ(U("lightColor"), (std::vector<float>{1, 1, 1, 1}));
  EXPECT_EQ(U("ambientLight"), (std::vector<float>{1}));
  EXPECT_EQ(U("useLight"), (std::vector<float>{0}));
  EXPECT_TRUE(U("Scale").empty());  // light off: left as it was
  EXPECT_TRUE(U("lightPos").empty());
  // No texture map: sets 1 and 2 cleared, no sampler.
  EXPECT_EQ(SetSends(1), (std::vector<std::vector<float>>{{0, 0, -1, 0}}));
  EXPECT_EQ(SetSends(2), (std::vector<std::vector<float>>{{0, 0, -1, 0}}));
  EXPECT_TRUE(U("TextureMap").empty());
  EXPECT_EQ(U("time"), (std::vector<float>{0.1f}));  // clock 1000
  // The eye position is multiplied by the step's second argument, 5 / s, which is 5 at zoom 1.
  EXPECT_EQ(U("cameraPos"), (std::vector<float>{Camera.EyePosX * 5, Camera.EyePosY * 5, Camera.EyePosZ * 5, 1}));
  // The view's x rotation is turned by 90 degrees and sent in radians: a rotation of 0 gives about
  // 1.5708.
  EXPECT_FLOAT_EQ(U("cameraXRot").at(0), float(3.141592653589793 * (nFullrot.x + 90) / 180));
  EXPECT_EQ(GLShader->Error, 0);

  // A later frame loads nothing and sets the uniforms again.
  gl_.Clear();
  // The recorder was emptied just before, so the values read below can only come from this frame.
  EXPECT_EQ(Step(1), "");
  EXPECT_NE(gl_.CurrentProgram(), 0u);
  EXPECT_EQ(U("useLight"), (std::vector<float>{0}));
}

TEST_F(RenderFrameShader, AProgramThatFailsToLinkIsNotUsedInItsLoadFrame) {
  // Linking happens inside the load frame, so the failure has to be armed before Step. The program
  // object is kept with its Error set, and that frame neither binds it nor sends it uniforms.
  gl_.FailNextLink("no main");
  Step(1);
  ASSERT_TRUE(GLShader);
  EXPECT_NE(GLShader->Error, 0);
  EXPECT_EQ(gl_.CurrentProgram(), 0u);
  EXPECT_EQ(Uniforms(), 0u);
}

TEST_F(RenderFrameShader, WithoutSourcesNoProgramIsLoadedOrUsed) {
  // With no sources GLShader stays null, unlike the failed link above, which leaves an object
  // behind.
  qvtest::ScopedShaderFolder::ForgetSources();
  EXPECT_EQ(Step(1), "");
  EXPECT_FALSE(GLShader);
  EXPECT_EQ(gl_.CurrentProgram(), 0u);
  EXPECT_EQ(Uniforms(), 0u);
}

TEST_F(RenderFrameShader, LightUniforms) {
  Step(1);
  GLLightOn = 1;
  Step(16);
  EXPECT_EQ(U("Scale"), (std::vector<float>{-11}));
  // Switching the light on lowers the ambient term from 1 to 0.3.
  EXPECT_EQ(U("ambientLight"), (std::vector<float>{0.3f}));
  EXPECT_EQ(U("useLight"), (std::vector<float>{1}));
  EXPECT_EQ(U("lightPos"), (std::vector<float>{6, 0, 0, 1}));
  EXPECT_EQ(U("lightPosRot"), (std::vector<float>{6, 0, 0, 1}));
  EXPECT_EQ(U("lightLookat"), (std::vector<float>{0, 0, 0, 1}));

  const int32_t colour = Colour(255, 0, 0);
  // For a light object the first vertex is the position and the second the point it looks at. Both
  // are sent with z negated, so (1, 2, 3) becomes (1, 2, -3, 1) and (4, 5, 6) becomes (4, 5, -6,
  // 1). The red of its face becomes the light colour (1, 0, 0, 1).
  const int32_t light = Object(7, {{1, 2, 3}, {4, 5, 6}, {0, 0, 0}}, {{0, 1, 2, colour, colour, colour}});
  Step(0.1f, light);
  // 5 - 0.1 = 4.9.
  EXPECT_EQ(U("Scale"), (std::vector<float>{4.9f}));
  EXPECT_EQ(U("lightColor"), (std::vector<float>{1, 0, 0, 1}));
  EXPECT_EQ(U("lightPos"), (std::vector<float>{1, 2, -3, 1}));
  EXPECT_EQ(U("lightPosRot"), (std::vector<float>{1, 2, -3, 1}));
  EXPECT_EQ(U("lightLookat"), (std::vector<float>{4, 5, -6, 1}));

  // Switched off again: the positions and Scale keep the lit frame's values.
  GLLightOn = 0;
  // Without this the recorder would still return the lit frame's positions, and the checks for
  // empty could not hold.
  gl_.Clear();
  Step(1);
  EXPECT_TRUE(U("lightPos").empty());
  EXPECT_TRUE(U("Scale").empty());
  // The colour, unlike the positions, is sent again and goes back to white from the object's red.
  EXPECT_EQ(U("lightColor"), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(RenderFrameShader, ATextureMapLoadsOncePerName) {
  Step(1);
  const std::string atlas = std::string(QV_RESOURCES_DIR) + "/particles.jpg";
  TextureImageName = atlas;
  TextureMapImage = platform::LoadImage(atlas);
  ASSERT_TRUE(TextureMapImage);
  // Counts the loads reported in a frame's output; each search starts one character past the
  // previous hit, so a hit is counted once.
  auto loads = [](const std::string& out) {
    size_t n = 0;
    for (size_t at = out.find("Loading images file="); at != std::string::npos;
         at = out.find("Loading images file=", at + 1)) {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(loads(Step(1)), 1u);
  EXPECT_EQ(loads(Step(1)), 0u);
  EXPECT_EQ(DebugTextureName, atlas);
  EXPECT_EQ(U("TextureMap"), (std::vector<float>{0}));
  EXPECT_EQ(U("TMapWidth"), (std::vector<float>{float(TextureMapXRes)}));
  EXPECT_EQ(U("TMapHeight"), (std::vector<float>{float(TextureMapYRes)}));
  // Only the name changes, TextureMapImage still holds the first picture: the name alone decides
  // on a new load.
  TextureImageName = std::string(QV_SOURCE_DIR) + "/resources/file.png";
  EXPECT_EQ(loads(Step(1)), 1u);
  // The TearDown of this fixture does not reset the name, so it is cleared here.
  TextureImageName.clear();
}

}  // namespace
