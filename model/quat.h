// Rotation maths: a double vector, a quaternion, Euler/quaternion/matrix
// conversions, products and interpolation. Angles are degrees throughout.
// Matrices are 16 doubles, column-major: m[4 * column + row].
//
//   vector3d                          x, y, z doubles; new (0, 0, 0)
//   Quat                              w, x, y, z doubles; new all 0 (not the identity)
//   QuatToEuler(out, q)               out = (bank, heading, -attitude); singular past 0.499
//   EulerToQuat(q, e)                 RotateToQuat of (e.x, e.y, -e.z) in double precision
//   RotateToQuat(q, a, b, c)          q = qz(b) * qy(a) * qx(c), half-angle terms in float
//   CreateMatrixFromQuaternion(m, q)  rotation matrix, q not normalised first
//   VectorMatrixMultiply(v, m)        v = m * v for four components
//   MultiplyQuat(out, a, b)           out = a * b (Hamilton); out may be a or b
//   QuatSlerp(from, to, t)            spherical interpolation along the shorter arc
//   RotatePointAroundVector(p, u, angle)  p turned about the axis u through the origin
//   QVectorRotate(a, b, c)            Euler angles of RotateToQuat(90 - a, b, c + 90)
//   QRotate(a, b, c)                  builds a rotation and keeps nothing; no effect
#pragma once

#include <array>
#include <cstdint>

class vector3d {
 public:
  double x = 0, y = 0, z = 0;
};

class Quat {
 public:
  double w = 0, x = 0, y = 0, z = 0;
};

using Matrix16 = std::array<double, 16>;
using Vector4 = std::array<double, 4>;

int32_t QuatToEuler(vector3d& out, const Quat& q);
int32_t EulerToQuat(Quat& q, const vector3d& e);
int32_t RotateToQuat(Quat& q, double a, double b, double c);
int32_t CreateMatrixFromQuaternion(Matrix16& m, const Quat& q);
int32_t VectorMatrixMultiply(Vector4& v, const Matrix16& m);
int32_t MultiplyQuat(Quat& out, const Quat& a, const Quat& b);
Quat QuatSlerp(const Quat& from, const Quat& to, float t);
vector3d RotatePointAroundVector(float px, float py, float pz, float ux, float uy, float uz,
                                 float angle);
vector3d QVectorRotate(double a, double b, double c);
int32_t QRotate(double a, double b, double c);
