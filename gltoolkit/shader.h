// TGLShader: one GLSL program built from a vertex and a fragment source
// file, with progress lines on standard output, the error of the last
// failing step (stage, source line, message), and uniforms set by name.
//
//   ShaderDir                    folder every shader file name is appended to
//   InitShaderUnit()             fixes ShaderDir once: AppResourceDir + "shaders/", else
//                                AppDir() + "/resources/shaders/" when that is no folder
//   ParseShaderLog(log)          source line and message of a compile or link log
//
//   Load(vert, frag)             read both files and compile; this, or null when a file is unreadable
//   Compile(vertText, fragText)  make the program (when none), compile and attach; this or null
//   link()                       link; this, or null on failure (also, linking nothing,
//                                when the last Load or Compile failed: its error stays)
//   ErrorReport()                print the stored error (stage line, then " - " message)
//   Enable(), Disable()          make this program current / make none current
//                                (Enable makes none current after a failed Load, Compile or link)
//   GetUniformLocation(name)     GL's location, -1 when the program has no such uniform
//                                (or there is no program, or its Load, Compile or link failed)
//   setUniform...(name, ...)     1 when set; 0 (stage 3, message stored, nothing printed) when not found
//   LoadShader(text, shader)     the text as the shader's one source string
//   CheckForErrors(obj, msg, isShader)      0 when compiled (isShader) or linked, else -1 with the log parsed
//   CheckForLinkErrors(obj, msg, isShader)  the same with the program's own log
//   CheckCompability()           1 when the driver can run the programs
//
// Error stages (ErrorShader): 0 vertex compile, 1 fragment compile, 2 link,
// 3 uniform lookup, -1 none yet. A source that exists but cannot be read
// fails its stage (0 or 1) with a message naming the file.
//
// The wrapper owns its program object: a new Load deletes the one it
// replaces, and so does the destructor, as long as the object belongs to the
// GL context that is current (names of a gone context are left alone).
#pragma once

#include <cstdint>
#include <string>

extern std::string ShaderDir;

int InitShaderUnit();

// A log in the driver's form "ERROR: 0:12: message" (first nine characters
// dropped, the number up to the first ":", then the message after the
// character that follows the colon) or in Mesa's form "0:12(5): error:
// message"; a log of neither form gives line 0.
struct ShaderLogError {
  int line = 0;
  std::string message;
};
ShaderLogError ParseShaderLog(const std::string& log);

class TGLShader {
 public:
  int32_t ProgramObject = 0;  // 0 or negative: none created yet
  int32_t Error = 0;
  int32_t ErrorShader = 0;
  int32_t ErrorLine = 0;
  std::string ErrorMessage;

  TGLShader() = default;
  ~TGLShader();
  TGLShader(const TGLShader&) = delete;
  TGLShader& operator=(const TGLShader&) = delete;

  TGLShader* Load(const std::string& vertexPath, const std::string& fragmentPath);
  TGLShader* Compile(const std::string& vertexText, const std::string& fragmentText);
  TGLShader* link();
  int ErrorReport();
  int Enable();
  int Disable();
  int GetUniformLocation(const std::string& name);
  int setUniformFloatArray1(const std::string& name, int32_t count, const float* values);
  int setUniformMatrix4(const std::string& name, int32_t count, int32_t transpose, const float* values);
  int setUniformFloat1(const std::string& name, float v0);
  int setUniformFloat2(const std::string& name, float v0, float v1);
  int setUniformFloat3(const std::string& name, float v0, float v1, float v2);
  int setUniformFloat4(const std::string& name, float v0, float v1, float v2, float v3);
  int setUniformInt1(const std::string& name, int32_t v0);
  int setUniformInt2(const std::string& name, int32_t v0, int32_t v1);
  int setUniformInt3(const std::string& name, int32_t v0, int32_t v1, int32_t v2);
  int setUniformInt4(const std::string& name, int32_t v0, int32_t v1, int32_t v2, int32_t v3);
  static int LoadShader(const std::string& source, uint32_t shader);
  int CheckForErrors(uint32_t object, std::string& message, int isShader);
  int CheckForLinkErrors(uint32_t object, std::string& message, int isShader);
  static int CheckCompability();

 private:
  // A new program object, remembered with the context generation it belongs to.
  void CreateProgramObject();
  // Deletes the program object when it belongs to the current context.
  void DeleteProgramObject();
  // Location of a uniform for a setter; a miss stores stage 3 and the message.
  int Locate(const std::string& name, const char* problem);
  // A setter: 1 after `send` has set the uniform, 0 when it is not found.
  template <typename Send>
  int Set(const std::string& name, const char* problem, Send send);
  int CheckLog(uint32_t object, std::string& message, int isShader, bool programLog);

  // A program GL can run: made, compiled and not failed at its last link.
  bool Usable() const { return ProgramObject > 0 && !compileFailed_ && !linkFailed_; }

  unsigned generation_ = 0;
  // The last Load or Compile failed: link() refuses until one succeeds.
  bool compileFailed_ = false;
  // The program's last link failed; a new program object clears it.
  bool linkFailed_ = false;
};
