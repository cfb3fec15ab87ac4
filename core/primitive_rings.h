// Ring vertices and triangle fans for the object the builder has open: the
// vocabulary the primitive catalogue and the custom primitive are made of.
// None of these begins or ends an object or its vertex or face bracket; the
// caller does. Vertices go in at ModelData.VertexPos; face corners are
// relative to ModelData.VertexPtr, the open object's first vertex. Every
// function returns 0.
//
// [SECTION] Vertices
//   AppendRing(n, a0, y, r0, r1, r2, r3, skew)
//     n vertices at height y around the y axis; vertex k (1..n) at angle
//     a0 + (k-1)*step, moved by +offset when k is odd and -offset when even;
//     radius by k mod 4: 1 r1, 2 r2, 3 r3, 0 r0. Radius defaults: r1 = 0 takes
//     r0, r2 = 0 takes r0, r3 = 0 takes r1 (already defaulted). skew is held
//     to 0..100; offset = step / int(skew / 10 + 2), 0 for skew 0.
//   AppendBottomRing(h, ...)     centre (0, h.mid, 0), then a ring at h.bottom
//   AppendMidRing(h, ...)        a ring at h.primitive, then centre (0, h.mid, 0)
//   AppendMidBottomRing(h, ...)  centre (0, h.mid, 0), a ring at h.primitive,
//                                then (0, h.bottom, 0)
//
// [SECTION] Faces (R_k = start + k, k' = k + 1 wrapping to 0 at the end)
//   AppendFan(count, start)            (start+k+1, start+k+2, start)  colours 1,0,2
//   AppendFanReversed(count, start)    (start, start+k+2, start+k+1)  colours 1,0,2
//   AppendBand(count, start)           A_k = start+k, B_k = start+count+k:
//                                      (A_k, B_k', B_k) 1,2,0 and (B_k', A_k, A_k') 0,1,2
//   AppendCentreFan(count, start, centre, winding, colours)
//     one face per ring edge, the closing edge included:
//       CentreWinding::Middle  (R_k', centre, R_k)
//       CentreWinding::Last    (R_k', R_k, centre)
//       CentreColours::Plain   0,1,2 on every face
//       CentreColours::Closing 1,0,2, and 0,1,2 on the closing face
//
// With angles rising around the ring, a flat fan's normal (v2-v1) x (v3-v1)
// points to -y for AppendFan, (Middle, *) and to +y for AppendFanReversed,
// (Last, *). The face functions test no index: callers keep every corner
// inside the open object.
#pragma once

#include <cstdint>

// The three heights the centre-vertex rings read; the editor keeps them as
// its own fields (the catalogue sets them between its calls), so these
// refer to them.
struct RingHeights {
  float& primitive;  // the ring of the mid and mid-bottom rings
  float& mid;        // the centre vertex of all three
  float& bottom;     // the bottom ring's height; the mid-bottom ring's last vertex
};

enum class CentreWinding { Middle, Last };
enum class CentreColours { Plain, Closing };

int32_t AppendRing(int32_t n, float a0, float y, float r0, float r1, float r2, float r3, int32_t skew);
int32_t AppendBottomRing(const RingHeights& h, int32_t n, float a0, float r0, float r1, float r2, float r3,
                         int32_t skew);
int32_t AppendMidRing(const RingHeights& h, int32_t n, float a0, float r0, float r1, float r2, float r3,
                      int32_t skew);
int32_t AppendMidBottomRing(const RingHeights& h, int32_t n, float a0, float r0, float r1, float r2, float r3,
                            int32_t skew);

// One vertex at (x, y, z) in the open object; the other builders use it too.
int32_t AppendVertex(float x, float y, float z);
// One face of relative corners and corner colours in the open object.
int32_t AppendFace(int32_t c1, int32_t c2, int32_t c3, int32_t p1, int32_t p2, int32_t p3);

int32_t AppendFan(int32_t count, int32_t start);
int32_t AppendFanReversed(int32_t count, int32_t start);
int32_t AppendBand(int32_t count, int32_t start);
int32_t AppendCentreFan(int32_t count, int32_t start, int32_t centre, CentreWinding winding,
                        CentreColours colours);
