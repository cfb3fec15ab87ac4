// 4 x 4 matrices as OpenGL keeps them: single precision, column-major
// (m[col * 4 + row]), points as column vectors. The GL call layer composes
// its matrix stacks with these, so the matrices it loads into GL, and that a
// test reads back from a recorder, are the products GL itself would form.
//
//   Mat4::Identity()                        the identity
//   Mat4::At(row, col)                      one entry
//   Multiply(a, b)                          a * b (b applied first), as glMultMatrix does
//   TranslateMatrix(x, y, z)                glTranslatef's matrix
//   ScaleMatrix(x, y, z)                    glScalef's matrix
//   RotateMatrix(deg, x, y, z)              glRotatef's matrix (axis normalised; exact on a pure axis)
//   PerspectiveMatrix(fovy, aspect, n, f)   gluPerspective's matrix (worked in double, as GLU does)
//   LookAtRotation(eye, centre, up)         gluLookAt's turn alone (GLU multiplies it, then translates)
//   LookAtMatrix(eye, centre, up)           gluLookAt's matrix, translation included
//   OrthoMatrix(l, r, b, t, n, f)           glOrtho's matrix
//   Transform(m, x, y, z)                   m * (x, y, z, 1), divided by w when w is not 0 or 1
#pragma once

#include <array>

namespace gltk {

struct Mat4 {
  std::array<float, 16> m{};

  static Mat4 Identity();
  float At(int row, int col) const { return m[col * 4 + row]; }
  bool operator==(const Mat4&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

Mat4 Multiply(const Mat4& a, const Mat4& b);
Mat4 TranslateMatrix(float x, float y, float z);
Mat4 ScaleMatrix(float x, float y, float z);
Mat4 RotateMatrix(float degrees, float x, float y, float z);
Mat4 PerspectiveMatrix(double fovy, double aspect, double zNear, double zFar);
Mat4 LookAtRotation(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ,
                    double upX, double upY, double upZ);
Mat4 LookAtMatrix(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ,
                  double upX, double upY, double upZ);
Mat4 OrthoMatrix(double left, double right, double bottom, double top, double zNear, double zFar);
Vec3 Transform(const Mat4& m, float x, float y, float z);

}  // namespace gltk
