#include "core/uv_projection.h"

#include <array>
#include <cstdio>
#include <utility>

#include "core/core3d.h"
#include "model/deg_math.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

constexpr int32_t kFacePick = 2;
constexpr float kTenth = 0.1f;

using Vec = std::array<float, 3>;
constexpr int X = 0, Y = 1, Z = 2;

bool FullySelected(int32_t f) {
  const TFaceVertex& s = FaceSelect[f];
  return s.v1 != 0 && s.v2 != 0 && s.v3 != 0;
}

Vec Corner(int32_t v) { return {Vertexes[v].x, Vertexes[v].y, Vertexes[v].z}; }

std::array<int32_t, 3> CornersOf(int32_t f) { return {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}; }

// The bounds of the fully selected faces' corners.
struct Bounds {
  Vec min{0, 0, 0}, max{0, 0, 0};
  // Where p lies between the lowest and the highest value on an axis, 0..1;
  // 0 on an axis without extent.
  float Fraction(const Vec& p, int axis) const {
    const float extent = max[axis] - min[axis];
    return extent != 0 ? (p[axis] - min[axis]) / extent : 0.0f;
  }
};

Bounds SelectionBounds(const TModel& m) {
  Bounds b;
  bool first = true;
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    if (!FullySelected(f)) continue;
    for (int32_t v : CornersOf(f)) {
      const Vec p = Corner(v);
      for (int k = 0; k < 3; ++k) {
        if (first || p[k] > b.max[k]) b.max[k] = p[k];
        if (first || p[k] < b.min[k]) b.min[k] = p[k];
      }
      first = false;
    }
  }
  return b;
}

void WriteCorner(TFaceVertex& fv, int corner, float u, float v) {
  float* const us[] = {&fv.tx1, &fv.tx2, &fv.tx3};
  float* const vs[] = {&fv.ty1, &fv.ty2, &fv.ty3};
  *us[corner] = u;
  *vs[corner] = v;
}

// The object whose faces a projection may touch, or null.
const TModel* Projectable(int32_t model) {
  if (CurrentPick != kFacePick || !ModelOwnsGeometry(model)) return nullptr;
  return Models[model].get();
}

struct PlaneAxes {
  int h = -1, v = -1;  // horizontal and vertical model axis, -1 none
};

PlaneAxes AxesOf(int32_t view) {
  switch (view) {
    case 101: return {X, Y};
    case 102: return {X, Z};
    case 103: return {Z, Y};
    default: return {};
  }
}

// Every corner of every fully selected face gets uv(s, t), its fractions
// along the view's horizontal and vertical axes.
template <class UV>
int32_t Project(int32_t model, int32_t view, UV uv) {
  const TModel* m = Projectable(model);
  const PlaneAxes axes = AxesOf(view);
  if (!m || axes.h < 0) return 0;
  MarkObjectChanged(model);
  const Bounds b = SelectionBounds(*m);
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    if (!FullySelected(f)) continue;
    const std::array<int32_t, 3> corners = CornersOf(f);
    for (int k = 0; k < 3; ++k) {
      const Vec p = Corner(corners[size_t(k)]);
      const auto [u, v] = uv(b.Fraction(p, axes.h), b.Fraction(p, axes.v));
      WriteCorner(FaceVerts[f], k, u, v);
    }
  }
  return 0;
}

// The window's horizontal value at fraction s, and its vertical value at
// fraction t counted from the end row upward.
float WindowU(const UVWindow& w, float s) { return float(w.xStart - 1) * kTenth + float(w.xEnd - w.xStart) * kTenth * s; }
float WindowV(const UVWindow& w, float t) { return float(w.yEnd - 1) * kTenth - float(w.yEnd - w.yStart) * kTenth * t; }

}  // namespace

int32_t ProjectUVPlanar(int32_t model, int32_t view, const UVWindow& window) {
  return Project(model, view, [&](float s, float t) { return std::pair(WindowU(window, s), WindowV(window, t)); });
}

int32_t ProjectUVQuarterTurn(int32_t model, int32_t view, const UVWindow& window) {
  // The vertical fraction drives u and the horizontal one v. The front and
  // left views shift u by (xEnd - yEnd) / 10, the top view does not; the two
  // agree whenever the window's ends are equal.
  const float shift = view == 102 ? float(window.yStart - 1) * kTenth
                                  : float(window.xEnd - window.yEnd + window.yStart - 1) * kTenth;
  return Project(model, view, [&](float s, float t) {
    return std::pair(shift + float(window.yEnd - window.yStart) * kTenth * t, WindowU(window, s));
  });
}

int32_t ProjectUVSphere(int32_t model, const UVWindow& window) {
  const TModel* m = Projectable(model);
  if (!m) return 0;
  std::printf("sphere map\n");
  MarkObjectChanged(model);
  const Bounds b = SelectionBounds(*m);
  // A selection all at one height has no vertical fraction: v 0.
  const bool flat = b.max[Y] == b.min[Y];
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    if (!FullySelected(f)) continue;
    const std::array<int32_t, 3> corners = CornersOf(f);
    std::array<float, 3> u{}, v{};
    bool pastSeam = false;
    for (size_t k = 0; k < 3; ++k) {
      const Vec p = Corner(corners[k]);
      // 0.5 on -z, 0.75 on +x, 0.25 on -x; the seam lies on +z.
      u[k] = float((ATan2D(p[X], -p[Z]) + 180.0) / 360.0);
      pastSeam = pastSeam || u[k] > 0.7f;
      v[k] = flat ? 0.0f : WindowV(window, b.Fraction(p, Y));
      if (!(v[k] >= 0)) v[k] = 0;
      if (v[k] > 0.999f) v[k] = 0.999f;
    }
    // A face across the seam keeps its texture continuous.
    for (size_t k = 0; k < 3; ++k) {
      if (pastSeam && u[k] < 0.3f) u[k] += 1;
      WriteCorner(FaceVerts[f], int(k), u[k], v[k]);
    }
  }
  return 0;
}

// [SECTION] The T3dCore methods. Three members of the family do nothing.

int T3dCore::ObjectApplyUV(int model, int view) { return ProjectUVPlanar(model, view, {UVXStart, UVXEnd, UVYStart, UVYEnd}); }
int T3dCore::ObjectApplyUVPlus(int model, int view) {
  return ProjectUVQuarterTurn(model, view, {UVXStart, UVXEnd, UVYStart, UVYEnd});
}
int T3dCore::ObjectApplyUVSphere(int model, int view) { return ProjectUVSphere(model, {UVXStart, UVXEnd, UVYStart, UVYEnd}); }
int T3dCore::ObjectApplyUVMinus(int model, int view) { return 0; }
int T3dCore::ObjectApplyUVRotate(int model, int view) { return 0; }
int T3dCore::ObjectApplyUVFlipY(int model, int view) { return 0; }
