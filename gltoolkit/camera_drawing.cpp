// TGLCamera's drawing and geometry operations: the text read-out, the
// plain quads, the surface normal with its tangent and binormal, and the
// triangles and quads built from them. Nothing in the editor calls them.
#include <charconv>
#include <cmath>
#include <string>

#include "gltoolkit/camera.h"
#include "gltoolkit/debug_drawing.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle_quad.h"
#include "platform/draw2d.h"

using namespace gltk;

namespace {

// A float as the shortest decimal text that reads back as the same float.
std::string FloatText(float v) {
  // The shortest text of a float is far below 48 characters, so "0" is only a fallback. to_chars
  // writes no terminating null, which is why the string ends at r.ptr.
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

// v / |v| into out; (0, 0, 0) for a zero-length v, never NaN.
void Normalise(float x, float y, float z, float& ox, float& oy, float& oz) {
  // The squares are floats: a component of 1e20 overflows to an infinite length and one of 1e-23
  // underflows to 0. Both then count as having no direction.
  const float length = std::sqrt(x * x + y * y + z * z);
  // Written as a negation so that a NaN length, which fails every comparison, also ends in the
  // zero vector.
  if (!(length > 0) || !std::isfinite(length)) {
    ox = oy = oz = 0;
    return;
  }
  ox = x / length;
  oy = y / length;
  oz = z / length;
}

}  // namespace

int TGLCamera::DrawDebug() {
  DebugInitText();
  Gl().Color(1, 1, 1, 1);
  const auto xyz = [](float x, float y, float z) {
    return "x=" + FloatText(x) + " y=" + FloatText(y) + " z=" + FloatText(z);
  };
  platform::DrawText("Eye " + xyz(EyePosX, EyePosY, EyePosZ), 10, 10);
  platform::DrawText("Lookat " + xyz(LookatPosX, LookatPosY, LookatPosZ), 10, 30);
  platform::DrawText("Eye rotate x=" + FloatText(CameraXRot) + " y=" + FloatText(CameraYRot), 10, 50);
  platform::DrawText("Lookat rotate x=" + FloatText(LookatXRot) + " y=" + FloatText(LookatYRot), 10, 70);
  return 0;
}

int TGLCamera::DrawQuadRotate(float x, float y, float z, float s, float yaw) {
  GLApi& gl = Gl();
  // Replaces the caller's matrix. Positions are then relative to the eye, which looks along -z, so
  // a visible quad needs a negative z.
  gl.LoadIdentity();
  gl.Translate(x, y, z);
  gl.Rotate(yaw, 0, 1, 0);
  // Pushed after the turn, so the pop restores the moved and turned matrix, not the caller's, and
  // that stays current on return.
  gl.PushMatrix();
  // Strip order is top right, top left, bottom right, bottom left: two triangles sharing the top
  // left to bottom right diagonal. A perimeter order would fold the quad over itself.
  gl.Begin(kTriangleStrip);
  gl.Color(0, 1, 0, 1);
  gl.TexCoord(1, 0);
  gl.Vertex(s, s, 0);
  gl.Color(1, 0, 0, 1);
  gl.TexCoord(0, 0);
  gl.Vertex(-s, s, 0);
  gl.Color(0, 0, 1, 1);
  gl.TexCoord(1, 1);
  gl.Vertex(s, -s, 0);
  gl.Color(1, 1, 0, 1);
  gl.TexCoord(0, 1);
  gl.Vertex(-s, -s, 0);
  gl.End();
  gl.PopMatrix();
  return 0;
}

int TGLCamera::DrawQuadRotate2(float x, float y, float z, float yaw, float roll) {
  GLApi& gl = Gl();
  gl.Color(0, 0.3f, 1, 0.3f);
  gl.LoadIdentity();
  gl.Translate(x, y, z);
  // GL applies the last turn first: the quad is rolled in its own plane, then yawed, then moved to
  // (x, y, z).
  gl.Rotate(yaw, 0, 1, 0);
  gl.Rotate(roll, 0, 0, 1);
  ParticleQuad(gl, 1, 1);
  return 0;
}

int TGLCamera::DrawParticle2d(float x, float y, float z, float pitch, float yaw, float roll, float w, float h) {
  GLApi& gl = Gl();
  // The caller's matrix is kept and restored here, so the quad lands in the caller's space. No
  // colour is set; the current one applies.
  gl.PushMatrix();
  gl.Translate(x, y, z);
  TurnYawPitchRoll(gl, pitch, yaw, roll);
  ParticleQuad(gl, w, h);
  gl.PopMatrix();
  return 0;
}

int TGLCamera::DrawParticle(float x, float y, float z, float w, float h, float, float pitch, float yaw, float roll) {
  GLApi& gl = Gl();
  gl.Color(0, 0.3f, 1, 0.3f);
  // Colours and texture coordinates are current GL state, picked up by each later vertex. They
  // must be set before ParticleQuad and remain set after the return.
  gl.MultiTexCoord(6, 31, 21, 0.1f, 1);
  gl.SecondaryColor(0.9f, 0.7f, 0.7f);
  gl.MultiTexCoord(7, 1.6f, 15, 0.8f, 1);
  gl.LoadIdentity();
  gl.Translate(x, y, z);
  TurnYawPitchRoll(gl, pitch, yaw, roll);
  ParticleQuad(gl, w, h);
  return 0;
}

int TGLCamera::DrawSingleQuad(float x, float y, float z) {
  Gl().Color(0.8f, 0.8f, 0.8f, 1);
  // DrawType 1 spans x-1..x+1 and y-1..y+1 at depth z. A value outside 1..3 draws nothing, yet the
  // colour and the matrix are still replaced.
  return Quadx(1, DrawType, x, y, z, 0, 0, 0, 1);
}

int TGLCamera::CalculateSurfaceNormal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                                      float z3) {
  // The corner order decides the side: (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping the
  // last two gives (0,0,-1). Corners on one line give the zero vector.
  const float ax = x2 - x1, ay = y2 - y1, az = z2 - z1;
  const float bx = x3 - x1, by = y3 - y1, bz = z3 - z1;
  Normalise(ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx, SNX, SNY, SNZ);
  return 0;
}

