// The 2D drawing layer's batching, without GL: shapes go into batches of
// equal drawing state, and a batch goes out as one draw through a sink (the
// GL backend's draws arrays; the recording backend's only counts).
//
// [SECTION] What a batch shares (BatchKey)
//   primitive (triangles, line segments, points), texture (0: none), line
//   smoothing, blend mode, and for lines and points their width or size.
//   The clip rectangle is not part of the key: a shape that lies wholly
//   inside its clip does not need it, so shapes of different clips share a
//   draw whenever the one clip the draw is given cuts none of them, and a
//   shape its clip cuts joins a draw given that same clip (a 2D view's
//   outlines, inside the view or cut by its edges). Failing that, a sink
//   that clips per vertex (SetClipPerVertex) gets the shape's clip with its
//   vertices instead: such shapes share a draw whatever their clips (the
//   sink's per-vertex clipping on for it). A shape its clip leaves nothing
//   of is not drawn at all.
//
// [SECTION] Order
//   A shape joins the latest pending batch of its key unless a batch drawn
//   after that one holds a shape that overlaps it (bounding boxes widened by
//   the line width and a pixel, so anti-aliased edges count); then it opens
//   a new batch at the end. Shapes that overlap are therefore drawn in the
//   order they were given, and the picture is the one the shapes drawn one
//   by one would give. The look back is bounded (kLookBack batches,
//   kShapeTests overlap tests per shape), so the cost stays linear. Past
//   kFlushVertices pending vertices what is pending goes out, as at Flush().
//
// [SECTION] State
//   The sink is told a state only when it differs from what it was last told
//   (unknown after Forget()); each such change counts as one state change.
//   Outside Begin()/End() every shape goes out at once as its own draw.
//
//   Begin()            batch from now on
//   End(state)         send what is pending; shapes go out one by one again, and the
//                      sink gets the layer's blend, clip and line width and rests
//   TakeTarget(state, w, h)   a new target: the sink's state unknown, then set to the layer's
//   LayerBlend, LayerClip, LayerLineWidth   the layer's setters: outside a batch the
//                      sink gets them at once (they travel with the shapes inside one)
//   Add(key, clip, vertices, n)   one shape, already in its primitive (3 vertices
//                      a triangle, 2 a segment, 1 a point); clip in target pixels
//   Flush()            send what is pending (before anyone else draws with GL)
//   Forget()           the sink's state is unknown (someone else set GL state)
//   ToldClip(rect)     the sink's clip was set directly by the backend
//   Counts(), ResetCounts()   shapes given, draws and state changes made
//   HeldBytes()        what the batches' memory holds; a batch is emptied once sent,
//                      keeping its room, and End() gives back what a batch holds beyond
//                      twice its most in the frame (and a little slack) and drops the
//                      last batches when no shape went into them
//   SetClipPerVertex(on)  inside a batch, clips go with the vertices (UploadParts)
//
// [SECTION] Shapes (draw_shapes.cpp): the layer's shapes as vertices, the
// same for both backends, so the recording backend counts what GL would get.
//   Line, Rect, Poly, Plot, SubImage, Glyphs, Shape   as the Draw2D calls of the
//                      same names, in the layer state given; textures by the key
//                      the backend chose
//   SetTransform(sx, sy, degrees)   the layer's scale and rotation
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw2d.h"

namespace platform {

enum class BatchPrim : uint8_t { Triangles, Lines, Points };

struct BatchKey {
  BatchPrim prim = BatchPrim::Triangles;
  bool smooth = false;
  int blend = ALPHABLEND;
  float size = 1;         // line width or point size; 1 for triangles
  uintptr_t texture = 0;  // the backend's name for a texture; 0: untextured
  bool clipped = false;   // each vertex carries its clip (shapes their clip cuts)
  bool operator==(const BatchKey&) const = default;
};

struct BatchBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// What a batch is sent to.
class BatchSink {
 public:
  virtual ~BatchSink() = default;
  virtual void SetTexture(uintptr_t texture) = 0;  // 0: texturing off
  virtual void SetSmooth(bool on) = 0;
  virtual void SetBlendMode(int mode) = 0;
  virtual void SetSize(BatchPrim prim, float size) = 0;
  virtual void SetClip(const ViewportRect& clip) = 0;
  // Clipping per vertex: while SetClipping is on, draws of an upload colour
  // nothing outside their vertices' clips (target pixels). Off after the
  // draws of each upload.
  virtual void SetClipping(bool /*on*/) {}
  // The vertices of the batches about to be drawn, in order, as the pending
  // batches hold them: a part per batch, so a sink can write them where they
  // go without joining them first. With clips, every vertex has one: a
  // part's own (clips) or, without, its `clip`. The default joins the parts
  // and hands them to UploadClips (with clips) and Upload, for a sink that
  // takes them in one array.
  struct UploadPart {
    const ShapeVertex* vertices = nullptr;
    const ViewportRect* clips = nullptr;  // per vertex; null: `clip` for each
    ViewportRect clip;
    size_t count = 0;
  };
  virtual void UploadParts(const UploadPart* parts, size_t n, size_t total, bool clips);
  virtual void UploadClips(const ViewportRect* /*clips*/, size_t /*count*/) {}
  virtual void Upload(const ShapeVertex* /*vertices*/, size_t /*count*/) {}
  // count vertices of the upload from first on.
  virtual void Draw(BatchPrim prim, size_t first, size_t count) = 0;
  // Between shapes drawn one by one and after a batch: texturing and line
  // smoothing off, whatever the draws needed put away, the layer's colour.
  virtual void Rest(const Draw2DState& layer) = 0;
};

class DrawBatcher {
 public:
  static constexpr int kLookBack = 64;
  static constexpr int kShapeTests = 1024;
  // Pending vertices past which the batches go out at once (as Flush): the
  // upload's store, and what GL holds of its draws, stay this size however
  // many outlines a page has.
  static constexpr size_t kFlushVertices = size_t(1) << 18;

