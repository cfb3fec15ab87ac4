/*
 * Draws wireframe light markers as line lists through the current GL backend. Three of the entry
 * points share one helper, which draws a ray and then its own stream of lines; they differ in the
 * size of the strokes and in an extra path. Kind 10 comes back in through GLDrawLight with kind
 * 99, which adds no further lights, so the nesting stops after one level. Each light opens a
 * stream of its own, so that step waits until the surrounding stream has ended.
 */
#include "gltoolkit/light_gizmos.h"

#include <cmath>

#include "gltoolkit/gl_api.h"
#include "gltoolkit/wind_gizmo.h"

using namespace gltk;

namespace {

// Needs a kLines stream already open: the two vertices make one separate stroke in the colour
// current at that moment.
void Segment(GLApi& gl, float x0, float y0, float z0, float x1, float y1, float z1) {
  gl.Vertex(x0, y0, z0);
  gl.Vertex(x1, y1, z1);
}

// The four diagonals of the cube of half-size d about (x, y, z).
void Diagonals(GLApi& gl, float x, float y, float z, float d) {
  // Each stroke flips all three signs, so its ends are opposite corners and the four together
  // touch each of the eight corners once.
  Segment(gl, x - d, y + d, z - d, x + d, y - d, z + d);
  Segment(gl, x - d, y + d, z + d, x + d, y - d, z - d);
  Segment(gl, x - d, y - d, z - d, x + d, y + d, z + d);
  Segment(gl, x - d, y - d, z + d, x + d, y + d, z - d);
}

// Three strokes of half-length a through (x, y, z): along x, down y, back z.
void AxisStrokes(GLApi& gl, float x, float y, float z, float a) {
  Segment(gl, x - a, y, z, x + a, y, z);
  Segment(gl, x, y + a, z, x, y - a, z);
  Segment(gl, x, y, z + a, x, y, z - a);
}

// The six lights of kind 10: kind 99 about `from` moved +1 and -1 along x,
// then y, then z; `to` moves with it when `move_to`.
void SixLights(float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b, float u1,
               float u2, bool move_to) {
  const float shifts[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const auto& s : shifts) {
    // With the move, from (2, 0, 0) and to (2, -3, 0) give a first light from (3, 0, 0) to (3, -3,
    // 0), parallel to the original; without it the six rays meet at the unmoved point.
    const float m = move_to ? 1.0f : 0.0f;
    GLDrawLight(99, fx + s[0], fy + s[1], fz + s[2], tx + m * s[0], ty + m * s[1], tz + m * s[2], r, g, b, u1, u2);
  }
}

enum class Ray { Large, Small, SmallWithPath };

int Light(Ray ray, int32_t kind, float fx, float fy, float fz, float tx, float ty, float tz, float r, float g,
          float b, float u1, float u2) {
  const bool large = ray == Ray::Large;
  if (large) {
    GLDrawRay(fx, fy, fz, tx, ty, tz, r, g, b);
  } else {
    GLDrawRaySmall(fx, fy, fz, tx, ty, tz, r, g, b);
  }
  GLApi& gl = Gl();
  gl.Begin(kLines);
  if (ray == Ray::SmallWithPath) {
    gl.Color(1, 0, 0, 1);
    Segment(gl, 0, 0, 0, fx, 0, 0);
    gl.Color(0, 0, 1, 1);
    Segment(gl, fx, 0, 0, fx, 0, fz);
    gl.Color(0, 1, 0, 1);
    Segment(gl, fx, 0, fz, fx, fy, fz);
  }
  // Set after the path, which leaves green as the current colour.
  gl.Color(r, g, b, 1);
  Diagonals(gl, fx, fy, fz, large ? 0.2f : 0.02f);
  if (kind == 20) AxisStrokes(gl, fx, fy, fz, large ? 0.6f : 0.06f);
  gl.End();
  if (kind == 10) SixLights(fx, fy, fz, tx, ty, tz, r, g, b, u1, u2, true);
  return 0;
}

}  // namespace

int GLDrawLight(int32_t kind, float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b,
                float u1, float u2) {
  return Light(Ray::Large, kind, fx, fy, fz, tx, ty, tz, r, g, b, u1, u2);
}

int GLDrawLightSmall(int32_t kind, float fx, float fy, float fz, float tx, float ty, float tz, float r, float g,
                     float b, float u1, float u2) {
  return Light(Ray::Small, kind, fx, fy, fz, tx, ty, tz, r, g, b, u1, u2);
}

int GLDrawLightSmallDebug(int32_t kind, float fx, float fy, float fz, float tx, float ty, float tz, float r,
                          float g, float b, float u1, float u2) {
  return Light(Ray::SmallWithPath, kind, fx, fy, fz, tx, ty, tz, r, g, b, u1, u2);
}

int GLDrawLight2(int32_t kind, float px, float py, float pz, float dx, float dy, float dz, float r, float g, float b,
                 float, float size) {
  GLApi& gl = Gl();
  gl.Begin(kLines);
  gl.Color(r, g, b, 1);
  Diagonals(gl, px, py, pz, 0.2f);
  switch (kind) {
    case 99:
    case 10: Segment(gl, px, py, pz, px + dx, py + dy, pz + dz); break;
    case 20:
      AxisStrokes(gl, px, py, pz, 0.4f);
      Segment(gl, px, py, pz, px + 5 * dx, py + 5 * dy, pz + 5 * dz);
      break;
    case 12: Segment(gl, px, py, pz, px + size * dx, py + size * dy, pz + size * dz); break;
    case 2: {
      AxisStrokes(gl, px, py, pz, size);
      // A circle of radius R * sqrt 2 starting at 45 degrees, in steps of 10
      // degrees from -10: the first segment covers the same arc as the last.
      const float R = 0.7f * size;
      const auto at = [R](int degrees, float& c1, float& c2) {
        const double t = double(degrees) * 0.017453292519943295;
        const float c = float(std::cos(t)), s = float(std::sin(t));
        // This is (R, R) turned by t: with size 1, R is 0.7, so 0 degrees gives (0.7, 0.7) and 90
        // gives (-0.7, 0.7), both about 0.99 from the centre.
        c1 = R * c - R * s;
        c2 = R * s + R * c;
      };
      for (int t = 0; t <= 360; t += 10) {
        float p1, p2, c1, c2;
        at(t - 10, p1, p2);
        at(t, c1, c2);
        Segment(gl, px + p1, py + p2, pz, px + c1, py + c2, pz);  // x-y
        Segment(gl, px, py + p1, pz + p2, px, py + c1, pz + c2);  // y-z
        Segment(gl, px + p2, py, pz + p1, px + c2, py, pz + c1);  // x-z
      }
      break;
    }
    // Any other kind keeps just the diagonals, and the shared End below still closes the stream.
    default: break;
  }
  gl.End();
  if (kind == 10) SixLights(px, py, pz, dx, dy, dz, r, g, b, 0, 0, false);
  return 0;
}
