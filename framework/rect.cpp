/*
 * Keeps a rectangle's edges, halves and midpoint in step with its position and size. Changes of
 * size go through SetRect, which recomputes everything, while moves update only the fields that
 * depend on position and rely on the size and halves being right already.
 */
#include "framework/rect.h"

int TRect::SetRect(float x, float y, float w, float h) {
  fX = x;
  fY = y;
  fX1 = x + w;
  fY1 = y + h;
  fWidth = w;
  fHeight = h;
  fXHalf = w / 2;
  fYHalf = h / 2;
  fXMid = x + fXHalf;
  fYMid = y + fYHalf;
  return 0;
}

int TRect::SetRectEmpty() { return SetRect(0, 0, 0, 0); }

// Only position and size count: the derived fields follow from them.
int TRect::EqualRect(const TRect& other) const {
  return fX == other.fX && fY == other.fY && fWidth == other.fWidth &&
                 fHeight == other.fHeight
             ? 1
             : 0;
}

float TRect::GetXQuarter() const { return fWidth / 4; }
float TRect::GetXThird() const { return fWidth / 3; }
float TRect::GetYQuarter() const { return fHeight / 4; }
float TRect::GetYThird() const { return fHeight / 3; }

int TRect::OffsetRect(float dx, float dy) {
  fX += dx;
  fX1 += dx;
  fXMid += dx;
  fY += dy;
  fY1 += dy;
  fYMid += dy;
  return 0;
}

int TRect::MoveToX(float x) {
  fX = x;
  fX1 = x + fWidth;
  fXMid = x + fXHalf;
  return 0;
}

int TRect::MoveToY(float y) {
  fY = y;
  fY1 = y + fHeight;
  fYMid = y + fYHalf;
  return 0;
}

int TRect::MoveToXY(float x, float y) {
  MoveToX(x);
  MoveToY(y);
  return 0;
}

int TRect::InflateRect(float left, float top, float right, float bottom) {
  // The size grows by both sides because the left edge moves too: x 10, width 20 grown by 2 left
  // and 3 right gives x 8, width 25, right edge 33.
  return SetRect(fX - left, fY - top, fWidth + left + right, fHeight + top + bottom);
}

int TRect::DeflateRect(float left, float top, float right, float bottom) {
  return SetRect(fX + left, fY + top, fWidth - left - right, fHeight - top - bottom);
}

int TRect::NormalizeRect() {
  bool changed = false;
  float x = fX, y = fY, w = fWidth, h = fHeight;
  if (w < 0) {
    // The origin moves before the sign flips: x 10, width -4 becomes x 6, width 4.
    x += w;
    w = -w;
    changed = true;
  }
  if (h < 0) {
    y += h;
    h = -h;
    changed = true;
  }
  if (changed) SetRect(x, y, w, h);
  return 0;
}

// A rectangle of zero size still holds its own corner, and one of negative size holds no point.
int TRect::PointInRect(float x, float y) const {
  return fX <= x && x <= fX1 && fY <= y && y <= fY1 ? 1 : 0;
}

int TPoint::SetPoint(float x, float y) {
  fX = x;
  fY = y;
  return 0;
}
