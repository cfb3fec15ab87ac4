// The 3D view's pick: what lies under the pointer.
//
// The face pick render (DrawGL3dPick) lives with the renderer, above core/,
// so the renderer installs it at start-up with SetFacePick. Until then the
// pick answers 0, nothing under the pointer. Its codes: 0 nothing, 10, 11,
// 12 the x, y, z axis handle, 32 + k face k of the picked object.
//
//   SetFacePick(fn)                 install the pick render; nullptr: none
//   FacePick(...)                   the installed pick's code, 0 without one
//   PickCodeToHit(code, model)      -1 nothing, -2/-3/-4 the x/y/z handle,
//                                   FaceStart + k for code 32 + k; a code
//                                   naming no face of the object is -1
//   UnProject(wx, wy, wz, mv, proj, viewport, out)
//                                   the scene point under window point
//                                   (wx, wy, depth wz), as GLU's unprojection;
//                                   false when the matrices cannot be inverted
//   MouseToScene(x, y)              1 and MGLx, MGLy, MGLz set when something
//                                   was drawn under pointer (x, y) (y down) in
//                                   the current GL viewport, 0 over the
//                                   background with MGLx.. kept
//   PointInCube(p, c, size)         1 when p lies strictly inside the cube of
//                                   half size `size` about c
#pragma once

#include <array>
#include <cstdint>

#include "gltoolkit/gl_matrix.h"
#include "model/records.h"

namespace platform {
class Canvas;
}

using FacePickFn = int32_t (*)(int32_t x, int32_t y, int32_t model, platform::Canvas* canvas, int32_t viewType,
                               float panX, float panY, float rotX, float rotY, float zoom, const TVertex& axis,
                               int32_t showAxis, const TVertex& centre);

void SetFacePick(FacePickFn pick);
int32_t FacePick(int32_t x, int32_t y, int32_t model, platform::Canvas* canvas, int32_t viewType, float panX,
                 float panY, float rotX, float rotY, float zoom, const TVertex& axis, int32_t showAxis,
                 const TVertex& centre);
int32_t PickCodeToHit(int32_t code, int32_t model);
bool UnProject(double wx, double wy, double wz, const gltk::Mat4& modelView, const gltk::Mat4& projection,
               const std::array<int, 4>& viewport, std::array<double, 3>& out);
int32_t MouseToScene(int32_t x, int32_t y);
int32_t PointInCube(const TVertex& p, const TVertex& c, float size);
