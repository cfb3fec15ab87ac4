/*
 * Finds what lies under the pointer in the 3D view, by two separate routes. One asks an installed
 * render callback for a code, which PickCodeToHit turns into a face index or an axis handle. The
 * other reads the depth under the pointer and carries that point back through the matrices into
 * the scene. This second route relies on GL still holding the viewport, matrices and depth of the
 * drawn view, and leaves its result in the globals MGLx, MGLy and MGLz.
 */
#include "core/face_pick.h"

#include <cmath>
#include <utility>

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace {

FacePickFn gFacePick = nullptr;

constexpr int32_t kFirstFaceCode = 32;

using Mat4d = std::array<double, 16>;  // column-major, as GL keeps matrices

Mat4d Widen(const gltk::Mat4& m) {
  Mat4d d{};
  for (size_t i = 0; i < 16; ++i) d[i] = m.m[i];
  return d;
}

// Returns a times b, so b is applied to a point first. Element (row, col) sits at col * 4 + row.
Mat4d Multiply(const Mat4d& a, const Mat4d& b) {
  Mat4d r{};
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a[size_t(k * 4 + row)] * b[size_t(col * 4 + k)];
      r[size_t(col * 4 + row)] = s;
    }
  }
  return r;
}

// Gauss-Jordan with partial pivoting; false for a singular matrix.
bool Invert(const Mat4d& m, Mat4d& inv) {
  // The left half starts as the matrix and the right half as the identity. Row steps that turn the
  // left into the identity leave the inverse on the right.
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = m[size_t(c * 4 + r)];
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    }
    // The pivot is the largest remaining entry of the column, so zero here means that no row can
    // supply one.
    if (a[pivot][c] == 0.0) return false;
    if (pivot != c) std::swap(a[pivot], a[c]);
    const double d = a[c][c];
    for (double& v : a[c]) v /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      // The factor is copied first because the loop overwrites a[r][c] when k reaches c.
      const double f = a[r][c];
      for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
    }
  }
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) inv[size_t(c * 4 + r)] = a[r][c + 4];
  }
  return true;
}

}  // namespace

void SetFacePick(FacePickFn pick) { gFacePick = pick; }

int32_t FacePick(int32_t x, int32_t y, int32_t model, platform::Canvas* canvas, int32_t viewType, float panX,
                 float panY, float rotX, float rotY, float zoom, const TVertex& axis, int32_t showAxis,
                 const TVertex& centre) {
  if (!gFacePick) return 0;
  return gFacePick(x, y, model, canvas, viewType, panX, panY, rotX, rotY, zoom, axis, showAxis, centre);
}

int32_t PickCodeToHit(int32_t code, int32_t model) {
  switch (code) {
    case 0: return -1;
    case 10: return -2;
    case 11: return -3;
    case 12: return -4;
    default: break;
  }
  // The caller indexes the face arrays with the result: a code outside the
  // object's faces (a stale or foreign pick) is no hit rather than a wild index.
  const TModel* m = GeometryModel(model);
  if (!m || code < kFirstFaceCode) return -1;
  // With FaceStart 200, code 35 means face 203, or no hit if FaceEnd is 202. The sum is done in 64
  // bits so that a huge code cannot overflow before the range check.
  const int64_t face = int64_t(m->FaceStart) + code - kFirstFaceCode;
  return face <= m->FaceEnd ? int32_t(face) : -1;
}

bool UnProject(double wx, double wy, double wz, const gltk::Mat4& modelView, const gltk::Mat4& projection,
               const std::array<int, 4>& viewport, std::array<double, 3>& out) {
  Mat4d inv;
  if (viewport[2] == 0 || viewport[3] == 0) return false;
  // The model view matrix acts on a point before the projection, hence this order; one inverse
  // then undoes both.
  if (!Invert(Multiply(Widen(projection), Widen(modelView)), inv)) return false;
  // Maps window coordinates and depth to the range -1 to 1. In a viewport at 0, 0 of 800 by 600,
  // the point (400, 600) with depth 0.5 becomes (0, 1, 0).
  const double in[4] = {(wx - viewport[0]) / viewport[2] * 2 - 1, (wy - viewport[1]) / viewport[3] * 2 - 1,
                        wz * 2 - 1, 1};
  double o[4];
  for (int row = 0; row < 4; ++row) {
    o[row] = 0;
    for (int k = 0; k < 4; ++k) o[row] += inv[size_t(k * 4 + row)] * in[k];
  }
  // The result is homogeneous and must be divided by its fourth component, which is impossible
  // when that is zero.
  if (o[3] == 0.0) return false;
  out = {o[0] / o[3], o[1] / o[3], o[2] / o[3]};
  return true;
}

int32_t MouseToScene(int32_t x, int32_t y) {
  gltk::GLApi& gl = gltk::Gl();
  std::array<int, 4> viewport{};
  gl.GetInteger(gltk::kViewport, viewport.data());
  // GL counts rows from the bottom, the pointer from the top: in a viewport 600 high, y = 10
  // becomes 590.
  const float winX = float(x), winY = float(viewport[3] - y);
  float depth = 1.0f;
  gl.ReadPixels(int(winX), int(winY), 1, 1, gltk::kDepthComponent, gltk::kFloat, &depth);
  // Depth 1 is the far end of the range, taken as background. Starting the variable there makes a
  // read that delivers nothing count as background too.
  if (depth == 1.0f) return 0;
  std::array<double, 3> p{};
  if (!UnProject(winX, winY, depth, gl.Matrix(gltk::kModelView), gl.Matrix(gltk::kProjection), viewport, p)) {
    return 0;
  }
  // Written only after both early returns, so a miss keeps the previous point.
  MGLx = float(p[0]);
  MGLy = float(p[1]);
  MGLz = float(p[2]);
  return 1;
}

// A point exactly on a side is outside, so a size of zero contains nothing.
int32_t PointInCube(const TVertex& p, const TVertex& c, float size) {
  const bool inside = c.x - size < p.x && p.x < c.x + size && c.y - size < p.y && p.y < c.y + size &&
                      c.z - size < p.z && p.z < c.z + size;
  return inside ? 1 : 0;
}
