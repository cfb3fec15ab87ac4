#include "platform/draw_marks.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/gl_program.h"
#include "platform/image.h"

namespace platform {

// ---------------------------------------------------------------- plan

namespace {

// Whether a second coat of the same colour changes a pixel.
bool SecondCoatShows(const Draw2DState& s, uint8_t alpha) {
  switch (s.blend) {
    case SOLIDBLEND:
    case MASKBLEND: return false;
    case LIGHTBLEND:
    case SHADEBLEND: return true;
    default: return alpha != 255;
  }
}

}  // namespace

void MarkPlan::Add(bool points, size_t n) {
  if (runs_.empty() || runs_.back().points != points) {
    runs_.push_back({points, points ? points_.size() - n : shapes_.size() - n, 0});
  }
  runs_.back().count += n;
}

bool MarkPlan::Make(const Mark* marks, size_t count, int side, const Draw2DState& s, bool points) {
  points_.clear();
  shapes_.clear();
  runs_.clear();
  if (side < 1 || side > Draw2D::kMaxMarkSide || side % 2 == 0) return false;
  side_ = side;
  const uint8_t alpha = uint8_t(std::clamp(s.alpha, 0.0f, 1.0f) * 255.0f);  // as the layer's shapes get it
  const bool corners = SecondCoatShows(s, alpha);
  const ViewportRect& clip = s.viewport;
  const float cx0 = float(clip.x), cy0 = float(clip.y);
  const float cx1 = float(clip.x + std::max(clip.w, 0)), cy1 = float(clip.y + std::max(clip.h, 0));
  const float half = float(side) * 0.5f;
  for (size_t i = 0; i < count; ++i) {
    Mark m = marks[i];
    const bool filled = m.shape == MarkShape::Filled;
    if (!filled) m.x = std::floor(m.x), m.y = std::floor(m.y);
    // A pixel beyond the square's edges may count at most: nothing of it lies inside the clip.
    if (!(m.x + float(side) + 1 > cx0 && m.x - 1 < cx1 && m.y + float(side) + 1 > cy0 && m.y - 1 < cy1)) continue;
    const float mx = std::floor(m.x + half), my = std::floor(m.y + half);  // the middle pixel
    const bool on_target = mx >= 0 && my >= 0 && mx < float(s.target_w) && my < float(s.target_h);
    if (!points || !on_target) {
      shapes_.push_back(m);
      Add(false, 1);
      continue;
    }
    points_.push_back({m.x, m.y, float(filled ? MarkPoint::kFilled : MarkPoint::kRing), m.r, m.g, m.b, alpha});
    if (!filled && corners) points_.push_back({m.x, m.y, float(MarkPoint::kCorners), m.r, m.g, m.b, alpha});
    Add(true, !filled && corners ? 2 : 1);
  }
  return !runs_.empty();
}

void MarkPlan::DrawShapes(DrawBatcher& batcher, const Draw2DState& s, const Run& run) const {
  if (run.points || run.count == 0) return;
  batcher.SetTransform(1, 1, 0);
  Draw2DState c = s;
  const float last = float(side_ - 1);
  for (size_t i = run.first; i < run.first + run.count; ++i) {
    const Mark& m = shapes_[i];
    c.red = m.r, c.green = m.g, c.blue = m.b;
    if (m.shape == MarkShape::Filled) {
      batcher.Rect(c, m.x, m.y, float(side_), float(side_));
      continue;
    }
    const float x0 = m.x, y0 = m.y, x1 = m.x + last, y1 = m.y + last;
    batcher.Line(c, x0, y0, x1, y0, true);
    batcher.Line(c, x1, y0, x1, y1, true);
    batcher.Line(c, x1, y1, x0, y1, true);
    batcher.Line(c, x0, y1, x0, y0, true);
  }
  batcher.SetTransform(s.scale_x, s.scale_y, s.rotation);
}

bool MarkPointsFit(int side, const float range[2]) {
  const float size = float(side + 2);
  return size >= range[0] && size <= range[1];
}

bool SoftwareRenderer(const char* name) {
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software"}) {
    if (std::strstr(name, soft)) return true;
  }
  return false;
}

void CountMarks(const MarkPlan& plan, Draw2DCounts* counts) {
  ++counts->shapes;
  for (const MarkPlan::Run& run : plan.Runs()) counts->draws += run.points;
}

// ---------------------------------------------------------------- GL

