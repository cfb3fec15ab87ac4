// The GLSL program wrapper: its progress lines and error reports on Mesa
// under Xvfb with small fixture shaders, the log parse, the uniform setters,
// and who deletes which program object.
#include <GL/glew.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gltoolkit/gl_recorder.h"
#include "gltoolkit/shader.h"
#include "support/temp_dir.h"
#include "support/gl_fixture.h"
#include "support/shader_lines.h"

namespace {

// Scale feeds gl_Position because a linker may drop a uniform that has no effect on the output,
// and its lookup would then give -1.
const char* kGoodVert =
    "uniform float Scale;\n"
    "void main() {\n"
    "  gl_Position = ftransform() * Scale;\n"
    "}\n";
// The colour depends on each of the three uniforms, which keeps them active for the setter test.
const char* kGoodFrag =
    "uniform vec4 lightColor;\n"
    "uniform sampler2D TextureMap;\n"
    "uniform int useInt;\n"
    "void main() {\n"
    "  gl_FragColor = lightColor * texture2D(TextureMap, vec2(0.5)) * float(useInt);\n"
    "}\n";
// An error on line 3.
const char* kBadVert =
    "void main() {\n"
    "  gl_Position = ftransform();\n"
    "  undeclared_thing = 1.0;\n"
    "}\n";

// Fixture for the tests that need a real GL context and shader sources on disk, since Load takes
// paths rather than text.
class GltoolkitShader : public qvtest::GLFixture {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dir_ / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // caller passes the path to Load.
    std::ofstream(path) << text;
    return path;
  }
  qvtest::TempDir dir_;
};

TEST_F(GltoolkitShader, GoodPairPrintsTheElevenLinesAndLinks) {
  const std::string vert = Write("v.c", kGoodVert), frag = Write("f.c", kGoodFrag);
  TGLShader shader;
  testing::internal::CaptureStdout();
  EXPECT_EQ(shader.Load(vert, frag), &shader);
  EXPECT_EQ(shader.link(), &shader);
  const std::vector<std::string> lines = qvtest::SplitLines(testing::internal::GetCapturedStdout());
  // Built only after the load, because the expected lines depend on the program number GL handed
  // out.
  const std::vector<std::string> want = qvtest::GoodShaderLoad(vert, frag, shader.ProgramObject);
  EXPECT_EQ(lines, want);
  EXPECT_EQ(shader.Error, 0);
  EXPECT_GT(shader.ProgramObject, 0);
  GLint linked = 0;
  // Asks GL itself, so the test does not rest on the wrapper's own Error field alone.
  glGetProgramiv(GLuint(shader.ProgramObject), GL_LINK_STATUS, &linked);
  EXPECT_EQ(linked, GL_TRUE);
}

TEST_F(GltoolkitShader, VertexErrorIsReportedWithItsSourceLine) {
  TGLShader shader;
  testing::internal::CaptureStdout();
  // A compile error still returns the wrapper, unlike a source that cannot be read, which gives
  // null. A caller has to look at Error or at what link returns.
  EXPECT_EQ(shader.Load(Write("v.c", kBadVert), Write("f.c", kGoodFrag)), &shader);
  shader.ErrorReport();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("compiling fragment..."), std::string::npos) << out;
  EXPECT_EQ(shader.Error, 1);
  EXPECT_EQ(shader.ErrorShader, 0);
  EXPECT_EQ(shader.ErrorLine, 3);
  EXPECT_NE(out.find("compiling vertex...\nError in vertex shader. Line 3\n - "), std::string::npos) << out;
  // The wording of the message belongs to the driver, so only the offending name is looked for.
  EXPECT_NE(shader.ErrorMessage.find("undeclared_thing"), std::string::npos) << shader.ErrorMessage;
  EXPECT_TRUE(out.ends_with(" - " + shader.ErrorMessage + "\n")) << out;
}

