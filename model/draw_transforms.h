// Drawing transforms: place an object's vertices (Vertexes) for drawing into
// RVertexes (and, for the two 3D variants, TVertexes). Work is done in double
// precision and narrowed on store; angles in degrees; every function returns 0.
//
// 2D view space: RVertexes hold pixel offsets from the view's centre, x right,
// y down (the model's y negated), z the model's z times the scale. A pivot
// (Axis) or group Move holds y with the screen's orientation already.
//
//   XYZRotate(dst, src, a, b, c)   dst = Ry(b + 90) Rx(a) Rz(c) src; dst may be src
//   TransformModel(m, o, scale, offsetScale)   scale * v + offsetScale * o, y negated
//   RotateScaleGroupModel(m, move, rot, brot, scl, scale)  one group member in a 2D view
//   TransformRotateScaleModel2(m, t, r, s, k)  3D: rotate, scale, offset; k scales TVertexes
//   TransformRotateScaleGroup2(m, o, r, s, k, n, p, mr, q)  3D group member
//   TransformRotateScaleGroup(...)             three chained rotations; nothing calls it
//   RotateScaleModel(...)                      quaternion-matrix variant; nothing calls it
//   RotateScaleModelNormals(...)               rotates one normal into vectorNormalX..Z
//   YRotate(v, angle)                          outxRot, outzrot of (v, v) turned about y
//   XYZRotate2(...), TransformRotateScaleModel(...)  rotate nothing: every vertex -> (tx, -ty, tz)
//
// An index that names no object with geometry of its own writes nothing.
#pragma once

#include <cstdint>

#include "model/quat.h"

int32_t XYZRotate(vector3d& dst, const vector3d& src, float a, float b, float c);
int32_t TransformModel(int32_t model, float ox, float oy, float oz, float scale, float offsetScale);
int32_t RotateScaleGroupModel(int32_t model, float mx, float my, float mz, float rx, float ry,
                              float rz, float bx, float by, float bz, float sx, float sy, float sz,
                              float scale);
int32_t TransformRotateScaleModel2(int32_t model, float tx, float ty, float tz, float ra, float rb,
                                   float rc, float sx, float sy, float sz, float k);
int32_t TransformRotateScaleGroup2(int32_t model, float ox, float oy, float oz, float ra, float rb,
                                   float rc, float sx, float sy, float sz, float k, float na,
                                   float nb, float nc, float px, float py, float pz, float ma,
                                   float mb, float mc, float q1, float q2, float q3);
int32_t TransformRotateScaleGroup(int32_t model, float ox, float oy, float oz, float ra, float rb,
                                  float rc, float sx, float sy, float sz, float na, float nb,
                                  float nc, float px, float py, float pz, float ma, float mb,
                                  float mc, float qx, float qy, float qz);
int32_t RotateScaleModel(int32_t model, float ox, float oy, float oz, float a1, float b1, float c1,
                         float a2, float b2, float c2, float sx, float sy, float sz, float scale);
int32_t RotateScaleModelNormals(float ox, float oy, float oz, float a, float b, float c, float nx,
                                float ny, float nz);
int32_t YRotate(double v, float angle);
int32_t XYZRotate2(float x, float y, float z, float x2, float y2, float z2, float a, float b,
                   float c);
int32_t TransformRotateScaleModel(int32_t model, float tx, float ty, float tz, float ra, float rb,
                                  float rc, float sx, float sy, float sz);
