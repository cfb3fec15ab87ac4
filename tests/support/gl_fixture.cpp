/*
 * Opens a hidden SDL window with a compatibility GL context for each test, and reads pixels back
 * from its back buffer. SetUp must succeed before the drawing and reading helpers are used, since
 * they act on the current context. Callers count rows from the top, while GL counts from the
 * bottom, so the readers flip y.
 */
#include "support/gl_fixture.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <png.h>

#include "platform/gl_loader.h"
#include "platform/image.h"

#include <cstdio>

namespace qvtest {

void GLFixture::SetUp() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    GTEST_SKIP() << "no video: " << SDL_GetError();
  }
  // SDL applies these attributes when the window and context are created, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_Window* w = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  ASSERT_NE(w, nullptr) << SDL_GetError();
  window_ = w;
  SDL_GLContext c = SDL_GL_CreateContext(w);
  ASSERT_NE(c, nullptr) << SDL_GetError();
  context_ = c;
  ASSERT_TRUE(platform::LoadGLEntryPoints());
  // GL names of an earlier test's context mean nothing in this one.
  platform::NewGLGeneration();
  glViewport(0, 0, kWidth, kHeight);
  glDrawBuffer(GL_BACK);
  glReadBuffer(GL_BACK);
  Ortho2D();
}

// Runs after a skipped or failed SetUp too, hence the null checks; the context goes before the
// window it was made for.
void GLFixture::TearDown() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  context_ = nullptr;
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Puts the origin at the top left with y growing downwards, one unit per pixel, and leaves
// model-view selected.
void GLFixture::Ortho2D() const {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kWidth, kHeight, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GLFixture::Clear(uint8_t r, uint8_t g, uint8_t b) const {
  // glClear is confined to the scissor box, so a scissor left on would keep old pixels; it stays
  // off afterwards.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Rgba GLFixture::Pixel(int x, int y) const {
  uint8_t p[4] = {0, 0, 0, 0};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // y = 0 reads GL row kHeight - 1, the top one.
  glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return Rgba{p[0], p[1], p[2], p[3]};
}

// Drains every pending error and returns the first, so the next call starts afresh.
unsigned GLFixture::GLError() const {
  unsigned first = GL_NO_ERROR;
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    if (first == GL_NO_ERROR) first = e;
  }
  return first;
}

std::vector<float> GLFixture::UniformFloats(unsigned program, const std::string& name, int count) const {
  const GLint at = glGetUniformLocation(program, name.c_str());
  if (at < 0) return {};
  // Room for a mat4, the largest float uniform GL writes here; the result is then cut to count.
  std::vector<float> values(16, 0.0f);
  glGetUniformfv(program, at, values.data());
  values.resize(size_t(count));
  return values;
}

std::vector<uint8_t> GLFixture::ReadAll() const {
  std::vector<uint8_t> raw(size_t(kWidth) * kHeight * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  std::vector<uint8_t> top_first(raw.size());
  const size_t row = size_t(kWidth) * 4;
  for (int y = 0; y < kHeight; ++y) {
    std::copy_n(raw.data() + size_t(kHeight - 1 - y) * row, row, top_first.data() + size_t(y) * row);
  }
  return top_first;
}

std::string GLFixture::Screenshot(const std::string& name) const {
  std::string path = name + ".png";
  std::vector<uint8_t> pixels = ReadAll();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kWidth;
  image.height = kHeight;
  image.format = PNG_FORMAT_RGBA;
  png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
  return path;
}

}  // namespace qvtest
