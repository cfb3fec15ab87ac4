/*
 * Checks that a rectangle's stored edges, halves and midpoints follow its position and size
 * through each kind of change. ExpectRect compares eight fields exactly with values worked out by
 * hand, then passes the rectangle to ExpectConsistent, which recomputes the six derived fields
 * from the basic four. Exact comparison works there because floats hold these small whole numbers
 * without rounding.
 */
#include "framework/rect.h"

#include <gtest/gtest.h>

namespace {

// Every derived field must agree with position and size after a change.
void ExpectConsistent(const TRect& r) {
  EXPECT_FLOAT_EQ(r.fX1, r.fX + r.fWidth);
  EXPECT_FLOAT_EQ(r.fY1, r.fY + r.fHeight);
  EXPECT_FLOAT_EQ(r.fXHalf, r.fWidth / 2);
  EXPECT_FLOAT_EQ(r.fYHalf, r.fHeight / 2);
  EXPECT_FLOAT_EQ(r.fXMid, r.fX + r.fXHalf);
  EXPECT_FLOAT_EQ(r.fYMid, r.fY + r.fYHalf);
}

// Filled by position: the far edges come before the size, while SetRect takes the size straight
// after x and y.
struct RectValues {
  float x, y, x1, y1, w, h, xmid, ymid;
};

void ExpectRect(const TRect& r, const RectValues& v) {
  EXPECT_EQ(r.fX, v.x);
  EXPECT_EQ(r.fY, v.y);
  EXPECT_EQ(r.fX1, v.x1);
  EXPECT_EQ(r.fY1, v.y1);
  EXPECT_EQ(r.fWidth, v.w);
  EXPECT_EQ(r.fHeight, v.h);
  EXPECT_EQ(r.fXMid, v.xmid);
  EXPECT_EQ(r.fYMid, v.ymid);
  ExpectConsistent(r);
}

TEST(Rect, NewRectIsAllZero) {
  TRect r;
  ExpectRect(r, {0, 0, 0, 0, 0, 0, 0, 0});
  TPoint p;
  EXPECT_EQ(p.fX, 0);
  EXPECT_EQ(p.fY, 0);
  EXPECT_EQ(p.SetPoint(3.5f, -2), 0);
  EXPECT_EQ(p.fX, 3.5f);
  EXPECT_EQ(p.fY, -2);
}

TEST(Rect, OperationsKeepDerivedFieldsInStep) {
  TRect r;
  r.SetRect(10, 20, 30, 40);
  ExpectRect(r, {10, 20, 40, 60, 30, 40, 25, 40});
  EXPECT_EQ(r.fXHalf, 15);
  EXPECT_EQ(r.fYHalf, 20);

  r.OffsetRect(5, -5);
  ExpectRect(r, {15, 15, 45, 55, 30, 40, 30, 35});

  r.SetRect(10, 20, 30, 40);
  // The amounts are left, top, right, bottom: the left edge goes 10 + 1 = 11 and the right 40 - 3
  // = 37, leaving width 26 and middle 11 + 13 = 24.
  r.DeflateRect(1, 2, 3, 4);
  ExpectRect(r, {11, 22, 37, 56, 26, 34, 24, 39});
  r.InflateRect(1, 2, 3, 4);
  ExpectRect(r, {10, 20, 40, 60, 30, 40, 25, 40});

  r.MoveToXY(-7, 3);
  ExpectRect(r, {-7, 3, 23, 43, 30, 40, 8, 23});
  r.MoveToX(0);
  ExpectRect(r, {0, 3, 30, 43, 30, 40, 15, 23});
  r.MoveToY(1);
  ExpectRect(r, {0, 1, 30, 41, 30, 40, 15, 21});

  r.SetRectEmpty();
  ExpectRect(r, {0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(Rect, PointInRectIncludesEdges) {
  TRect r;
  r.SetRect(10, 20, 30, 40);
  struct Case {
    float x, y;
    int inside;
  };
  // The second row breaks one bound at a time, just past 40, 10, 20 and 60.
  const Case cases[] = {
      {10, 20, 1}, {40, 60, 1}, {25, 40, 1}, {40, 20, 1}, {10, 60, 1},
      {40.5f, 60, 0}, {9.9f, 20, 0}, {25, 19.9f, 0}, {25, 60.1f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(r.PointInRect(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(Rect, NormalizeRectFlipsNegativeSizes) {
  TRect r;
  // From 10, a width of -30 reaches -20, which becomes the left edge, and 10 becomes the right.
  r.SetRect(10, 20, -30, 40);
  r.NormalizeRect();
  ExpectRect(r, {-20, 20, 10, 60, 30, 40, -5, 40});

  r.SetRect(10, 20, 30, -40);
  r.NormalizeRect();
  ExpectRect(r, {10, -20, 40, 20, 30, 40, 25, 0});

  // Already normal: derived fields that someone set by hand stay as they are.
  r.SetRect(1, 2, 3, 4);
  // The true middle is 1 + 1.5 = 2.5, so any recomputation would wipe out the 99.
  r.fXMid = 99;
  r.NormalizeRect();
  EXPECT_EQ(r.fXMid, 99);
}

TEST(Rect, EqualRectComparesOnlyPositionAndSize) {
  TRect a, b;
  a.SetRect(10, 20, 30, 40);
  b.SetRect(10, 20, 30, 40);
  EXPECT_EQ(a.EqualRect(b), 1);
  b.fXMid = 0;  // derived fields play no part
  b.fX1 = -1;
  EXPECT_EQ(a.EqualRect(b), 1);

  // Floats near 40 lie about 0.000004 apart, so this step survives rounding in all four fields and
  // shows that EqualRect allows no such tolerance.
  const float tiny = 0.00001f;
  const float variants[][4] = {{10 + tiny, 20, 30, 40},
                               {10, 20 + tiny, 30, 40},
                               {10, 20, 30 + tiny, 40},
                               {10, 20, 30, 40 + tiny}};
  for (const auto& v : variants) {
    b.SetRect(v[0], v[1], v[2], v[3]);
    EXPECT_EQ(a.EqualRect(b), 0);
  }
}

TEST(Rect, QuartersAndThirdsInSinglePrecision) {
  TRect r;
  r.SetRect(0, 0, 10, 9);
  EXPECT_EQ(r.GetXQuarter(), 2.5f);
  EXPECT_EQ(r.GetXThird(), 10.0f / 3.0f);
  EXPECT_FLOAT_EQ(r.GetXThird(), 3.3333333f);
  EXPECT_EQ(r.GetYQuarter(), 2.25f);
  EXPECT_EQ(r.GetYThird(), 3.0f);
}

}  // namespace
