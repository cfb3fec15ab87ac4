// The renderer's start-up state.
#include <gtest/gtest.h>

#include "core/view_state.h"
#include "framework/static_rand.h"
#include "gltoolkit/clock_random.h"
#include "gltoolkit/terrain.h"
#include "platform/filesys.h"
#include "render/render_state.h"

namespace {

uint32_t FixedClock() { return 0xFFFFFF00u; }  // near the wrap: stored as its 32 bits

TEST(RenderState, StartUpMakesTheStateInItsOrder) {
  InitRenderUnit();
  // Both values are spoiled first, so the checks below show that MakeRenderState writes them and
  // does not merely find them at their start values.
  nFullrot.x = 30;
  Camera.EyePosZ = 99;
  gltk::SetClockSource(FixedClock);
  MakeRenderState();
  // The clock source is global, so it is put back before the checks: a failing ASSERT_NE returns
  // early and would otherwise leave FixedClock in place.
  gltk::SetClockSource(nullptr);
  EXPECT_EQ(nFullrot.x, 0);
  EXPECT_EQ(nFullrot.y, 130);
  EXPECT_EQ(nFullxy.scale, 1);
  // GlobalTime is signed, so the clock's 0xFFFFFF00 is kept as -256.
  EXPECT_EQ(GlobalTime, int32_t(0xFFFFFF00u));
  EXPECT_EQ(Camera.EyePosX, 0);
  EXPECT_EQ(Camera.EyePosY, 3);
  EXPECT_EQ(Camera.EyePosZ, 3);
  EXPECT_EQ(Camera.ViewType, 2);
  for (TGLShader* s : {Shader.get(), LightShader.get(), PostShader.get(), DeferredShader.get(), ParticleShader.get()}) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ProgramObject, 0);
  }
  EXPECT_TRUE(TextureDir.ends_with("resources/textures/")) << TextureDir;
  EXPECT_TRUE(ModelDir.ends_with("resources/models/")) << ModelDir;
  // GLRand must hold the table that the seed "tree" produces; a second generator with that seed is
  // compared at two entries. Capturing stdout keeps what Init prints out of the test log.
  TStaticRand tree;
  testing::internal::CaptureStdout();
  tree.Init("tree");
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(GLRand.num[0], tree.num[0]);
  EXPECT_EQ(GLRand.num[999], tree.num[999]);
}

TEST(RenderState, StartUpHasRunTheTerrainUnit) {
  InitRenderUnit();
  MAX_MAPWATER = 77;
  InitTerrainUnit();  // already run: keeps the value set since
  EXPECT_EQ(MAX_MAPWATER, 77);
  MAX_MAPWATER = 64;
}

// Nothing is initialised here, so a test in the same process that changes one of these globals
// must restore it.
TEST(RenderState, FixedStartValues) {
  EXPECT_EQ(GLShader, nullptr);
  EXPECT_EQ(GLReloading, 0);
  EXPECT_EQ(GLLightOn, 1);
  EXPECT_EQ(GLLightShadowOn, 1);
  EXPECT_EQ(GLDeferredOn, 0);
  EXPECT_EQ(gLevelOfDetail, 127);
  EXPECT_EQ(CamView, 2);
  EXPECT_EQ(gAnimRun, 0);
  EXPECT_EQ(Textures, nullptr);
  EXPECT_EQ(Particles, nullptr);
  EXPECT_EQ(GLWindPower, 0);
}

TEST(RenderState, LoadDirsFallBackToTheApplicationFolder) {
  InitRenderUnit();
  const std::string saved[3] = {TextureDir, ShaderDir, ModelDir};
  const std::string app = platform::AppDir();
  // Works out the expected folder independently: the one under resources if it exists, otherwise
  // the one directly in the application folder.
  const auto fallback = [&](const std::string& kind) {
    const std::string first = app + "/resources/" + kind + "/";
    return platform::FileType(first) == platform::FILETYPE_DIR ? first : app + "/" + kind + "/";
  };
  TextureDir = "/nowhere/textures/";
  ShaderDir = app + "/";  // a folder: kept
  ModelDir = "";
  InitLoadDirs();
  EXPECT_EQ(TextureDir, fallback("textures"));
  EXPECT_EQ(ShaderDir, app + "/");
  EXPECT_EQ(ModelDir, fallback("models"));
  TextureDir = saved[0], ShaderDir = saved[1], ModelDir = saved[2];
}

}  // namespace
