/*
 * Makes offscreen OpenGL framebuffers and tracks which one drawing goes to. One static record
 * holds the main canvas, the child list and the current target, and the free functions work on it.
 * Creating a child does not select it: SetGraphics does, sending batched shapes first, then
 * binding the framebuffer and giving its size to the 2D layer. Creating, resizing and freeing need
 * a current GL context.
 */
#include "platform/canvas.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/draw2d.h"

namespace platform {

namespace {

struct Canvases {
  std::unique_ptr<Canvas> main;
  std::vector<Canvas*> children;  // owned; freed by FreeGLCanvas
  // Not owned; null means framebuffer 0 is the target or nothing has been selected yet.
  Canvas* current = nullptr;
};

Canvases& All() {
  static Canvases c;
  return c;
}

}  // namespace

// Sizes below 1 become 1, since an empty attachment makes a framebuffer incomplete: 0 x 300 gives
// a 1 x 300 canvas.
Canvas::Canvas(int x, int y, int w, int h, int flags)
    : x_(x), y_(y), w_(std::max(w, 1)), h_(std::max(h, 1)), flags_(flags) {
  Allocate();
}

Canvas::~Canvas() { Release(); }

void Canvas::Allocate() {
  if (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object) {
    std::printf("no framebuffer objects: canvas not made\n");
    return;
  }
  // Making a canvas must not disturb whatever target is being drawn now.
  Gfx().Flush();
  GLint old_fbo = 0, old_tex = 0;
  GLint old_viewport[4] = {0, 0, 0, 0};
  GLfloat old_clear_color[4] = {0, 0, 0, 0};
  GLfloat old_clear_depth = 1.0f;
  // glClear obeys the scissor box, so the test is switched off for the first clear and its state
  // is kept here to put back.
  const GLboolean old_scissor = glIsEnabled(GL_SCISSOR_TEST);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old_fbo);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &old_tex);
  glGetIntegerv(GL_VIEWPORT, old_viewport);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, old_clear_color);
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, &old_clear_depth);

  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  // GL's default minifying filter expects mipmaps; this texture has a single level and could not
  // be sampled with it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w_, h_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w_, h_);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);

  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) {
    // A new canvas starts black and clear, not with whatever memory held.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w_, h_);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(old_fbo));
  glBindTexture(GL_TEXTURE_2D, GLuint(old_tex));
  glViewport(old_viewport[0], old_viewport[1], old_viewport[2], old_viewport[3]);
  glClearColor(old_clear_color[0], old_clear_color[1], old_clear_color[2], old_clear_color[3]);
  glClearDepth(old_clear_depth);
  if (old_scissor) glEnable(GL_SCISSOR_TEST);
  // Released only once the old bindings are back; this zeroes the names, so Valid() gives false.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    std::printf("canvas framebuffer incomplete: 0x%x\n", status);
    Release();
  }
}

void Canvas::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (color_) glDeleteTextures(1, &color_);
  fbo_ = depth_ = color_ = 0;
}

void Canvas::SetShape(int x, int y, int w, int h) {
  x_ = x;
  y_ = y;
  w = std::max(w, 1);
  h = std::max(h, 1);
  // A move alone keeps the contents. Sizes are clamped before this test, so asking for 0 on a
  // 1-pixel side is no resize.
  if (w == w_ && h == h_) return;
  w_ = w;
  h_ = h;
  Release();
  Allocate();
  // The new framebuffer must be bound, and the viewport and 2D layer told the new size.
  if (All().current == this) SetGraphics(this);
}

Canvas* MainCanvas() { return All().main.get(); }

Canvas* CreateGLCanvas(int x, int y, int w, int h, int flags) {
  Canvas* c = new Canvas(x, y, w, h, flags);
  All().children.push_back(c);
  return c;
}

void FreeGLCanvas(Canvas* canvas) {
  Canvases& all = All();
  auto it = std::find(all.children.begin(), all.children.end(), canvas);
  // Null, the main canvas and a child already removed are not in the list, so nothing is deleted
  // for them.
  if (it == all.children.end()) return;
  all.children.erase(it);
  // Done before the delete, so the current pointer never dangles and batched shapes are sent while
  // their framebuffer still exists.
  if (all.current == canvas) SetGraphics(all.main.get());
  delete canvas;
}

const std::vector<Canvas*>& ChildCanvases() { return All().children; }

void SetGraphics(Canvas* canvas) {
  Gfx().Flush();  // what is batched belongs to the target it was drawn on
  Canvases& all = All();
  all.current = canvas;
  if (!canvas) {
    // The viewport and the 2D layer's target size stay those of the previous target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, canvas->Framebuffer());
  glViewport(0, 0, canvas->Width(), canvas->Height());
  Gfx().SetTargetSize(canvas->Width(), canvas->Height());
}

Canvas* CurrentGraphics() { return All().current; }
int GraphicsWidth() { return All().current ? All().current->Width() : 0; }
int GraphicsHeight() { return All().current ? All().current->Height() : 0; }

void CreateMainCanvas(int w, int h) {
  Canvases& all = All();
  all.main = std::make_unique<Canvas>(0, 0, w, h, kGraphicsBackBuffer | kGraphicsAlphaBuffer | kGraphicsDepthBuffer);
  SetGraphics(all.main.get());
}

void FreeAllCanvases() {
  Canvases& all = All();
  for (Canvas* c : all.children) delete c;
  all.children.clear();
  all.main.reset();
  all.current = nullptr;
}

Pixmap GrabCanvasPixmap(Canvas* canvas, int width, int height) {
  if (!canvas && !ChildCanvases().empty()) canvas = ChildCanvases().front();
  // An invalid canvas has framebuffer name 0, so binding it would read the default framebuffer
  // instead.
  if (!canvas || !canvas->Valid() || width <= 0 || height <= 0) return {};
  Canvas* previous = CurrentGraphics();
  SetGraphics(canvas);
  Pixmap pixmap = GrabPixmap(0, 0, width, height);
  if (previous) SetGraphics(previous);
  return pixmap;
}

}  // namespace platform