int TGLCamera::CalculateTangent(float nx, float ny, float nz) {
  // n x (0, 0, 1) and n x (0, 1, 0): the longer is the tangent.
  const float c1x = ny, c1y = -nx, c1z = 0;
  const float c2x = -nz, c2y = 0, c2z = nx;
  const float l1 = std::sqrt(c1x * c1x + c1y * c1y + c1z * c1z);
  const float l2 = std::sqrt(c2x * c2x + c2y * c2y + c2z * c2z);
  // One candidate vanishes for n along z, the other for n along y, so the longer is usable for
  // every non-zero n. Examples: (0,0,1) gives (-1,0,0), (0,1,0) gives (1,0,0), and the tie (1,0,0)
  // gives (0,0,1).
  if (l1 > l2) {
    Normalise(c1x, c1y, c1z, STX, STY, STZ);
  } else {
    Normalise(c2x, c2y, c2z, STX, STY, STZ);
  }
  return 0;
}

int TGLCamera::CalculateTangentBinormal(float nx, float ny, float nz) {
  // Must come first, since the cross product below reads ST. CalculateSurfaceNormal must have run
  // before this method. With SN = n = (0,0,1), ST is (-1,0,0) and SB becomes (0,-1,0).
  CalculateTangent(nx, ny, nz);
  // From the stored surface normal, not the argument.
  Normalise(SNY * STZ - SNZ * STY, SNZ * STX - SNX * STZ, SNX * STY - SNY * STX, SBX, SBY, SBZ);
  return 0;
}

