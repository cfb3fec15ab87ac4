// The drawing kit's shapes. Window pixels, y down; angles in degrees with 0
// along +x and 90 downward. Every shape returns 0 and validates nothing.
//
// Gradient shapes (sent to OpenGL by the kit, coloured from the gradient
// colours of kit_state.h; the layer's colour and alpha play no part):
//   MRoundRect(x,y,w,h, rTL,rTR,rBR,rBL)  filled rounded box, colour 1 top, 2 bottom
//   MRoundFrame(same)                      its outline as one smoothed line strip
//   MRectH(x,y,w,h)                        colour 1 left, colour 2 right
//   MFadeRect / MRectFade(x,y,w,h)         colour 1 top, colour 2 bottom (float / int)
//   MFadeHRect / MRectHFade(x,y,w,h)       colour 1 left, colour 2 right (float / int)
// Drawing-layer shapes (the layer's current colour and alpha):
//   MFrame(x,y,w,h)              one-pixel outline inside the rectangle
//   MFrame3d(x,y,w,h,sunken)     bevel at alpha 0.3 * g_fAlpha
//   MNullBox(x,y,w,h)            empty slot: faint fill, frame, diagonals
//   MColorBox(x,y,w,h,cell,r,g,b,a)  colour swatch over a checkerboard
//   MAlphaGrid(x,y,w,h,cell)     grey checkerboard
//   MCircle(x,y,r,a1,a2)         arc of 5-degree segments
//   MFilledCircle(x,y,r)         disc in the layer's colour and alpha
//   MAngleLine(x,y,len,angle)    one line from (x,y) at an angle
//   MUpArrow / MRightArrow(x,y,text)  labelled axis arrows
// Offered, with no caller yet:
//   MPie, MRectUp, MDrawDiamond, MDrawDiamondIn, MDrawDiamondOut, FillHex, DrawHex, DrawQuad
#pragma once

#include <string>

int MRoundRect(int x, int y, int w, int h, int rTL, int rTR, int rBR, int rBL);
int MRoundFrame(int x, int y, int w, int h, int rTL, int rTR, int rBR, int rBL);
int MRectH(int x, int y, int w, int h);
int MFadeRect(float x, float y, float w, float h);
int MFadeHRect(float x, float y, float w, float h);
int MRectFade(int x, int y, int w, int h);
int MRectHFade(int x, int y, int w, int h);

int MFrame(float x, float y, float w, float h);
int MFrame3d(int x, int y, int w, int h, int sunken);
int MNullBox(float x, float y, float w, float h);
int MColorBox(float x, float y, float w, float h, float cell, int r, int g, int b, int a);
int MAlphaGrid(float x, float y, float w, float h, float cell);
int MCircle(int x, int y, int r, int a1, int a2);
int MFilledCircle(int x, int y, int r);
int MAngleLine(int x, int y, int length, int angle);
int MUpArrow(int x, int y, const std::string& text);
int MRightArrow(int x, int y, const std::string& text);

int MPie(int x, int y, int r, int a1, int a2);
int MRectUp(int x, int y, int w, int h, int tipX);
int MDrawDiamond(int x, int y, int r, int filled);
int MDrawDiamondIn(int x, int y, int r);
int MDrawDiamondOut(int x, int y, int r);
int FillHex(int x, int y, float z, float sx, float sy);
int DrawHex(int x, int y, float sx, float sy);
int DrawQuad(int x, int y, int size);

// Sine and cosine of an angle in degrees, in double precision.
double SinDeg(double degrees);
double CosDeg(double degrees);
