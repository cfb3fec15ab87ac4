// The wind gizmo and the ray it is made of, drawn as line lists into
// whatever matrices and state the caller has set; each changes only the
// current colour. Points are (x, y, z), colours (r, g, b) in 0..1; each
// returns 0.
//
//   GLDrawRaySmall(from, to, colour)   a box of half-size 0.01 about `to`, and the segment
//   GLDrawRay(from, to, colour)        the same with half-size 0.1
//   GLDrawWindSmall(from, to, colour)  GLDrawRaySmall, then the wind glyph at `from`: a square of
//                                      half-size 0.2 and a zig-zag, in the plane z = from.z
#pragma once

int GLDrawRaySmall(float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b);
int GLDrawRay(float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b);
int GLDrawWindSmall(float fx, float fy, float fz, float tx, float ty, float tz, float r, float g, float b);
