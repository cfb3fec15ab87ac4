/*
 * Converts rotations between angles in degrees, quaternions and column-major matrices, and
 * combines, blends and applies them. RotateToQuat and EulerToQuat share one formula but differ in
 * precision and in how they take their angles. QVectorRotate chains RotateToQuat into QuatToEuler
 * to turn one set of angles into another. Nothing here normalises a quaternion, so callers of the
 * matrix and blending functions must supply unit ones.
 */
#include "model/quat.h"

#include <cmath>

#include "model/deg_math.h"

namespace {

float SinF(double degrees) { return static_cast<float>(SinD(degrees)); }
float CosF(double degrees) { return static_cast<float>(CosD(degrees)); }

}  // namespace

int32_t QuatToEuler(vector3d& out, const Quat& q) {
  const double sqw = q.w * q.w, sqx = q.x * q.x, sqy = q.y * q.y, sqz = q.z * q.z;
  const double unit = sqx + sqy + sqz + sqw;
  const double test = q.x * q.y + q.z * q.w;
  const double threshold = static_cast<double>(0.499f);
  double heading, attitude, bank;
  // Near the pole heading and bank turn about the same axis and cannot be told apart. The sine of
  // the attitude is 2 * test / unit, so the limit of 0.499 means 0.998, and attitudes beyond about
  // 86.4 degrees become exactly 90.
  if (test > threshold * unit) {  // straight up: heading alone carries the turn
    heading = 2 * ATan2D(q.x, q.w);
    attitude = 90;
    bank = 0;
  } else if (test < -threshold * unit) {  // straight down
    heading = -2 * ATan2D(q.x, q.w);
    attitude = -90;
    bank = 0;
  } else {
    heading = ATan2D(2 * q.y * q.w - 2 * q.x * q.z, sqx - sqy - sqz + sqw);
    attitude = ASinD(2 * test / unit);
    bank = ATan2D(2 * q.x * q.w - 2 * q.y * q.z, -sqx + sqy - sqz + sqw);
  }
  out.x = bank;
  out.y = heading;
  out.z = -attitude;
  return 0;
}

// Turns by c about x, then a about y, then b about z. Halves are used because a quaternion holds
// the sine and cosine of half the turn.
int32_t RotateToQuat(Quat& q, double a, double b, double c) {
  const float ca = CosF(a / 2), sa = SinF(a / 2);
  const float cb = CosF(b / 2), sb = SinF(b / 2);
  const float cc = CosF(c / 2), sc = SinF(c / 2);
  q.w = cc * ca * cb + sc * sa * sb;
  q.x = sc * ca * cb - cc * sa * sb;
  q.y = cc * sa * cb + sc * ca * sb;
  q.z = cc * ca * sb - sc * sa * cb;
  return 0;
}

// Here e.x turns about y, e.y about z and -e.z about x. The terms stay in double, so results can
// differ from RotateToQuat in the last digits.
int32_t EulerToQuat(Quat& q, const vector3d& e) {
  const double a = e.x, b = e.y, c = -e.z;
  const double ca = CosD(a / 2), sa = SinD(a / 2);
  const double cb = CosD(b / 2), sb = SinD(b / 2);
  const double cc = CosD(c / 2), sc = SinD(c / 2);
  q.w = cc * ca * cb + sc * sa * sb;
  q.x = sc * ca * cb - cc * sa * sb;
  q.y = cc * sa * cb + sc * ca * sb;
  q.z = cc * ca * sb - sc * sa * cb;
  return 0;
}

// The diagonal relies on q having unit length; another length adds scale or skew. An all-zero q
// gives the identity matrix.
int32_t CreateMatrixFromQuaternion(Matrix16& m, const Quat& q) {
  const double w = q.w, x = q.x, y = q.y, z = q.z;
  m[0] = 1 - 2 * (y * y + z * z);
  m[1] = 2 * (x * y + z * w);
  m[2] = 2 * (x * z - y * w);
  m[3] = 0;
  m[4] = 2 * (x * y - z * w);
  m[5] = 1 - 2 * (x * x + z * z);
  m[6] = 2 * (z * y + x * w);
  m[7] = 0;
  m[8] = 2 * (x * z + y * w);
  m[9] = 2 * (y * z - x * w);
  m[10] = 1 - 2 * (x * x + y * y);
  m[11] = 0;
  m[12] = 0;
  m[13] = 0;
  m[14] = 0;
  m[15] = 1;
  return 0;
}

