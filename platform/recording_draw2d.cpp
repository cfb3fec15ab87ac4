/*
 * Stands in for a real drawing backend: it paints nothing, but logs calls with the state they were
 * made under and feeds the same geometry to a batcher so that its work can be counted. Setters
 * change state_ first and then log, so a logged setter already shows its new value. Draw calls
 * pass state_ on to the batcher. Logging can be switched off through keep_ while batching goes on.
 */
#include "platform/recording_draw2d.h"

#include <algorithm>
#include <cstdio>

namespace platform {

const char* DrawOpName(DrawOp op) {
  switch (op) {
    case DrawOp::SetTargetSize: return "SetTargetSize";
    case DrawOp::SetClsColor: return "SetClsColor";
    case DrawOp::Cls: return "Cls";
    case DrawOp::SetColor: return "SetColor";
    case DrawOp::SetAlpha: return "SetAlpha";
    case DrawOp::SetBlend: return "SetBlend";
    case DrawOp::SetViewport: return "SetViewport";
    case DrawOp::SetLineWidth: return "SetLineWidth";
    case DrawOp::SetScale: return "SetScale";
    case DrawOp::SetRotation: return "SetRotation";
    case DrawOp::SetImageFont: return "SetImageFont";
    case DrawOp::DrawLine: return "DrawLine";
    case DrawOp::DrawRect: return "DrawRect";
    case DrawOp::DrawPoly: return "DrawPoly";
    case DrawOp::Plot: return "Plot";
    case DrawOp::DrawImage: return "DrawImage";
    case DrawOp::DrawImageRect: return "DrawImageRect";
    case DrawOp::DrawSubImageRect: return "DrawSubImageRect";
    case DrawOp::DrawText: return "DrawText";
    case DrawOp::DrawMarks: return "DrawMarks";
    case DrawOp::Flip: return "Flip";
    case DrawOp::GrabPixmap: return "GrabPixmap";
  }
  // The switch has no default, so compilers can warn when a new DrawOp lacks a name; this is
  // reached only by a value outside the enum.
  return "?";
}

// Gives one line per call, such as "DrawRect 1 2.5 10 4". %g keeps six significant digits, so
// 1234567 is shown as 1.23457e+06 and close large values may look equal.
std::string DrawCall::ToString() const {
  std::string s = DrawOpName(op);
  if (op == DrawOp::DrawText || op == DrawOp::SetImageFont) s += " \"" + text + "\"";
  for (float a : args) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %g", double(a));
    s += buf;
  }
  // The marks themselves are not printed, only their number, after the side held in args.
  if (op == DrawOp::DrawMarks) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %zu", marks.size());
    s += buf;
  }
  return s;
}

// The viewport starts as the whole target, and state_ must be filled in before the batcher takes
// it.
RecordingDraw2D::RecordingDraw2D(int target_w, int target_h) {
  state_.target_w = target_w;
  state_.target_h = target_h;
  state_.viewport = {0, 0, target_w, target_h};
  batcher_.SetClipPerVertex(true);  // as the GL backend batches where it has programs
  batcher_.TakeTarget(state_);
}

// Copies the drawing state into the call, so later setters do not alter what was logged. The clear
// colour, the font and the target size are not among the copied fields; they show only in the
// calls that set them.
void RecordingDraw2D::Record(DrawOp op, std::vector<float> args, std::string text, const Image* image) {
  if (!keep_) return;
  DrawCall c;
  c.op = op;
  c.args = std::move(args);
  c.text = std::move(text);
  c.image = image;
  c.red = state_.red;
  c.green = state_.green;
  c.blue = state_.blue;
  c.alpha = state_.alpha;
  c.blend = state_.blend;
  c.viewport = state_.viewport;
  c.line_width = state_.line_width;
  c.scale_x = state_.scale_x;
  c.scale_y = state_.scale_y;
  c.rotation = state_.rotation;
  calls_.push_back(std::move(c));
}

size_t RecordingDraw2D::Count(DrawOp op) const {
  size_t n = 0;
  // The comparison counts as 0 or 1.
  for (const DrawCall& c : calls_) n += c.op == op;
  return n;
}

// Returns copies in call order, which stay valid when more is recorded.
std::vector<DrawCall> RecordingDraw2D::Of(DrawOp op) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls_) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}

std::vector<std::string> RecordingDraw2D::Lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const DrawCall& c : calls_) out.push_back(c.ToString());
  return out;
}

void RecordingDraw2D::SetTargetSize(int w, int h) {
  // Shapes still waiting belong to the old target, so they are flushed before its size changes.
  // The viewport then goes back to the whole new target, dropping one set earlier.
  batcher_.Flush();
  state_.target_w = w;
  state_.target_h = h;
  state_.viewport = {0, 0, w, h};
  batcher_.TakeTarget(state_);
  Record(DrawOp::SetTargetSize, {float(w), float(h)});
}

