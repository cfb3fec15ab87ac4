// Drawing a pose (an object of kind 13 whose TPose names a rig) in a 2D view,
// and the two diagnostics of pose alignment.
//
// Drawing view codes: 1 front, 2 top, 3 left; the alignment functions take
// the view ids 101..103. A bone's pose rotation is slot refNumber - 1 of the
// pose's xrot, yrot and zrot; a number outside 1..50 reads 0. Rotations add
// up from the root outwards: a bone's own rotation turns the bones below it,
// not its own end point.
//
//   DrawPoseRoot(pose, view, mode, ox, oy, scale)
//       root points into AVertexes, the root marker, the spindle, the tree
//   DrawPoseBone(bone, pose, view, mode, ox, oy, scale, px, py, ax, ay, az)
//       one bone from the screen point (px, py) with the rotation (ax, ay, az)
//       of its ancestors, its part, its marks, then child, nxtHub, nxtBone
//   DrawPoseModel(bone, model, rig, view, mode, ex, ey, kx, ky, kz, rx, ry, rz)
//       poses an object at (ex, ey) and draws it: yellow edges at alpha 1 for
//       the rig's current bone, else the view's mode at alpha 0.5
//   AlignBonePose(pose, view, grid, xa, ya, xp, yp, u1, u2)
//       root points' screen positions from the reference point (xp, yp); one
//       line on standard output
//   SetAlignPoseBone(bone, pose, view, a, b, c, d, scale, px, py, ax, ay, az)
//       walks like DrawPoseBone without drawing; one line for the current bone
//
// A pose without a record, a rig index that names no rig with two root
// points, and a part that is missing or has no geometry draw nothing (the
// bone's own marks still draw). Colour and alpha are left as last set.
#pragma once

#include <cstdint>

class TBone;

int32_t DrawPoseRoot(int32_t pose, int32_t view, int32_t mode, int32_t ox, int32_t oy, float scale);
int32_t DrawPoseBone(TBone* bone, int32_t pose, int32_t view, int32_t mode, int32_t ox, int32_t oy,
                     float scale, float px, float py, float ax, float ay, float az);
int32_t DrawPoseModel(TBone* bone, int32_t model, int32_t rig, int32_t view, int32_t mode,
                      int32_t ex, int32_t ey, int32_t kx, int32_t ky, int32_t kz, float rx, float ry,
                      float rz);
int32_t AlignBonePose(int32_t pose, int32_t view, float grid, int32_t xa, int32_t ya, float xp,
                      float yp, int32_t unused1, int32_t unused2);
int32_t SetAlignPoseBone(TBone* bone, int32_t pose, int32_t view, int32_t a, int32_t b, int32_t c,
                         int32_t d, float scale, float px, float py, float ax, float ay, float az);
