// [SECTION] Key-frame animation: playhead read-out, timeline and slot grid.
#include <string>

#include "core/core3d.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_text.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace views {

namespace {

// A null result covers both no live model and a model without a timeline, so callers test one
// pointer.
const TAnimTimeline* CurrentTimeline(const T3dCore& app) {
  const TModel* m = LiveModel(app.CurrentModel);
  return m ? m->TimeLine.get() : nullptr;
}

// Pads a single character only: 7 becomes "07", while 12 passes unchanged.
std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() == 1 ? "0" + s : s;
}

void FillRect(const TMControl& c, int r, int g, int b) {
  platform::SetColor(r, g, b);
  platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
}

}  // namespace

// Call it last, so that the outline lies over the panel. Alpha goes back to 1 for whatever is
// drawn next.
void HoverOutline(const TMControl& c) {
  if (c.bOver == 0) return;
  platform::SetAlpha(0.75f);
  platform::SetColor(204, 204, 84);
  MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  platform::SetAlpha(1.0f);
}

// Splits the part below a second into sixtieths, then the rest into sixtieths of those: 1254 ms
// gives 254 x 0.06 = 15.24, then 0.24 x 60 = 14.4, so "01:15:14". The leading "0" is fixed, so 12
// seconds read "012".
std::string PlayheadText(int milliseconds) {
  const int seconds = milliseconds / 1000;
  // Single precision on purpose: 5 ms reads 00:00:17, as the read-out always has.
  const float f = float(milliseconds % 1000) * 0.06f;
  // At most 999 ms remain, which gives 59.94, so this field stops at 59 and never needs a carry
  // into the seconds.
  const int frames = int(f);
  const int sub = int((f - float(frames)) * 60.0f);
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "0" + string.
  std::string text = "0";
  text += std::to_string(seconds);
  text += ':';
  text += TwoDigits(frames);
  text += ':';
  text += TwoDigits(sub);
  return text;
}

void PaintPlayheadTime(T3dCore& app, const TMControl& c) {
  FillRect(c, 20, 20, 20);
  platform::SetColor(105, 105, 105);
  MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  MText(c.nX, c.nY, c.nWidth, c.nHeight + 5, 55328, 0x12, PlayheadText(app.TimeLinePlayhead));
}