// The parser works on plain text and needs no context, hence no fixture.
TEST(GltoolkitShaderLog, ParsesTheDriverFormAndMesasForm) {
  struct Case {
    const char* log;
    int line;
    const char* message;
  };
  // The source line is the number after the first colon pair's 0, and in Mesa's form the bracketed
  // number is left out: 0:3(12) gives 3. A final newline is cut from the message, but later errors
  // stay in it, as in the 145 row. Where no number can be read the line is 0.
  const Case cases[] = {
      {"ERROR: 0:12: 'x' : undeclared identifier", 12, "'x' : undeclared identifier"},
      {"0:3(12): error: `x' undeclared\n", 3, "`x' undeclared"},
      {"0:145(2): error: syntax error, unexpected '}'\n0:146(1): error: more\n", 145,
       "syntax error, unexpected '}'\n0:146(1): error: more"},
      {"short", 0, ""},
      {"123456789", 0, ""},
      {"ERROR: 0:no colon here", 0, "o colon here"},
      {"ERROR: 0:x7: bad", 0, "bad"},
      {"ERROR: 0::z", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    const ShaderLogError e = ParseShaderLog(c.log);
    EXPECT_EQ(e.line, c.line) << c.log;
    EXPECT_EQ(e.message, c.message) << c.log;
  }
}

TEST_F(GltoolkitShader, UnknownUniformFailsSilentlyAndKnownOnesReadBack) {
  TGLShader shader;
  testing::internal::CaptureStdout();
  shader.Load(Write("v.c", kGoodVert), Write("f.c", kGoodFrag));
  shader.link();
  testing::internal::GetCapturedStdout();
  // The setters act on the program in use, so it has to be current before any of them can succeed.
  shader.Enable();

  // Each setter call is wrapped in a function so that it runs inside the loop, after the error
  // fields are preset and the output is captured.
  struct Miss {
    std::function<int()> set;
    const char* message;
  };
  const std::vector<Miss> misses = {
      {[&] { return shader.setUniformFloat1("nothing", 1); }, "Problem Setting Uniform Var 'nothing'"},
      {[&] { return shader.setUniformFloat4("nothing", 1, 2, 3, 4); }, "Problem Setting Uniform Var 'nothing'"},
      {[&] { return shader.setUniformInt1("nothing", 1); }, "Problem Setting Uniform (int) Var 'nothing'"},
      {[&] { return shader.setUniformInt4("nothing", 1, 2, 3, 4); }, "Problem Setting Uniform (int) Var 'nothing'"},
      {[&] {
         const float v[2] = {1, 2};
         return shader.setUniformFloatArray1("nothing", 2, v);
       },
       "Problem Setting Uniform Float Array Var 'nothing'"},
  };
  for (const Miss& m : misses) {
    shader.Error = 0;
    shader.ErrorShader = -1;
    // A marker: a failed setter has no source line to report and must leave this 7 alone, while
    // Error and ErrorShader change from their presets to 1 and 3.
    shader.ErrorLine = 7;
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.set(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(shader.Error, 1);
    EXPECT_EQ(shader.ErrorShader, 3);
    EXPECT_EQ(shader.ErrorLine, 7);
    EXPECT_EQ(shader.ErrorMessage, m.message);
  }
  EXPECT_EQ(shader.GetUniformLocation("nothing"), -1);

  EXPECT_EQ(shader.setUniformFloat1("Scale", 0.75f), 1);
  EXPECT_EQ(shader.setUniformFloat4("lightColor", 0.1f, 0.2f, 0.3f, 0.4f), 1);
  EXPECT_EQ(shader.setUniformInt1("useInt", 7), 1);
  // The values are read back through GL with locations looked up afresh, so a setter that returned
  // 1 without storing anything would be caught.
  const GLuint program = GLuint(shader.ProgramObject);
  GLfloat scale = 0, colour[4] = {};
  GLint useInt = 0;
  glGetUniformfv(program, glGetUniformLocation(program, "Scale"), &scale);
  glGetUniformfv(program, glGetUniformLocation(program, "lightColor"), colour);
  glGetUniformiv(program, glGetUniformLocation(program, "useInt"), &useInt);
  EXPECT_EQ(scale, 0.75f);
  EXPECT_EQ(colour[2], 0.3f);
  EXPECT_EQ(useInt, 7);
  shader.Disable();
}

TEST_F(GltoolkitShader, UnreadableOrMissingSourceIsAFailedStage) {
  const std::string good = Write("f.c", kGoodFrag);
  // An existing file that cannot be read (even by root).
  const std::string unreadable = dir_ / "mem.c";
  // Opening this file succeeds but reading from its start fails, as nothing is mapped at address
  // 0. Taking away read permission would not do, since root ignores it.
  ASSERT_EQ(symlink("/proc/self/mem", unreadable.c_str()), 0);
  struct Case {
    std::string vert, frag;
    int stage;
    std::string path;
  };
  const std::vector<Case> cases = {
      {unreadable, good, 0, unreadable},
      {Write("v.c", kGoodVert), unreadable, 1, unreadable},
      {dir_ / "missing.c", good, 0, dir_ / "missing.c"},
  };
  for (const Case& c : cases) {
    TGLShader shader;
    testing::internal::CaptureStdout();
    // Null marks a source that could not be read; ErrorShader then tells which of the two files it
    // was.
    EXPECT_EQ(shader.Load(c.vert, c.frag), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shader.Error, 1) << c.path;
    EXPECT_EQ(shader.ErrorShader, c.stage) << c.path;
    EXPECT_NE(shader.ErrorMessage.find(c.path), std::string::npos) << shader.ErrorMessage;
    EXPECT_EQ(out.find("compile"), std::string::npos) << out;
    // A failed vertex file stops before the fragment file is named.
    EXPECT_EQ(out.find("Loading fragment file") == std::string::npos, c.stage == 0) << out;
  }
}

TEST_F(GltoolkitShader, FailedLoadIsNeitherLinkedNorUsed) {
  // An empty program links fine, so a link after a failed load would claim
  // success; it must keep the load's error, and Enable must not leave some
  // other program current.
  const std::string good = Write("f.c", kGoodFrag), goodVert = Write("v.c", kGoodVert);
  const std::string badFrag = Write("bad_f.c", "void main() {\n  gl_FragColor = nothing_here;\n}\n");
  struct Case {
    std::string vert, frag;
    int stage, line;
  };
  const std::vector<Case> cases = {
      {Write("bad_v.c", kBadVert), good, 0, 3},
      {goodVert, badFrag, 1, 2},
      {dir_ / "missing.c", good, 0, 0},
  };
  // A properly linked program to make current before each failed one is enabled; without it, an
  // Enable that did nothing would pass unnoticed.
  TGLShader other;
  testing::internal::CaptureStdout();
  other.Load(goodVert, good);
  ASSERT_EQ(other.link(), &other);
  testing::internal::GetCapturedStdout();
  for (const Case& c : cases) {
    TGLShader shader;
    testing::internal::CaptureStdout();
    shader.Load(c.vert, c.frag);
    // The refused link must not touch the error fields, or the report below would name the linking
    // stage instead of the one that failed.
    EXPECT_EQ(shader.link(), nullptr) << c.vert << " " << c.frag;
    shader.ErrorReport();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find(" Shader linked OK"), std::string::npos) << out;
    EXPECT_EQ(out.find("Linking"), std::string::npos) << out;
    EXPECT_EQ(shader.Error, 1) << out;
    EXPECT_EQ(shader.ErrorShader, c.stage) << out;
    const char* stage = c.stage == 0 ? "vertex" : "fragment";
    EXPECT_NE(out.find(std::string("Error in ") + stage + " shader. Line " + std::to_string(c.line) + "\n"),
              std::string::npos)
        << out;
    other.Enable();
    shader.Enable();
    // Starts at -1 so that the 0 expected below has to come from GL.
    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0) << out;
    EXPECT_EQ(GLError(), 0u) << out;
    // The same wrapper loads and links a good pair afterwards.
    testing::internal::CaptureStdout();
    // Reuse after a failure: Load has to clear the old error, or link would go on refusing.
    shader.Load(goodVert, good);
    EXPECT_EQ(shader.link(), &shader);
    const std::string again = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(again.ends_with(" Shader linked OK\n")) << again;
    EXPECT_EQ(shader.Error, 0);
  }
  other.Disable();
}

