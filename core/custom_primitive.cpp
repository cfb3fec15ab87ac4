// [SECTION] The custom primitive: rings, caps and bands of the lathe solid.
#include "core/custom_primitive.h"

#include "core/core3d.h"
#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/deg_math.h"
#include "model/selection.h"

namespace {

enum Cap : int32_t { NoCap = 0, FlatCap = 1, PointCap = 2 };
// Dividing by 10 makes the star factor exactly 1 here, so odd and even ring vertices share one
// radius and a flat cap needs no centre vertex.
constexpr int32_t kNoStar = 10;

// What the page's values make of the solid; all the face tables need.
struct Shape {
  int32_t S = 0, H = 0, n = 0;
  bool bottomVertex = false, topVertex = false;
  bool bottomFan = false, topFan = false;  // flat cap without a vertex
  int32_t c = 0;                           // first ring's first vertex
  int32_t Top() const { return c + H * n; }  // top ring's first vertex
};

// Settles the vertex numbering once, so that Vertices and the face functions agree on it. With 1
// or 2 sides a ring gets one vertex more than it has sides, because the ring is not closed. A flat
// cap on a star gets a centre vertex, since a fan from the ring's first vertex can cut across the
// notches. With 4 sides, height 2 and a pointed bottom, c is 1 and the top ring starts at 1 + 2 *
// 4 = 9.
Shape ShapeOf(const CustomPrimitiveInput& in) {
  Shape s;
  s.S = in.sides;
  s.H = in.height;
  s.n = in.sides >= 3 ? in.sides : in.sides + 1;
  const bool star = in.star != kNoStar;
  s.bottomVertex = in.bottom == PointCap || (in.bottom == FlatCap && star);
  s.topVertex = in.top == PointCap || (in.top == FlatCap && star);
  s.bottomFan = in.bottom == FlatCap && !star;
  s.topFan = in.top == FlatCap && !star;
  s.c = s.bottomVertex ? 1 : 0;
  return s;
}

// The order of appending is the numbering the face functions count on: bottom vertex, rings
// upward, top vertex. Another vertex in between would shift the corners of the faces that follow
// it.
void Vertices(const CustomPrimitiveInput& in, const Shape& s) {
  if (s.bottomVertex) AppendVertex(0, in.bottom == FlatCap ? 0.0f : -0.1f, 0);
  const float step = 360.0f / float(s.n);
  // The angle advances before each vertex is placed, so with 4 sides the first one lies at 45 + 90
  // = 135 degrees and the square's sides run parallel to the axes.
  const float a0 = s.S % 4 == 0 ? 45.0f : 0.0f;
  // Dividing by H + 1 keeps height 0 valid and leaves the top ring below 0.5. With height 4 the
  // rings are 0.1 apart and the last lies at 0.4; a taper of 100 then adds 0.1 per ring, taking
  // the radius from 0.4 to 0.8.
  const float dy = 0.5f / float(s.H + 1);
  const float grow = float(in.taper) / float(200 * (s.H + 1));
  const float half = float(int32_t(float(s.H) * 0.5f));
  float y = 0, r = 0.4f, yTop = 0;
  for (int32_t k = 0; k <= s.H; ++k) {
    const float b = CustomRingBulge(k, half, r, in.bulge, in.height);
    float t = a0;
    for (int32_t j = 1; j <= s.n; ++j) {
      t += step;
      // The star scales the tapered radius only, never the bulge.
      const float R = (j % 2 == 1) ? r * float(in.star) / 10.0f + b : r + b;
      AppendVertex(R * float(CosD(t)), y, R * float(SinD(t)));
    }
    // Kept before y moves on, because after the loop y is already one step above the last ring.
    yTop = y;
    y += dy;
    r += grow;
  }
  if (s.topVertex) AppendVertex(0, in.top == FlatCap ? yTop : yTop + 0.1f, 0);
}

// Three sides and more: a closed solid.
void FacesOfSolid(const Shape& s) {
  const int32_t S = s.S;
  if (s.bottomFan) {
    AppendFanReversed(S - 2, 0);
  } else if (s.bottomVertex) {
    AppendFanReversed(S - 1, 0);
    AppendFace(0, 1, S, 2, 1, 0);
  }
  for (int32_t k = 1; k <= s.H; ++k) {
    const int32_t u = s.c + (k - 1) * s.n;
    for (int32_t i = u; i <= u + S - 2; ++i) {
      AppendFace(i, i + 1, i + S, 2, 1, 0);
      AppendFace(i + S, i + 1, i + S + 1, 2, 0, 1);
    }
    // The last quad wraps round to the ring's first vertex, which i + 1 in the loop would miss.
    // With 4 sides and no bottom vertex, the first band closes with (3, 0, 7) and (0, 4, 7).
    AppendFace(u + S - 1, u, u + 2 * S - 1, 2, 1, 0);
    AppendFace(u, u + S, u + 2 * S - 1, 0, 2, 1);
  }
  const int32_t t = s.Top();
  if (s.topFan) {
    AppendFan(S - 2, t);
  } else if (s.topVertex) {
    AppendCentreFan(S, t, t + S, CentreWinding::Middle, CentreColours::Closing);
  }
}

// One side: two vertices per ring, a flat strip.
void FacesOfStrip(const Shape& s) {
  if (s.bottomVertex) AppendFace(0, 2, 1, 2, 1, 0);
  for (int32_t k = 1; k <= s.H; ++k) {
    const int32_t u = s.c + (k - 1) * s.n;
    AppendFace(u, u + 1, u + 2, 2, 1, 0);
    AppendFace(u + 1, u + 3, u + 2, 2, 0, 1);
  }
  const int32_t t = s.Top();
  if (s.topVertex) AppendFace(t, t + 1, t + 2, 2, 1, 0);
}

// Two sides: three vertices per ring; the side from the third back to the
// first stays open.
void FacesOfTwoSides(const Shape& s) {
  if (s.bottomFan) {
    AppendFace(0, 2, 1, 2, 1, 0);
  } else if (s.bottomVertex) {
    AppendFace(0, 2, 1, 2, 1, 0);
    AppendFace(0, 3, 2, 2, 1, 0);
  }
  for (int32_t k = 1; k <= s.H; ++k) {
    const int32_t u = s.c + (k - 1) * s.n;
    for (int32_t i = u; i <= u + 1; ++i) {
      AppendFace(i, i + 1, i + 3, 2, 1, 0);
      AppendFace(i + 1, i + 4, i + 3, 2, 0, 1);
    }
  }
  const int32_t t = s.Top();
  if (s.topFan) {
    AppendFace(t, t + 1, t + 2, 2, 1, 0);
  } else if (s.topVertex) {
    AppendFace(t, t + 1, t + 3, 2, 1, 0);
    AppendFace(t + 1, t + 2, t + 3, 2, 1, 0);
  }
}

}  // namespace

