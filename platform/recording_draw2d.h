// A 2D drawing backend that draws nothing and records every call, with its
// arguments and the layer's state at that moment, for tests to assert on.
//
//   Calls()                       every record, in order
//   Clear()                       forget the records (the state stays)
//   Count(op)                     how many records of one kind
//   Of(op)                        the records of one kind, in order
//   Lines()                       one text line per record ("DrawRect 10 20 30 40")
//   SetTextMetrics(w,h)           without a font: each character w wide, lines h high
//   SetKeepRecords(on)            off: keep the state only (the stand-in backend)
//   DrawOpName(op)                the name of an operation, as in Lines()
//   Counts(), ResetCounts()       the shapes, draws and state changes the GL backend
//                                 would make of the same calls (DrawShape, BeginBatch,
//                                 EndBatch and Flush are counted, not recorded)
//
// DrawMarks is one record: its side in args, its squares in marks.
#pragma once

#include "platform/draw2d.h"
#include "platform/draw_batch.h"
#include "platform/draw_marks.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

enum class DrawOp {
  SetTargetSize,
  SetClsColor,
  Cls,
  SetColor,
  SetAlpha,
  SetBlend,
  SetViewport,
  SetLineWidth,
  SetScale,
  SetRotation,
  SetImageFont,
  DrawLine,
  DrawRect,
  DrawPoly,
  Plot,
  DrawImage,
  DrawImageRect,
  DrawSubImageRect,
  DrawText,
  DrawMarks,
  Flip,
  GrabPixmap,
};

const char* DrawOpName(DrawOp op);

struct DrawCall {
  DrawOp op = DrawOp::Cls;
  std::vector<float> args;      // numeric arguments in call order (frame last for images)
  std::string text;             // DrawText's text; the font's path for SetImageFont
  const Image* image = nullptr;  // the image drawn, if any
  std::vector<Mark> marks;       // DrawMarks' squares
  // The layer's state when the call was made (after it, for setters).
  int red = 0, green = 0, blue = 0;
  float alpha = 1;
  int blend = 0;
  ViewportRect viewport;
  float line_width = 1, scale_x = 1, scale_y = 1, rotation = 0;

  std::string ToString() const;  // "DrawRect 10 20 30 40", text quoted; DrawMarks: side, then the count
};

class RecordingDraw2D final : public Draw2D {
 public:
  explicit RecordingDraw2D(int target_w = 960, int target_h = 640);

  const std::vector<DrawCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  size_t Count(DrawOp op) const;
  std::vector<DrawCall> Of(DrawOp op) const;
  std::vector<std::string> Lines() const;
  void SetTextMetrics(int char_w, int line_h) {
    char_w_ = char_w;
    line_h_ = line_h;
  }
  void SetKeepRecords(bool on) { keep_ = on; }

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

  void BeginBatch() override { batcher_.Begin(); }
  void EndBatch() override { batcher_.End(state_); }
  void ForgetGLState() override { batcher_.Forget(); }
  void Flush() override { batcher_.Flush(); }
  Draw2DCounts Counts() const override { return AddMarkCounts(batcher_.Counts(), mark_counts_); }
  void ResetCounts() override { batcher_.ResetCounts(), mark_counts_ = {}; }

  void Flip(int sync = 0) override;
  // A zero-filled RGBA pixmap of the asked size (clipped to the target).
  Pixmap GrabPixmap(int x, int y, int w, int h) override;

  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;

 private:
  void CountSubImage(const ImageRef& image, float x, float y, float w, float h, float sx, float sy, float sw,
                     float sh, float hx, float hy, int frame);
  void Record(DrawOp op, std::vector<float> args, std::string text = {}, const Image* image = nullptr);

  // Draws nothing: only the counts matter.
  class NoSink final : public BatchSink {
    void SetTexture(uintptr_t) override {}
    void SetSmooth(bool) override {}
    void SetBlendMode(int) override {}
    void SetSize(BatchPrim, float) override {}
    void SetClip(const ViewportRect&) override {}
    void UploadParts(const UploadPart*, size_t, size_t, bool) override {}  // nothing to join
    void Draw(BatchPrim, size_t, size_t) override {}
    void Rest(const Draw2DState&) override {}
  };

  std::vector<DrawCall> calls_;
  NoSink sink_;
  DrawBatcher batcher_{sink_};
  MarkPlan mark_plan_;
  Draw2DCounts mark_counts_;
  bool keep_ = true;
  int char_w_ = 0, line_h_ = 0;
};

}  // namespace platform
