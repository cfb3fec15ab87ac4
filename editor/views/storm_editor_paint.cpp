// [SECTION] The storm editor: the particle map, the life colours or one
// property's curve, by StormMode.
#include <algorithm>
#include <cmath>

#include "core/core3d.h"
#include "core/view_state.h"
#include "editor/views/current_storm.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "gltoolkit/curve_shapes.h"
#include "model/storm_define.h"
#include "platform/draw2d.h"

namespace views {

namespace {

// Paints the storm editor's control in one of three ways, chosen by StormMode, and then the hover
// outline over it. The colour view reads the current storm record directly and is skipped without
// one. The curve view draws from the app's StormMin, StormMax, StormTime and StormMix, and the
// picture view from StormParticleA or StormParticleB, so those fields must be up to date before
// this paints.
constexpr int kMapColumns = 16, kMapRows = 4;

// Truncates and does not clamp: 0.5 gives 127, 1.0 gives 255.
int Byte(float unit) { return int(unit * 255); }

void ColorView(T3dCore& app, const TMControl& c, const TStormDefine& st) {
  const float x = float(c.nX), y = float(c.nY), w = float(c.nWidth);
  // A quarter of the height is the unit: the fade strip takes two, the swatches one and the button
  // one. At height 100, s is 25 and hs 12.5.
  const float s = float(c.nHeight) * 0.25f, hs = s * 0.5f, cm = st.colMiddle, xm = x + w * cm;
  const int A[3] = {Byte(st.colARed), Byte(st.colAGreen), Byte(st.colABlue)};
  const int B[3] = {Byte(st.colBRed), Byte(st.colBGreen), Byte(st.colBBlue)};
  const int C[3] = {Byte(st.colCRed), Byte(st.colCGreen), Byte(st.colCBlue)};
  MSetCols(A[0], A[1], A[2], 255, B[0], B[1], B[2], 255);
  // Starts half a swatch in, so the fade begins above the middle of swatch A. With w 200, s 25 and
  // cm 0.5 it is 87.5 wide and ends at xm, where the second fade takes over with the same colour
  // B.
  MFadeHRect(x + hs, y, w * cm - hs, 2 * s);
  MSetCols(B[0], B[1], B[2], 255, C[0], C[1], C[2], 255);
  MFadeHRect(xm, y, w - w * cm - hs, 2 * s);
  const float lefts[3] = {x, xm - hs, float(c.nX1) - s};
  const int* cols[3] = {A, B, C};
  for (int i = 0; i < 3; ++i) MColorBox(lefts[i], y + 2 * s, s, s, 6, cols[i][0], cols[i][1], cols[i][2], 255);
  // Any other value means no swatch is framed, and it also keeps the index inside lefts.
  if (app.StormColSelect >= 0 && app.StormColSelect <= 2) {
    platform::SetColor(255, 255, 0);
    MFrame(lefts[app.StormColSelect], y + 2 * s, s, s);
  }
  // "Apply Color": 150 pixels wide under the swatches, centred on the control.
  const int bx = c.nXMid - 75, by = int(float(c.nY1) - s), bh = int(s);
  MSetCols(124, 124, 124, 255, 104, 104, 104, 255);
  MRoundRect(bx + 1, by + 1, 148, int(s - 2), 1, 1, 1, 1);
  MSetCols(255, 255, 255, 30, 0, 0, 0, 30);
  MRoundFrame(bx + 1, by + 1, 149, int(s - 1), 2, 2, 2, 2);
  MText(bx, by, 150, bh, c.bTextStyle, 18, "Apply Color");
  if (app.StormColPrevY != 0 && c.bOver != 0) {
    MSetCols(254, 254, 84, 255, 254, 254, 84, 255);
  } else {
    MSetCols(38, 38, 38, 255, 38, 38, 38, 255);
  }
  MRoundFrame(bx, by, 150, bh, 2, 2, 2, 2);
  // The clamp keeps the index within the two entries 0 and 1. Only red, green and blue come from
  // the pick; the alpha is ColRGB's.
  const TRGBALColor& pick = app.ColSRGB[size_t(std::clamp(app.ColorSelector, 0, 1))];
  MColorBox(float(bx) + 150 - s + 4, float(by) + 4, s - 8, s - 8, 6, pick.r, pick.g, pick.b, app.ColRGB.a);
}

void CurveView(T3dCore& app, const TMControl& c) {
  const float x = float(c.nX), y = float(c.nY), w = float(c.nWidth), h = float(c.nHeight);
  const float x1 = float(c.nX1), y1 = float(c.nY1);
  const float time = app.StormTime;
  // Width of one cycle inside the 20-pixel side margins, StormTime being a percentage of the plot:
  // w 240 and time 50 give 100 pixels. The bed is lighter up to there and darker after it.
  const float tw = (w - 40) / 100 * time;
  platform::SetColor(140, 140, 140);
  platform::DrawRect(x + 20, y, std::max(tw, 0.0f), h - 17);
  platform::SetColor(80, 80, 80);
  platform::DrawRect(x + 20 + std::max(tw, 0.0f), y, w - std::max(tw, 0.0f) - 40, h - 17);
  const int kind = app.StormMix;
  const float a = app.StormMin / 100, b = app.StormMax / 100;
  const float step = (w - 41) / 100, H = h - 26;
  const float span = (app.StormRangeMax - app.StormRangeMin) * 100;
  // Pixels per percent for the two round handles: a range of 0 to 1 at height 140 gives 100 / 100
  // = 1. An empty range gives 0 instead of a division by zero, which puts both handles at the same
  // height.
  const float k = span != 0 ? (h - 40) / span : 0;
  // Takes a start and a span, hence b - a. A result of 0 lands 23 pixels above y1, and 1 lands a
  // further H up.
  auto level = [&](float t, int curve) { return y1 - GetRange(a, b - a, t, curve, 0) * H - 23; };

  platform::SetColor(100, 255, 100);
  MFilledCircle(int(x + 10), int(y1 - 30 - k * app.StormMin), 9);
  platform::SetColor(0, 150, 0);
  platform::DrawLine(x + 20, level(0, 2), x1 - 20, level(0, 2));
  platform::SetColor(255, 50, 50);
  MFilledCircle(int(x1 - 10), int(y1 - 30 - k * app.StormMax), 9);
  platform::SetColor(150, 0, 0);
  platform::DrawLine(x + 20, level(0, 4), x1 - 20, level(0, 4));

  // A cycle length of 0 or less has no phase: the whole curve stays at its start.
  platform::SetColor(255, 205, 0);
  float px = x + 20, py = level(0, kind);
  bool later = false;
  for (int i = 1; i <= 100; ++i) {
    // Wraps the step into a phase from 0 up to but not including 1: with time 25, step 30 gives 5
    // / 25 = 0.2, and step 25 gives 0, so the line returns to its start there.
    const float t = time > 0 ? std::fmod(float(i), time) / time : 0.0f;
    const float nx = px + step, ny = level(t, kind);
    // Darkens the line once, after the first full cycle; the flag saves setting the colour again
    // on later steps. With w 241 and time 25, tw is 50.25 and step 2, so segment 27, starting 52
    // pixels in, is the first darker one.
    if (!later && px > x + 20 + tw) {
      later = true;
      platform::SetColor(190, 140, 0);
    }
    platform::DrawLine(px, py, nx, ny);
    px = nx, py = ny;
  }
  platform::SetColor(0, 0, 0);
  platform::DrawLine(x, y1 - 17, x1, y1 - 17);
  platform::DrawLine(x + 20, y, x + 20, y1);
  platform::DrawLine(x1 - 20, y, x1 - 20, y1);
  const float xt = x + 20 + tw;
  platform::SetColor(255, 200, 0);
  platform::DrawLine(xt, y1 - 20, xt, y1);
  platform::SetAlpha(0.5f);
  platform::DrawLine(xt, y, xt, y1 - 20);
}

void PictureView(T3dCore& app, const TMControl& c) {
  const float x = float(c.nX), y = float(c.nY), w = float(c.nWidth), h = float(c.nHeight);
  if (!ParticleMapImage) {
    // Only a broken install lacks the shipped map.
    platform::SetColor(150, 50, 50);
    platform::DrawRect(x, y, w, h);
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(0.6f);
    platform::DrawText("'particles.jpg' must be in", x + 10, y);
    platform::DrawText("resources/textures/", x + 10, y + 20);
    return;
  }
  platform::SetColor(0, 0, 0);
  // Without a current storm the map is dimmed, as this alpha is still set when the image is drawn.
  platform::SetAlpha(CurrentStorm(app) ? 1.0f : 0.5f);
  platform::DrawRect(x, y, w, h);
  platform::SetColor(255, 255, 255);
  platform::DrawImageRect(ParticleMapImage, x, y, w, h, 0);
  const int n = app.StormMode == 0 ? app.StormParticleA : app.StormParticleB;
  const float cw = w / kMapColumns, ch = h / kMapRows;
  platform::SetColor(255, 255, 0);
  // Cells count along the rows, 16 to a row: n 37 is column 5, row 2, so a 320 x 80 view frames
  // the cell at x + 100, y + 40.
  MFrame(x + float(n % kMapColumns) * cw, y + float(n / kMapColumns) * ch, cw, ch);
}

}  // namespace

void PaintStormEditor(T3dCore& app, const TMControl& c) {
  switch (app.StormMode) {
    case 2:
      if (const TStormDefine* st = CurrentStorm(app)) ColorView(app, c, *st);
      break;
    // These need no storm record, since CurveView reads only the app's fields.
    case 3: case 4: case 5: case -21: CurveView(app, c); break;
    case 0: case 1: PictureView(app, c); break;
    default: break;
  }
  HoverOutline(c);
}

}  // namespace views
