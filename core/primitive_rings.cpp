// [SECTION] Ring vertices and triangle fans of the primitive builders.
#include "core/primitive_rings.h"

#include <algorithm>

#include "core/core3d.h"
#include "model/builder.h"
#include "model/deg_math.h"

int32_t AppendVertex(float x, float y, float z) {
  ModelData.AddVertex(ModelData.VertexPos, x, y, z);
  ModelData.IncVertex();
  return 0;
}

// Corners travel to AddFace as floats, which hold every whole number exactly only up to 16777216.
int32_t AppendFace(int32_t c1, int32_t c2, int32_t c3, int32_t p1, int32_t p2, int32_t p3) {
  ModelData.AddFace(ModelData.FacePos, ModelData.VertexPtr, float(c1), float(c2), float(c3), p1, p2, p3);
  ModelData.IncFace();
  return 0;
}

int32_t AppendRing(int32_t n, float a0, float y, float r0, float r1, float r2, float r3, int32_t skew) {
  if (n <= 0) return 0;
  const float step = 360.0f / float(n);
  skew = std::clamp(skew, 0, 100);
  // A larger skew gives a smaller offset: the divisor is 2 for 1..9, 12 for 100.
  const float offset = skew == 0 ? 0.0f : step / float(skew / 10 + 2);
  // 0 stands for not given. r3 comes last because it takes r1 after r1's own default: 0.5, 0.3, 0,
  // 0 becomes 0.5, 0.3, 0.5, 0.3, a ring alternating between 0.3 and 0.5.
  if (r1 == 0.0f) r1 = r0;
  if (r2 == 0.0f) r2 = r0;
  if (r3 == 0.0f) r3 = r1;
  const float radius[4] = {r0, r1, r2, r3};
  float a = a0;
  for (int32_t k = 1; k <= n; ++k) {
    // Neighbours move in opposite directions, so narrow and wide gaps alternate. With n = 24, a0 =
    // 90 and skew 50, step is 15 and offset 15 / 7 = 2.14, giving 92.14, 102.86, 122.14 and 132.86
    // for the first four.
    const float theta = (k % 2 == 1) ? a + offset : a - offset;
    const float r = radius[k % 4];
    AppendVertex(r * static_cast<float>(CosD(theta)), y, r * static_cast<float>(SinD(theta)));
    a = a + step;
  }
  return 0;
}

// Puts the centre first, so within these n + 1 vertices it is number 0 and the ring starts at 1.
// With n at 0 or below the centre is still added.
int32_t AppendBottomRing(const RingHeights& h, int32_t n, float a0, float r0, float r1, float r2, float r3,
                         int32_t skew) {
  AppendVertex(0, h.mid, 0);
  return AppendRing(n, a0, h.bottom, r0, r1, r2, r3, skew);
}

int32_t AppendMidRing(const RingHeights& h, int32_t n, float a0, float r0, float r1, float r2, float r3,
                      int32_t skew) {
  // Here the ring comes first, which leaves the centre at number n.
  AppendRing(n, a0, h.primitive, r0, r1, r2, r3, skew);
  return AppendVertex(0, h.mid, 0);
}

int32_t AppendMidBottomRing(const RingHeights& h, int32_t n, float a0, float r0, float r1, float r2, float r3,
                            int32_t skew) {
  AppendVertex(0, h.mid, 0);
  AppendRing(n, a0, h.primitive, r0, r1, r2, r3, skew);
  return AppendVertex(0, h.bottom, 0);
}

// Uses count + 2 vertices: count 2 from 0 gives (1, 2, 0) and (2, 3, 0), a whole quad.
int32_t AppendFan(int32_t count, int32_t start) {
  for (int32_t k = 0; k < count; ++k) AppendFace(start + k + 1, start + k + 2, start, 1, 0, 2);
  return 0;
}

int32_t AppendFanReversed(int32_t count, int32_t start) {
  for (int32_t k = 0; k < count; ++k) AppendFace(start, start + k + 2, start + k + 1, 1, 0, 2);
  return 0;
}