void RecordingDraw2D::SetClsColor(int r, int g, int b) {
  state_.cls_red = r;
  state_.cls_green = g;
  state_.cls_blue = b;
  Record(DrawOp::SetClsColor, {float(r), float(g), float(b)});
}

void RecordingDraw2D::Cls() {
  // Waiting shapes were drawn before the clear and must be flushed ahead of it to keep that order.
  batcher_.Flush();
  batcher_.ToldClip(state_.viewport);  // as the GL backend clears
  Record(DrawOp::Cls, {});
}

// Colour and alpha are not announced to the batcher; they reach it inside state_ with the next
// draw.
void RecordingDraw2D::SetColor(int r, int g, int b) {
  state_.red = r;
  state_.green = g;
  state_.blue = b;
  Record(DrawOp::SetColor, {float(r), float(g), float(b)});
}

void RecordingDraw2D::SetAlpha(float alpha) {
  state_.alpha = alpha;
  Record(DrawOp::SetAlpha, {alpha});
}

// Unlike colour, blend is told to the batcher at once as well as kept in state_; viewport and line
// width are handled the same way.
void RecordingDraw2D::SetBlend(int mode) {
  state_.blend = mode;
  batcher_.LayerBlend(mode);
  Record(DrawOp::SetBlend, {float(mode)});
}

void RecordingDraw2D::SetViewport(int x, int y, int w, int h) {
  state_.viewport = {x, y, w, h};
  batcher_.LayerClip(state_.viewport);
  Record(DrawOp::SetViewport, {float(x), float(y), float(w), float(h)});
}

void RecordingDraw2D::SetLineWidth(float width) {
  state_.line_width = width;
  batcher_.LayerLineWidth(width);
  Record(DrawOp::SetLineWidth, {width});
}

void RecordingDraw2D::SetScale(float sx, float sy) {
  state_.scale_x = sx;
  state_.scale_y = sy;
  // The batcher takes scale and rotation together, so each of the two setters passes the other's
  // current value along.
  batcher_.SetTransform(sx, sy, state_.rotation);
  Record(DrawOp::SetScale, {sx, sy});
}

void RecordingDraw2D::SetRotation(float degrees) {
  state_.rotation = degrees;
  batcher_.SetTransform(state_.scale_x, state_.scale_y, degrees);
  Record(DrawOp::SetRotation, {degrees});
}

// A null font is logged as size 0 with an empty path, and from then on text is measured with the
// fixed sizes.
void RecordingDraw2D::SetImageFont(const ImageFontRef& font) {
  state_.font = font;
  Record(DrawOp::SetImageFont, {font ? float(font->Size()) : 0.0f}, font ? font->Path() : std::string());
}

void RecordingDraw2D::DrawLine(float x1, float y1, float x2, float y2, bool last_pixel) {
  // The flag is logged as a fifth number, 1 or 0.
  Record(DrawOp::DrawLine, {x1, y1, x2, y2, last_pixel ? 1.0f : 0.0f});
  batcher_.Line(state_, x1, y1, x2, y2, last_pixel);
}

void RecordingDraw2D::DrawRect(float x, float y, float w, float h) {
  Record(DrawOp::DrawRect, {x, y, w, h});
  batcher_.Rect(state_, x, y, w, h);
}

void RecordingDraw2D::DrawPoly(const std::vector<float>& xy) {
  Record(DrawOp::DrawPoly, xy);
  batcher_.Poly(state_, xy);
}

void RecordingDraw2D::Plot(float x, float y) {
  Record(DrawOp::Plot, {x, y});
  batcher_.Plot(state_, x, y);
}

// Reaches the batcher only. Nothing is logged, so Count, Of and Lines do not show these shapes. A
// null texture is passed as 0.
void RecordingDraw2D::DrawShape(ShapeKind kind, const ShapeVertex* vertices, size_t count, bool smooth,
                                const ImageRef& texture) {
  batcher_.Shape(state_, kind, vertices, count, smooth, uintptr_t(texture.get()));
}

// Counted as the GL backend draws them, with its program.
void RecordingDraw2D::DrawMarks(const Mark* marks, size_t count, int side) {
  // Logged even when the plan below comes to nothing, so the log holds what was asked for, not
  // what was drawn.
  Record(DrawOp::DrawMarks, {float(side)});
  // back() is the call just logged only while keep_ is set; otherwise the list may be empty.
  if (keep_) calls_.back().marks.assign(marks, marks + count);
  if (!mark_plan_.Make(marks, count, side, state_, true)) return;
  CountMarks(mark_plan_, &mark_counts_);
  for (const MarkPlan::Run& run : mark_plan_.Runs()) {
    // Flushed before each run, so shapes waiting from earlier calls or runs keep their place ahead
    // of it.
    batcher_.Flush();
    if (run.points) batcher_.Forget();
    mark_plan_.DrawShapes(batcher_, state_, run);
  }
}

