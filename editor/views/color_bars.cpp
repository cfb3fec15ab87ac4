// [SECTION] Colour component bars: a ramp over the value's range and a
// 4-pixel knob at value x ((w - 4) / scale).
//
//   kind     value            scale  ramp                                knob inside
//   100114   ColRGB.r         255    black -> red                        red
//   100115   ColRGB.g         255    black -> green                      green
//   100116   ColRGB.b         255    black -> blue                       blue
//   100117   ColRGB.l         512    black -> ColRGB -> white (halves)   ColRGB
//   100160   ColRGB.s         255    grey of ColLRGB -> ColLRGB          ColRGB
//   100141   ColModify        255    black -> white                      black
//   100118   ColRGB.a         255    checker, edited swatch 0 -> 255     ColLRGB
//   100158   ColorTint        255    checker, edited swatch 0 -> 255     ColLRGB
#include <cstdint>

#include "core/core3d.h"
#include "editor/views/painters.h"
#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "platform/draw2d.h"

namespace views {

namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb RgbOf(const TRGBALColor& c) { return {c.r, c.g, c.b}; }

struct Bar {
  int value = 0;
  float scale = 255;
  bool checkered = false;
  Rgb from, to;  // the ramp, left to right (checkered bars: alpha 0 to 255 of `to`)
  Rgb knob;
};

void Ramp(const Rgb& from, int fromAlpha, const Rgb& to, float x, float y, float w, float h) {
  MSetCols(from.r, from.g, from.b, fromAlpha, to.r, to.g, to.b, 255);
  MFadeHRect(x, y, w, h);
}

Bar BarOf(const T3dCore& app, int kind) {
  namespace K = ControlCodes;
  const TRGBALColor& pick = app.ColRGB;
  const Rgb black, white{255, 255, 255}, swatch = RgbOf(app.ColSRGB[app.ColorSelector == 1 ? 1 : 0]);
  switch (kind) {
    case K::RedBar: return {pick.r, 255, false, black, {255, 0, 0}, {255, 0, 0}};
    case K::GreenBar: return {pick.g, 255, false, black, {0, 255, 0}, {0, 255, 0}};
    case K::BlueBar: return {pick.b, 255, false, black, {0, 0, 255}, {0, 0, 255}};
    case K::LightnessBar: return {pick.l, 512, false, black, RgbOf(pick), RgbOf(pick)};
    case K::SaturationBar: {
      const Rgb lit = RgbOf(app.ColLRGB);
      const int grey = static_cast<int>((int64_t(lit.r) + lit.g + lit.b) / 3);
      return {pick.s, 255, false, {grey, grey, grey}, lit, RgbOf(pick)};
    }
    case K::ModifyLightnessBar: return {app.ColModify, 255, false, black, white, black};
    case K::AlphaBar: return {pick.a, 255, true, swatch, swatch, RgbOf(app.ColLRGB)};
    default: return {app.ColorTint, 255, true, swatch, swatch, RgbOf(app.ColLRGB)};  // TintAmountBar
  }
}

}  // namespace

void PaintColorBar(T3dCore& app, const TMControl& c) {
  const Bar bar = BarOf(app, c.nDrawType);
  const int x = c.nX, y = c.nY, w = c.nWidth, h = c.nHeight;
  platform::SetColor(0, 0, 0);
  if (bar.checkered) {
    MAlphaGrid(float(x), float(y), float(w), float(h), float(h / 2));
    platform::SetColor(0, 0, 0);
    MFrame(float(x), float(y), float(w), float(h));
    Ramp(bar.from, 0, bar.to, float(x + 1), float(y + 1), float(w - 2), float(h - 2));
  } else {
    MFrame(float(x + 1), float(y + 1), float(w - 2), float(h - 2));
    if (c.nDrawType == ControlCodes::LightnessBar) {
      Ramp({}, 255, bar.to, float(x + 2), float(y + 2), float((w - 4) / 2), float(h - 4));
      Ramp(bar.to, 255, {255, 255, 255}, float(x + (w - 2) / 2), float(y + 2), float((w - 1) / 2), float(h - 4));
    } else {
      Ramp(bar.from, 255, bar.to, float(x + 2), float(y + 2), float(w - 4), float(h - 4));
    }
  }
  const float p = float(bar.value) * (float(w - 4) / bar.scale);
  platform::SetColor(255, 255, 255);
  platform::DrawRect(float(x) + p, float(y), 4, float(h));
  platform::SetColor(bar.knob.r, bar.knob.g, bar.knob.b);
  platform::DrawRect(float(x) + p + 1, float(y + 1), 2, float(h - 2));
}

}  // namespace views
