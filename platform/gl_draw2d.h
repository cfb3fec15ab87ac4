// The OpenGL backend of the 2D drawing layer (fixed-function). Shapes go
// out as client vertex arrays, one draw per batch of equal state (see
// draw_batch.h); outside BeginBatch/EndBatch one draw per shape. Make it once
// the GL context is current; making one starts a new GL generation, so
// textures of images and fonts are made afresh for it.
//
// Between shapes drawn outside a batch, and after EndBatch, GL is left as the
// layer always left it: 2D texturing and line smoothing off, no vertex array
// enabled, the current colour the layer's, blend, clip and line width the
// layer's; after a draw of points, point smoothing off. Inside a batch GL
// state is set only when a draw needs it changed.
//
// Inside a batch, shapes their clip cuts (a control's anti-aliased frame)
// carry the clip per vertex and are drawn by a small program (the fixed
// function's colour and modulated texture, then a discard outside the clip),
// so such shapes of different clips share a draw; everything else is drawn
// by the fixed function, and the program is put away after the draws of each
// upload. Without GL programs the clip is GL's scissor per draw.
//
//   GlDraw2D()                 takes over the current context; call SetTargetSize next
//   SetTargetSize(w,h)         glViewport + pixel projection for a w x h target
//   SetFlipHook(fn)            what Flip does (default: swap the current SDL window)
//   (everything else: see draw2d.h)
#pragma once

#include "platform/draw2d.h"
#include "platform/draw_batch.h"
#include "platform/draw_marks.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class GlDraw2D final : public Draw2D {
 public:
  GlDraw2D();

  void SetTargetSize(int w, int h) override;
  void SetClsColor(int r, int g, int b) override;
  void Cls() override;

  void SetColor(int r, int g, int b) override;
  void SetAlpha(float alpha) override;
  void SetBlend(int mode) override;
  void SetViewport(int x, int y, int w, int h) override;
  void SetLineWidth(float width) override;
  void SetScale(float sx, float sy) override;
  void SetRotation(float degrees) override;
  void SetImageFont(const ImageFontRef& font) override;

  void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel = true) override;
  void DrawRect(float x, float y, float w, float h) override;
  void DrawPoly(const std::vector<float>& xy) override;
  void Plot(float x, float y) override;
  void DrawImage(const ImageRef& image, float x, float y, int frame = 0) override;
  void DrawImageRect(const ImageRef& image, float x, float y, float w, float h, int frame = 0) override;
  void DrawSubImageRect(const ImageRef& image, float x, float y, float w, float h, float sx, float sy, float sw,
                        float sh, float hx = 0, float hy = 0, int frame = 0) override;
  void DrawText(const std::string& text, float x, float y) override;
  void DrawShape(ShapeKind kind, const ShapeVertex* vertices, size_t count, bool smooth,
                 const ImageRef& texture) override;
  void DrawMarks(const Mark* marks, size_t count, int side) override;

  void BeginBatch() override;
  void EndBatch() override;
  void ForgetGLState() override { batcher_.Forget(); }
  void Flush() override;
  Draw2DCounts Counts() const override { return AddMarkCounts(batcher_.Counts(), mark_counts_); }
  void ResetCounts() override { batcher_.ResetCounts(), mark_counts_ = {}; }

  void Flip(int sync = 0) override;
  Pixmap GrabPixmap(int x, int y, int w, int h) override;

  void SetFlipHook(std::function<void(int sync)> hook) { flip_hook_ = std::move(hook); }

 private:
  // GL as the batches need it.
  class Sink final : public BatchSink {
   public:
    void SetTexture(uintptr_t texture) override;
    void SetSmooth(bool on) override;
    void SetBlendMode(int mode) override;
    void SetSize(BatchPrim prim, float size) override;
    void SetClip(const ViewportRect& clip) override;
    void UploadParts(const UploadPart* parts, size_t n, size_t total, bool clips) override;
    void Draw(BatchPrim prim, size_t first, size_t count) override;
    void SetClipping(bool on) override;
    // The clipping program for the current context; false: none could be made.
    bool MakeClipProgram();
    // Texturing, smoothing and vertex arrays off, other users' buffers back.
    void Rest(const Draw2DState& layer) override;

    int target_h = 0;

   private:
    bool textured_ = false, arrays_ = false, texcoords_ = false;
    int saved_buffer_ = 0, saved_vertex_array_ = 0;
    // The stream of vertices: one buffer, made on first use, whose store
    // only grows. Each upload goes to the next free place in the store; one
    // that does not fit starts again at its head and lets go of the rest.
    unsigned buffer_ = 0, generation_ = 0;
    size_t store_ = 0;  // the size of the store
    size_t next_ = 0;   // where the next upload may start
    // A small upload as it goes to glBufferSubData (and any upload where GL
    // cannot map the store): written over, only grown.
    std::unique_ptr<unsigned char[]> out_;
    size_t out_size_ = 0;
    // The buffer bound, its store at least `bytes` large.
    void BindStore(size_t bytes);
    unsigned char* Scratch(size_t bytes);
    // `bytes` written by write(to) into the store; where in it they start.
    template <class Write>
    size_t Put(size_t bytes, const Write& write);
    unsigned program_ = 0;                   // the clipping program, 0: none
    int textured_uniform_ = -1;
    int program_textured_ = -1;              // what the program was last told; -1: unknown
    int saved_program_ = 0;
    size_t clips_offset_ = 0;                // where the upload's clips lie in the buffer; 0: none
    bool clipping_ = false;                  // the program draws
    int alpha_only_ = -1;                    // the bound texture has only alpha; -1: not asked yet
  };

  void ApplyColor() const;
  // The 2D layer's own GL state, set whenever it takes a target: a 3D frame
  // drawn in between leaves culling, depth, a program and other units behind.
  void ApplyOwnState();
  Sink sink_;
  DrawBatcher batcher_{sink_};
  MarkPlan mark_plan_;
  MarkDrawer marks_;
  Draw2DCounts mark_counts_;  // DrawMarks' own shapes and draws
  std::function<void(int)> flip_hook_;
};

}  // namespace platform
