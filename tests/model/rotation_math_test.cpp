/*
 * Checks the rotation, quaternion and vertex transform code against values worked out by hand.
 * Quaternions are built from an axis and an angle in degrees, converted or combined, and compared
 * within a small tolerance, or exactly where the result may not drift at all. The fixture tests
 * place one small object and read the results from the global arrays RVertexes and TVertexes,
 * which each transform call overwrites, so a value must be read or copied before the next call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "model/quat.h"
#include "support/store_fixture.h"

namespace {

constexpr double kDeg = M_PI / 180;

Quat Q(double w, double x, double y, double z) {
  Quat q;
  q.w = w;
  q.x = x;
  q.y = y;
  q.z = z;
  return q;
}
vector3d V(double x, double y, double z) {
  vector3d v;
  v.x = x;
  v.y = y;
  v.z = z;
  return v;
}
// The axis must have length 1, as it is not normalised here. Half the angle goes in: 90 degrees
// about z gives w = z = cos 45 = 0.7071.
Quat AxisQuat(double deg, double ax, double ay, double az) {
  const double h = deg * kDeg / 2;
  return Q(std::cos(h), ax * std::sin(h), ay * std::sin(h), az * std::sin(h));
}

// The first argument is evaluated three times, so a call passed here runs three times. The
// do-while makes the macro a single statement, and a tolerance of 0 asks for equality.
#define EXPECT_VEC(v, X, Y, Z, tol)  \
  do {                               \
    EXPECT_NEAR((v).x, (X), (tol));  \
    EXPECT_NEAR((v).y, (Y), (tol));  \
    EXPECT_NEAR((v).z, (Z), (tol));  \
  } while (0)

TEST(XYZRotate, EdgeCaseTable) {
  struct Case {
    vector3d src;
    float a, b, c;
    vector3d want;
  };
  // The rows also fix the order of turns. With c = 90, x first goes to y about z and the built-in
  // y turn leaves it there; the other way round it would end at -z.
  const Case cases[] = {
      {V(1, 0, 0), 0, 0, 0, V(0, 0, -1)},  // the built-in 90 degrees about y
      {V(0, 0, 1), 0, 0, 0, V(1, 0, 0)},
      {V(0, 1, 0), 0, 0, 0, V(0, 1, 0)},
      {V(1, 0, 0), 0, 0, 90, V(0, 1, 0)},
      {V(0, 1, 0), 90, 0, 0, V(1, 0, 0)},   // y turns to z about x, then Ry(90) takes z to x
      {V(1, 0, 0), 0, -90, 0, V(1, 0, 0)},  // b = -90 cancels the built-in turn
  };
  for (const Case& c : cases) {
    vector3d out;
    XYZRotate(out, c.src, c.a, c.b, c.c);
    EXPECT_VEC(out, c.want.x, c.want.y, c.want.z, 1e-12);
  }
  vector3d same = V(1, 2, 3);
  // The result must not depend on components already overwritten, so it is compared with a
  // separate run at tolerance 0.
  XYZRotate(same, same, 10, 20, 30);  // dst may be src
  vector3d ref;
  XYZRotate(ref, V(1, 2, 3), 10, 20, 30);
  EXPECT_VEC(same, ref.x, ref.y, ref.z, 0);
}

TEST(Quaternion, EulerConversionsAndSingularBranch) {
  vector3d e;
  QuatToEuler(e, Q(1, 0, 0, 0));
  EXPECT_VEC(e, 0, 0, 0, 0);
  // 90 degrees about z lies past the 0.499 threshold: heading from atan2(x, w).
  QuatToEuler(e, AxisQuat(90, 0, 0, 1));
  // Here z * w = 0.7071 * 0.7071 = 0.5, just over the threshold. As x is 0 the heading is 0, and a
  // positive turn about z comes out as a negative angle.
  EXPECT_VEC(e, 0, 0, -90, 1e-12);
  QuatToEuler(e, AxisQuat(-90, 0, 0, 1));
  EXPECT_VEC(e, 0, 0, 90, 1e-12);
  // Not normalised: unit divides it out.
  QuatToEuler(e, Q(2, 0, 0, 2));
  EXPECT_VEC(e, 0, 0, -90, 1e-12);
  // Away from the poles, qy(h) * qz(a) * qx(b) gives (b, h, -a).
  Quat yz, q;
  MultiplyQuat(yz, AxisQuat(30, 0, 1, 0), AxisQuat(20, 0, 0, 1));
  MultiplyQuat(q, yz, AxisQuat(10, 1, 0, 0));
  QuatToEuler(e, q);
  // With h = 30, a = 20 and b = 10 the expected angles are 10, 30 and -20.
  EXPECT_VEC(e, 10, 30, -20, 1e-5);

  // The second angle ends up as a turn about z, not y, in both conversions.
  RotateToQuat(q, 0, 90, 0);
  EXPECT_NEAR(q.w, std::cos(45 * kDeg), 1e-7);
  EXPECT_NEAR(q.z, std::sin(45 * kDeg), 1e-7);
  EXPECT_EQ(q.x, 0);
  EXPECT_EQ(q.y, 0);
  Quat d;
  EulerToQuat(d, V(0, 90, 0));
  EXPECT_NEAR(d.w, q.w, 1e-7);
  EXPECT_NEAR(d.z, q.z, 1e-7);
  // Same formula, angles (x, y, -z).
  RotateToQuat(q, 10, 20, -30);
  EulerToQuat(d, V(10, 20, 30));
  EXPECT_NEAR(d.w, q.w, 1e-6);
  EXPECT_NEAR(d.x, q.x, 1e-6);
  EXPECT_NEAR(d.y, q.y, 1e-6);
  EXPECT_NEAR(d.z, q.z, 1e-6);
}

TEST(Quaternion, MatrixProductAndInterpolation) {
  Matrix16 m{};
  CreateMatrixFromQuaternion(m, Quat{});
  // The diagonal of the 4 x 4 matrix lies at 0, 5, 10 and 15, the multiples of 5.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], (i % 5 == 0) ? 1.0 : 0.0) << "new Quat gives the identity";
  Quat q;
  RotateToQuat(q, 0, 90, 0);
  CreateMatrixFromQuaternion(m, q);
  Vector4 v{1, 0, 0, 0};
  VectorMatrixMultiply(v, m);
  EXPECT_NEAR(v[0], 0, 1e-7);
  EXPECT_NEAR(v[1], 1, 1e-7);
  EXPECT_NEAR(v[2], 0, 1e-7);
  EXPECT_EQ(v[3], 0);

  Quat k;
  // i times j gives k; with the factors swapped the sign would flip, so this fixes the order of
  // the arguments.
  MultiplyQuat(k, Q(0, 1, 0, 0), Q(0, 0, 1, 0));
  EXPECT_VEC(k, 0, 0, 1, 0);
  EXPECT_EQ(k.w, 0);
  // The eight-product form agrees with the Hamilton product.
  const Quat a = Q(0.3, -0.2, 0.7, 0.1), b = Q(-0.5, 0.4, 0.25, -0.6);
  Quat r;
  MultiplyQuat(r, a, b);
  EXPECT_NEAR(r.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, 1e-6);
  EXPECT_NEAR(r.x, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, 1e-6);
  EXPECT_NEAR(r.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, 1e-6);
  EXPECT_NEAR(r.z, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, 1e-6);
  Quat self = a;
  MultiplyQuat(self, self, b);  // out may be an input
  EXPECT_EQ(self.w, r.w);
  EXPECT_EQ(self.z, r.z);

  const Quat u = AxisQuat(40, 0, 1, 0);
  // The angle between equal inputs is 0, where the plain slerp formula would divide 0 by 0.
  const Quat same = QuatSlerp(u, u, 0.3f);
  EXPECT_NEAR(same.w, u.w, 1e-7);
  EXPECT_NEAR(same.y, u.y, 1e-7);
  // The negated quaternion stands for the same turn as u. Its dot product with the 10 degree start
  // is -cos 15 = -0.966, so the blend takes the shorter way and ends at u.
  const Quat neg = Q(-u.w, -u.x, -u.y, -u.z);
  const Quat back = QuatSlerp(AxisQuat(10, 0, 1, 0), neg, 1.0f);
  EXPECT_NEAR(back.w, u.w, 1e-6) << "cosom below 0 heads for the negated target";
  EXPECT_NEAR(back.y, u.y, 1e-6);
  // Halfway from 0 to 90 degrees is a turn of 45, which a quaternion stores as its half, 22.5.
  const Quat mid = QuatSlerp(Q(1, 0, 0, 0), AxisQuat(90, 0, 0, 1), 0.5f);
  EXPECT_NEAR(mid.w, std::cos(22.5 * kDeg), 1e-6);
  EXPECT_NEAR(mid.z, std::sin(22.5 * kDeg), 1e-6);

  EXPECT_VEC(RotatePointAroundVector(1, 0, 0, 0, 0, 1, 90), 0, 1, 0, 1e-6);
  EXPECT_VEC(RotatePointAroundVector(0, 2, 0, 1, 0, 0, 90), 0, 0, 2, 1e-6);
  EXPECT_EQ(QRotate(1, 2, 3), 0);
  // Only finite components are asked for here; no particular value is fixed.
  const vector3d qv = QVectorRotate(0, 0, 0);
  EXPECT_TRUE(std::isfinite(qv.x) && std::isfinite(qv.y) && std::isfinite(qv.z));
}

class TransformTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The vertices have separate uses: (1, 1, 1) shows scale and sign, the origin shows the offset
    // alone, and the third has different values on each axis.
    obj = Build("obj", 0, {{1, 1, 1}, {0, 0, 0}, {0.5f, -2, 3}}, {{0, 1, 2, 0}});
    v0 = Models[obj]->VertexStart;
  }
  int32_t obj = 0, v0 = 0;
};

TEST_F(TransformTest, TransformModelScalesOffsetsAndFlipsY) {
  TransformModel(obj, 1, 1, 0, 2, 10);
  // x is 1 * 2 + 1 * 10 = 12, y is -1 * 2 + 1 * 10 = 8 and z is 1 * 2 + 0 = 2, so the flip applies
  // to the vertex and not to the offset.
  EXPECT_VEC(RVertexes[v0], 12, 8, 2, 0);
  const TVertex before = RVertexes[v0];
  // Slots outside the table must be ignored: no vertex may move.
  TransformModel(-1, 0, 0, 0, 5, 5);
  TransformModel(99999, 0, 0, 0, 5, 5);
  EXPECT_EQ(RVertexes[v0].x, before.x);
  // A group's 0..0 range would name the built-in "axis": never followed.
  const int32_t group = Build("group", ModelType::Group, {}, {});
  Models[group]->VertexStart = Models[group]->VertexEnd = 0;
  // Marks vertex 0 with a value that a transform by 3 would change.
  RVertexes[0] = TVertex(7, 7, 7);
  TransformModel(group, 0, 0, 0, 3, 3);
  EXPECT_EQ(RVertexes[0].x, 7.0f);
}

TEST_F(TransformTest, GroupMemberPlacement) {
  const float G = 40;
  // Identity member: as TransformModel with scale G.
  RotateScaleGroupModel(obj, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, G);
  for (int32_t k = 0; k < 3; ++k) {
    const TVertexSel& v = Vertexes[v0 + k];
    // The vertex's y changes sign, whereas the member's Move.y, tested next, keeps its own.
    EXPECT_VEC(RVertexes[v0 + k], G * v.x, -G * v.y, G * v.z, 1e-4);
  }
  // Move.y holds screen orientation: one unit below the centre.
  RotateScaleGroupModel(obj, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, G);
  EXPECT_VEC(RVertexes[v0 + 1], 0, G, 0, 1e-4);
  RotateScaleGroupModel(obj, 2, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, G);
  EXPECT_VEC(RVertexes[v0 + 1], 2 * G, 0, G, 1e-4);
  // A member scale of 2 on x doubles x only.
  RotateScaleGroupModel(obj, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 1);
  EXPECT_VEC(RVertexes[v0], 2, -1, 1, 1e-5);
}

TEST_F(TransformTest, ThreeDVariantsKeepTVertexesInStep) {
  TransformRotateScaleModel2(obj, 1, 2, 3, 10, 20, 30, 1, 2, 3, 1);
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(TVertexes[v0 + k].x, RVertexes[v0 + k].x);
    EXPECT_EQ(TVertexes[v0 + k].z, RVertexes[v0 + k].z);
  }
  // The offset: x and z subtracted, y added.
  TransformRotateScaleModel2(obj, 1, 2, 3, 0, -90, 0, 1, 1, 1, 2);
  EXPECT_VEC(RVertexes[v0 + 1], -1, 2, -3, 1e-6);
  EXPECT_VEC(TVertexes[v0], 2 * 1 - 1, 2 + 2 * 1, 2 * 1 - 3, 1e-5);
  TransformRotateScaleGroup2(obj, 1, 2, 3, 5, 6, 7, 1, 1, 1, 1, 8, 9, 10, 0.1f, 0.2f, 0.3f, 11, 12,
                             13, 1, 2, 3);
  for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(TVertexes[v0 + k].y, RVertexes[v0 + k].y);
  // Nothing calls these; they must at least stay finite and in range.
  RotateScaleModel(obj, 1, 2, 3, 10, 20, 30, 40, 50, 60, 1, 1, 1, 1);
  EXPECT_TRUE(std::isfinite(RVertexes[v0].x));
  RotateScaleModelNormals(0, 0, 0, 0, 0, 0, 0, 0, 1);
  EXPECT_NEAR(vectorNormalZ, 1, 1e-6);
  // The results come back in the globals outxRot and outzrot, so they are read straight after the
  // call.
  YRotate(1, 90);
  EXPECT_NEAR(outxRot, -1, 1e-12);
  EXPECT_NEAR(outzrot, 1, 1e-12);
  TransformRotateScaleModel(obj, 1, 2, 3, 0, 0, 0, 1, 1, 1);
  EXPECT_VEC(RVertexes[v0 + 2], 1, -2, 3, 0);
}

}  // namespace