TEST_F(GltoolkitShader, NoProgramObjectOutlivesItsWrapper) {
  const std::string vert = Write("v.c", kGoodVert), frag = Write("f.c", kGoodFrag);
  testing::internal::CaptureStdout();
  GLuint first = 0, second = 0;
  {
    TGLShader shader;
    shader.Load(vert, frag);
    shader.link();
    first = GLuint(shader.ProgramObject);
    shader.Load(vert, frag);
    shader.link();
    second = GLuint(shader.ProgramObject);
    // The check on first only means something if the numbers differ; with one number for both,
    // glIsProgram would be answering for the new program. Neither is enabled here, because GL
    // keeps a deleted program alive while it is current.
    EXPECT_NE(first, second);
    EXPECT_FALSE(glIsProgram(first));  // replaced, so deleted
    EXPECT_TRUE(glIsProgram(second));
  }
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(glIsProgram(second));  // dropped with its wrapper
}

// Runs against the recorder, so the GL calls that were not made can be counted too.
TEST(GltoolkitShaderRecorded, FreshWrapperUsesNoProgramAndFailsEverySetter) {
  gltk::RecordingGL rec;
  gltk::ScopedGl use(rec);
  TGLShader shader;
  shader.Enable();
  EXPECT_EQ(rec.CurrentProgram(), 0u);
  EXPECT_EQ(shader.setUniformFloat1("time", 1), 0);
  // ErrorShader tells where an error arose: 0 vertex, 1 fragment, 2 linking, 3 setting a uniform.
  EXPECT_EQ(shader.ErrorShader, 3);
  // No program, no lookup: GL would only raise an error.
  EXPECT_EQ(rec.Count(gltk::GLOp::GetUniformLocation), 0u);
  testing::internal::CaptureStdout();
  // Neither -1 nor 3 names a shader stage, so both reports are the bare message with no heading or
  // line number.
  shader.ErrorShader = -1;
  shader.ErrorReport();
  shader.ErrorShader = 3;
  shader.ErrorReport();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " - Problem Setting Uniform Var 'time'\n"
                                                    " - Problem Setting Uniform Var 'time'\n");
}

