/*
 * Keeps an eye point and a look-at point together with pitch and yaw angles, and hands them to
 * OpenGL as projection and view. Orbiting swings the eye around the look-at point, looking swings
 * the look-at point around the eye, and both keep the distance between the two. Angle steps start
 * from the stored angles, not from the points; the plain moves change only points, while the
 * SetCamera family measures the angles again.
 */
#include "gltoolkit/camera.h"

#include <cmath>
#include <numbers>

#include "gltoolkit/behaviours.h"
#include "gltoolkit/emitters.h"
#include "gltoolkit/fbo.h"
#include "gltoolkit/gl_api.h"

int InitCameraUnit() {
  static bool done = false;
  if (done) return 0;
  done = true;
  // The units the camera's drawing uses, in their order.
  InitFBOUnit();
  InitBehaviourUnit();
  InitEmitterUnit();
  return 0;
}

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
double SinD(double degrees) { return std::sin(degrees * kDegree); }
double CosD(double degrees) { return std::cos(degrees * kDegree); }
double Atan2D(double y, double x) { return std::atan2(y, x) / kDegree; }
double Length(double x, double y, double z) { return std::sqrt(y * y + z * z + x * x); }

}  // namespace

// ---------------------------------------------------------------- projection and view

int TGLCamera::SetCamView(int32_t view, int32_t distance) {
  // A distance of 100 gives 200 for view 0, 500 for view 1 and 100 otherwise. Y and Z get the same
  // value; X, the look-at point and the stored angles stay as they were.
  const int32_t value = view == 0 ? distance * 2 : view == 1 ? distance * 5 : distance;
  EyePosY = float(value);
  EyePosZ = float(value);
  return 0;
}

int TGLCamera::SetView(float width, float height, int32_t viewType) {
  ViewType = viewType;
  // A zero height would give an infinite or NaN projection.
  const float h = height == 0.0f ? 1.0f : height;
  // The narrow angle flattens perspective: at equal distance 8 degrees shows about a sixth of the
  // height that 45 degrees shows (tan 4 / tan 22.5 = 0.17), so these views need a more distant
  // eye.
  const double fovy = (viewType == 0 || viewType == 1) ? 8.0 : 45.0;
  gltk::GLApi& gl = gltk::Gl();
  gl.MatrixMode(gltk::kProjection);
  gl.LoadIdentity();
  gl.Perspective(fovy, width / h, double(0.1f), 40000.0);
  gl.MatrixMode(gltk::kModelView);
  gl.LoadIdentity();
  // OffsetY is added to both ends, which shifts the picture vertically without tilting it and
  // leaves the stored points untouched.
  gl.LookAt(EyePosX, EyePosY + OffsetY, EyePosZ, LookatPosX, LookatPosY + OffsetY, LookatPosZ, 0, 1, 0);
  return 0;
}

// Draws from a viewpoint given by the caller: the stored points, OffsetY and ViewType play no part
// and are not changed.
int TGLCamera::setFromView(float width, float height, float eyeX, float eyeY, float eyeZ, float atX, float atY,
                           float atZ) {
  gltk::GLApi& gl = gltk::Gl();
  for (int i = 0; i < 2; ++i) {
    gl.MatrixMode(gltk::kProjection);
    gl.LoadIdentity();
  }
  gl.Perspective(45.0, width / (height == 0.0f ? 1.0f : height), near, far);
  gl.MatrixMode(gltk::kModelView);
  gl.LoadIdentity();
  gl.LookAt(eyeX, eyeY, eyeZ, atX, atY, atZ, 0, 1, 0);
  return 0;
}

int TGLCamera::SetOffsetY(float offset) {
  OffsetY = offset;
  return 0;
}

// ---------------------------------------------------------------- angles

float TGLCamera::ClampPitch(float x) const {
  // View type 0 has a fixed pitch, so every requested one becomes 55. Elsewhere 1 to 179 keeps the
  // view line off the vertical, where it would be parallel to the up vector (0, 1, 0) and LookAt
  // could not tell which way is sideways.
  if (ViewType == 0) return 55;
  if (x < 1) return 1;
  if (x > 179) return 179;
  return x;
}