// The second ring must directly follow the first and have the same count.
int32_t AppendBand(int32_t count, int32_t start) {
  for (int32_t k = 0; k < count; ++k) {
    // The last pair wraps to the start of both rings: with count 4 and start 1, k = 3 gives (4, 5,
    // 8) and (5, 4, 1).
    const int32_t next = k + 1 < count ? k + 1 : 0;
    const int32_t a = start + k, aNext = start + next;
    const int32_t b = start + count + k, bNext = start + count + next;
    AppendFace(a, bNext, b, 1, 2, 0);
    AppendFace(bNext, a, aNext, 0, 1, 2);
  }
  return 0;
}

int32_t AppendCentreFan(int32_t count, int32_t start, int32_t centre, CentreWinding winding,
                        CentreColours colours) {
  for (int32_t k = 0; k < count; ++k) {
    const bool closing = k == count - 1;
    // count must be the ring's size, as the last face goes back to start: count 4, start 1, centre
    // 0 with Last ends in (1, 4, 0).
    const int32_t rk = start + k, rNext = start + (closing ? 0 : k + 1);
    const bool plain = colours == CentreColours::Plain || closing;
    const int32_t p1 = plain ? 0 : 1, p2 = plain ? 1 : 0;
    if (winding == CentreWinding::Middle) {
      AppendFace(rNext, centre, rk, p1, p2, 2);
    } else {
      AppendFace(rNext, rk, centre, p1, p2, 2);
    }
  }
  return 0;
}

// [SECTION] The editor's names for them.
int T3dCore::CreateVertexes(int n, float a0, float y, float r0, float r1, float r2, float r3, int skew) {
  return AppendRing(n, a0, y, r0, r1, r2, r3, skew);
}
int T3dCore::CreateBottomVertexes(int n, float a0, float r0, float r1, float r2, float r3, int skew) {
  return AppendBottomRing(Heights(), n, a0, r0, r1, r2, r3, skew);
}
int T3dCore::CreateMidVertexes(int n, float a0, float r0, float r1, float r2, float r3, int skew) {
  return AppendMidRing(Heights(), n, a0, r0, r1, r2, r3, skew);
}
int T3dCore::CreateMidBottomVertexes(int n, float a0, float r0, float r1, float r2, float r3, int skew) {
  return AppendMidBottomRing(Heights(), n, a0, r0, r1, r2, r3, skew);
}
// The three setters must run before the ring methods that read their heights; building a catalogue
// primitive overwrites all three fields.
int T3dCore::SetPrimitiveHeight(float height) {
  PrimitiveHeight = height;
  return 0;
}
int T3dCore::SetMidHeight(float height) {
  PrimitiveMidHeight = height;
  return 0;
}
int T3dCore::SetBottomHeight(float height) {
  PrimitiveBottomHeight = height;
  return 0;
}
int T3dCore::CreateFaces(int count, int start) { return AppendFan(count, start); }
int T3dCore::CreateFaces2(int count, int start) { return AppendFanReversed(count, start); }
int T3dCore::CreateSideFaces(int count, int start) { return AppendBand(count, start); }
int T3dCore::CreateMidFaces(int count, int start, int centre) {
  return AppendCentreFan(count, start, centre, CentreWinding::Middle, CentreColours::Plain);
}
int T3dCore::CreateMidFaces2(int count, int start, int centre) {
  return AppendCentreFan(count, start, centre, CentreWinding::Last, CentreColours::Plain);
}
// Same corners as CreateMidFaces2, and the next method the same as CreateMidFaces; only the
// colours differ.
int T3dCore::CreateMidBottomFaces(int count, int start, int centre) {
  return AppendCentreFan(count, start, centre, CentreWinding::Last, CentreColours::Closing);
}
int T3dCore::CreateMidBottomFaces2(int count, int start, int centre) {
  return AppendCentreFan(count, start, centre, CentreWinding::Middle, CentreColours::Closing);
}
// Binds the fields in the struct's member order; swapping two would still compile and would move
// the rings.
RingHeights T3dCore::Heights() { return {PrimitiveHeight, PrimitiveMidHeight, PrimitiveBottomHeight}; }