namespace {

// The whisker of the stored normal from the second corner, then, when
// filled, the triangle with the given texture coordinates per corner.
void NormalTriangle(const TGLCamera& cam, int32_t fill, const float (&p)[9], const float (&uv)[6]) {
  GLApi& gl = Gl();
  gl.Begin(kLines);
  // The whisker is one unit long whatever the triangle's size, and shrinks to a point when the
  // normal is zero. SN must already belong to this triangle.
  gl.Vertex(p[3], p[4], p[5]);
  gl.Vertex(p[3] + cam.SNX, p[4] + cam.SNY, p[5] + cam.SNZ);
  gl.End();
  if (fill == 0) return;
  gl.Begin(kTriangles);
  // One normal for all three corners, so the triangle is lit flat.
  gl.Normal(cam.SNX, cam.SNY, cam.SNZ);
  for (int i = 0; i < 3; ++i) {
    gl.TexCoord(uv[2 * i], uv[2 * i + 1]);
    gl.Vertex(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
  }
  gl.End();
}

}  // namespace

int TGLCamera::AddTriangle(int32_t fill, float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                           float y3, float z3, float, float, float, float, float, float) {
  CalculateSurfaceNormal(x1, y1, z1, x2, y2, z2, x3, y3, z3);
  // These corners and those of AddTriangle2 complement each other: in PlaneQuad's x-y case u
  // follows x and v follows y, so the two triangles show the whole picture once.
  NormalTriangle(*this, fill, {x1, y1, z1, x2, y2, z2, x3, y3, z3}, {0, 0, 0, 1, 1, 1});
  return 0;
}

int TGLCamera::AddTriangle2(int32_t fill, float x1, float y1, float z1, float x2, float y2, float z2, float x3,
                            float y3, float z3, float, float, float, float, float, float) {
  CalculateSurfaceNormal(x1, y1, z1, x2, y2, z2, x3, y3, z3);
  NormalTriangle(*this, fill, {x1, y1, z1, x2, y2, z2, x3, y3, z3}, {1, 1, 1, 0, 0, 0});
  return 0;
}

int TGLCamera::PlaneQuad(int32_t fill, int32_t plane, float s, const float (&u)[6]) {
  // Both triangles of a plane wind the same way, so their normals agree: -z for plane 1, +y for
  // plane 2, -x for plane 3. Reordering corners would flip one half's lighting. The whiskers stand
  // on two opposite corners.
  switch (plane) {
    case 1:  // x-y
      AddTriangle(fill, -s, -s, 0, -s, s, 0, s, s, 0, u[0], u[1], u[2], u[3], u[4], u[5]);
      AddTriangle2(fill, s, s, 0, s, -s, 0, -s, -s, 0, u[0], u[1], u[2], u[3], u[4], u[5]);
      break;
    case 2:  // x-z
      AddTriangle(fill, -s, 0, -s, -s, 0, s, s, 0, s, u[0], u[1], u[2], u[3], u[4], u[5]);
      AddTriangle2(fill, s, 0, s, s, 0, -s, -s, 0, -s, u[0], u[1], u[2], u[3], u[4], u[5]);
      break;
    case 3:  // y-z
      AddTriangle(fill, 0, -s, -s, 0, -s, s, 0, s, s, u[0], u[1], u[2], u[3], u[4], u[5]);
      AddTriangle2(fill, 0, s, s, 0, s, -s, 0, -s, -s, u[0], u[1], u[2], u[3], u[4], u[5]);
      break;
    default: break;
  }
  return 0;
}

int TGLCamera::Quady(int32_t fill, int32_t plane, float x, float y, float z, float pitch, float yaw, float roll,
                     float size) {
  Gl().LoadIdentity();
  return PlaneQuad(fill, plane, size, {x, y, z, pitch, yaw, roll});
}

int TGLCamera::Quadx(int32_t fill, int32_t plane, float x, float y, float z, float pitch, float yaw, float roll,
                     float size) {
  GLApi& gl = Gl();
  // The matrix set up here is not restored; a caller that still needs its own must push and pop
  // around the call.
  gl.LoadIdentity();
  gl.Translate(x, y, z);
  TurnYawPitchRoll(gl, pitch, yaw, roll);
  return PlaneQuad(fill, plane, size, {x, y, z, pitch, yaw, roll});
}