// Pitch x counts from straight up, so a larger x lowers the eye; yaw y turns from +Z towards +X.
// With r = 10, x = 90 and y = 0 the eye lands at the look-at point plus (0, 0, 10).
int TGLCamera::LookatXYRotate(float x, float y) {
  const float dx = EyePosX - LookatPosX, dy = EyePosY - LookatPosY, dz = EyePosZ - LookatPosZ;
  const double r = Length(dx, dy, dz);
  x = ClampPitch(x);
  LookatXRot = x;
  LookatYRot = y;
  CameraXRot = 180 - x;
  CameraYRot = 0 - y;
  EyePosY = float(LookatPosY + r * CosD(x));
  EyePosX = float(LookatPosX + r * SinD(x) * SinD(y));
  EyePosZ = float(LookatPosZ + r * SinD(x) * CosD(y));
  return 0;
}

int TGLCamera::CameraXYRotate(float x, float y) {
  // The distance must be taken before the look-at point moves. The angles are then mirrored (180 -
  // x, 0 - y) so that the orbit formula serves here too, subtracted from the eye instead of added
  // to the look-at point.
  const double r = Length(LookatPosX - EyePosX, LookatPosY - EyePosY, LookatPosZ - EyePosZ);
  CameraXRot = ClampPitch(x);
  CameraYRot = y;
  LookatXRot = 180 - CameraXRot;
  LookatYRot = 0 - CameraYRot;
  const double ax = LookatXRot, ay = LookatYRot;
  LookatPosY = float(EyePosY - r * CosD(ax));
  LookatPosX = float(EyePosX - r * SinD(ax) * SinD(ay));
  LookatPosZ = float(EyePosZ - r * SinD(ax) * CosD(ay));
  return 0;
}

int TGLCamera::SetDifferences() {
  XDiff = EyePosX - LookatPosX;
  YDiff = EyePosY - LookatPosY;
  ZDiff = EyePosZ - LookatPosZ;
  return 0;
}

float TGLCamera::GetLength() {
  // Refreshes XDiff, YDiff and ZDiff as a side effect, which is why this method is not const.
  SetDifferences();
  return std::sqrt(XDiff * XDiff + YDiff * YDiff + ZDiff * ZDiff);
}

int TGLCamera::GetAngles() {
  const float dx = EyePosX - LookatPosX, dy = EyePosY - LookatPosY, dz = EyePosZ - LookatPosZ;
  LookatYRot = float(Atan2D(dz, dx));
  LookatXRot = float(Atan2D(dy, dz));
  CameraXRot = 180 - LookatXRot;
  CameraYRot = 0 - LookatYRot;
  // Only the camera pitch is overridden; LookatXRot keeps the measured angle, so the two need not
  // add up to 180 as they do after a rotation.
  if (ViewType == 0) CameraXRot = 55;
  return 0;
}

int TGLCamera::ResetRot() { return GetAngles(); }

int TGLCamera::LookUp(float step) { return CameraXRotate(CameraXRot + step); }
int TGLCamera::LookDown(float step) { return CameraXRotate(CameraXRot - step); }
// View type 0 ignores sideways looking, but the orbit methods still turn its yaw.
int TGLCamera::LookLeft(float step) { return ViewType != 0 ? CameraYRotate(CameraYRot + step) : 0; }
int TGLCamera::LookRight(float step) { return ViewType != 0 ? CameraYRotate(CameraYRot - step) : 0; }
int TGLCamera::CameraXRotate(float angle) { return CameraXYRotate(angle, CameraYRot); }
int TGLCamera::CameraYRotate(float angle) { return CameraXYRotate(CameraXRot, angle); }
int TGLCamera::CameraCenter() { return CameraXYRotate(90, CameraYRot); }
int TGLCamera::OrbitLeft(float step) { return LookatXYRotate(LookatXRot, LookatYRot + step); }
int TGLCamera::OrbitRight(float step) { return LookatXYRotate(LookatXRot, LookatYRot - step); }
int TGLCamera::OrbitUp(float step) { return LookatXYRotate(LookatXRot + step, LookatYRot); }
int TGLCamera::OrbitDown(float step) { return LookatXYRotate(LookatXRot - step, LookatYRot); }
int TGLCamera::LookatXRotate(float angle) { return LookatXYRotate(angle, LookatYRot); }
int TGLCamera::LookatYRotate(float angle) { return LookatXYRotate(LookatXRot, angle); }

// ---------------------------------------------------------------- distance and moves

int TGLCamera::Zoom(float factor) {
  const float dx = EyePosX - LookatPosX, dy = EyePosY - LookatPosY, dz = EyePosZ - LookatPosZ;
  // A zero factor, or points that already coincide, would leave no direction between eye and
  // look-at point, so the call changes nothing. Otherwise the distance scales: 10 with factor 0.5
  // becomes 5.
  if (Length(dx, dy, dz) * factor == 0) return 0;
  EyePosX = LookatPosX + dx * factor;
  EyePosY = LookatPosY + dy * factor;
  EyePosZ = LookatPosZ + dz * factor;
  return 0;
}

