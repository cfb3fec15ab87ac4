#include "platform/gl_draw2d.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/gl_program.h"

namespace platform {

GlDraw2D::GlDraw2D() {
  // A new context, or one that others may have filled with textures of
  // their own: make our textures afresh.
  NewGLGeneration();
  batcher_.SetClipPerVertex(sink_.MakeClipProgram());
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  SetTargetSize(vp[2], vp[3]);
}

void GlDraw2D::ApplyOwnState() {
  if (glUseProgram) glUseProgram(0);
  if (glActiveTexture) glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  sink_.target_h = state_.target_h;
  batcher_.TakeTarget(state_);
}

// ---------------------------------------------------------------- sink

void GlDraw2D::Sink::SetTexture(uintptr_t texture) {
  textured_ = texture != 0;
  if (!texture) {
    glDisable(GL_TEXTURE_2D);
    return;
  }
  glBindTexture(GL_TEXTURE_2D, GLuint(texture));
  glEnable(GL_TEXTURE_2D);
  alpha_only_ = -1;  // asked of GL only when the clipping program draws with it
}

void GlDraw2D::Sink::SetSmooth(bool on) {
  if (on) {
    glEnable(GL_LINE_SMOOTH);
  } else {
    glDisable(GL_LINE_SMOOTH);
  }
}

void GlDraw2D::Sink::SetBlendMode(int mode) {
  glDisable(GL_ALPHA_TEST);
  switch (mode) {
    case MASKBLEND:
      glDisable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GEQUAL, 0.5f);
      break;
    case SOLIDBLEND:
      glDisable(GL_BLEND);
      break;
    case LIGHTBLEND:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case SHADEBLEND:
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    case ALPHABLEND:
    default:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

void GlDraw2D::Sink::SetSize(BatchPrim prim, float size) {
  if (prim == BatchPrim::Points) {
    glPointSize(size);
  } else {
    glLineWidth(size);
  }
}

void GlDraw2D::Sink::SetClip(const ViewportRect& v) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(v.x, target_h - v.y - std::max(v.h, 0), std::max(v.w, 0), std::max(v.h, 0));
}

namespace {

// The fixed-function pipeline's colour and texturing (GL_MODULATE), with the
// vertex's clip (x0, y0, x1, y1 in window coordinates) for a scissor.
constexpr const char* kClipVertexShader = R"(#version 110
attribute vec4 clip_rect;
varying vec4 clip;
void main() {
  gl_Position = ftransform();
  gl_FrontColor = gl_Color;
  gl_TexCoord[0] = gl_MultiTexCoord0;
  clip = clip_rect;
}
)";
constexpr const char* kClipFragmentShader = R"(#version 110
uniform sampler2D image;
uniform int textured;  // 0: no texture, 1: RGBA, 2: alpha only (its colour is the vertex's)
varying vec4 clip;
void main() {
  // Pixel centres lie half a pixel from the clip's whole-pixel edges.
  if (any(lessThan(gl_FragCoord.xy, clip.xy)) || any(greaterThan(gl_FragCoord.xy, clip.zw))) discard;
  if (textured == 0) {
    gl_FragColor = gl_Color;
  } else if (textured == 1) {
    gl_FragColor = gl_Color * texture2D(image, gl_TexCoord[0].st);
  } else {
    gl_FragColor = vec4(gl_Color.rgb, gl_Color.a * texture2D(image, gl_TexCoord[0].st).a);
  }
}
)";
constexpr GLuint kClipAttribute = 1;

}  // namespace

bool GlDraw2D::Sink::MakeClipProgram() {
  program_ = 0;
  if (!glCreateShader || !glVertexAttribPointer) return false;
  program_ = LinkGLProgram(kClipVertexShader, kClipFragmentShader,
                           [](uint32_t program) { glBindAttribLocation(program, kClipAttribute, "clip_rect"); });
  if (!program_) return false;
  textured_uniform_ = glGetUniformLocation(program_, "textured");
  return true;
}

