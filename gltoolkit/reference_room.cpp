// The reference room of GLDrawAxis: a floor and two walls of 8 by 8 panels
// in frames, a grid and the three axes.
#include <functional>

#include "gltoolkit/camera.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/light_gizmos.h"

using namespace gltk;

namespace {

// A surface of the room: (u, v) to a point on it. Quads are wound so that
// they face along the surface's normal.
using Surface = std::function<void(GLApi&, float u, float v)>;

void Quad(GLApi& gl, const Surface& at, float u0, float u1, float v0, float v1) {
  at(gl, u0, v0);
  at(gl, u0, v1);
  at(gl, u1, v1);
  at(gl, u1, v0);
}

// Four 8 by 8 panels with u and v in -9..-1 or 1..9 (or, for a wall's
// height, 1..9 or 11..19).
void Panels(GLApi& gl, const Surface& at, float u_low, float v_low) {
  for (float u : {u_low, u_low + 10}) {
    for (float v : {v_low, v_low + 10}) Quad(gl, at, u, u + 8, v, v + 8);
  }
}

// The floor at y = -0.01, u = x, v = z.
void Floor(GLApi& gl, TGLCamera& camera) {
  const Surface at = [](GLApi& g, float x, float z) { g.Vertex(x, -0.01f, z); };
  gl.Color(0.58f, 0.59f, 0.56f, 1);
  camera.CalculateSurfaceNormal(-9, 2, -9, -9, 2, -1, -1, 2, -1);
  gl.Normal(camera.SNX, camera.SNY, camera.SNZ);
  Panels(gl, at, -9, -9);
  gl.Color(0.56f, 0.58f, 0.6f, 1);
  Quad(gl, at, -10, 10, -10, -9);
  Quad(gl, at, -10, 10, 9, 10);
  for (float x : {-10.0f, -1.0f, 9.0f}) Quad(gl, at, x, x + (x == -1 ? 2 : 1), -9, 9);
  Quad(gl, at, -9, 9, -1, 1);
}

struct WallLook {
  float normal[9];                   // three points of the wall, for the camera's normal
  float panel[3], frame[3];          // colours
};

// A wall with u = its height y (0..20) and v its width (-10..10).
void Wall(GLApi& gl, TGLCamera& camera, const Surface& at, const WallLook& look) {
  gl.Color(look.panel[0], look.panel[1], look.panel[2], 1);
  const float* n = look.normal;
  camera.CalculateSurfaceNormal(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
  gl.Normal(camera.SNX, camera.SNY, camera.SNZ);
  Panels(gl, at, 1, -9);
  gl.Color(look.frame[0], look.frame[1], look.frame[2], 1);
  Quad(gl, at, 19, 20, -10, 10);
  Quad(gl, at, 0, 1, -10, 10);
  Quad(gl, at, 9, 11, -9, 9);
  for (float v : {-10.0f, -1.0f, 9.0f}) Quad(gl, at, 1, 19, v, v + (v == -1 ? 2 : 1));
}

void Walls(GLApi& gl, TGLCamera& camera) {
  // The right wall at x = 10.01, facing -x.
  Wall(gl, camera, [](GLApi& g, float y, float z) { g.Vertex(10.01f, y, z); },
       {{10, 19, -9, 10, 11, -9, 10, 11, -1}, {0.58f, 0.54f, 0.44f}, {0.54f, 0.54f, 0.46f}});
  // The back wall at z = -10.01, facing +z.
  Wall(gl, camera, [](GLApi& g, float y, float x) { g.Vertex(x, y, -10.01f); },
       {{-9, 9, -10, -9, 1, -10, -1, 1, -10}, {0.51f, 0.5f, 0.45f}, {0.46f, 0.49f, 0.47f}});
}

void Line(GLApi& gl, float x0, float y0, float z0, float x1, float y1, float z1) {
  gl.Vertex(x0, y0, z0);
  gl.Vertex(x1, y1, z1);
}

void GridAndAxes(GLApi& gl, bool walls) {
  gl.Begin(kLines);
  gl.Color(0.4f, 0.4f, 0.4f, 0.5f);
  for (int n = -10; n <= 10; ++n) {
    const float i = float(n);
    if (n != 0) {  // the axes stand in for the centre lines
      Line(gl, i, 0, -10, i, 0, 10);
      Line(gl, -10, 0, i, 10, 0, i);
    }
    if (walls) {
      Line(gl, -10, i + 10, -10, 10, i + 10, -10);
      Line(gl, i, 20, -10, i, 0, -10);
      Line(gl, 10, i + 10, -10, 10, i + 10, 10);
      Line(gl, 10, 20, i, 10, 0, i);
    }
  }
  // Each axis with a tick near the origin.
  gl.Color(0, 0, 1, 1);
  Line(gl, 0, 0, -10, 0, 0, 10);
  Line(gl, 0, 0, 1, 0, 0.3f, 0.7f);
  gl.Color(0, 1, 0, 1);
  Line(gl, 0, -10, 0, 0, 10, 0);
  Line(gl, 0, 1, 0, 0.3f, 0.7f, 0);
  gl.Color(1, 0, 0, 1);
  Line(gl, -10, 0, 0, 10, 0, 0);
  Line(gl, 1, 0, 0, 0.7f, 0, 0.3f);
  gl.End();
}

}  // namespace

int GLDrawAxis(TGLCamera& camera, int32_t flags) {
  if (flags == 0) return 0;
  GLApi& gl = Gl();
  gl.Begin(kQuads);
  if (flags & 4) Floor(gl, camera);
  if (flags & 8) Walls(gl, camera);
  gl.End();
  if (flags & 1) GridAndAxes(gl, (flags & 2) != 0);
  return 0;
}
