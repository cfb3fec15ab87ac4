/*
 * Computes the matrices of the fixed-function GL calls on the CPU and returns them as plain
 * values, without calling GL. Each builder starts from the identity or from an all-zero matrix and
 * fills in the entries that differ. Multiply chains the results and Transform applies one to a
 * point. A zero rotation axis, or a perspective or ortho volume with no extent, gives the identity
 * instead of a division by zero.
 */
#include "gltoolkit/gl_matrix.h"

#include <cmath>
#include <numbers>

namespace gltk {

Mat4 Mat4::Identity() {
  Mat4 r;
  r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
  return r;
}

Mat4 Multiply(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Row of a times column of b in column-major storage: for row 1, col 2 this writes m[9] from
      // a.m[1], [5], [9], [13] and b.m[8] to b.m[11].
      r.m[col * 4 + row] = a.m[row] * b.m[col * 4] + a.m[4 + row] * b.m[col * 4 + 1] +
                           a.m[8 + row] * b.m[col * 4 + 2] + a.m[12 + row] * b.m[col * 4 + 3];
    }
  }
  return r;
}

Mat4 TranslateMatrix(float x, float y, float z) {
  Mat4 r = Mat4::Identity();
  // The last column is multiplied by the point's w of 1, so these entries are added to it
  // unchanged.
  r.m[12] = x;
  r.m[13] = y;
  r.m[14] = z;
  return r;
}

Mat4 ScaleMatrix(float x, float y, float z) {
  Mat4 r = Mat4::Identity();
  r.m[0] = x;
  r.m[5] = y;
  r.m[10] = z;
  return r;
}

Mat4 RotateMatrix(float degrees, float x, float y, float z) {
  const double rad = double(degrees) * std::numbers::pi / 180.0;
  float s = float(std::sin(rad));
  const float c = float(std::cos(rad));
  Mat4 r = Mat4::Identity();
  // A turn about one axis gets exact zeros and ones, as GL drivers give it.
  if (x == 0.0f && y == 0.0f && z != 0.0f) {
    // A turn about -z is the opposite turn about +z: the sine changes sign and the cosine does
    // not. The axis length plays no part here, so nothing is normalised.
    if (z < 0.0f) s = -s;
    r.m[0] = c, r.m[5] = c, r.m[1] = s, r.m[4] = -s;
    return r;
  }
  if (x == 0.0f && z == 0.0f && y != 0.0f) {
    if (y < 0.0f) s = -s;
    r.m[0] = c, r.m[10] = c, r.m[8] = s, r.m[2] = -s;
    return r;
  }
  if (y == 0.0f && z == 0.0f && x != 0.0f) {
    if (x < 0.0f) s = -s;
    r.m[5] = c, r.m[10] = c, r.m[6] = s, r.m[9] = -s;
    return r;
  }
  const float mag = std::sqrt(x * x + y * y + z * z);
  if (mag <= 1.0e-4f) return r;  // no axis: no turn
  x /= mag, y /= mag, z /= mag;
  const float xx = x * x, yy = y * y, zz = z * z;
  const float xy = x * y, yz = y * z, zx = z * x;
  const float xs = x * s, ys = y * s, zs = z * s;
  const float one_c = 1.0f - c;
  // General axis and angle form on the unit axis. For (1, 1, 1) and 120 degrees, c is -0.5 and
  // one_c 1.5, so m[0] is 0.5 - 0.5 = 0 and m[1] is 0.5 + 0.5 = 1: x turns into y.
  r.m[0] = (one_c * xx) + c;
  r.m[4] = (one_c * xy) - zs;
  r.m[8] = (one_c * zx) + ys;
  r.m[1] = (one_c * xy) + zs;
  r.m[5] = (one_c * yy) + c;
  r.m[9] = (one_c * yz) - xs;
  r.m[2] = (one_c * zx) - ys;
  r.m[6] = (one_c * yz) + xs;
  r.m[10] = (one_c * zz) + c;
  return r;
}

