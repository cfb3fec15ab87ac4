#include "platform/draw_batch.h"

#include <algorithm>

namespace platform {

namespace {

bool Inside(const BatchBox& b, const ViewportRect& r) {
  return b.x0 >= float(r.x) && b.y0 >= float(r.y) && b.x1 <= float(r.x + std::max(r.w, 0)) &&
         b.y1 <= float(r.y + std::max(r.h, 0));
}

constexpr float kTriangleMargin = 0.5f;

bool Touch(const BatchBox& a, const BatchBox& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// The part of b inside r; an empty box (x0 >= x1) where there is none.
BatchBox Cut(const BatchBox& b, const ViewportRect& r) {
  const float rx1 = float(r.x + std::max(r.w, 0)), ry1 = float(r.y + std::max(r.h, 0));
  BatchBox c{std::max(b.x0, float(r.x)), std::max(b.y0, float(r.y)), std::min(b.x1, rx1), std::min(b.y1, ry1)};
  c.x1 = std::max(c.x1, c.x0);
  c.y1 = std::max(c.y1, c.y0);
  return c;
}

BatchBox Union(const BatchBox& a, const BatchBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// What a shape may colour: its vertices' box, widened by half the line
// width or point size and a pixel for rasterising and anti-aliasing.
BatchBox ShapeBox(const BatchKey& key, const ShapeVertex* v, size_t n) {
  BatchBox b{v[0].x, v[0].y, v[0].x, v[0].y};
  for (size_t i = 1; i < n; ++i) {
    b.x0 = std::min(b.x0, v[i].x), b.y0 = std::min(b.y0, v[i].y);
    b.x1 = std::max(b.x1, v[i].x), b.y1 = std::max(b.y1, v[i].y);
  }
  // Triangles: half a pixel, so a pixel centre on the boundary counts (the
  // clip test takes it off again: a triangle colours no pixel whose centre
  // lies outside its vertices' box).
  const float margin = key.prim == BatchPrim::Triangles ? kTriangleMargin : key.size * 0.5f + 1.5f;
  return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

}  // namespace

void BatchSink::UploadParts(const UploadPart* parts, size_t n, size_t total, bool clips) {
  std::vector<ShapeVertex> vertices;
  vertices.reserve(total);
  for (size_t i = 0; i < n; ++i) vertices.insert(vertices.end(), parts[i].vertices, parts[i].vertices + parts[i].count);
  if (clips) {
    std::vector<ViewportRect> all;
    all.reserve(total);
    for (size_t i = 0; i < n; ++i) {
      if (parts[i].clips) {
        all.insert(all.end(), parts[i].clips, parts[i].clips + parts[i].count);
      } else {
        all.insert(all.end(), parts[i].count, parts[i].clip);
      }
    }
    UploadClips(all.data(), total);
  }
  Upload(vertices.data(), total);
}

namespace {

// Gives back what v holds beyond twice its peak and some slack; peak reset.
// v is empty (its batch was sent), so nothing is copied.
template <class T>
void TrimTo(std::vector<T>& v, size_t& peak) {
  constexpr size_t kSlack = 4096;
  if (v.capacity() > 2 * peak + kSlack) {
    std::vector<T>().swap(v);
    v.reserve(peak);
  }
  peak = 0;
}

}  // namespace

void DrawBatcher::Trim() {
  // Trailing slots no page opened since the last trim: dropped.
  while (batches_.size() > pending_ && batches_.back().peak_vertices == 0 && batches_.back().peak_clips == 0 &&
         batches_.back().peak_shapes == 0) {
    batches_.pop_back();
  }
  for (Batch& b : batches_) {
    TrimTo(b.vertices, b.peak_vertices);
    TrimTo(b.clips, b.peak_clips);
    TrimTo(b.shapes, b.peak_shapes);
  }
  if (scratch_.capacity() > 4096) std::vector<ShapeVertex>().swap(scratch_);
}

size_t DrawBatcher::HeldBytes() const {
  size_t bytes = 0;
  for (const Batch& b : batches_) {
    bytes += b.vertices.capacity() * sizeof(ShapeVertex) + b.clips.capacity() * sizeof(ViewportRect) +
             b.shapes.capacity() * sizeof(BatchBox);
  }
  return bytes + scratch_.capacity() * sizeof(ShapeVertex);
}

void DrawBatcher::End(const Draw2DState& layer) {
  if (!batching_) return;
  Flush();
  Trim();
  batching_ = false;
  LayerBlend(layer.blend);
  LayerClip(layer.viewport);
  LayerLineWidth(layer.line_width);
  Rest(layer);
}

void DrawBatcher::TakeTarget(const Draw2DState& layer) {
  Flush();
  target_ = {0, 0, layer.target_w, layer.target_h};
  Forget();
  const bool was = batching_;
  batching_ = false;
  LayerBlend(layer.blend);
  LayerClip(layer.viewport);
  LayerLineWidth(layer.line_width);
  batching_ = was;
  Rest(layer);
}

void DrawBatcher::LayerBlend(int mode) {
  if (batching_ || applied_.blend == mode) return;
  sink_.SetBlendMode(mode);
  applied_.blend = mode;
}

void DrawBatcher::LayerClip(const ViewportRect& clip) {
  if (batching_ || applied_.clip == clip) return;
  sink_.SetClip(clip);
  applied_.clip = clip;
}

void DrawBatcher::LayerLineWidth(float width) {
  width = std::max(width, 1.0f);
  if (batching_ || applied_.line_width == width) return;
  sink_.SetSize(BatchPrim::Lines, width);
  applied_.line_width = width;
}

void DrawBatcher::Rest(const Draw2DState& layer) {
  sink_.Rest(layer);
  applied_.clipping = false;
  applied_.texture = 0;
  applied_.smooth = false;
}

DrawBatcher::Batch& DrawBatcher::Open(const BatchKey& key) {
  if (pending_ == batches_.size()) batches_.emplace_back();
  Batch& b = batches_[pending_++];
  b.key = key;
  b.clip.reset();
  b.vertices.clear();
  b.clips.clear();
  b.shapes.clear();
  return b;
}

bool DrawBatcher::Fits(const Batch& b, const std::optional<ViewportRect>& needs, const BatchBox& box) const {
  if (!needs) return !b.clip || Inside(box, *b.clip);
  if (b.clip) return *b.clip == *needs;
  return Inside(b.bounds, *needs);
}

bool DrawBatcher::Overlaps(const Batch& b, const BatchBox& box, int* tests) const {
  if (!Touch(b.bounds, box)) return false;
  for (const BatchBox& s : b.shapes) {
    // Past the budget, assume the worst: the shape keeps its place.
    if (++*tests > kShapeTests) return true;
    if (!Touch(s, box)) continue;
    // The shape's own boxes (a line strip has one per segment).
    if (boxes_.size() == 1) return true;
    for (const BatchBox& mine : boxes_) {
      if (Touch(s, mine)) return true;
    }
  }
  return false;
}

void DrawBatcher::Add(const BatchKey& key, const ViewportRect& clip, const ShapeVertex* vertices, size_t count) {
  if (count == 0) return;
  ++counts_.shapes;
  // A line strip's box would cover what it encloses (a frame's inside): each
  // segment has its own, so a picture inside a frame may join an earlier draw.
  boxes_.clear();
  if (key.prim == BatchPrim::Lines) {
    for (size_t i = 0; i + 1 < count; i += 2) boxes_.push_back(ShapeBox(key, vertices + i, 2));
  } else {
    boxes_.push_back(ShapeBox(key, vertices, count));
  }
  BatchBox box = boxes_[0];
  bool inside = true;
  const float exact = key.prim == BatchPrim::Triangles ? kTriangleMargin : 0.0f;
  for (const BatchBox& b : boxes_) {
    box = Union(box, b);
    inside = inside && Inside({b.x0 + exact, b.y0 + exact, b.x1 - exact, b.y1 - exact}, clip);
  }
  std::optional<ViewportRect> needs;
  if (!inside) {
    // The shape is drawn with its clip: it colours nothing outside it, so
    // what it may overlap is only the part inside.
    needs = clip;
    bool seen = false;
    for (BatchBox& b : boxes_) {
      b = Cut(b, clip);
      seen = seen || (b.x0 < b.x1 && b.y0 < b.y1);
    }
    // Nothing of it lies inside its clip (a 2D view's outlines of a model
    // far larger than the view): it would colour nothing, so it is not
    // drawn. GL's scissor drops such a shape before rasterising, the
    // per-vertex clip only pixel by pixel after.
    if (!seen) return;
    box = Cut(box, clip);
  }
  // A shape its clip cuts joins, as any shape, a batch of its state drawn
  // with that one clip (a 2D view's outlines, inside the view or cut by it,
  // stay one draw); failing that, where the sink clips per vertex, any batch
  // of such shapes of its state, which take their clips with their vertices
  // (controls' frames of different clips).
  const bool per_vertex = batching_ && clip_per_vertex_ && needs;
  BatchKey carried = key;
  carried.clipped = true;
  Batch* into = nullptr;
  if (batching_) {
    int tests = 0;
    for (size_t i = pending_, looked = 0; i-- > 0 && looked < size_t(kLookBack); ++looked) {
      Batch& b = batches_[i];
      if ((b.key == key && Fits(b, needs, box)) || (per_vertex && b.key == carried)) {
        into = &b;
        break;
      }
      if (Overlaps(b, box, &tests)) break;
    }
  }
  if (!into) into = &Open(per_vertex ? carried : key);
  if (into->key.clipped) {
    into->clips.insert(into->clips.end(), count, *needs);
  } else if (needs) {
    into->clip = needs;
  }
  into->bounds = into->shapes.empty() ? box : Union(into->bounds, box);
  into->shapes.insert(into->shapes.end(), boxes_.begin(), boxes_.end());
  into->vertices.insert(into->vertices.end(), vertices, vertices + count);
  pending_vertices_ += count;
  if (!batching_ || pending_vertices_ >= kFlushVertices) Flush();
}

void DrawBatcher::Flush() {
  if (pending_ == 0) return;
  // One upload for all pending batches; each batch draws its range of it.
  size_t total = 0;
  bool clips = false;
  for (size_t i = 0; i < pending_; ++i) {
    total += batches_[i].vertices.size();
    clips = clips || batches_[i].key.clipped;
  }
  // Every vertex of the upload has a clip when any draw clips per vertex; the
  // unclipped draws ignore theirs.
  parts_.clear();
  for (size_t i = 0; i < pending_; ++i) {
    Batch& b = batches_[i];
    b.peak_vertices = std::max(b.peak_vertices, b.vertices.size());
    b.peak_clips = std::max(b.peak_clips, b.clips.size());
    b.peak_shapes = std::max(b.peak_shapes, b.shapes.size());
    BatchSink::UploadPart part;
    part.vertices = b.vertices.data();
    part.count = b.vertices.size();
    part.clips = b.key.clipped ? b.clips.data() : nullptr;
    part.clip = target_;
    parts_.push_back(part);
  }
  sink_.UploadParts(parts_.data(), parts_.size(), total, clips);
  size_t first = 0;
  for (size_t i = 0; i < pending_; ++i) {
    Send(batches_[i], first);
    first += batches_[i].vertices.size();
  }
  if (applied_.clipping.value_or(true)) sink_.SetClipping(false), applied_.clipping = false;
  // Sent: emptied, their room kept for the next shapes (a slot no later page
  // opens would otherwise keep this page's shapes for ever).
  for (size_t i = 0; i < pending_; ++i) {
    batches_[i].vertices.clear();
    batches_[i].clips.clear();
    batches_[i].shapes.clear();
  }
  pending_ = 0;
  pending_vertices_ = 0;
}

void DrawBatcher::Send(const Batch& b, size_t first) {
  if (b.vertices.empty()) return;
  ViewportRect clip = target_;
  if (b.clip) {
    clip = *b.clip;
  } else if (applied_.clip) {
    // No shape needs a clip: keep the one GL has if it cuts none of them.
    BatchBox seen = b.bounds;
    seen.x0 = std::max(seen.x0, 0.0f), seen.y0 = std::max(seen.y0, 0.0f);
    seen.x1 = std::min(seen.x1, float(target_.w)), seen.y1 = std::min(seen.y1, float(target_.h));
    if (seen.x0 >= seen.x1 || seen.y0 >= seen.y1 || Inside(seen, *applied_.clip)) clip = *applied_.clip;
  }
  const BatchKey& k = b.key;
  int changes = 0;
  if (applied_.clip != clip) sink_.SetClip(clip), applied_.clip = clip, ++changes;
  if (applied_.clipping != k.clipped) sink_.SetClipping(k.clipped), applied_.clipping = k.clipped, ++changes;
  if (applied_.texture != k.texture) sink_.SetTexture(k.texture), applied_.texture = k.texture, ++changes;
  if (applied_.blend != k.blend) sink_.SetBlendMode(k.blend), applied_.blend = k.blend, ++changes;
  if (k.prim == BatchPrim::Lines) {
    if (applied_.smooth != k.smooth) sink_.SetSmooth(k.smooth), applied_.smooth = k.smooth, ++changes;
    if (applied_.line_width != k.size) sink_.SetSize(k.prim, k.size), applied_.line_width = k.size, ++changes;
  }
  if (k.prim == BatchPrim::Points && applied_.point_size != k.size) {
    sink_.SetSize(k.prim, k.size), applied_.point_size = k.size, ++changes;
  }
  counts_.state_changes += changes;
  sink_.Draw(k.prim, first, b.vertices.size());
  ++counts_.draws;
}

}  // namespace platform
