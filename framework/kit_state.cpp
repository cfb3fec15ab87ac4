/*
 * Holds the kit's shared drawing state and the setters that change it. MAlpha passes its value to
 * the drawing layer and keeps it in g_fAlpha, which MSetCol and MSetCol2 then multiply into the
 * alphas they store. MAlpha therefore has to come before the colour setters it should affect. The
 * other gradient setters build on those two or edit the stored values directly.
 */
#include "framework/kit_state.h"

#include "platform/draw2d.h"

float g_fAlpha = 1.0f;
int g_bRed = 255, g_bGreen = 255, g_bBlue = 255, g_bAlpha = 255;
int g_bRed2 = 255, g_bGreen2 = 255, g_bBlue2 = 255, g_bAlpha2 = 255;

platform::ImageFontRef ImageFont;
platform::ImageFontRef ImageFont2;
int AppFontSize = 0;
int AppBG = 0;
int AppBGRed = 70, AppBGGreen = 70, AppBGBlue = 70;
int AppFileImage = -1, AppBigFileImage = -1, AppMonoFileImage = -1;

int AppShowCtrlHighlight = 1;
int AppControlFlash = 0;
int AppFlashTime = -1, AppFlashX = -1, AppFlashY = -1;

std::array<int, 8> FXDecal{}, FXDecalColor{}, FXColor{}, FXBase{};
std::array<std::string, 8> FXName;

int TransportCommand = 3;

namespace {

// The stored alpha is fixed at the time of the call: a later MAlpha does not
// change gradient colours already set.
int ScaledAlpha(int a) { return static_cast<int>(static_cast<float>(a) * g_fAlpha); }

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

// Drawing code that changes the layer's alpha for a moment, such as MFrame3d, restores it from
// g_fAlpha, so the two must be set together.
int MAlpha(float alpha) {
  platform::SetAlpha(alpha);
  g_fAlpha = alpha;
  return 0;
}

int MSetAlpha(float alpha) { return MAlpha(alpha); }

// Channels are stored unclamped. With g_fAlpha 0.5, an alpha of 200 is stored as 100.
int MSetCol(int r, int g, int b, int a) {
  g_bRed = r;
  g_bGreen = g;
  g_bBlue = b;
  g_bAlpha = ScaledAlpha(a);
  return 0;
}

int MSetCol2(int r, int g, int b, int a) {
  g_bRed2 = r;
  g_bGreen2 = g;
  g_bBlue2 = b;
  g_bAlpha2 = ScaledAlpha(a);
  return 0;
}

int MSetCols(int r1, int g1, int b1, int a1, int r2, int g2, int b2, int a2) {
  MSetCol(r1, g1, b1, a1);
  MSetCol2(r2, g2, b2, a2);
  return 0;
}

// A colour of 200, 100, 50 gets 120, 20, 0 as its second colour.
int MSetColsCol(const TMColor& color, int a) {
  const int r = color.GetRed(), g = color.GetGreen(), b = color.GetBlue();
  MSetCol(r, g, b, a);
  MSetCol2(r - 80 < 0 ? 0 : r - 80, g - 80 < 0 ? 0 : g - 80, b - 80 < 0 ? 0 : b - 80, a);
  return 0;
}

int MSetColsMod2(int r, int g, int b, int a, int r2, int g2, int b2, int a2, int delta) {
  MSetCol(r, g, b, a);
  MSetCol2(Clamp255(r2 + delta), Clamp255(g2 + delta), Clamp255(b2 + delta), a2);
  return 0;
}

// Clamping loses information, so opposite shifts need not cancel: 250 shifted by 20 and then by
// -20 ends at 235.
int MModCols(int delta) {
  g_bRed = Clamp255(g_bRed + delta);
  g_bGreen = Clamp255(g_bGreen + delta);
  g_bBlue = Clamp255(g_bBlue + delta);
  g_bRed2 = Clamp255(g_bRed2 + delta);
  g_bGreen2 = Clamp255(g_bGreen2 + delta);
  g_bBlue2 = Clamp255(g_bBlue2 + delta);
  return 0;
}

// Expects 0..255, unlike MAlpha: 0.5 would be stored as 0.
int MAlpha2(float a1, float a2) {
  g_bAlpha = static_cast<int>(a1);
  g_bAlpha2 = static_cast<int>(a2);
  return 0;
}

int MSetAlpha2(float a1, float a2) { return MAlpha2(a1, a2); }

float clamp(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}
