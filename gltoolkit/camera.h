// TGLCamera: the orbit camera of the 3D views. An eye point, a look-at point
// and two pairs of angles in degrees, turned into the projection and
// model-view matrices through the GL call layer. The program has one, the
// renderer's global `Camera`.
//
// Live (the frame renderer and the pick renders call these)
//   SetCamView(view, distance)   eye y = z = distance * 2 (view 0), * 5 (view 1), else distance
//   SetView(w, h, viewType)      projection: perspective 8 deg (types 0, 1) or 45 deg, near 0.1,
//                                far 40000; model-view: look-at with OffsetY; leaves model-view selected
//   SetOffsetY(offset)           stored for the next SetView
//   LookatXYRotate(x, y)         eye onto the sphere about the look-at point (x clamped 1..179,
//                                55 in view type 0); no GL call
// Not called by the running editor
//   setFromView, SetDifferences, GetLength, GetAngles, ResetRot, Zoom, MoveForward, MoveBackward,
//   LookUp/Down/Left/Right, CameraXRotate/YRotate/Center/XYRotate (the look-at point swings about
//   the eye), OrbitLeft/Right/Up/Down, LookatXRotate/YRotate, Lookat, MoveTo, Move, MoveEye,
//   MoveLookat, SetCamera, SetEye, SetLookat (these end with gluLookAt on the current matrix),
//   StoreCamera, Push, Pop (one level), UserInput, UserRotateInput (one step of an input pump),
//   MouseMove, MouseMoveHemisphere (drag steps), GetAppQuit
// Drawing and geometry, not called either (camera_drawing.cpp, camera_particles.cpp)
//   DrawDebug()                     the eye, look-at and angles as four lines of text at x 10
//   DrawQuadRotate, DrawQuadRotate2, DrawParticle, Quadx, Quady   load the identity first: they
//                                   draw in eye coordinates
//   DrawParticle2d                  a quad turned yaw (y), pitch (x), roll (z), under push / pop
//   DrawSingleQuad(x, y, z)         grey 0.8: Quadx filled in plane DrawType, half-size 1
//   DrawParticle2dDebugTrue, DrawParticleDebugTrue, DrawParticle2dTrue, DrawParticleTrue
//                                   a particle of behaviour slot `slot` born at `birth` with
//                                   `life` ms (negative: loops); 1 when drawn, 0 when past its
//                                   life or the slot is outside 0..49 or empty; a life of 0 in
//                                   its birth millisecond is drawn at phase 0
//   GLDrawEmitterLine(from, to)     two vertices into the caller's line list
//   GLDrawEmitterCore(sel, P, D, A, B)   the emitter gizmo: a rectangle about P, the arrow P+D, axes
//   GLDrawEmitter(slot, sel, P, D, A, B) nothing for a slot outside 0..29; else the gizmo and,
//                                   when selected, five sample rays of the slot's emitter (none
//                                   while the slot is empty)
//   CalculateSurfaceNormal(p1, p2, p3)   SN* := unit (p2 - p1) x (p3 - p1)
//   CalculateTangent(n)             ST* := the longer of n x z and n x y (a tie: n x y), unit
//   CalculateTangentBinormal(n)     the tangent, then SB* := unit SN x ST
//   AddTriangle, AddTriangle2       the normal whisker from p2, then (when fill) the triangle
// A zero-length normal, tangent or binormal is stored as (0, 0, 0), never NaN.
//
// The angle pairs are tied by every rotation: CameraXRot = 180 - LookatXRot,
// CameraYRot = -LookatYRot (the start values, all 45, are not). A zero
// height in SetView counts as 1, so the projection stays finite.
//
// Input pumps: one event taken with platform::PollEvent(); the pointer
// position and button 1 follow the pointer events the pumps take.
#pragma once

#include <cstdint>

#include "platform/image.h"

// Runs the start-up of the units the camera uses, once.
int InitCameraUnit();

class TGLCamera {
 public:
  platform::ImageRef Textureimage1;
  double Texturewidth1 = 0;
  double Textureheight1 = 0;
  double TexturewidthOffset = 0;
  double TextureheightOffset = 0;
  int32_t AppQuit = 0;
  int32_t down = 0;
  int32_t xdown = 0;
  int32_t ydown = 0;
  float yrotdown = 0;
  float Xrotdown = 0;
  float yrot = 45;
  float xrot = 45;
  float OffsetY = 0;
  float OffsetX = 0;
  float EyePosX = 0, EyePosY = 0, EyePosZ = 10;
  float LookatPosX = 0, LookatPosY = 0, LookatPosZ = 0;
  float XDiff = 0, YDiff = 0, ZDiff = 0;
  float StoreEyeX = 0, StoreEyeY = 0, StoreEyeZ = 0;
  float StorePosX = 0, StorePosY = 0, StorePosZ = 0;
  float Store2EyeX = 0, Store2EyeY = 0, Store2EyeZ = 0;
  float Store2PosX = 0, Store2PosY = 0, Store2PosZ = 0;
  float CameraXRot = 45;
  float CameraYRot = 45;
  float LookatXRot = 45;
  float LookatYRot = 45;
  float aspect = 1;
  float near = 3.5f;
  float far = 50000;
  float fieldOfView = 45;
  int32_t ViewType = 2;
  float SNX = 0, SNY = 0, SNZ = 0;
  float STX = 0, STY = 0, STZ = 0;
  float SBX = 0, SBY = 0, SBZ = 0;
  int32_t DrawType = 1;