int32_t VectorMatrixMultiply(Vector4& v, const Matrix16& m) {
  Vector4 r;
  for (int i = 0; i < 4; ++i) r[i] = m[i] * v[0] + m[4 + i] * v[1] + m[8 + i] * v[2] + m[12 + i] * v[3];
  // The result is built apart from v because each row reads all the old components.
  v = r;
  return 0;
}

int32_t MultiplyQuat(Quat& out, const Quat& a, const Quat& b) {
  // Eight products instead of sixteen; G and H are kept in single precision.
  const double A = (a.w + a.x) * (b.w + b.x);
  const double B = (a.z - a.y) * (b.y - b.z);
  const double C = (a.w - a.x) * (b.y + b.z);
  const double D = (a.y + a.z) * (b.w - b.x);
  const double E = (a.x + a.z) * (b.x + b.y);
  const double F = (a.x - a.z) * (b.x - b.y);
  const float G = static_cast<float>((a.w + a.y) * (b.w - b.z));
  const float H = static_cast<float>((a.w - a.y) * (b.w + b.z));
  out.w = B + (-E - F + G + H) / 2;
  out.x = A - (E + F + G + H) / 2;
  out.y = C + (E - F + G - H) / 2;
  out.z = D + (E - F - G + H) / 2;
  return 0;
}

Quat QuatSlerp(const Quat& from, const Quat& to, float t) {
  double cosom = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
  float to1[4];
  // A quaternion and its negative are the same rotation, so a negative dot product is handled by
  // negating the target. At t = 1 the result can therefore be -to.
  if (cosom > 0) {
    to1[0] = static_cast<float>(to.x);
    to1[1] = static_cast<float>(to.y);
    to1[2] = static_cast<float>(to.z);
    to1[3] = static_cast<float>(to.w);
  } else {  // the other way round is shorter
    cosom = -cosom;
    to1[0] = static_cast<float>(-to.x);
    to1[1] = static_cast<float>(-to.y);
    to1[2] = static_cast<float>(-to.z);
    to1[3] = static_cast<float>(-to.w);
  }
  double s0, s1;
  // Guards the division by sinom, which nears zero as the two meet; the limit is an angle of about
  // 0.8 degrees. At 60 degrees and t = 0.5 both weights are 0.5 / 0.866 = 0.577.
  if (1 - cosom > static_cast<double>(0.0001f)) {
    const float omega = static_cast<float>(ACosD(cosom));
    const float sinom = SinF(omega);
    s0 = SinD((1 - t) * omega) / sinom;
    s1 = SinD(t * omega) / sinom;
  } else {  // nearly equal: a straight line is close enough
    s0 = 1 - t;
    s1 = t;
  }
  Quat r;
  r.x = s0 * from.x + s1 * to1[0];
  r.y = s0 * from.y + s1 * to1[1];
  r.z = s0 * from.z + s1 * to1[2];
  r.w = s0 * from.w + s1 * to1[3];
  return r;
}

vector3d RotatePointAroundVector(float px, float py, float pz, float ux, float uy, float uz,
                                 float angle) {
  // The part of the point along the axis, which the turn leaves alone. The cosine terms below
  // scale the part across the axis and the sine terms add the cross product of u and p. The axis
  // must have unit length: (1, 0, 0) turned 90 degrees about (0, 0, 1) gives (0, 1, 0).
  const float d = ux * px + uy * py + uz * pz;
  const double c = CosD(angle), s = SinD(angle);
  vector3d r;
  r.x = ux * d + c * (px * (uy * uy + uz * uz) - ux * (uy * py + uz * pz)) + s * (uy * pz - uz * py);
  r.y = uy * d + c * (py * (ux * ux + uz * uz) - uy * (ux * px + uz * pz)) + s * (uz * px - ux * pz);
  r.z = uz * d + c * (pz * (ux * ux + uy * uy) - uz * (ux * px + uy * py)) + s * (ux * py - uy * px);
  return r;
}

vector3d QVectorRotate(double a, double b, double c) {
  Quat q;
  // The offsets mean zero input is not zero output: (0, 0, 0) gives w = x = y = 0.5 and z = -0.5,
  // which comes back as about (90, 90, 0).
  RotateToQuat(q, 90 - a, b, c + 90);
  vector3d out;
  QuatToEuler(out, q);
  return out;
}

int32_t QRotate(double a, double b, double c) {
  // Its one caller draws nothing with the result; building it is harmless.
  Quat q;
  RotateToQuat(q, b, -c, a);
  vector3d angles;
  QuatToEuler(angles, q);
  Matrix16 m{};
  CreateMatrixFromQuaternion(m, q);
  return 0;
}
