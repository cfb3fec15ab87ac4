#include "platform/gl_loader.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cstdio>

namespace platform {

bool LoadGLEntryPoints() {
  glewExperimental = GL_TRUE;
  const GLenum result = glewInit();
  glGetError();  // glewInit may leave an enum error behind
  if (result == GLEW_OK) return true;
  // GLEW loads the GL functions first and the GLX extension functions last;
  // it fails with "no GLX display" when SDL made the context through EGL
  // instead of GLX (which happens now and then under Xvfb). The program uses
  // no GLX extension, so a context that answers with its version will do.
  if (result == GLEW_ERROR_NO_GLX_DISPLAY && glGetString(GL_VERSION) != nullptr && glGenFramebuffers != nullptr) {
    return true;
  }
  std::printf("GLEW: %s\n", reinterpret_cast<const char*>(glewGetErrorString(result)));
  return false;
}

bool GLContextCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

}  // namespace platform
