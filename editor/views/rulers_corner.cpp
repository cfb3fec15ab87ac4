/*
 * Paints the rulers and the corner button of a 2D view as stacked layers, back to front: opaque
 * ground first, then translucent fades, with the outline last. MSetCols sets the colour pair that
 * the following fades and rounded shapes use, so each call has to come before the shapes it
 * colours. One routine serves both ruler directions by swapping the axes.
 */
#include "editor/views/rulers_corner.h"

#include <cmath>

#include "core/core3d.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "editor/views/painters.h"
#include "framework/rect.h"
#include "platform/draw2d.h"

namespace views {

std::vector<int> RidgeStarts(int thumb, float faceStart, float faceEnd) {
  std::vector<int> starts;
  const int end = int(std::trunc(faceEnd));
  // Starting before the face lets a partly scrolled ridge cover the near edge. With thumb 10 and a
  // face from 22 the offset is 3, so ridges start at 18, 25, 32 and so on; thumb 17 gives the same
  // row, and a negative thumb shifts it the other way.
  for (int s = int(std::trunc(faceStart - 7 + float(thumb % 7))); s <= end; s += 7) starts.push_back(s);
  return starts;
}

void DrawRuler(const TMControl& c, bool vertical) {
  TRect face;
  face.SetRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  platform::SetColor(30, 30, 30);
  platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  MFrame3d(c.nX, c.nY, c.nWidth, c.nHeight, 1);
  if (vertical) face.DeflateRect(2, 3, 2, 4);
  else face.DeflateRect(3, 2, 4, 2);
  platform::SetColor(160, 160, 140);
  platform::DrawRect(face.fX, face.fY, face.fWidth, face.fHeight);

  // Along the ruler a strip from `at` of `length`, across it the whole face.
  auto strip = [&](float at, float length) {
    // Both helpers pick the fade that runs along the ruler, so a strip changes colour over its own
    // length and an edge line from one end of the ruler to the other.
    if (vertical) MFadeRect(face.fX, at, face.fWidth, length);
    else MFadeHRect(at, face.fY, length, face.fHeight);
  };
  // Across the ruler a one-pixel line at `at`, along it the whole face.
  auto edge = [&](float at) {
    if (vertical) MFadeRect(at, face.fY, 1, face.fHeight);
    else MFadeHRect(face.fX, at, face.fWidth, 1);
  };
  const float start = vertical ? face.fY : face.fX, end = vertical ? face.fY1 : face.fX1;
  MSetCols(0, 0, 0, 180, 0, 0, 0, 0);
  strip(start, vertical ? face.GetYQuarter() : face.GetXQuarter());
  MSetCols(0, 0, 0, 0, 0, 0, 0, 220);
  strip(vertical ? face.fYMid : face.fXMid, vertical ? face.fYHalf : face.fXHalf);
  MSetCols(0, 0, 0, 40, 255, 255, 255, 70);
  // Ridges 5 pixels long at a step of 7 leave 2 pixels of the shaded face showing between them, so
  // the shading has to be painted first.
  for (int s : RidgeStarts(vertical ? c.nThumbY : c.nThumbX, start, end)) strip(float(s), 5);

  const float farSide = vertical ? face.fX1 : face.fY1, nearSide = vertical ? face.fX : face.fY;
  MSetCols(0, 0, 0, 60, 0, 0, 0, 120);
  edge(farSide - 1);
  MSetCols(0, 0, 0, 20, 0, 0, 0, 60);
  edge(farSide - 2);
  MSetCols(255, 255, 255, 50, 255, 255, 255, 30);
  edge(nearSide);
  MSetCols(255, 255, 255, 20, 255, 255, 255, 10);
  edge(nearSide + 1);

  if (c.bOver) {
    platform::SetAlpha(0.5f);
    platform::SetColor(255, 255, 0);
    MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  }
}

std::string CornerLabel(int selector) { return selector == 1 ? "+" : selector == 2 ? "1:1" : ""; }

void DrawViewCorner(const T3dCore& core, const TMControl& c) {
  if (c.bSelected) MSetCols(44, 44, 44, 255, 64, 64, 64, 255);
  else MSetCols(124, 124, 124, 255, 104, 104, 104, 255);
  MRoundRect(c.nX + 1, c.nY + 1, c.nWidth - 2, c.nHeight - 2, 1, 1, 1, 1);
  MSetCols(255, 255, 255, 30, 0, 0, 0, 30);
  MRoundFrame(c.nX + 1, c.nY + 1, c.nWidth - 1, c.nHeight - 1, 2, 2, 2, 2);
  MText(c.nX + 5, c.nY, c.nWidth, c.nHeight, c.bTextStyle, c.bAlign, CornerLabel(core.CurrentSelector));
  // The outline comes last and at the control's full size, so neither the inset fill nor the label
  // covers the hover colour.
  if (c.bOver) MSetCols(254, 254, 84, 255, 254, 254, 84, 255);
  else MSetCols(38, 38, 38, 255, 38, 38, 38, 255);
  MRoundFrame(c.nX, c.nY, c.nWidth, c.nHeight, 2, 2, 2, 2);
}

void PaintRulerTop(T3dCore&, const TMControl& c) { DrawRuler(c, false); }
void PaintRulerLeft(T3dCore&, const TMControl& c) { DrawRuler(c, true); }
void PaintViewCorner(T3dCore& app, const TMControl& c) { DrawViewCorner(app, c); }

}  // namespace views
