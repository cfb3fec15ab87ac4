// Floating-point rectangle and point of the control framework.
//
// TRect keeps its right/bottom edges, half sizes and midpoint in step with its
// position and size, so painters read any of them without arithmetic.
//   SetRect(x, y, w, h)       place and size; renews every derived field
//   SetRectEmpty()            SetRect(0, 0, 0, 0)
//   EqualRect(other)          1 when position and size are exactly equal
//   GetXQuarter/GetXThird     width / 4, width / 3
//   GetYQuarter/GetYThird     height / 4, height / 3
//   OffsetRect(dx, dy)        move by dx, dy
//   MoveToX/MoveToY/MoveToXY  move the left and/or top edge to a position
//   InflateRect(l, t, r, b)   grow outward by each edge's amount
//   DeflateRect(l, t, r, b)   shrink inward by each edge's amount
//   NormalizeRect()           make negative sizes positive, same area
//   PointInRect(x, y)         1 when the point lies inside, edges included
// TPoint is a plain pair of floats with SetPoint(x, y).
#pragma once

class TRect {
 public:
  float fX = 0;       // left edge
  float fY = 0;       // top edge
  float fX1 = 0;      // right edge, fX + fWidth
  float fY1 = 0;      // bottom edge, fY + fHeight
  float fWidth = 0;
  float fHeight = 0;
  float fXMid = 0;    // fX + fXHalf
  float fYMid = 0;    // fY + fYHalf
  float fXHalf = 0;   // fWidth / 2
  float fYHalf = 0;   // fHeight / 2

  int SetRect(float x, float y, float w, float h);
  int SetRectEmpty();
  int EqualRect(const TRect& other) const;
  float GetXQuarter() const;
  float GetXThird() const;
  float GetYQuarter() const;
  float GetYThird() const;
  int OffsetRect(float dx, float dy);
  int MoveToX(float x);
  int MoveToY(float y);
  int MoveToXY(float x, float y);
  int InflateRect(float left, float top, float right, float bottom);
  int DeflateRect(float left, float top, float right, float bottom);
  int NormalizeRect();
  int PointInRect(float x, float y) const;
};

class TPoint {
 public:
  float fX = 0;
  float fY = 0;

  int SetPoint(float x, float y);
};