namespace {

// One vertex as uploaded. Colours go as floats made as GL makes them of bytes
// given one vertex at a time, so that what is drawn matches those to the last bit.
struct Out {
  float x, y, r, g, b, a, u, w;
};
static_assert(sizeof(Out) == 32);

// The store's least size, so that the small uploads of shapes drawn one by
// one fill it many times over before it starts again; uploads from this size
// on are written straight into the store where GL lets us map it (a copy of
// them on our side would only be copied again), smaller ones are handed to
// glBufferSubData. Uploads start on kAlign bytes.
constexpr size_t kMinStore = size_t(256) << 10;
constexpr size_t kMapFrom = size_t(16) << 10;
constexpr size_t kAlign = 64;

}  // namespace

void GlDraw2D::Sink::BindStore(size_t bytes) {
  if (!arrays_) {
    // Someone else's buffer or vertex array object comes back at Rest().
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &saved_buffer_);
    if (glBindVertexArray) {
      glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &saved_vertex_array_);
      if (saved_vertex_array_) glBindVertexArray(0);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    arrays_ = true;
  }
  // Buffers belong to the context they were made in.
  if (!buffer_ || generation_ != GLGeneration()) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    buffer_ = name;
    generation_ = GLGeneration();
    store_ = 0;
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The buffer's store is kept and only grows: the uploads of a frame differ
  // in size, and a store made afresh for each is memory the GL allocates
  // afresh (a software renderer's store for a window full of outlines is
  // large enough that the C library maps it anew each time, so every frame
  // faulted all its pages in).
  if (bytes > store_) {
    store_ = std::max({bytes, store_ + store_ / 2, kMinStore});
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(store_), nullptr, GL_STREAM_DRAW);
    next_ = 0;
  }
}

unsigned char* GlDraw2D::Sink::Scratch(size_t bytes) {
  if (bytes > out_size_) {
    out_ = std::make_unique_for_overwrite<unsigned char[]>(bytes);
    out_size_ = bytes;
  }
  return out_.get();
}

// Each upload goes where no draw given before reads, so the GL need neither
// wait for those draws nor copy the upload aside: mapped unsynchronized, or
// handed to glBufferSubData at a place of the store not yet written. Where
// the store is full, the upload starts again at its head with the whole store
// invalidated (a hardware driver gives the buffer fresh memory and lets the
// draws before read the old; a software renderer, which has read them
// already, keeps its store).
template <class Write>
size_t GlDraw2D::Sink::Put(size_t bytes, const Write& write) {
  BindStore(bytes);
  if (bytes == 0) return 0;
  size_t at = (next_ + kAlign - 1) / kAlign * kAlign;
  const bool again = at + bytes > store_;
  if (again) at = 0;
  next_ = at + bytes;
  const bool can_map = glMapBufferRange && (GLEW_VERSION_3_0 || GLEW_ARB_map_buffer_range);
  if (can_map && (bytes >= kMapFrom || again)) {
    const GLbitfield access =
        GL_MAP_WRITE_BIT | (again ? GL_MAP_INVALIDATE_BUFFER_BIT : GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (void* to = glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(at), GLsizeiptr(bytes), access)) {
      write(static_cast<unsigned char*>(to));
      if (glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE) return at;
      // The store's contents were lost while it was mapped (a mode change,
      // say): the upload goes again, below.
    }
  }
  // Without a mapping (none to be had, or the invalidating one failed), a
  // store left for fresh memory the same way: else the unsynchronized maps
  // after this upload would write over what the draws before it read.
  if (again) glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(store_), nullptr, GL_STREAM_DRAW);
  unsigned char* out = Scratch(bytes);
  write(out);
  glBufferSubData(GL_ARRAY_BUFFER, GLintptr(at), GLsizeiptr(bytes), out);
  if (can_map && out_size_ > kMapFrom) out_.reset(), out_size_ = 0;  // a lost mapping's: rare
  return at;
}

