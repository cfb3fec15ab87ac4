// The drawing layer's shapes as batch vertices: lines as segments or
// points, rectangles, polygons and images as triangles (a polygon as a fan
// about its first vertex, as GL splits one), in the layer's colour.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw_batch.h"

namespace platform {

void DrawBatcher::SetTransform(float sx, float sy, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  ix_ = c * sx;
  iy_ = -s * sy;
  jx_ = s * sx;
  jy_ = c * sy;
}

ShapeVertex DrawBatcher::LayerVertex(const Draw2DState& s, float x, float y, float u, float v) const {
  // Channels go to GL as their low 8 bits; alpha as a truncated byte.
  const float a = std::clamp(s.alpha, 0.0f, 1.0f);
  return {x, y, uint8_t(s.red & 255), uint8_t(s.green & 255), uint8_t(s.blue & 255), uint8_t(a * 255.0f), u, v};
}

namespace {

BatchKey KeyOf(const Draw2DState& s, BatchPrim prim, uintptr_t texture = 0, bool smooth = false) {
  BatchKey k;
  k.prim = prim;
  k.blend = s.blend;
  k.texture = texture;
  k.smooth = prim == BatchPrim::Lines && smooth;
  k.size = prim == BatchPrim::Triangles ? 1.0f : std::max(s.line_width, 1.0f);
  return k;
}

// Triangles of a fan or polygon over v[0..n), each with its vertices in the
// order GL's software renderer splits one (the centre last), so gradients
// come out to the same last bit.
void Fan(const ShapeVertex* v, size_t n, std::vector<ShapeVertex>* out) {
  for (size_t i = 0; i + 2 < n; ++i) {
    out->push_back(v[i + 1]);
    out->push_back(v[i + 2]);
    out->push_back(v[0]);
  }
}

// A quad as GL splits one: (0, 1, 3) and (1, 2, 3).
void Quad(const ShapeVertex* c, std::vector<ShapeVertex>* out) {
  for (int i : {0, 1, 3, 1, 2, 3}) out->push_back(c[i]);
}

}  // namespace

void DrawBatcher::Line(const Draw2DState& s, float x1, float y1, float x2, float y2, bool last_pixel) {
  float ex = 0, ey = 0;
  Transform(x1, y1, x2 - x1, y2 - y1, &ex, &ey);
  // Pixel centres, so that integer end points name pixels.
  const float ax = x1 + 0.5f, ay = y1 + 0.5f;
  float bx = ex + 0.5f, by = ey + 0.5f;
  const float dx = bx - ax, dy = by - ay;
  const float major = std::max(std::fabs(dx), std::fabs(dy));
  if (major < 1e-6f) {
    if (!last_pixel) return;
    const ShapeVertex p = LayerVertex(s, ax, ay);
    Add(KeyOf(s, BatchPrim::Points), s.viewport, &p, 1);
    Settle(s);
    return;
  }
  // GL leaves out a line's end pixel, and rasterisers differ on pixels whose
  // centre lies exactly on an end. Start a quarter step before the first
  // centre and stop a quarter step short of the next pixel's centre (or of
  // the last centre), so that both the diamond rule and quad coverage draw
  // exactly the pixels from the first to the last (or the one before it).
  const float sx = dx / major, sy = dy / major;
  const float tail = last_pixel ? 0.75f : -0.25f;
  const ShapeVertex seg[2] = {LayerVertex(s, ax - 0.25f * sx, ay - 0.25f * sy),
                              LayerVertex(s, bx + tail * sx, by + tail * sy)};
  Add(KeyOf(s, BatchPrim::Lines), s.viewport, seg, 2);
  Settle(s);
}

void DrawBatcher::Rect(const Draw2DState& s, float x, float y, float w, float h) {
  scratch_.clear();
  QuadVertices(s, x, y, 0, 0, w, h, 0, 0, 0, 0, &scratch_);
  Add(KeyOf(s, BatchPrim::Triangles), s.viewport, scratch_.data(), scratch_.size());
  Settle(s);
}

void DrawBatcher::Poly(const Draw2DState& s, const std::vector<float>& xy) {
  if (xy.size() < 6) return;
  std::vector<ShapeVertex> corners;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    float px = 0, py = 0;
    Transform(0, 0, xy[i], xy[i + 1], &px, &py);
    corners.push_back(LayerVertex(s, px, py));
  }
  scratch_.clear();
  Fan(corners.data(), corners.size(), &scratch_);
  Add(KeyOf(s, BatchPrim::Triangles), s.viewport, scratch_.data(), scratch_.size());
  Settle(s);
}

