// Loading the model and particle programs on the first 3D frame, on Mesa
// under Xvfb with small fixture shaders: the printed sequence, failures,
// the end of the program on a missing source, and no program object left
// alive across reloads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/shader.h"
#include "support/temp_dir.h"
#include "render/render_state.h"
#include "render/shader_files.h"
#include "render/shader_loading.h"
#include "support/gl_fixture.h"
#include "support/shader_folder.h"
#include "support/shader_lines.h"

namespace {

const char* kVert = "void main() { gl_Position = ftransform(); }\n";
const char* kFrag = "uniform sampler2D TextureMap;\nvoid main() { gl_FragColor = texture2D(TextureMap, vec2(0.5)); }\n";
const char* kBadVert = "void main() {\n  gl_Position = ftransform();\n  nothing_here = 1.0;\n}\n";

class RenderShaderLoading : public qvtest::GLFixture {
 protected:
  // When the base set-up skips or fails, this returns before any GL work. gtest still runs
  // TearDown then, which is why the members it touches must cope with never having been filled.
  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    InitRenderUnit();
    // The path ends in a slash because file names are joined straight onto it; the death test
    // below relies on this when an empty name is reported as a path ending in "/".
    shaders_.emplace(dir_.path() + "/");
    Write("shaderVert2.c", kVert);
    Write("shaderFrag2.c", kFrag);
    Write("particleVert2.c", kVert);
    Write("particleFrag2.c", kFrag);
    Fresh();
  }
  void TearDown() override {
    Fresh();  // the programs go while their context is still there
    shaders_.reset();
    GLFixture::TearDown();
  }
  // Puts the globals back to the state before a first load: no model program, an empty particle
  // program object, no load under way. GLShader has to be null for LoadTempShader to create it,
  // while ParticleShader must exist because the tests read its ProgramObject even when nothing was
  // loaded.
  void Fresh() {
    GLShader.reset();
    ParticleShader = std::make_unique<TGLShader>();
    GLReloading = 0;
    qvtest::ScopedShaderFolder::ForgetSources();
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // text is on disk before the next call reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  static void NameAll() { qvtest::ScopedShaderFolder::NameEditorSources(); }
  // What a load prints when the model program is present: the particle
  // program alone (its number read after the load).
  std::string ParticleOnlyLoad() const {
    std::string s = "Temp Shader Startup\n Temp Shaders ok\nParticleShader Startup\n";
    const int program = ParticleShader->ProgramObject;
    for (const std::string& l : qvtest::GoodShaderLoad(GLParticleVertShader, GLParticleFragShader, program)) {
      s += l + "\n";
    }
    return s + " Particle Shaders ok\n";
  }
  // Runs one frame's load and returns its printed lines. It cannot be nested in another stdout
  // capture, as gtest allows one at a time.
  std::string Load() {
    testing::internal::CaptureStdout();
    LoadTempShader();
    return testing::internal::GetCapturedStdout();
  }

  qvtest::TempDir dir_;
  std::optional<qvtest::ScopedShaderFolder> shaders_;
};

TEST_F(RenderShaderLoading, NothingHappensBeforeTheNamesAreSet) {
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(GLShader, nullptr);
  // With the names set, the flag is the one thing left that can stop the load, so the empty output
  // below is due to GLReloading alone.
  SetShaders("shaderVert2.c", "shaderFrag2.c");
  GLReloading = 1;  // a load under way refuses another
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(GLShader, nullptr);
}

TEST_F(RenderShaderLoading, FirstLoadPrintsTheWholeSequence) {
  NameAll();
  EXPECT_EQ(GLVertShader, dir_ / "shaderVert2.c");
  const std::vector<std::string> lines = qvtest::SplitLines(Load());
  ASSERT_NE(GLShader, nullptr);
  // The expected lines are put together after the load because they contain the program numbers,
  // which exist only once the driver has handed them out.
  std::vector<std::string> want = {"Temp Shader Startup", " Create new shader"};
  for (const std::string& l : qvtest::GoodShaderLoad(GLVertShader, GLFragShader, GLShader->ProgramObject)) {
    want.push_back(l);
  }
  want.push_back(" Temp Shaders ok");
  want.push_back("ParticleShader Startup");
  const int particles = ParticleShader->ProgramObject;
  for (const std::string& l : qvtest::GoodShaderLoad(GLParticleVertShader, GLParticleFragShader, particles)) {
    want.push_back(l);
  }
  want.push_back(" Particle Shaders ok");
  EXPECT_EQ(lines, want);
  // The flag must be back at 0, or the next frame's load would be refused as in the test above.
  EXPECT_EQ(GLReloading, 0);
  EXPECT_EQ(GLShader->Error, 0);
  EXPECT_GT(ParticleShader->ProgramObject, 0);
  // A present program is not loaded again; the particle program is.
  const std::string again = Load();
  // The load has its own statement because it gives the particle program a new number, which
  // ParticleOnlyLoad then reads. As two arguments of one EXPECT_EQ their order would be
  // unspecified.
  EXPECT_EQ(again, ParticleOnlyLoad());
}

TEST_F(RenderShaderLoading, FailuresAreReportedAndKeepTheParticleProgram) {
  // A vertex error and an existing file that cannot be read (even by root)
  // both fail the model program: no "ok" line, no particle program.
  const std::string unreadable = dir_ / "unreadable.c";
  // The link's target exists and opens, but reading from its start fails because address 0 is not
  // mapped. A missing file would end the program instead of giving a reported error, and
  // permission bits would not stop root.
  ASSERT_EQ(symlink("/proc/self/mem", unreadable.c_str()), 0);
  Write("bad.c", kBadVert);
  struct Case {
    const char* vert;
    const char* frag;
    std::string report;
  };
  const std::vector<Case> cases = {
      {"bad.c", "shaderFrag2.c", "Error in vertex shader. Line 3\n - "},
      {"shaderVert2.c", "unreadable.c", "Error in fragment shader. Line 0\n - Can't read file '" + unreadable + "'"},
  };
  for (const Case& c : cases) {
    Fresh();
    SetShaders(c.vert, c.frag);
    SetParticleShaders("particleVert2.c", "particleFrag2.c");
    const std::string out = Load();
    EXPECT_NE(out.find(c.report), std::string::npos) << out;
    EXPECT_EQ(out.find(" Temp Shaders ok"), std::string::npos) << out;
    EXPECT_EQ(out.find(" Shader linked OK"), std::string::npos) << out;
    EXPECT_EQ(out.find("ParticleShader Startup"), std::string::npos) << out;
    // The first load stops at the failed model program, so the empty object made by Fresh is still
    // in place.
    EXPECT_EQ(ParticleShader->ProgramObject, 0);
    ASSERT_NE(GLShader, nullptr);  // the failed program stays, and is not retried
    EXPECT_EQ(GLShader->Error, 1);
    // GLShader is no longer null, so this load takes the model program as present: it prints "
    // Temp Shaders ok" although Error is 1, and goes on to the particle program.
    const std::string again = Load();
    EXPECT_EQ(again, ParticleOnlyLoad()) << "second frame after a failure";
  }
}

TEST_F(RenderShaderLoading, ReloadsLeaveNoDroppedProgramAlive) {
  NameAll();
  std::vector<uint32_t> dropped;
  for (int reload = 0; reload < 3; ++reload) {
    // The first pass has nothing to drop; the two after it record two numbers each, which makes
    // the four counted below. The numbers are taken before the reset and the load replace their
    // owners.
    if (GLShader) {
      dropped.push_back(uint32_t(GLShader->ProgramObject));
      dropped.push_back(uint32_t(ParticleShader->ProgramObject));
    }
    GLShader.reset();  // what the editor's view switch does
    Load();
    ASSERT_NE(GLShader, nullptr);
  }
  ASSERT_EQ(dropped.size(), 4u);
  for (uint32_t p : dropped) EXPECT_FALSE(gltk::Gl().IsProgram(p)) << p;
  EXPECT_TRUE(gltk::Gl().IsProgram(uint32_t(GLShader->ProgramObject)));
  EXPECT_TRUE(gltk::Gl().IsProgram(uint32_t(ParticleShader->ProgramObject)));
}

TEST_F(RenderShaderLoading, OlderPipelineProgramsLoadFromTheShaderFolder) {
  // InitFBOShaders is given no names, so the files must carry exactly these; "particlevert.c" is a
  // different file from the "particleVert2.c" written in SetUp.
  for (const char* name : {"fboBasevert.c", "lightXvert.c", "particlevert.c", "deferredBasevert.c"}) {
    Write(name, kVert);
  }
  for (const char* name : {"fboBasefrag.c", "lightXfrag.c", "particlefrag.c", "deferredBasefrag.c"}) {
    Write(name, kFrag);
  }
  testing::internal::CaptureStdout();
  InitFBOShaders();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(out.starts_with("init FBO Shaders\nLoading vertex file " + (dir_ / "fboBasevert.c"))) << out;
  for (TGLShader* s : {Shader.get(), LightShader.get(), ParticleShader.get(), PostShader.get()}) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Error, 0);
    EXPECT_GT(s->ProgramObject, 0);
  }
  // This object gets no program from InitFBOShaders, unlike the four checked above.
  EXPECT_EQ(DeferredShader->ProgramObject, 0);
  // These three are replaced here while the context is current, since Fresh in TearDown renews
  // only the particle program and GLShader.
  for (auto* s : {&Shader, &LightShader, &PostShader}) *s = std::make_unique<TGLShader>();
}

using RenderShaderLoadingDeathTest = RenderShaderLoading;

TEST_F(RenderShaderLoadingDeathTest, MissingSourceEndsTheProgramWithAFailure) {
  // In this style the child starts the test binary again and runs this test from the top, so it
  // has its own context and its own temporary folder. The patterns therefore match the folder part
  // with ".*".
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SetShaders("nothing.c", "shaderFrag2.c");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the line goes where the test can match it
        LoadTempShader();
      },
      testing::ExitedWithCode(EXIT_FAILURE), "Temp Shader Startup\n Vertex file '.*/nothing.c' Not Exist!");
  SetShaders("shaderVert2.c", "");  // the folder alone is no file
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        LoadTempShader();
      },
      testing::ExitedWithCode(EXIT_FAILURE), " fragment file '.*/' Not Exist!");
  // Here the model program loads and reports ok first; the missing particle source ends the
  // program only after that.
  SetShaders("shaderVert2.c", "shaderFrag2.c");
  SetParticleShaders("particleVert2.c", "gone.c");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        LoadTempShader();
      },
      testing::ExitedWithCode(EXIT_FAILURE),
      " Temp Shaders ok\nParticleShader Startup\n fragment file '.*/gone.c' Not Exist!");
}

}  // namespace