TEST(GltoolkitShaderRecorded, ReportsEachFailingStageFromItsLog) {
  struct Case {
    const char* vertexLog;    // null: the vertex shader compiles
    const char* fragmentLog;  // null: the fragment shader compiles
    const char* linkLog;      // null: the program links
    int stage;
    const char* report;
  };
  const Case cases[] = {
      {nullptr, "0:9(3): error: bad frag\n", nullptr, 1, "Error in fragment shader. Line 9\n - bad frag\n"},
      {nullptr, nullptr, "ERROR: 0:4: link trouble", 2,
       "Error in linking vertex and fragment shaders. Line 4\n - link trouble\n"},
      // A failure without a log reads no log at all.
      {"", nullptr, nullptr, 0, "Error in vertex shader. Line 0\n - \n"},
  };
  for (const Case& c : cases) {
    gltk::RecordingGL rec;
    gltk::ScopedGl use(rec);
    // Failures are arranged before Compile because they apply to calls still to come.
    if (c.vertexLog) rec.FailNextCompile(c.vertexLog);
    // The 1 lets the vertex compile pass first, so this log lands on the fragment shader.
    if (c.fragmentLog) rec.FailNextCompile(c.fragmentLog, 1);
    if (c.linkLog) rec.FailNextLink(c.linkLog);
    // Declared after the recorder and its scope, so it is destroyed first, while the recorder is
    // still the GL in use.
    TGLShader shader;
    testing::internal::CaptureStdout();
    const bool compiled = shader.Compile("vertex text", "fragment text") != nullptr;
    // A link is tried only after a good compile; the row with a link log depends on getting this
    // far.
    if (compiled) shader.link();
    // Drops the progress lines so that the next capture holds the report alone.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(shader.Error, 1) << c.report;
    EXPECT_EQ(shader.ErrorShader, c.stage) << c.report;
    testing::internal::CaptureStdout();
    shader.ErrorReport();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.report);
    // The pointer is tested before its first character, as null stands for a vertex shader that
    // compiles.
    if (c.vertexLog && !*c.vertexLog) {
      EXPECT_EQ(rec.Count(gltk::GLOp::GetInfoLog), 0u);
    }
    // A failed compile attaches nothing and deletes both shader objects.
    if (!compiled) {
      EXPECT_EQ(rec.Count(gltk::GLOp::AttachObject), 0u);
      // Counted while the wrapper is still alive, so both deletions come from the failed compile
      // and not from its destructor.
      EXPECT_EQ(rec.Count(gltk::GLOp::DeleteObject), 2u);
    }
  }
}