Mat4 PerspectiveMatrix(double fovy, double aspect, double zNear, double zFar) {
  const double rad = fovy / 2 * std::numbers::pi / 180.0;
  const double dz = zFar - zNear;
  const double sine = std::sin(rad);
  // GLU leaves the matrix as it was for these; so does the identity.
  if (dz == 0 || sine == 0 || aspect == 0) return Mat4::Identity();
  const double cot = std::cos(rad) / sine;
  // Starts from zeros, not the identity, because m[15] must be 0 for w to be -z alone.
  Mat4 r;
  r.m[0] = float(cot / aspect);
  r.m[5] = float(cot);
  r.m[10] = float(-(zFar + zNear) / dz);
  r.m[11] = -1.0f;
  // With zNear 1 and zFar 3, m[10] is -2 and m[14] is -3: z = -1 gives -1 / 1 = -1 and z = -3
  // gives 3 / 3 = 1, the two ends of GL's depth range.
  r.m[14] = float(-2 * zNear * zFar / dz);
  return r;
}

namespace {

void Normalize(float v[3]) {
  const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays zero, so an eye equal to the centre does not put NaN into the matrix.
  if (len == 0.0f) return;
  v[0] /= len, v[1] /= len, v[2] /= len;
}

// out must not be a or b, since its entries are written while the inputs are still being read.
void Cross(const float a[3], const float b[3], float out[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

Mat4 LookAtRotation(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ,
                    double upX, double upY, double upZ) {
  float forward[3] = {float(centreX - eyeX), float(centreY - eyeY), float(centreZ - eyeZ)};
  float up[3] = {float(upX), float(upY), float(upZ)};
  float side[3];
  Normalize(forward);
  Cross(forward, up, side);
  Normalize(side);
  // Replaces the caller's up with one square to both other axes; side and forward are
  // perpendicular unit vectors, so it needs no Normalize.
  Cross(side, forward, up);
  Mat4 r = Mat4::Identity();
  for (int i = 0; i < 3; ++i) {
    r.m[i * 4 + 0] = side[i];
    r.m[i * 4 + 1] = up[i];
    r.m[i * 4 + 2] = -forward[i];
  }
  return r;
}

Mat4 LookAtMatrix(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ,
                  double upX, double upY, double upZ) {
  // The translation is applied first: it brings the eye to the origin, about which the rotation
  // then turns.
  return Multiply(LookAtRotation(eyeX, eyeY, eyeZ, centreX, centreY, centreZ, upX, upY, upZ),
                  TranslateMatrix(float(-eyeX), float(-eyeY), float(-eyeZ)));
}

Mat4 OrthoMatrix(double left, double right, double bottom, double top, double zNear, double zFar) {
  const float l = float(left), r = float(right), b = float(bottom), t = float(top);
  const float n = float(zNear), f = float(zFar);
  Mat4 m = Mat4::Identity();
  // Compared after narrowing to float, since the divisions below use the floats: two doubles that
  // round to the same float count as equal.
  if (l == r || b == t || n == f) return m;  // GL refuses these
  m.m[0] = 2.0f / (r - l);
  m.m[5] = 2.0f / (t - b);
  m.m[10] = -2.0f / (f - n);
  m.m[12] = -(r + l) / (r - l);
  m.m[13] = -(t + b) / (t - b);
  m.m[14] = -(f + n) / (f - n);
  return m;
}

Vec3 Transform(const Mat4& m, float x, float y, float z) {
  const float* a = m.m.data();
  float ox = a[0] * x + a[4] * y + a[8] * z + a[12];
  float oy = a[1] * x + a[5] * y + a[9] * z + a[13];
  float oz = a[2] * x + a[6] * y + a[10] * z + a[14];
  const float w = a[3] * x + a[7] * y + a[11] * z + a[15];
  if (w != 0.0f && w != 1.0f) ox /= w, oy /= w, oz /= w;
  return {ox, oy, oz};
}

}  // namespace gltk
