// The drawing kit's process-wide state and its colour setters.
//
// Two colour paths: lines, rectangles, text and images draw in the drawing
// layer's current colour and alpha; the gradient shapes (kit_shapes.h) colour
// their vertices from the two gradient colours below and ignore the layer's.
//
//   MAlpha(a), MSetAlpha(a)    layer alpha = a, and g_fAlpha = a
//   MSetCol(r,g,b,a)           gradient colour 1; alpha stored as a * g_fAlpha, truncated
//   MSetCol2(r,g,b,a)          gradient colour 2, likewise
//   MSetCols(8 values)         both gradient colours
//   MSetColsCol(colour,a)      colour 1 = colour, colour 2 = colour - 80 (not below 0)
//   MSetColsMod2(9 values)     colour 1 as given, colour 2 shifted by delta and clamped
//   MModCols(delta)            shift both colours' channels (not alphas), clamped
//   MAlpha2(a1,a2), MSetAlpha2 byte alphas stored as given (truncated, not scaled)
//   clamp(v,lo,hi)             v limited to lo..hi
// None of the colour setters touches the drawing layer's colour or alpha.
#pragma once

#include <array>
#include <string>

#include "framework/theme_colors.h"
#include "platform/font.h"

// [SECTION] Alpha multiplier and gradient colours
extern float g_fAlpha;  // last value given to MAlpha; scales the setters' alphas
extern int g_bRed, g_bGreen, g_bBlue, g_bAlpha;      // gradient colour 1 (top or left)
extern int g_bRed2, g_bGreen2, g_bBlue2, g_bAlpha2;  // gradient colour 2 (bottom or right)

int MAlpha(float alpha);
int MSetAlpha(float alpha);
int MSetCol(int r, int g, int b, int a);
int MSetCol2(int r, int g, int b, int a);
int MSetCols(int r1, int g1, int b1, int a1, int r2, int g2, int b2, int a2);
int MSetColsCol(const TMColor& color, int a);
int MSetColsMod2(int r, int g, int b, int a, int r2, int g2, int b2, int a2, int delta);
int MModCols(int delta);
int MAlpha2(float a1, float a2);
int MSetAlpha2(float a1, float a2);
float clamp(float value, float low, float high);

// [SECTION] Fonts, window background and file icons
extern platform::ImageFontRef ImageFont;   // the interface font
extern platform::ImageFontRef ImageFont2;  // the same face at twice the pixel size
extern int AppFontSize;                    // font level kept by the font set-up
extern int AppBG;                          // 1 once a window background colour was given
extern int AppBGRed, AppBGGreen, AppBGBlue;  // window background colour
extern int AppFileImage, AppBigFileImage, AppMonoFileImage;  // icon strip slots, -1 none

// [SECTION] Focus highlight
extern int AppShowCtrlHighlight;  // 1: the focused control gets its frames
extern int AppControlFlash;       // 1 or above 2: the flash look instead
extern int AppFlashTime, AppFlashX, AppFlashY;  // written by the flash look

// [SECTION] Effect pedal tables (eight entries, effect number - 1)
extern std::array<int, 8> FXDecal, FXDecalColor, FXColor, FXBase;
extern std::array<std::string, 8> FXName;

// The transport bar's current command (3: stop).
extern int TransportCommand;