namespace {

// The point stands on the square's middle pixel; `square` carries, for a
// filled square, its edges in window coordinates as the rasteriser snaps
// them, for an outline its middle in window coordinates.
constexpr const char* kVertexShader = R"(#version 400 compatibility
uniform float side;
uniform vec2 target;
varying vec4 square;
varying float keep;
vec2 Window(vec2 p) {
  precise vec4 c = gl_ModelViewProjectionMatrix * vec4(p, 0.0, 1.0);
  precise vec2 w = c.xy / c.w * (target * 0.5) + target * 0.5;
  return w;
}
vec2 Snap(vec2 v) { return roundEven(v * 256.0) / 256.0; }
void main() {
  keep = gl_MultiTexCoord0.x;
  vec2 corner = gl_Vertex.xy;
  vec2 middle = floor(corner + side * 0.5) + 0.5;
  gl_Position = gl_ModelViewProjectionMatrix * vec4(middle, 0.0, 1.0);
  gl_PointSize = side + 2.0;
  gl_FrontColor = gl_Color;
  if (keep < 0.5) {
    vec2 a = Snap(Window(corner)), b = Snap(Window(corner + side));
    square = vec4(min(a, b), max(a, b));
  } else {
    square = vec4(Window(middle), 0.0, 0.0);
  }
}
)";
constexpr const char* kFragmentShader = R"(#version 400 compatibility
uniform float side;
varying vec4 square;
varying float keep;
void main() {
  vec2 p = gl_FragCoord.xy;
  if (keep < 0.5) {
    if (any(lessThan(p, square.xy)) || any(greaterThanEqual(p, square.zw))) discard;
  } else {
    vec2 d = abs(p - square.xy);
    float h = side * 0.5, far = max(d.x, d.y), near = min(d.x, d.y);
    if (far > h || far < h - 1.0 || (keep > 1.5 && near < h - 1.0)) discard;
  }
  gl_FragColor = gl_Color;
}
)";

}  // namespace

bool MarkDrawer::Make() {
  program_ = buffer_ = 0;
  store_ = 0;
  generation_ = GLGeneration();
  failed_ = true;
  if (!glCreateShader || !glGenBuffers) return false;
  program_ = LinkGLProgram(kVertexShader, kFragmentShader);
  if (!program_) return false;
  side_uniform_ = glGetUniformLocation(program_, "side");
  target_uniform_ = glGetUniformLocation(program_, "target");
  glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, point_range_);
  finish_ = SoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  GLuint name = 0;
  glGenBuffers(1, &name);
  buffer_ = name;
  failed_ = false;
  return true;
}

bool MarkDrawer::Ready() {
  // Programs and buffers belong to the context they were made in.
  if (generation_ != GLGeneration() || (!program_ && !failed_)) return Make();
  return program_ != 0;
}

bool MarkDrawer::Ready(int side) { return Ready() && MarkPointsFit(side, point_range_); }

void MarkDrawer::Draw(const MarkPoint* points, size_t count, int side, const Draw2DState& s) {
  if (count == 0 || !Ready()) return;
  GLint saved_program = 0, saved_buffer = 0, saved_vertex_array = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &saved_program);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &saved_buffer);
  // Client arrays belong to the vertex array object bound: use none.
  if (glBindVertexArray) {
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &saved_vertex_array);
    if (saved_vertex_array) glBindVertexArray(0);
  }
  // Mesa's threaded software renderer keeps, until it next needs it, the
  // memory of every frame part it had in hand at once, and a big selection's
  // marks (a point with its values for each vertex, in each view) made it
  // take one more such part for good, a tenth of the editor's memory. Drawn
  // with nothing else in hand and finished before the page goes on, they
  // reuse a part the page's other draws have made. Waiting instead only for
  // the previous big marks draw (a fence) let the marks share parts with
  // other draws: 40 redraws of a big selection kept 17 % over the page
  // without it, against 4 to 6 % so. On a GPU each finish would drain the
  // whole queue: there the marks are drawn as any draw.
  const bool bounded = finish_ && count >= kFinishedFrom;
  if (bounded) glFinish();
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t bytes = count * sizeof(MarkPoint);
  // The store is kept and only grows: made afresh for every call it would be
  // memory the GL allocates afresh, several times a redraw.
  if (bytes > store_) {
    store_ = std::max(bytes, store_ + store_ / 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(store_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), points);
  glUseProgram(program_);
  glUniform1f(side_uniform_, float(side));
  glUniform2f(target_uniform_, float(s.target_w), float(s.target_h));
  // A smoothed point is round, its edge pixels part covered; the size is the
  // program's, whatever point size and distance fading GL was given.
  const GLboolean smooth = glIsEnabled(GL_POINT_SMOOTH), program_size = glIsEnabled(GL_PROGRAM_POINT_SIZE);
  if (smooth) glDisable(GL_POINT_SMOOTH);
  if (!program_size) glEnable(GL_PROGRAM_POINT_SIZE);
  const GLsizei stride = sizeof(MarkPoint);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_FLOAT, stride, reinterpret_cast<const void*>(offsetof(MarkPoint, x)));
  glTexCoordPointer(1, GL_FLOAT, stride, reinterpret_cast<const void*>(offsetof(MarkPoint, keep)));
  glColorPointer(4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<const void*>(offsetof(MarkPoint, r)));
  glDrawArrays(GL_POINTS, 0, GLsizei(count));
  if (bounded) glFinish();
  if (smooth) glEnable(GL_POINT_SMOOTH);
  if (!program_size) glDisable(GL_PROGRAM_POINT_SIZE);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glUseProgram(GLuint(saved_program));
  glBindBuffer(GL_ARRAY_BUFFER, GLuint(saved_buffer));
  if (saved_vertex_array) glBindVertexArray(GLuint(saved_vertex_array));
}

}  // namespace platform