void DrawBatcher::Plot(const Draw2DState& s, float x, float y) {
  const ShapeVertex p = LayerVertex(s, x + 0.5f, y + 0.5f);
  BatchKey k = KeyOf(s, BatchPrim::Points);
  k.size = 1.0f;
  Add(k, s.viewport, &p, 1);
  Settle(s);
}

void DrawBatcher::QuadVertices(const Draw2DState& s, float x, float y, float x0, float y0, float x1, float y1,
                               float u0, float v0, float u1, float v1, std::vector<ShapeVertex>* out) const {
  const float lx[4] = {x0, x1, x1, x0};
  const float ly[4] = {y0, y0, y1, y1};
  const float tu[4] = {u0, u1, u1, u0};
  const float tv[4] = {v0, v0, v1, v1};
  ShapeVertex c[4];
  for (int i = 0; i < 4; ++i) {
    float px = 0, py = 0;
    Transform(x, y, lx[i], ly[i], &px, &py);
    c[i] = LayerVertex(s, px, py, tu[i], tv[i]);
  }
  Quad(c, out);
}

void DrawBatcher::SubImage(const Draw2DState& s, uintptr_t texture, float x, float y, float x0, float y0, float x1,
                           float y1, float u0, float v0, float u1, float v1) {
  scratch_.clear();
  QuadVertices(s, x, y, x0, y0, x1, y1, u0, v0, u1, v1, &scratch_);
  Add(KeyOf(s, BatchPrim::Triangles, texture), s.viewport, scratch_.data(), scratch_.size());
  Settle(s);
}

void DrawBatcher::Glyphs(const Draw2DState& s, ImageFont& font, const std::string& text, float x, float y,
                         const std::function<uintptr_t(int)>& page_key) {
  std::vector<GlyphQuad> quads;
  font.ForEachGlyph(text, [&](const GlyphQuad& q) { quads.push_back(q); });
  // Page by page, each page's glyphs one shape: a glyph of a later page
  // lies over one of an earlier page, as when each page was one draw.
  for (int page = 0; page < font.PageCount() && !quads.empty(); ++page) {
    scratch_.clear();
    uintptr_t texture = 0;
    for (const GlyphQuad& q : quads) {
      if (q.page != page) continue;
      if (!texture && !(texture = page_key(page))) break;
      QuadVertices(s, x, y, q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, &scratch_);
    }
    if (texture) Add(KeyOf(s, BatchPrim::Triangles, texture), s.viewport, scratch_.data(), scratch_.size());
  }
  Settle(s);
}

void DrawBatcher::Shape(const Draw2DState& s, ShapeKind kind, const ShapeVertex* v, size_t n, bool smooth,
                        uintptr_t texture) {
  scratch_.clear();
  if (kind == ShapeKind::LineStrip) {
    // Pixel centres for lines, so that integer corners name pixels.
    for (size_t i = 0; i + 1 < n; ++i) {
      for (const ShapeVertex* p : {&v[i], &v[i + 1]}) {
        ShapeVertex q = *p;
        q.x += 0.5f;
        q.y += 0.5f;
        scratch_.push_back(q);
      }
    }
    Add(KeyOf(s, BatchPrim::Lines, texture, smooth), s.viewport, scratch_.data(), scratch_.size());
    Settle(s);
    return;
  }
  Fan(v, n, &scratch_);
  Add(KeyOf(s, BatchPrim::Triangles, texture), s.viewport, scratch_.data(), scratch_.size());
  Settle(s);
}

}  // namespace platform
