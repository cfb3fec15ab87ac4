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

 private:
  // The pitch after the view type's rule: 55 in type 0, else 1..179.
  float ClampPitch(float x) const;
  // One step of either pump; keys only when `keys` and the pump reads them.
  int Pump(bool pointer, bool keys, bool readKeys);
  // `a` and `b` from the drag start; cap: the hemisphere's 90-degree limit.
  int DragRotate(int32_t x, int32_t y, bool cap);
};
