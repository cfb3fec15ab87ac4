/*
 * Turns an object's model-space vertices into drawing positions. Each per-object function runs
 * EachVertex with a lambda that reads Vertexes through At, rotates, scales and offsets in double,
 * and writes RVertexes through Store. XYZRotate is the rotation shared by most of them, while the
 * RotateScaleModel pair goes through quaternion matrices. The functions differ mainly in the order
 * of rotation, scale and offset, and that order decides which axes a factor or offset acts on.
 */
#include "model/draw_transforms.h"

#include "model/deg_math.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace {

// Widened to double so that chained rotations are rounded to float just once, in Store.
vector3d At(int32_t i) {
  const TVertexSel& v = Vertexes[i];
  return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

void Store(StoreArray<TVertex>& array, int32_t i, double x, double y, double z) {
  array[i] = TVertex(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// Calls f(i) for every vertex of an object with geometry of its own.
template <class F>
void EachVertex(int32_t model, F f) {
  // Deleted objects are accepted here, unlike in the deformers. The guard must precede the
  // dereference of Models[model].
  if (!ModelOwnsGeometry(model, WithDeleted::Yes)) return;
  const TModel& m = *Models[model];
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) f(i);
}

// The rotation of the two matrix variants, from Euler angles (-b, c, -a).
Matrix16 MatrixOf(float a, float b, float c) {
  vector3d e;
  e.x = -b;
  e.y = c;
  e.z = -a;
  Quat q;
  EulerToQuat(q, e);
  Matrix16 m{};
  CreateMatrixFromQuaternion(m, q);
  return m;
}

}  // namespace

int32_t XYZRotate(vector3d& dst, const vector3d& src, float a, float b, float c) {
  // The source is copied first, so the writes to dst cannot disturb it when both are the same
  // vector.
  const double X = src.x, Y = src.y, Z = src.z;
  const double cc = CosD(c), sc = SinD(c), ca = CosD(a), sa = SinD(a);
  const double cb = CosD(-b), sb = SinD(-b);
  const double P = X * cc - Y * sc;
  const double Q = X * sc + Y * cc;
  const double R = Q * ca - Z * sa;
  const double S = Q * sa + Z * ca;
  // Zero angles are not the identity: (X, Y, Z) comes out as (Z, Y, -X). Callers that want an
  // upright result have to add quarter turns themselves.
  dst.x = S * cb + P * sb;
  dst.y = R;
  dst.z = S * sb - P * cb;
  return 0;
}

int32_t TransformModel(int32_t model, float ox, float oy, float oz, float scale, float offsetScale) {
  const double s = scale, k = offsetScale;
  EachVertex(model, [&](int32_t i) {
    const vector3d v = At(i);
    // Only the vertex's y is negated; oy is added as given. With s = 2, v.y = 3, k = 10 and oy = 1
    // the result is -6 + 10 = 4.
    Store(RVertexes, i, s * v.x + k * ox, -s * v.y + k * oy, s * v.z + k * oz);
  });
  return 0;
}

int32_t RotateScaleGroupModel(int32_t model, float mx, float my, float mz, float rx, float ry,
                              float rz, float bx, float by, float bz, float sx, float sy, float sz,
                              float scale) {
  EachVertex(model, [&](int32_t i) {
    vector3d w, u, t;
    // The added 90 and 180 degrees cancel XYZRotate's built-in quarter turn. With all angles zero
    // w is (x, -y, -z), which is why mz is subtracted below and z negated on store; the stored z
    // is then (z + mz) * sz * scale.
    XYZRotate(w, At(i), rx, ry + 90, -rz - 180);
    u.x = (w.x + mx) * sx * scale;
    u.y = (w.y + my) * sy * scale;
    u.z = (w.z - mz) * sz * scale;
    XYZRotate(t, u, -bx, by - 90, bz);
    Store(RVertexes, i, t.x, t.y, -t.z);
  });
  return 0;
}

int32_t TransformRotateScaleModel2(int32_t model, float tx, float ty, float tz, float ra, float rb,
                                   float rc, float sx, float sy, float sz, float k) {
  EachVertex(model, [&](int32_t i) {
    vector3d w;
    XYZRotate(w, At(i), ra, rb, rc);
    // Scaling follows the rotation, so sx acts on the rotated x. The x and z offsets are
    // subtracted, the y offset added.
    Store(RVertexes, i, sx * w.x - tx, ty + sy * w.y, sz * w.z - tz);
    // TVertexes is also the base the deformers read, so this call replaces what a drag stored
    // there. k scales the shape but not the offset: with sx * w.x = 3, tx = 1 and k = 2, RVertexes
    // gets 2 and TVertexes 5.
    if (k == 1) TVertexes[i] = RVertexes[i];
    else Store(TVertexes, i, sx * k * w.x - tx, ty + sy * k * w.y, sz * k * w.z - tz);
  });
  return 0;
}

int32_t TransformRotateScaleGroup2(int32_t model, float ox, float oy, float oz, float ra, float rb,
                                   float rc, float sx, float sy, float sz, float k, float na,
                                   float nb, float nc, float px, float py, float pz, float ma,
                                   float mb, float mc, float q1, float q2, float q3) {
  EachVertex(model, [&](int32_t i) {
    vector3d w, u;
    XYZRotate(w, At(i), ma, mb, mc);
    // The member's three scale factors come last and run z, y, x.
    u.x = q3 * w.x - px;
    u.y = py + q2 * w.y;
    u.z = q1 * w.z - pz;
    // Turns by the negated n angles about the point that the p offsets moved to the origin;
    // swapping this with the scaling above would scale along other axes.
    XYZRotate(u, u, -na, -nb, -nc);
    XYZRotate(w, u, ra, rb, rc);
    Store(RVertexes, i, ox + sx * w.x, oy + sy * w.y, oz + sz * w.z);
    if (k == 1) TVertexes[i] = RVertexes[i];
    else Store(TVertexes, i, ox + sx * k * w.x, oy + sy * k * w.y, oz + sz * k * w.z);
  });
  return 0;
}

int32_t TransformRotateScaleGroup(int32_t model, float ox, float oy, float oz, float ra, float rb,
                                  float rc, float sx, float sy, float sz, float na, float nb,
                                  float nc, float px, float py, float pz, float ma, float mb,
                                  float mc, float qx, float qy, float qz) {
  // The order is rotate by n, scale by q, shift by p, rotate by m, scale by s, rotate by r, then
  // offset. Only RVertexes is written.
  EachVertex(model, [&](int32_t i) {
    vector3d w, u;
    XYZRotate(w, At(i), na, nb, nc);
    u.x = qx * w.x + px;
    u.y = qy * w.y + py;
    u.z = qz * w.z + pz;
    XYZRotate(w, u, ma, mb, mc);
    u.x = sx * w.x;
    u.y = sy * w.y;
    u.z = sz * w.z;
    XYZRotate(w, u, ra, rb, rc);
    Store(RVertexes, i, w.x + ox, w.y + oy, w.z + oz);
  });
  return 0;
}

int32_t RotateScaleModel(int32_t model, float ox, float oy, float oz, float a1, float b1, float c1,
                         float a2, float b2, float c2, float sx, float sy, float sz, float scale) {
  // Built once outside the loop, as they are the same for each vertex.
  const Matrix16 m1 = MatrixOf(a1, b1, c1), m2 = MatrixOf(a2, b2, c2);
  EachVertex(model, [&](int32_t i) {
    const vector3d v = At(i);
    // The fourth component stays 0: the matrices' last column is (0, 0, 0, 1).
    Vector4 p{sx * v.x, -sy * v.y, sz * v.z, 0};
    VectorMatrixMultiply(p, m1);
    p[0] += ox;
    p[1] += oy;
    p[2] += oz;
    VectorMatrixMultiply(p, m2);
    // The scale factors apply a second time here.
    Store(RVertexes, i, scale * (sx * p[0]), scale * (sy * p[1]), scale * (sz * p[2]));
  });
  return 0;
}

int32_t RotateScaleModelNormals(float ox, float oy, float oz, float a, float b, float c, float nx,
                                float ny, float nz) {
  const Matrix16 m = MatrixOf(a, b, c);
  Vector4 n{nx, ny, nz, 0};
  VectorMatrixMultiply(n, m);
  // The offset is added to the rotated normal and the sum is not normalised, so its length can
  // differ from 1. The next call overwrites the result.
  vectorNormalX = static_cast<float>(n[0] + ox);
  vectorNormalY = static_cast<float>(n[1] + oy);
  vectorNormalZ = static_cast<float>(n[2] + oz);
  return 0;
}

int32_t YRotate(double v, float angle) {
  const float f = static_cast<float>(v);
  const double c = CosD(angle), s = SinD(angle);
  // v stands for both x and z: v = 1 at 90 degrees gives (-1, 1).
  outxRot = f * c - f * s;
  outzrot = f * s + f * c;
  return 0;
}

int32_t XYZRotate2(float, float, float, float, float, float, float, float, float) { return 0; }

int32_t TransformRotateScaleModel(int32_t model, float tx, float ty, float tz, float ra, float rb,
                                  float rc, float, float, float) {
  // The rotation it calls leaves its work vector at zero, so every vertex
  // lands on the offset.
  XYZRotate2(0, 0, 0, 0, 0, 0, ra, rb, rc);
  // Reads no source vertex; it only needs the object's index range.
  EachVertex(model, [&](int32_t i) { Store(RVertexes, i, tx, -ty, tz); });
  return 0;
}