// An image's texture is named by the image; the quad as the GL backend makes it.
void RecordingDraw2D::CountSubImage(const ImageRef& image, float x, float y, float w, float h, float sx, float sy,
                                    float sw, float sh, float hx, float hy, int frame) {
  int fx = 0, fy = 0;
  // A null image, or a frame that FrameRect refuses, adds nothing to the batcher.
  if (!image || !image->FrameRect(frame, &fx, &fy)) return;
  const float iw = float(image->Width()), ih = float(image->Height());
  // The handle is given in source pixels and scaled like the quad: hx 8 in a source width of 16
  // drawn 32 wide puts the left edge at -16. A source width of 0 would divide by zero, so the
  // handle is then ignored.
  const float x0 = sw != 0 ? -hx * w / sw : 0.0f;
  const float y0 = sh != 0 ? -hy * h / sh : 0.0f;
  // Texture coordinates are fractions of the whole image, not of the frame: a frame at 32 in an
  // image 64 wide, with sx 0 and sw 16, spans 0.5 to 0.75.
  batcher_.SubImage(state_, uintptr_t(image.get()), x, y, x0, y0, x0 + w, y0 + h, (float(fx) + sx) / iw,
                    (float(fy) + sy) / ih, (float(fx) + sx + sw) / iw, (float(fy) + sy + sh) / ih);
}

// Draws the whole frame at its own size with no handle. A null image is still logged, but not
// batched.
void RecordingDraw2D::DrawImage(const ImageRef& image, float x, float y, int frame) {
  Record(DrawOp::DrawImage, {x, y, float(frame)}, {}, image.get());
  if (image) {
    const float fw = float(image->FrameWidth()), fh = float(image->FrameHeight());
    CountSubImage(image, x, y, fw, fh, 0, 0, fw, fh, 0, 0, frame);
  }
}

void RecordingDraw2D::DrawImageRect(const ImageRef& image, float x, float y, float w, float h, int frame) {
  Record(DrawOp::DrawImageRect, {x, y, w, h, float(frame)}, {}, image.get());
  // Checked here as well as in CountSubImage, because the frame size is read from the image before
  // that call.
  if (image) {
    CountSubImage(image, x, y, w, h, 0, 0, float(image->FrameWidth()), float(image->FrameHeight()), 0, 0, frame);
  }
}

void RecordingDraw2D::DrawSubImageRect(const ImageRef& image, float x, float y, float w, float h, float sx, float sy,
                                       float sw, float sh, float hx, float hy, int frame) {
  Record(DrawOp::DrawSubImageRect, {x, y, w, h, sx, sy, sw, sh, hx, hy, float(frame)}, {}, image.get());
  CountSubImage(image, x, y, w, h, sx, sy, sw, sh, hx, hy, frame);
}

void RecordingDraw2D::DrawText(const std::string& text, float x, float y) {
  Record(DrawOp::DrawText, {x, y}, text);
  ImageFont* font = state_.font.get();
  // Text without a font is logged but makes no glyphs.
  if (!font || text.empty()) return;
  // A page's texture is named by the font and the page.
  batcher_.Glyphs(state_, *font, text, x, y, [font](int page) { return uintptr_t(font) + uintptr_t(page); });
}

void RecordingDraw2D::Flip(int sync) {
  // Ends the frame's last batch, so that it is not carried over into the next frame.
  batcher_.Flush();
  Record(DrawOp::Flip, {float(sync)});
}

// Returns zero-filled pixels, since nothing was painted. Only the size is real, cut to the target:
// x -10 and w 30 give a width of 20. An area wholly outside gives an empty pixmap.
Pixmap RecordingDraw2D::GrabPixmap(int x, int y, int w, int h) {
  batcher_.Flush();
  Record(DrawOp::GrabPixmap, {float(x), float(y), float(w), float(h)});
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, state_.target_w), y1 = std::min(y + h, state_.target_h);
  return CreatePixmap(x1 - x0, y1 - y0, PF_RGBA8888);
}

// With no font set, each character is char_w_ wide. UTF-8 continuation bytes (10xxxxxx) are
// skipped, so a two-byte letter counts once and layouts can be tested without loading a font.
int RecordingDraw2D::TextWidth(const std::string& text) const {
  if (state_.font) return Draw2D::TextWidth(text);
  int chars = 0;  // code points, not bytes
  for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
  return chars * char_w_;
}

// Without a font the height is one line, whatever the text holds.
int RecordingDraw2D::TextHeight(const std::string& text) const {
  return state_.font ? Draw2D::TextHeight(text) : line_h_;
}

}  // namespace platform
