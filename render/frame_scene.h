// What the 3D view's frame reads from the scene before it draws: which
// objects are shown, the wind and light objects, the wind globals and the
// adjusted zoom. Arithmetic and store reads only; no GL.
//
//   Shown(i, current)      slot i holds an object, not deleted, and it is the current object
//                          or Visible
//   FindWind(current)      the first shown object from 5 up of kind 9 with at least two
//                          vertices; -1 when none
//   FindLight(current)     the same for kind 7 with at least two vertices and a face; -1 when
//                          none (callers ask only while GLLightOn)
//   SetWind(dir, up, p)    GLWindDir = dir, GLWindUp = up, GLWindX = p sin(dir), GLWindZ =
//                          p cos(dir), GLWindY = p sin(up) (degrees); 0
//   FrameWind(current)     with a wind object, p its first and q its second vertex, P = GLWindPower:
//                            GLWindX = (q.x - p.x) P, GLWindY = (q.y - p.y) P, GLWindZ = (p.z - q.z) P,
//                            GLWindDir = atan2(q.x - p.x, p.z - q.z) in degrees, GLWindUp = -GLWindY;
//                          without one SetWind(0, 0, P); returns the wind object or -1
//   FrameZoom(zoom, type)  zoom held to 0.1..16, then times 0.2 in view types 0 and 1
//   TFrameLight            the light object's p, q and colour (palette entry of its first
//                          face's first corner), read for the shader step
#pragma once

#include <cstdint>

#include "model/records.h"

namespace render {

bool Shown(int32_t i, int32_t current);
int32_t FindWind(int32_t current);
int32_t FindLight(int32_t current);
int32_t FrameWind(int32_t current);
float FrameZoom(float zoom, int32_t viewType);

struct TFrameLight {
  TVertex p, q;
  TRGBAColor colour;
};
TFrameLight LightOf(int32_t light);

}  // namespace render

int SetWind(float direction, float elevation, float power);