// A program whose link failed is no program: Enable makes none current and
// no uniform is looked up in it, until a link succeeds.
TEST(GltoolkitShaderRecorded, AProgramWhoseLinkFailedIsNeverUsed) {
  gltk::RecordingGL rec;
  gltk::ScopedGl use(rec);
  TGLShader good, shader;
  testing::internal::CaptureStdout();
  good.Compile("v", "f");
  ASSERT_EQ(good.link(), &good);
  shader.Compile("v", "f");
  // Set after the other program has linked, so the failure falls on the link just below.
  rec.FailNextLink("ERROR: 0:1: no main");
  EXPECT_EQ(shader.link(), nullptr);
  testing::internal::GetCapturedStdout();
  // Makes a valid program current first, so the 0 below shows that enabling the failed one cleared
  // it.
  good.Enable();
  shader.Enable();
  EXPECT_EQ(rec.CurrentProgram(), 0u);
  // Only the difference matters: the two calls below must add no lookup to whatever was recorded
  // before.
  const size_t lookups = rec.Count(gltk::GLOp::GetUniformLocation);
  EXPECT_EQ(shader.GetUniformLocation("time"), -1);
  EXPECT_EQ(shader.setUniformFloat1("time", 1), 0);
  EXPECT_EQ(rec.Count(gltk::GLOp::GetUniformLocation), lookups);
  // Linked again, it is used.
  testing::internal::CaptureStdout();
  // Links the same compiled program again without a new Compile; the arranged failure was used up
  // by the first attempt.
  ASSERT_EQ(shader.link(), &shader);
  testing::internal::GetCapturedStdout();
  shader.Enable();
  EXPECT_EQ(rec.CurrentProgram(), uint32_t(shader.ProgramObject));
}

TEST(GltoolkitShaderRecorded, ProgramsOfAnotherContextAreLeftAlone) {
  gltk::RecordingGL first;
  // Held by pointer so that its destruction can be timed to fall after the second context is in
  // place.
  auto shader = std::make_unique<TGLShader>();
  {
    gltk::ScopedGl use(first);
    testing::internal::CaptureStdout();
    shader->Compile("v", "f");
    shader->link();
    testing::internal::GetCapturedStdout();
  }
  // The context the program was made in is gone; its number may name
  // something else in the new one.
  gltk::RecordingGL second;
  gltk::ScopedGl use(second);
  // The destructor would normally delete the program, as when a wrapper ends in its own context.
  // Here the number belongs to the first context, and deleting it could hit an unrelated object in
  // the second.
  shader.reset();
  EXPECT_EQ(second.Count(gltk::GLOp::DeleteObject), 0u);
}

}  // namespace
