#include "gltoolkit/wind_gizmo.h"

#include "gltoolkit/gl_api.h"

namespace {

// The twelve edges of the cube of half-size h about t, each from its minus
// end to its plus end: four along x, four along z, four along y.
void BoxEdges(gltk::GLApi& gl, float tx, float ty, float tz, float h) {
  const float pairs[4][2] = {{-h, -h}, {-h, h}, {h, -h}, {h, h}};
  for (const auto& p : pairs) {  // along x at (y, z) offsets
    gl.Vertex(tx - h, ty + p[0], tz + p[1]);
    gl.Vertex(tx + h, ty + p[0], tz + p[1]);
  }
  const float xy[4][2] = {{-h, -h}, {h, -h}, {-h, h}, {h, h}};
  for (const auto& p : xy) {  // along z at (x, y) offsets
    gl.Vertex(tx + p[0], ty + p[1], tz - h);
    gl.Vertex(tx + p[0], ty + p[1], tz + h);
  }
  for (const auto& p : xy) {  // along y at (x, z) offsets
    gl.Vertex(tx + p[0], ty - h, tz + p[1]);
    gl.Vertex(tx + p[0], ty + h, tz + p[1]);
  }
}

int Ray(float h, float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Begin(gltk::kLines);
  gl.Color(r, g, b, 1);
  BoxEdges(gl, tx, ty, tz, h);
  gl.Vertex(fx, fy, fz);
  gl.Vertex(tx, ty, tz);
  gl.End();
  return 0;
}

}  // namespace

int GLDrawRaySmall(float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b) {
  return Ray(0.01f, fx, fy, fz, tx, ty, tz, r, g, b);
}

int GLDrawRay(float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b) {
  return Ray(0.1f, fx, fy, fz, tx, ty, tz, r, g, b);
}

int GLDrawWindSmall(float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b) {
  GLDrawRaySmall(fx, fy, fz, tx, ty, tz, r, g, b);
  gltk::GLApi& gl = gltk::Gl();
  gl.Begin(gltk::kLines);
  gl.Color(r, g, b, 1);
  const float square[5][2] = {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}, {-0.2f, -0.2f}};
  for (int i = 0; i < 4; ++i) {
    gl.Vertex(fx + square[i][0], fy + square[i][1], fz);
    gl.Vertex(fx + square[i + 1][0], fy + square[i + 1][1], fz);
  }
  const float zigzag[5][2] = {{-0.12f, 0.03f}, {-0.06f, -0.03f}, {0, 0.03f}, {0.06f, -0.03f}, {0.12f, 0.03f}};
  for (int i = 0; i < 4; ++i) {
    gl.Vertex(fx + zigzag[i][0], fy + zigzag[i][1], fz);
    gl.Vertex(fx + zigzag[i + 1][0], fy + zigzag[i + 1][1], fz);
  }
  gl.End();
  return 0;
}
