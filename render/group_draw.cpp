// The group branch of the per-model draw: the member slots through the one
// slot walk, polygon members by the member renderers (two-sided by the
// slot's is2Sided), voxel members by the voxel renderer, every material
// value from the slot; storm members emit particles (storm_emit.h) at the
// member's vertex plus its Move and channel shifts; and the member gizmo on
// the selected slot while a group tool is on.
//
// Member gizmo, in the group's space after the member's own matrix pair:
//   push; the member placement without the slot's Scale (as the group pick
//   places it); Scale(0.5); sets 1 and 2 = (9, 2, -1, 0), set 3 = (1, 1, 0, 0),
//   set 4 = (100, 0, -1, 1); depth test off; handles 3, 2, 1 as wires at
//   alpha 0.7; the dragged handle solid (GroupModifierActive 1: object 3,
//   2: object 2, 4: object 1, else none); depth test on; pop.
#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "render/dispatch_internal.h"
#include "render/gizmo_drawers.h"
#include "render/group_walk.h"
#include "render/storm_emit.h"

namespace render {

namespace {

constexpr int32_t kXHandle = 3, kYHandle = 2, kZHandle = 1;

int32_t DraggedHandle(int32_t active) {
  switch (active) {
    case 1: return kXHandle;
    case 2: return kYHandle;
    case 4: return kZHandle;
    default: return -1;
  }
}

void DrawMemberGizmo(const TGroup& slot) {
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  ApplyMemberPlacement(slot, MemberScale::None);
  gl.Scale(0.5f, 0.5f, 0.5f);
  gl.MultiTexCoord(1, 9, 2, -1, 0);
  gl.MultiTexCoord(2, 9, 2, -1, 0);
  gl.MultiTexCoord(3, 1, 1, 0, 0);
  gl.MultiTexCoord(4, 100, 0, -1, 1);
  gl.Disable(gltk::kDepthTest);
  for (const int32_t handle : {kXHandle, kYHandle, kZHandle}) DrawGLModelWire3(handle, 0.7f, 0, 0, 0);
  const int32_t dragged = DraggedHandle(GroupModifierActive);
  if (dragged >= 0) DrawGLColModel3(dragged, 0, 0, 0);
  gl.Enable(gltk::kDepthTest);
  gl.PopMatrix();
}

class TViewWalk final : public TGroupWalkPolicy {
 public:
  explicit TViewWalk(const TModel& group) : group_(group) {}

  void DrawMember(TGroupMember& m) override {
    switch (m.object.nType) {
      case ModelType::Polygon:
        if (m.g.is2Sided != 0) {
          DrawGLModelGame2Inv(MemberArgs(m, 1.0f));
        } else {
          DrawGLModelGame2(MemberArgs(m, 1.0f));
        }
        break;
      case ModelType::Voxel:
        DrawGLModelVoxel(MemberSolidArgs(m, 1.0f));
        break;
      case ModelType::Storm:
        // Born at the member's vertex plus its Move and channel shifts, on the slot's own
        // clock; the member's rotations and scales do not move the birth point.
        EmitStormMember(m.g.Model, m.g.StormLastEmit, 0.0f + m.g.Move.x + m.shift.x, 0.0f + m.g.Move.y + m.shift.y,
                  0.0f + m.g.Move.z + m.shift.z);
        break;
      default:
        // Other kinds are not drawn as members, and a group inside a group is not walked.
        break;
    }
  }

  void AfterMember(TGroupMember& m) override {
    if (group_.GroupObjectSelect == m.slot && CurrentGroupModifier != 0) DrawMemberGizmo(m.g);
  }

 private:
  const TModel& group_;
};

}  // namespace

void DrawGroupBranch(const TModel& group, const TDrawCall& d) {
  TViewWalk walk(group);
  WalkGroupSlots(group, d.tint, d.elapsed, walk);
}

}  // namespace render