void PaintTimeline(T3dCore& app, const TMControl& c) {
  // The division by 6 drops the remainder before the conversion: a height of 50 gives u = 8, r = 4
  // and t = 2.67. The band is 2u high, and the three bar rows of height t fill its upper half.
  const float u = float(c.nHeight / 6), r = u / 2, t = u / 3;
  const float x0 = float(c.nX), band = float(c.nY) + 2 * u + 2;
  FillRect(c, 70, 70, 70);
  platform::SetColor(50, 50, 50);
  platform::DrawRect(x0, band, float(c.nWidth), 2 * u);
  const TAnimTimeline* tl = CurrentTimeline(app);
  // A length of 0 or less has no scale to draw keys on.
  if (!tl || tl->Time <= 0) return;
  const int T = tl->Time;
  // Pixels per millisecond, shared by ruler, keys and playhead so that they line up: 400 pixels
  // over 2000 ms give 0.2, and a key at 500 ms lies 100 pixels in.
  const float k = float(c.nWidth) / float(T);

  platform::SetColor(50, 90, 180);
  struct Row { int step, width; };
  // Each step is twice its width, so bars and gaps are equally long: the first row covers 0 to
  // 1000, then 2000 to 3000.
  const Row rows[] = {{2000, 1000}, {1000, 500}, {500, 250}};
  for (int row = 0; row < 3; ++row) {
    for (int m = 0; m <= T; m += rows[row].step) {
      platform::DrawRect(x0 + float(m) * k, band + float(row) * t, float(rows[row].width) * k, t - 2);
    }
  }
  platform::SetAlpha(0.5f);
  platform::SetColor(200, 200, 200);
  for (int m = 0; m <= T; m += 250) {
    platform::DrawLine(x0 + float(m) * k, band, x0 + float(m) * k, band + u + t);
  }
  // Every second one of these falls on a 250 ms line, where the two half-transparent strokes add
  // up and look stronger.
  for (int m = 0; m <= T; m += 125) {
    platform::DrawLine(x0 + float(m) * k, band, x0 + float(m) * k, band + u);
  }
  // The ".5" holds only because the step is 500: the remainder is then 0 or 500. 1500 reads "1.5".
  for (int m = 0; m <= T; m += 500) {
    const std::string label = std::to_string(m / 1000) + (m % 1000 == 0 ? "" : ".5");
    platform::DrawText(label, x0 + float(m) * k, band + u + t);
  }

  platform::SetAlpha(1.0f);
  platform::SetLineWidth(3.0f);
  for (int i = 0; i < TAnimTimeline::kKeys; ++i) {
    const int frame = tl->Frame[size_t(i)];
    // A negative frame means the key is not placed; 0 is a real key at the left edge.
    if (frame < 0) continue;
    // Odd key numbers sit above the band and even ones below, which keeps neighbouring diamonds
    // apart.
    const bool upper = i % 2 == 0;
    const float p = float(frame) * k;
    float x = x0 + p + 1;
    if (upper) {
      platform::SetColor(255, 100, 100);
      platform::DrawLine(x, band - r, x, band + 2 * u - r);
    } else {
      platform::SetColor(100, 255, 100);
      platform::DrawLine(x, band + r, x, band + 2 * u + r);
    }
    x += 1;
    // A key at or past the end gets a pure red diamond; its stem is already drawn in the normal
    // colour.
    if (p >= float(c.nWidth)) platform::SetColor(255, 0, 0);
    // Only the diamond and its number shift at the edges, while the stem keeps the true time. With
    // r = 4, a key 2 pixels in has its diamond centred at 4.
    if (p < r) {
      x = x0 + r;
    } else if (p > float(c.nWidth) - r) {
      x = x0 + float(c.nWidth) - r + 5;
    }
    const float y = upper ? band : band + 3 * u;
    platform::DrawPoly({x, y, x - r, y - r, x, y - 2 * r, x + r, y - r});
    const std::string n = std::to_string(i + 1);
    MText(int(x - r), int(y - 2 * r), int(2 * r), int(2 * r), 83969, 0x12, n);
    MText(int(x - r) + 1, int(y - 2 * r), int(2 * r), int(2 * r), 83969, 0x12, n);
  }

  // Drawn after the keys so that it stays visible over them; the line width must first come back
  // from the stems' 3.
  const float X = float(app.TimeLinePlayhead) * k + x0;
  platform::SetLineWidth(1.0f);
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 0);
  platform::DrawLine(X, float(c.nY), X, float(c.nY1));
  platform::SetColor(55, 55, 0);
  platform::DrawLine(X + 1, float(c.nY), X + 1, float(c.nY1));
  HoverOutline(c);
}

void PaintFrameSlots(T3dCore& app, const TMControl& c) {
  const float cw = float(c.nWidth) / 6, ch = float(c.nHeight) * 0.5f;
  FillRect(c, 70, 70, 70);
  platform::SetColor(30, 30, 30);
  platform::DrawLine(float(c.nX), float(c.nYMid), float(c.nX1), float(c.nYMid));
  for (float x : {float(c.nX) + cw, float(c.nXMid) - cw, float(c.nXMid), float(c.nXMid) + cw, float(c.nX1) - cw}) {
    platform::DrawLine(x, float(c.nY), x, float(c.nY1));
  }
  // The empty grid is already drawn, so it shows even without a timeline.
  const TAnimTimeline* tl = CurrentTimeline(app);
  if (!tl) return;
  platform::SetAlpha(1.0f);
  float x = float(c.nX), y = float(c.nY);
  // Slots run down each column before moving right: 1 is top left, 2 below it, 3 on top of the
  // second column.
  for (int i = 0; i < TAnimTimeline::kKeys; ++i) {
    if (i == app.currentTimelineFrame) {
      platform::SetColor(150, 150, 0);
      platform::DrawRect(x, y, cw, ch);
    }
    const std::string n = std::to_string(i + 1);
    MText(int(x), int(y), int(cw), int(ch), 2049, 0x12, n);
    // Model 0 counts as filled; only a negative value leaves the slot empty. The number is drawn
    // again because the picture is painted over the first one.
    if (tl->Model[size_t(i)] >= 0) {
      platform::SetAlpha(1.0f);
      MDrawImageFrame(int(x), int(y), int(cw), int(ch - 5), "icons.png", 46);
      MText(int(x), int(y), int(cw), int(ch), 34817, 0x12, n);
    }
    y += ch;
    if (i % 2 == 1) {
      x += cw;
      y = float(c.nY);
    }
  }
  HoverOutline(c);
}

}  // namespace views