  int UserInput(int32_t pointerEnable, int32_t keyEnable);
  int MouseMove(int32_t x, int32_t y, int32_t pan);
  int MouseMoveHemisphere(int32_t x, int32_t y);
  int UserRotateInput();
  int GetAppQuit() const { return AppQuit; }
  int setFromView(float width, float height, float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ);
  int SetCamView(int32_t view, int32_t distance);
  int SetDifferences();
  float GetLength();
  int SetView(float width, float height, int32_t viewType);
  int GetAngles();
  int ResetRot();
  int Zoom(float factor);
  int SetOffsetY(float offset);
  int MoveForward(float step);
  int MoveBackward(float step);
  int LookUp(float step);
  int LookDown(float step);
  int LookLeft(float step);
  int LookRight(float step);
  int CameraXRotate(float angle);
  int CameraYRotate(float angle);
  int CameraCenter();
  int CameraXYRotate(float x, float y);
  int OrbitLeft(float step);
  int OrbitRight(float step);
  int OrbitUp(float step);
  int OrbitDown(float step);
  int LookatXYRotate(float x, float y);
  int LookatXRotate(float angle);
  int LookatYRotate(float angle);
  int Lookat();
  int MoveTo(float x, float y, float z);
  int StoreCamera(int32_t x, int32_t y);
  int Push();
  int Pop();
  int Move(float dx, float dy, float dz);
  int MoveEye(float dx, float dy, float dz);
  int MoveLookat(float dx, float dy, float dz);
  int SetCamera(float eyeX, float eyeY, float eyeZ, float atX, float atY, float atZ);
  int SetEye(float x, float y, float z);
  int SetLookat(float x, float y, float z);

  int DrawDebug();
  int DrawQuadRotate(float x, float y, float z, float size, float yaw);
  int DrawQuadRotate2(float x, float y, float z, float yaw, float roll);
  int DrawSingleQuad(float x, float y, float z);
  int DrawParticle2dDebugTrue(float x, float y, float z, int32_t birth, int32_t life, int32_t slot);
  int DrawParticleDebugTrue(float x, float y, float z, int32_t birth, int32_t life, int32_t slot);
  int DrawParticle2dTrue(float x, float y, float z, int32_t birth, int32_t life, int32_t slot, int32_t mixOffset,
                         int32_t cmixOffset, int32_t widthOffset, int32_t heightOffset, int32_t rollOffset,
                         float baseRoll);
  int DrawParticle2d(float x, float y, float z, float pitch, float yaw, float roll, float width, float height);
  int DrawParticleTrue(float x, float y, float z, int32_t birth, int32_t life, int32_t slot, int32_t mixOffset,
                       int32_t cmixOffset, int32_t widthOffset, int32_t heightOffset, int32_t pitchOffset,
                       int32_t yawOffset, int32_t rollOffset, float baseRoll);
  int GLDrawEmitterLine(float fx, float fy, float fz, float tx, float ty, float tz);
  int GLDrawEmitterCore(int32_t selected, float px, float py, float pz, float dx, float dy, float dz, float ax,
                        float ay, float az, float bx, float by, float bz);
  int GLDrawEmitter(int32_t slot, int32_t selected, float px, float py, float pz, float dx, float dy, float dz,
                    float ax, float ay, float az, float bx, float by, float bz);
  int DrawParticle(float x, float y, float z, float width, float height, float unused, float pitch, float yaw,
                   float roll);
  int CalculateSurfaceNormal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                             float z3);
  int CalculateTangent(float nx, float ny, float nz);
  int CalculateTangentBinormal(float nx, float ny, float nz);
  int AddTriangle(int32_t fill, float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                  float z3, float u1 = 0, float u2 = 0, float u3 = 0, float u4 = 0, float u5 = 0, float u6 = 0);
  int AddTriangle2(int32_t fill, float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                   float z3, float u1 = 0, float u2 = 0, float u3 = 0, float u4 = 0, float u5 = 0, float u6 = 0);
  int Quady(int32_t fill, int32_t plane, float x, float y, float z, float pitch, float yaw, float roll, float size);
  int Quadx(int32_t fill, int32_t plane, float x, float y, float z, float pitch, float yaw, float roll, float size);

 private:
  // The pitch after the view type's rule: 55 in type 0, else 1..179.
  float ClampPitch(float x) const;
  // One step of either pump; keys only when `keys` and the pump reads them.
  int Pump(bool pointer, bool keys, bool readKeys);
  // `a` and `b` from the drag start; cap: the hemisphere's 90-degree limit.
  int DragRotate(int32_t x, int32_t y, bool cap);
  // The two triangles of a quad in one plane, for Quadx and Quady.
  int PlaneQuad(int32_t fill, int32_t plane, float size, const float (&unread)[6]);
  // The life test of the behaviour-driven particles: false when nothing is
  // drawn; else the phase 0..1 of the particle's life.
  bool ParticlePhase(int32_t birth, int32_t life, float& phase) const;
  // Pushes the matrix and turns a particle at (x, y, z) to face the camera, rolled by `roll`.
  void FaceCamera(float x, float y, float z, float roll) const;
};