  explicit DrawBatcher(BatchSink& sink) : sink_(sink) {}

  void Begin() { batching_ = true; }
  void SetClipPerVertex(bool on) {
    Flush();
    clip_per_vertex_ = on;
  }
  void End(const Draw2DState& layer);
  bool Batching() const { return batching_; }
  void TakeTarget(const Draw2DState& layer);
  void LayerBlend(int mode);
  void LayerClip(const ViewportRect& clip);
  void LayerLineWidth(float width);

  void Add(const BatchKey& key, const ViewportRect& clip, const ShapeVertex* vertices, size_t count);
  void Flush();

  void Forget() { applied_ = {}; }
  // Bytes the pending batches' memory holds, used or not (tests).
  size_t HeldBytes() const;
  void ToldClip(const ViewportRect& clip) { applied_.clip = clip; }

  const Draw2DCounts& Counts() const { return counts_; }
  void ResetCounts() { counts_ = {}; }

  void SetTransform(float sx, float sy, float degrees);
  void Line(const Draw2DState& s, float x1, float y1, float x2, float y2, bool last_pixel);
  void Rect(const Draw2DState& s, float x, float y, float w, float h);
  void Poly(const Draw2DState& s, const std::vector<float>& xy);
  void Plot(const Draw2DState& s, float x, float y);
  // The quad (x0, y0)-(x1, y1) about the origin (x, y), texture corners (u0, v0)-(u1, v1).
  void SubImage(const Draw2DState& s, uintptr_t texture, float x, float y, float x0, float y0, float x1, float y1,
                float u0, float v0, float u1, float v1);
  // page_key(page) names the texture of a font page (it may upload it); 0: skip the page.
  void Glyphs(const Draw2DState& s, ImageFont& font, const std::string& text, float x, float y,
              const std::function<uintptr_t(int page)>& page_key);
  void Shape(const Draw2DState& s, ShapeKind kind, const ShapeVertex* vertices, size_t count, bool smooth,
             uintptr_t texture);

 private:
  struct Batch {
    BatchKey key;
    std::optional<ViewportRect> clip;  // none: no shape needs one
    BatchBox bounds;
    std::vector<ShapeVertex> vertices;
    std::vector<ViewportRect> clips;  // per vertex, when the sink clips per vertex
    std::vector<BatchBox> shapes;  // a box per shape, per segment for lines
    // The most each vector held at once since the last End(), which gives
    // back what is far beyond it (a page of a big model left for a small one).
    size_t peak_vertices = 0, peak_clips = 0, peak_shapes = 0;
  };
  // The state last told to the sink; nullopt: unknown.
  struct Applied {
    std::optional<uintptr_t> texture;
    std::optional<bool> smooth;
    std::optional<int> blend;
    std::optional<float> line_width, point_size;
    std::optional<ViewportRect> clip;
    std::optional<bool> clipping;
  };

  void Transform(float x, float y, float lx, float ly, float* ox, float* oy) const {
    *ox = x + lx * ix_ + ly * iy_;
    *oy = y + lx * jx_ + ly * jy_;
  }
  // After a shape outside a batch.
  void Settle(const Draw2DState& s) {
    if (!batching_) Rest(s);
  }
  void Rest(const Draw2DState& s);
  ShapeVertex LayerVertex(const Draw2DState& s, float x, float y, float u = 0, float v = 0) const;
  // Appends the quad (x0, y0)-(x1, y1) about (x, y), transformed, as two triangles.
  void QuadVertices(const Draw2DState& s, float x, float y, float x0, float y0, float x1, float y1, float u0,
                    float v0, float u1, float v1, std::vector<ShapeVertex>* out) const;

  bool Fits(const Batch& b, const std::optional<ViewportRect>& needs, const BatchBox& box) const;
  bool Overlaps(const Batch& b, const BatchBox& box, int* tests) const;
  Batch& Open(const BatchKey& key);
  void Send(const Batch& b, size_t first);
  // At End(): each batch keeps room for what it held in the frame, not more.
  void Trim();

  BatchSink& sink_;
  bool batching_ = false;
  bool clip_per_vertex_ = false;
  ViewportRect target_;
  std::vector<Batch> batches_;  // [0, pending_) hold shapes; the rest keep their memory
  size_t pending_ = 0;
  size_t pending_vertices_ = 0;
  Applied applied_;
  Draw2DCounts counts_;
  float ix_ = 1, iy_ = 0, jx_ = 0, jy_ = 1;  // scale and rotation
  std::vector<ShapeVertex> scratch_;
  std::vector<BatchSink::UploadPart> parts_;
  std::vector<BatchBox> boxes_;  // the boxes of the shape being added
};

}  // namespace platform