// The whole-number half and the mirrored row make the profile symmetric. For height 5, half is 2
// and rows 1 to 4 use m = 1, 2, 2, 1, giving angles of 45, 90, 90 and 45 degrees. Height 1 gives
// half = 0, which the guard catches before the division.
float CustomRingBulge(int32_t row, float half, float radius, int32_t bulge, int32_t height) {
  if (bulge == 0 || row <= 0 || row >= height || !(half > 0.0f)) return 0.0f;
  const int32_t m = float(row) > float(height) * 0.5f ? height - row : row;
  // A fraction of 50, not a whole-number quotient: the slider's values in
  // between bulge in proportion.
  return float(SinD(float(m) / half * 90.0f)) * (float(bulge) / 50.0f) * radius;
}

int32_t BuildCustomPrimitive(const CustomPrimitiveInput& in, int32_t& currentModel) {
  if (in.height == 0 && in.bottom == NoCap && in.top == NoCap) return 0;
  // Keeps the divisors n and H + 1 in Vertices positive.
  if (in.sides < 1 || in.height < 0) return 0;
  const Shape s = ShapeOf(in);

  ModelData.ModelBegin(ModelData.ModelPtr - 1, "custom", ModelType::Polygon);
  ModelData.VertexBegin();
  Vertices(in, s);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  if (s.S == 1) {
    FacesOfStrip(s);
  } else if (s.S == 2) {
    FacesOfTwoSides(s);
  } else {
    FacesOfSolid(s);
  }
  ModelData.FaceEnd();
  // Must run while currentModel still names the previous object; the next line replaces it with
  // the slot just filled, which is read before ModelPtr moves on.
  if (ModelOwnsGeometry(currentModel)) VertexSelectOff(currentModel, 0);
  currentModel = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return 0;
}

int T3dCore::CreateCustomPrimitive() {
  // The values are matched to the struct's fields by position, so reordering the fields would
  // silently swap inputs of the same type.
  return BuildCustomPrimitive(
      {CustomSides, CustomHeight, CustomTaper, CustomBulge, CustomStar, CustomTop, CustomBottom}, CurrentModel);
}

float T3dCore::GetBulge(int row, float half, float radius) {
  return CustomRingBulge(row, half, radius, CustomBulge, CustomHeight);
}
