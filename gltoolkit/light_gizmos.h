// Light gizmos and the reference room, drawn as line and quad lists into
// whatever matrices and state the caller has set; each changes only the
// current colour and normal. Points are (x, y, z), colours (r, g, b) in
// 0..1; each returns 0. Nothing in the editor calls them.
//
//   GLDrawLight(kind, from, to, colour, -, -)   GLDrawRay, the four diagonals of half-size 0.2
//                                at `from`; kind 20 adds axis strokes of half-length 0.6; kind 10
//                                adds six kind-99 lights with both points moved +-1 along x, y, z
//   GLDrawLightSmall(...)        the same with GLDrawRaySmall, half-size 0.02 and strokes 0.06
//   GLDrawLightSmallDebug(...)   GLDrawLightSmall with a red, blue, green path from the origin to
//                                `from` along x, then z, then y
//   GLDrawLight2(kind, P, D, colour, -, size)   diagonals of half-size 0.2 at P, then by kind:
//                                99 P to P + D; 20 axis strokes 0.4 and P to P + 5D; 12 P to
//                                P + size D; 10 P to P + D and six kind-99 lights about P aimed at
//                                D; 2 axis strokes of half-length size and three circles of 37
//                                segments, radius 0.7 size * sqrt 2, in the x-y, y-z and x-z planes
//   GLDrawAxis(camera, flags)    the room, x and z -10..10, y 0..20: bit 4 the floor, bit 8 the right
//                                and back walls (panels with frames, normals from the camera's
//                                CalculateSurfaceNormal); bit 1 the floor grid (no centre lines)
//                                and the three axes, bit 2 with it the wall grids; 0 nothing
#pragma once

#include <cstdint>

class TGLCamera;

int GLDrawLight(int32_t kind, float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b,
                float unused1 = 0, float unused2 = 0);
int GLDrawLightSmall(int32_t kind, float fx, float fy, float fz, float tx, float ty, float tz, float r, float g,
                     float b, float unused1 = 0, float unused2 = 0);
int GLDrawLightSmallDebug(int32_t kind, float fx, float fy, float fz, float tx, float ty, float tz, float r,
                          float g, float b, float unused1 = 0, float unused2 = 0);
int GLDrawLight2(int32_t kind, float px, float py, float pz, float dx, float dy, float dz, float r, float g, float b,
                 float unused, float size);
int GLDrawAxis(TGLCamera& camera, int32_t flags);
