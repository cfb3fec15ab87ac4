// Drawing a rig's bone tree in a 2D view (front 1, top 2, left 3).
//
//   DrawRoot(rig, view, mode, cx, cy, G)
//       stores the screen positions of the rig's two root points in AVertexes
//       (from their RVertexes, which the view filled with TransformModel),
//       draws the root marker and the spindle between them, then the tree
//   DrawRigBone(bone, rig, view, mode, fromH, fromV, cx, cy, G, sx, sy, sz)
//       one bone and, recursively, child, nxtHub and nxtBone: the attached
//       object posed by the bone, the link line from (fromH, fromV) to the
//       joint, the joint ring, for the current bone a yellow ring and the key
//       gizmo, and the bone's number; (sx, sy, sz) is the bone's start point
//       in rig space, (cx, cy) the view's centre, G its pixels per model unit
//
//   CurrentJointOnScreen(rig, view, cx, cy, G, jh, jv) -> bool
//       where DrawRoot draws the joint of the rig's current bone in the view
//       about the origin (cx, cy), worked out from the rig (the align tools
//       turn the key towards the pointer from it); false without a current
//       bone in its tree or without two root points
//
// Side effects: every bone drawn gets `selected` (1 only for the rig's
// current bone). The attached object's RVertexes and AVertexes hold its
// posed positions afterwards. Colours are
// set here; the alpha stays as the view set it. A null bone draws nothing; a
// rig without two root points draws nothing.
#pragma once

#include <cstdint>

class TBone;

int32_t DrawRoot(int32_t index, int32_t view, int32_t mode, int32_t cx, int32_t cy, float G);
int32_t DrawRigBone(TBone* bone, int32_t index, int32_t view, int32_t mode, float fromH,
                    float fromV, int32_t cx, int32_t cy, float G, float sx, float sy, float sz);
bool CurrentJointOnScreen(int32_t index, int32_t view, int32_t cx, int32_t cy, float G, float& jh, float& jv);
