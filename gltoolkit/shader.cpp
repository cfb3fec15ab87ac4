#include "gltoolkit/shader.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "platform/app_resource_dir.h"
#include "platform/filesys.h"

std::string ShaderDir;

int InitShaderUnit() {
  static bool done = false;
  if (done) return 0;
  done = true;
  InitFolderUnit();
  ShaderDir = AppResourceDir + "shaders/";
  if (platform::FileType(ShaderDir) != platform::FILETYPE_DIR) ShaderDir = platform::AppDir() + "/resources/shaders/";
  return 0;
}

namespace {

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

}  // namespace

TGLShader::~TGLShader() { DeleteProgramObject(); }

void TGLShader::CreateProgramObject() {
  gltk::Gl().LoadEntryPoints();
  ProgramObject = int32_t(gltk::Gl().CreateProgram());
  generation_ = gltk::Gl().ObjectGeneration();
  linkFailed_ = false;
}

void TGLShader::DeleteProgramObject() {
  if (ProgramObject <= 0 || generation_ == 0) return;
  gltk::GLApi& gl = gltk::Gl();
  if (gl.ObjectGeneration() == generation_) gl.DeleteObject(uint32_t(ProgramObject));
}

TGLShader* TGLShader::Load(const std::string& vertexPath, const std::string& fragmentPath) {
  DeleteProgramObject();  // every Load makes a new program; the old one would leak
  ProgramObject = -1;
  Error = 0;
  ErrorShader = -1;
  ErrorLine = -1;
  ErrorMessage.clear();
  compileFailed_ = false;
  const std::string* paths[2] = {&vertexPath, &fragmentPath};
  const char* labels[2] = {"Loading vertex file ", "Loading fragment file "};
  std::optional<std::string> texts[2];
  for (int stage = 0; stage < 2; ++stage) {
    Print(labels[stage] + *paths[stage]);
    texts[stage] = platform::LoadText(*paths[stage]);
    if (!texts[stage]) {
      // Reading failed: that stage has failed, whatever a later link says.
      Error = 1;
      ErrorShader = stage;
      ErrorLine = 0;
      ErrorMessage = "Can't read file '" + *paths[stage] + "'";
      compileFailed_ = true;
      return nullptr;
    }
  }
  Compile(*texts[0], *texts[1]);
  return this;
}

TGLShader* TGLShader::Compile(const std::string& vertexText, const std::string& fragmentText) {
  gltk::GLApi& gl = gltk::Gl();
  if (ProgramObject <= 0) {
    Print(" compile Create ProgramObject");
    CreateProgramObject();
  }
  const uint32_t vert = gl.CreateShader(gltk::kVertexShader);
  const uint32_t frag = gl.CreateShader(gltk::kFragmentShader);
  const struct {
    uint32_t shader;
    const std::string* text;
    const char* name;
  } stages[2] = {{vert, &vertexText, "vertex"}, {frag, &fragmentText, "fragment"}};
  for (int stage = 0; stage < 2; ++stage) {
    Print(std::string("loading ") + stages[stage].name + "...");
    LoadShader(*stages[stage].text, stages[stage].shader);
    Print(std::string("compiling ") + stages[stage].name + "...");
    gl.CompileShader(stages[stage].shader);
    if (CheckForErrors(stages[stage].shader, ErrorMessage, 1) != 0) {
      // The fragment source is never touched after a vertex failure.
      gl.DeleteObject(vert);
      gl.DeleteObject(frag);
      Error = 1;
      ErrorShader = stage;
      compileFailed_ = true;
      return nullptr;
    }
  }
  gl.AttachObject(uint32_t(ProgramObject), vert);
  gl.AttachObject(uint32_t(ProgramObject), frag);
  // Attached shaders live as long as the program; this only flags them.
  gl.DeleteObject(vert);
  gl.DeleteObject(frag);
  Error = 0;
  compileFailed_ = false;
  Print("compile ok");
  return this;
}

TGLShader* TGLShader::link() {
  // A program whose sources did not compile would link empty and succeed,
  // hiding the failure: it keeps the compile's error instead.
  if (compileFailed_) return nullptr;
  if (ProgramObject <= 0) {
    Print(" link Create ProgramObject");
    CreateProgramObject();
  }
  Print("  Linking\xE2\x80\xA6 Program=" + std::to_string(ProgramObject));
  gltk::Gl().LinkProgram(uint32_t(ProgramObject));
  Print("link 2");
  if (CheckForLinkErrors(uint32_t(ProgramObject), ErrorMessage, 0) == 0) {
    Error = 0;
    linkFailed_ = false;
    Print(" Shader linked OK");
    return this;
  }
  Print("link 3");
  Error = 1;
  ErrorShader = 2;
  linkFailed_ = true;
  return nullptr;
}

int TGLShader::ErrorReport() {
  switch (ErrorShader) {
    case 0: Print("Error in vertex shader. Line " + std::to_string(ErrorLine)); break;
    case 1: Print("Error in fragment shader. Line " + std::to_string(ErrorLine)); break;
    case 2: Print("Error in linking vertex and fragment shaders. Line " + std::to_string(ErrorLine)); break;
    default: break;
  }
  Print(" - " + ErrorMessage);
  return 0;
}

int TGLShader::Enable() {
  // A program that did not compile or link is no program: GL would refuse
  // it and keep whichever was current.
  gltk::Gl().UseProgram(Usable() ? uint32_t(ProgramObject) : 0);
  return 0;
}

int TGLShader::Disable() {
  gltk::Gl().UseProgram(0);
  return 0;
}

int TGLShader::LoadShader(const std::string& source, uint32_t shader) {
  gltk::Gl().ShaderSource(shader, source);
  return 0;
}

int TGLShader::CheckLog(uint32_t object, std::string& message, int isShader, bool programLog) {
  gltk::GLApi& gl = gltk::Gl();
  const int status =
      isShader != 0 ? gl.GetShaderiv(object, gltk::kCompileStatus) : gl.GetProgramiv(object, gltk::kLinkStatus);
  if (status != 0) return 0;
  // The log goes into a buffer one longer than GL reports and always ends
  // in a zero, so a driver that counts without the zero cannot make us
  // read past it; a length of 0 reads nothing.
  std::string log;
  const int length = gl.GetObjectParameteriv(object, gltk::kInfoLogLength);
  if (length > 0) {
    std::vector<char> buffer(size_t(length) + 1, '\0');
    const int size = length + 1;
    if (programLog) {
      gl.GetProgramInfoLog(object, size, buffer.data());
    } else {
      gl.GetInfoLog(object, size, buffer.data());
    }
    buffer.back() = '\0';
    log = buffer.data();
  }
  const ShaderLogError parsed = ParseShaderLog(log);
  ErrorLine = parsed.line;
  message = parsed.message;
  return -1;
}

int TGLShader::CheckForErrors(uint32_t object, std::string& message, int isShader) {
  return CheckLog(object, message, isShader, false);
}

int TGLShader::CheckForLinkErrors(uint32_t object, std::string& message, int isShader) {
  return CheckLog(object, message, isShader, true);
}
