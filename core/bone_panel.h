// The bone panel: a rig's bone tree as rectangles on a 50 x 50 cell grid
// counted from the panel control's midpoint, with links from each bone to
// the bone it was added to.
//
//   LastHub(bone)                 the end of the nxtHub chain from bone (bone itself without one)
//   BoneFromRef(bone, ref)        first bone of the walk numbered ref, null none
//   BonePanelHit(bone, x, y)      refNumber of the first bone of the walk whose
//                                 rectangle holds the cell point, -1 none; left
//                                 and top edges inside, right and bottom outside
//   DrawBonePanel(bone, ref, ctl, sx, sy, root)   the rectangles; ref's gets a
//                                 yellow frame 2 px outside; root (the current
//                                 object's own tree) is drawn in its own colour
//   DrawBoneLinks(bone, ctl, sx, sy)   a line from each parent's centre to its
//                                 bone's, where the two differ
//
// Walks visit a bone, then its child, nxtBone and nxtHub sides (the drawing
// walks alike, so the bone a hit finds is the one drawn underneath). A null
// bone finds, hits and draws nothing; walks stop at kMaxBoneDepth levels.
// sx, sy: cell size in pixels. Drawing leaves alpha 1.
#pragma once

#include <cstdint>

#include "model/bone.h"

class TMControl;

TBoneRef LastHub(const TBoneRef& bone);
TBoneRef BoneFromRef(const TBoneRef& bone, int32_t ref);
int32_t BonePanelHit(const TBone* bone, float x, float y);
void DrawBonePanel(const TBone* bone, int32_t ref, const TMControl& ctl, float sx, float sy, const TBone* root);
void DrawBoneLinks(const TBone* bone, const TMControl& ctl, float sx, float sy);