void GlDraw2D::Sink::UploadParts(const UploadPart* parts, size_t n, size_t total, bool clips) {
  // The clips follow the vertices in the same buffer.
  clips = clips && program_;
  const size_t clip_bytes = clips ? total * 4 * sizeof(float) : 0;
  const size_t bytes = total * sizeof(Out) + clip_bytes;
  auto write = [&](unsigned char* to) {
    Out* o = reinterpret_cast<Out*>(to);
    auto unit = [](uint8_t c) { return float(c) / 255.0f; };
    for (size_t p = 0; p < n; ++p) {
      const ShapeVertex* v = parts[p].vertices;
      for (size_t i = 0; i < parts[p].count; ++i) {
        *o++ = {v[i].x, v[i].y, unit(v[i].r), unit(v[i].g), unit(v[i].b), unit(v[i].a), v[i].u, v[i].v};
      }
    }
    if (!clips) return;
    // Each clip as x0, y0, x1, y1 in GL window coordinates.
    float* c = reinterpret_cast<float*>(to + total * sizeof(Out));
    auto put = [&](const ViewportRect& r) {
      const float w = float(std::max(r.w, 0)), h = float(std::max(r.h, 0));
      const float y0 = float(target_h - r.y) - h;
      const float clip[4] = {float(r.x), y0, float(r.x) + w, y0 + h};
      std::memcpy(c, clip, sizeof(clip));
      c += 4;
    };
    for (size_t p = 0; p < n; ++p) {
      for (size_t i = 0; i < parts[p].count; ++i) put(parts[p].clips ? parts[p].clips[i] : parts[p].clip);
    }
  };
  const size_t at = Put(bytes, write);
  clips_offset_ = clips ? at + total * sizeof(Out) : 0;
  const GLsizei stride = sizeof(Out);
  auto offset = [at](size_t field) { return reinterpret_cast<const void*>(at + field); };
  glVertexPointer(2, GL_FLOAT, stride, offset(offsetof(Out, x)));
  glColorPointer(4, GL_FLOAT, stride, offset(offsetof(Out, r)));
  glTexCoordPointer(2, GL_FLOAT, stride, offset(offsetof(Out, u)));
}

void GlDraw2D::Sink::Draw(BatchPrim prim, size_t first, size_t count) {
  if (textured_ != texcoords_) {
    if (textured_) {
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    } else {
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    texcoords_ = textured_;
  }
  if (clipping_) {
    if (textured_ && alpha_only_ < 0) {
      // The program must modulate as GL does for the bound texture's format.
      GLint format = 0;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
      alpha_only_ = format == GL_ALPHA8 || format == GL_ALPHA;
    }
    const int textured = !textured_ ? 0 : alpha_only_ ? 2 : 1;
    if (program_textured_ != textured) {
      glUniform1i(textured_uniform_, textured);
      program_textured_ = textured;
    }
  }
  const GLenum mode = prim == BatchPrim::Triangles ? GL_TRIANGLES : prim == BatchPrim::Lines ? GL_LINES : GL_POINTS;
  // The layer's points are whole pixels; a smoothed one is round, part covered.
  if (mode == GL_POINTS) glDisable(GL_POINT_SMOOTH);
  glDrawArrays(mode, GLint(first), GLsizei(count));
}

void GlDraw2D::Sink::SetClipping(bool on) {
  if (on == clipping_ || (on && !clips_offset_)) return;
  clipping_ = on;
  if (on) {
    glGetIntegerv(GL_CURRENT_PROGRAM, &saved_program_);
    glUseProgram(program_);
    glEnableVertexAttribArray(kClipAttribute);
    glVertexAttribPointer(kClipAttribute, 4, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(clips_offset_));
    return;
  }
  glDisableVertexAttribArray(kClipAttribute);
  glUseProgram(GLuint(saved_program_));
}

void GlDraw2D::Sink::Rest(const Draw2DState& layer) {
  // The layer sets GL's colour when its own colour or alpha changes; the
  // arrays' colours must not stand in for it.
  const float a = std::clamp(layer.alpha, 0.0f, 1.0f);
  glColor4ub(GLubyte(layer.red & 255), GLubyte(layer.green & 255), GLubyte(layer.blue & 255), GLubyte(a * 255.0f));
  SetClipping(false);
  textured_ = false;
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LINE_SMOOTH);
  if (!arrays_) return;
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  if (texcoords_) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glBindBuffer(GL_ARRAY_BUFFER, GLuint(saved_buffer_));
  if (saved_vertex_array_) glBindVertexArray(GLuint(saved_vertex_array_));
  arrays_ = texcoords_ = false;
  saved_buffer_ = saved_vertex_array_ = 0;
}

