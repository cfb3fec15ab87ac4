// Rigs and poses in the 3D view: the bone tree drawn as markers, with the
// object hung on each bone drawn at the bone's place through the nested
// draw (nested_draw.h).
//
//   DrawGL3dRoot(bone, canvas, ox, oy, oz)  the rig at rest; the caller has moved to the bone's
//                                           point; (ox, oy, oz) is the bone's list offset
//   DrawGL3dPose(pose, bone, canvas)        the rig turned by pose object `pose`'s rotations
//   DrawGL3dBone(bone, canvas)              the pose walk's placement, turning only the parts
//                                           (nothing calls it)
//
//   rig walk, per bone                  pose walk, per bone
//     push; marker                        push; Translate(move); marker
//     part: push; Rotate(-roty, y),       Rotate(-yrot[k], y), (-xrot[k], x), (-zrot[k], z)
//       (-rotx, x), (-rotz, z);           part: push; Scale(part scale);
//       Scale(part scale); nested draw;     nested draw turned (-rotx, -roty, -rotz); pop
//       pop                               child, nxtBone, nxtHub, each walked from here
//     pop                                 pop
//     child: push; Translate(move); walk(0, 0, 0); pop
//     nxtBone: push; Translate(move - offset); walk(its move); pop
//     nxtHub: push; Translate(move - offset); walk(0, 0, 0); pop
//   k = refNumber - 1; a number outside 1..50 turns by 0 (PoseSlot).
//   part scale = (scalex*scaley, scalex*scalez, scalex*scaley*scalez).
//   marker: eight vertices of one GL_LINES batch, the cube diagonals of half-edge h;
//   selected: h 0.02 yellow, else h 0.01 white.
//
// A bone's Part is drawn only when it names an object record; the marker is
// drawn either way. The walks keep their matrices on the GL call layer's
// own stack (no depth limit), stop at kMaxBoneDepth levels and at a bone
// already on the path, so a damaged tree ends. A rig whose walk is under way
// is not walked again when its own bones reach it (ScopedRigWalk).
//
// The branches of the 3D view's per-model draw (model_dispatch.h), inside its
// matrix push:
//   DrawRigBranch(rig, canvas, xrot, yrot, zrot)    set 5; Translate(the root point);
//                                                   Translate(root move); DrawGL3dRoot(root, 0, 0, 0)
//   DrawPoseBranch(pose, canvas, xrot, yrot, zrot)  nothing, not even set 5, unless the pose has a
//                                                   record whose `rig` names a rig; then set 5;
//                                                   Translate(that rig's root point); DrawGL3dPose
//   RigRootPoint(rig, s, d)                         s = the second vertex, d = second - first;
//                                                   false when the rig has no two vertices
#pragma once

#include <cstdint>
#include <vector>

#include "gltoolkit/gl_matrix.h"

class TBone;
class TModel;

namespace platform {
class Canvas;
}

int DrawGL3dRoot(const TBone* bone, platform::Canvas* canvas, float offsetX, float offsetY, float offsetZ);
int DrawGL3dPose(int32_t model, const TBone* bone, platform::Canvas* canvas);
int DrawGL3dBone(const TBone* bone, platform::Canvas* canvas);

namespace render {

bool RigRootPoint(const TModel& rig, gltk::Vec3& second, gltk::Vec3& diff);
void DrawRigBranch(int32_t rig, platform::Canvas* canvas, float xrot, float yrot, float zrot);
void DrawPoseBranch(int32_t pose, platform::Canvas* canvas, float xrot, float yrot, float zrot);

// Marks a rig's walk as under way for its lifetime; Entered() is false when
// it already was (the walk is then skipped).
class ScopedRigWalk {
 public:
  explicit ScopedRigWalk(int32_t rig);
  ~ScopedRigWalk();
  ScopedRigWalk(const ScopedRigWalk&) = delete;
  ScopedRigWalk& operator=(const ScopedRigWalk&) = delete;
  bool Entered() const { return entered_; }

 private:
  int32_t rig_;
  bool entered_;
};

}  // namespace render