int TGLCamera::MoveForward(float step) {
  const float dx = LookatPosX - EyePosX, dy = LookatPosY - EyePosY, dz = LookatPosZ - EyePosZ;
  const float len = float(Length(dx, dy, dz));
  // Coinciding points give no direction, and dividing by the length would fill both with NaN.
  if (len == 0) return 0;
  // Both points take the same step, so distance and angles hold: an eye at (0, 0, 10) looking at
  // the origin with step 2 moves to (0, 0, 8), the look-at point to (0, 0, -2).
  const float mx = dx / len * step, my = dy / len * step, mz = dz / len * step;
  EyePosX += mx, EyePosY += my, EyePosZ += mz;
  LookatPosX += mx, LookatPosY += my, LookatPosZ += mz;
  return 0;
}

int TGLCamera::MoveBackward(float step) { return MoveForward(-step); }

int TGLCamera::Lookat() {
  // No matrix is selected or reset first, so the view is multiplied onto whichever matrix is
  // current, and so it is for the moves and setters that end here.
  gltk::Gl().LookAt(EyePosX, EyePosY, EyePosZ, LookatPosX, LookatPosY, LookatPosZ, 0, 1, 0);
  return 0;
}

int TGLCamera::MoveTo(float x, float y, float z) {
  // The look-at point goes first because its shift is measured from the old eye position.
  LookatPosX += x - EyePosX;
  LookatPosY += y - EyePosY;
  LookatPosZ += z - EyePosZ;
  EyePosX = x, EyePosY = y, EyePosZ = z;
  return Lookat();
}

int TGLCamera::Move(float dx, float dy, float dz) {
  EyePosX += dx, EyePosY += dy, EyePosZ += dz;
  LookatPosX += dx, LookatPosY += dy, LookatPosZ += dz;
  return Lookat();
}

// Moving one end alone changes the viewing direction while the stored angles stay; SetEye also
// measures them again.
int TGLCamera::MoveEye(float dx, float dy, float dz) {
  EyePosX += dx, EyePosY += dy, EyePosZ += dz;
  return Lookat();
}

int TGLCamera::MoveLookat(float dx, float dy, float dz) {
  LookatPosX += dx, LookatPosY += dy, LookatPosZ += dz;
  return Lookat();
}

int TGLCamera::SetCamera(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ) {
  EyePosX = eyeX, EyePosY = eyeY, EyePosZ = eyeZ;
  LookatPosX = atX, LookatPosY = atY, LookatPosZ = atZ;
  Lookat();
  return ResetRot();
}

int TGLCamera::SetEye(float x, float y, float z) {
  EyePosX = x, EyePosY = y, EyePosZ = z;
  Lookat();
  return ResetRot();
}

int TGLCamera::SetLookat(float x, float y, float z) {
  LookatPosX = x, LookatPosY = y, LookatPosZ = z;
  Lookat();
  return ResetRot();
}

int TGLCamera::StoreCamera(int32_t x, int32_t y) {
  // This snapshot includes the angles and the caller's x and y, and uses fields apart from those
  // of Push, so neither overwrites the other.
  StoreEyeX = EyePosX, StoreEyeY = EyePosY, StoreEyeZ = EyePosZ;
  StorePosX = LookatPosX, StorePosY = LookatPosY, StorePosZ = LookatPosZ;
  xdown = x;
  ydown = y;
  yrotdown = LookatYRot;
  Xrotdown = LookatXRot;
  return 0;
}

// There is one level only: a second Push replaces the first.
int TGLCamera::Push() {
  Store2EyeX = EyePosX, Store2EyeY = EyePosY, Store2EyeZ = EyePosZ;
  Store2PosX = LookatPosX, Store2PosY = LookatPosY, Store2PosZ = LookatPosZ;
  return 0;
}

int TGLCamera::Pop() {
  // Brings back the points but not the angles, and issues no LookAt. The saved values remain, so
  // Pop can be repeated.
  EyePosX = Store2EyeX, EyePosY = Store2EyeY, EyePosZ = Store2EyeZ;
  LookatPosX = Store2PosX, LookatPosY = Store2PosY, LookatPosZ = Store2PosZ;
  return 0;
}