// ---------------------------------------------------------------- state

void GlDraw2D::SetTargetSize(int w, int h) {
  batcher_.Flush();  // what is pending was meant for the target it was drawn on
  state_.target_w = std::max(w, 0);
  state_.target_h = std::max(h, 0);
  glViewport(0, 0, state_.target_w, state_.target_h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, state_.target_w, state_.target_h, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  state_.viewport = {0, 0, state_.target_w, state_.target_h};
  ApplyOwnState();
}

void GlDraw2D::SetClsColor(int r, int g, int b) {
  state_.cls_red = r;
  state_.cls_green = g;
  state_.cls_blue = b;
}

void GlDraw2D::Cls() {
  batcher_.Flush();
  // A clear is clipped to the layer's viewport, which a batch may not have left in GL.
  sink_.SetClip(state_.viewport);
  batcher_.ToldClip(state_.viewport);
  glClearColor(float(state_.cls_red & 255) / 255.0f, float(state_.cls_green & 255) / 255.0f,
               float(state_.cls_blue & 255) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlDraw2D::ApplyColor() const {
  // Channels go to GL as their low 8 bits; alpha as a truncated byte.
  const float a = std::clamp(state_.alpha, 0.0f, 1.0f);
  glColor4ub(GLubyte(state_.red & 255), GLubyte(state_.green & 255), GLubyte(state_.blue & 255),
             GLubyte(a * 255.0f));
}

void GlDraw2D::SetColor(int r, int g, int b) {
  state_.red = r;
  state_.green = g;
  state_.blue = b;
  ApplyColor();
}

void GlDraw2D::SetAlpha(float alpha) {
  state_.alpha = alpha;
  ApplyColor();
}

// Inside a batch blend, clip and line width travel with each shape and reach
// GL with its draw; outside they go to GL at once, as they always did.
void GlDraw2D::SetBlend(int mode) {
  state_.blend = mode;
  batcher_.LayerBlend(mode);
}

void GlDraw2D::SetViewport(int x, int y, int w, int h) {
  state_.viewport = {x, y, w, h};
  batcher_.LayerClip(state_.viewport);
}

void GlDraw2D::SetLineWidth(float width) {
  state_.line_width = width;
  batcher_.LayerLineWidth(width);
}

void GlDraw2D::SetScale(float sx, float sy) {
  state_.scale_x = sx;
  state_.scale_y = sy;
  batcher_.SetTransform(state_.scale_x, state_.scale_y, state_.rotation);
}

void GlDraw2D::SetRotation(float degrees) {
  state_.rotation = degrees;
  batcher_.SetTransform(state_.scale_x, state_.scale_y, state_.rotation);
}

void GlDraw2D::SetImageFont(const ImageFontRef& font) { state_.font = font; }

void GlDraw2D::BeginBatch() { batcher_.Begin(); }

void GlDraw2D::EndBatch() { batcher_.End(state_); }

void GlDraw2D::Flush() { batcher_.Flush(); }

// ---------------------------------------------------------------- shapes
// Each goes to the batcher; outside a batch it has been drawn when the call
// returns, and GL is put back as the layer leaves it.

void GlDraw2D::DrawLine(float x1, float y1, float x2, float y2, bool last_pixel) {
  batcher_.Line(state_, x1, y1, x2, y2, last_pixel);
}

void GlDraw2D::DrawRect(float x, float y, float w, float h) {
  batcher_.Rect(state_, x, y, w, h);
}

void GlDraw2D::DrawPoly(const std::vector<float>& xy) {
  batcher_.Poly(state_, xy);
}

void GlDraw2D::Plot(float x, float y) {
  batcher_.Plot(state_, x, y);
}

void GlDraw2D::DrawShape(ShapeKind kind, const ShapeVertex* vertices, size_t count, bool smooth,
                         const ImageRef& texture) {
  const uintptr_t name = texture ? texture->GLTexture() : 0;
  batcher_.Shape(state_, kind, vertices, count, smooth, name);
}

void GlDraw2D::DrawMarks(const Mark* marks, size_t count, int side) {
  if (!mark_plan_.Make(marks, count, side, state_, marks_.Ready(side))) return;
  CountMarks(mark_plan_, &mark_counts_);
  for (const MarkPlan::Run& run : mark_plan_.Runs()) {
    batcher_.Flush();  // what is pending lies under the marks
    if (!run.points) {
      mark_plan_.DrawShapes(batcher_, state_, run);
      continue;
    }
    sink_.Rest(state_);
    sink_.SetBlendMode(state_.blend);
    sink_.SetClip(state_.viewport);
    marks_.Draw(mark_plan_.Points().data() + run.first, run.count, side, state_);
    batcher_.Forget();
  }
  ApplyColor();
}

// ---------------------------------------------------------------- images

void GlDraw2D::DrawImage(const ImageRef& image, float x, float y, int frame) {
  if (!image) return;
  const float fw = float(image->FrameWidth()), fh = float(image->FrameHeight());
  DrawSubImageRect(image, x, y, fw, fh, 0, 0, fw, fh, 0, 0, frame);
}

void GlDraw2D::DrawImageRect(const ImageRef& image, float x, float y, float w, float h, int frame) {
  if (!image) return;
  const float fw = float(image->FrameWidth()), fh = float(image->FrameHeight());
  DrawSubImageRect(image, x, y, w, h, 0, 0, fw, fh, 0, 0, frame);
}

void GlDraw2D::DrawSubImageRect(const ImageRef& image, float x, float y, float w, float h, float sx, float sy,
                                float sw, float sh, float hx, float hy, int frame) {
  int fx = 0, fy = 0;
  if (!image || !image->FrameRect(frame, &fx, &fy)) return;
  const unsigned texture = image->GLTexture();
  if (!texture) return;
  const float iw = float(image->Width()), ih = float(image->Height());
  const float u0 = (float(fx) + sx) / iw, v0 = (float(fy) + sy) / ih;
  const float u1 = (float(fx) + sx + sw) / iw, v1 = (float(fy) + sy + sh) / ih;
  // The handle is given in source pixels; it moves the quad by the same
  // fraction of the destination size.
  const float x0 = sw != 0 ? -hx * w / sw : 0.0f;
  const float y0 = sh != 0 ? -hy * h / sh : 0.0f;
  batcher_.SubImage(state_, texture, x, y, x0, y0, x0 + w, y0 + h, u0, v0, u1, v1);
}

// ---------------------------------------------------------------- text

void GlDraw2D::DrawText(const std::string& text, float x, float y) {
  ImageFont* font = state_.font.get();
  if (!font || text.empty()) return;
  batcher_.Glyphs(state_, *font, text, x, y, [font](int page) { return uintptr_t(font->PageTexture(page)); });
}

// ---------------------------------------------------------------- frame

void GlDraw2D::Flip(int sync) {
  Flush();
  if (flip_hook_) {
    flip_hook_(sync);
    return;
  }
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  SDL_GL_SetSwapInterval(sync ? 1 : 0);
  SDL_GL_SwapWindow(window);
}

Pixmap GlDraw2D::GrabPixmap(int x, int y, int w, int h) {
  Flush();
  // Only the part inside the target can be read.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, state_.target_w), y1 = std::min(y + h, state_.target_h);
  Pixmap out = CreatePixmap(x1 - x0, y1 - y0, PF_RGBA8888);
  if (out.Empty()) return out;
  std::vector<uint8_t> raw(out.pixels.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(x0, state_.target_h - y1, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  for (int row = 0; row < out.height; ++row) {
    std::memcpy(out.Row(row), raw.data() + size_t(out.height - 1 - row) * size_t(out.pitch), size_t(out.pitch));
  }
  return out;
}

}  // namespace platform
