// Editing the current bone of a rig with the pointer in a 2D view. The bone
// tools (CurrentBoneModifier 0..4) call AlignBone, AlignBoneMin,
// AlignBoneMax, MoveBone and AmmendBone. All return 0.
//
// Common arguments: the rig's object index; the view id (101 front, 102 top,
// 103 left; any other changes nothing); the view's pixels per model unit
// (passed along, otherwise unused); the pointer h, v; lockH (Control) keeps
// the horizontal component, lockV (Shift) the vertical one.
//
//   MoveBone(rig, view, scale, h, v, lockH, lockV)
//       h, v in model units from the view's centre (v upward): puts the
//       current bone's joint under the pointer; what hangs from it follows
//   AmmendBone(...)    as MoveBone, but the first bone of every list that
//                      starts at the moved joint keeps its place on screen;
//                      boneMoveDiffX..Z receive old minus new offset
//   AlignBone(rig, view, scale, h, v, lockH, lockV)
//       h, v in window pixels: key direction = the pointer's direction from
//       the joint recorded for that view (boneFrontX.., 0..360 counterclockwise),
//       which the press records before it calls the tool
//   CurrentBoneJoint(rig, x, y, z) -> bool
//       the rig-space joint of the current bone, walked from the base point
//       (the second root point, z reversed) as the tools and the drawing walk
//       the tree; false without a current bone in the rig's tree
//   AlignBoneMin / AlignBoneMax   the lower / upper limit likewise; a limit
//                      that would make the span reach 360 is not stored
//
//   view         horizontal pointer   vertical pointer   offsets moved
//   101 front    x                    y                  movex, movey
//   102 top      x                    -z                 movex, movez
//   103 left     -z                   y                  movez, movey
//
// A rig that is missing or deleted, has no bone tree or no current bone is
// left unchanged.
#pragma once

#include <cstdint>

int32_t MoveBone(int32_t index, int32_t view, float scale, float h, float v, int32_t lockH,
                 int32_t lockV);
int32_t AmmendBone(int32_t index, int32_t view, float scale, float h, float v, int32_t lockH,
                   int32_t lockV);
int32_t AlignBone(int32_t index, int32_t view, float scale, float h, float v, int32_t lockH,
                  int32_t lockV);
int32_t AlignBoneMin(int32_t index, int32_t view, float scale, float h, float v, int32_t lockH,
                     int32_t lockV);
int32_t AlignBoneMax(int32_t index, int32_t view, float scale, float h, float v, int32_t lockH,
                     int32_t lockV);
bool CurrentBoneJoint(int32_t index, float& x, float& y, float& z);
