// The one walk over a group object's member slots. Every draw that walks a
// group's slots (the 3D view's group branch, and the nested, frame, group,
// shadow and wireframe draws) runs WalkGroupSlots with a policy; none repeats
// the walk.
//
// Per slot s from `first` to `last` (0..130 by default; a range outside
// 0..130 is cut to it, an empty one walks nothing), in slot order:
//   1. push the matrix
//   2. the slot is drawn only when it is present, its Model names an object
//      record (a deleted object counts; an index naming none skips the
//      slot), and policy.Draws(slot, member) holds; else go to 8
//   3. the member's tint starts from the walk's tint: one member's colour
//      channel tints that member only, never the members after it
//   4. push; the member transform: Rotate(BRotate.y, 0,1,0), Rotate(BRotate.x,
//      1,0,0), Rotate(-BRotate.z, 0,0,1), Scale(Scale), Translate(Move.x,
//      -Move.y, -Move.z), Rotate(Rotate.y, 0,1,0), Rotate(Rotate.x, 1,0,0),
//      Rotate(-Rotate.z, 0,0,1)
//   5. the slot's five channels by the channel rule (anim_channels.h), the
//      member's shift starting at 0
//   6. rotation attribute ((0 + BRotate.x + Rotate.x), (-90 + BRotate.y +
//      Rotate.y), -1, (0 - BRotate.z - Rotate.z)), sums in float, left to right
//   7. policy.DrawMember(member); pop
//   8. (drawn slots) policy.AfterMember(member), in the group's own space; pop
// So the matrix stack is as it was after every slot, whatever the policy draws.
//
// [SECTION] Extension point: a new walk
//   Derive from TGroupWalkPolicy. Draws replaces or extends the base test
//   (the nested walks add the member's LOD against gLevelOfDetail);
//   DrawMember calls the walk's renderer (MemberArgs gives the member
//   renderers' list); AfterMember draws what belongs beside the member in
//   the group's space (the 3D view's member gizmo). `first` and `last` walk
//   a range of slots. A walk whose members take no channels adds that
//   choice to the policy here, not a second walk. The tint rule of step 3
//   holds for every walk.
//
//   TGroupMember                    one drawn slot as the policy sees it
//   MemberArgs(m, alpha)            the member renderers' 46 values from the slot
//   MemberSolidArgs(m, alpha)       the same as the 40-value list (voxel members)
//   ApplyMemberPlacement(slot, s)   step 4's operations; with MemberScale::None the Scale step
//                                   is left out (the member gizmo and the group pick)
//   SendMemberRotation(slot)        step 6 (a single member frame sends it too)
#pragma once

#include <cstdint>

#include "model/kind_records.h"
#include "render/anim_channels.h"
#include "render/family_emit.h"
#include "render/render_family.h"

class TModel;

namespace render {

struct TGroupMember {
  int32_t slot = 0;              // slot number 0..130
  TGroup& g;                     // the slot (a storm member keeps its emission clock here)
  const TModel& object;          // the member object, Models[g.Model]
  TTint tint;                    // the walk's tint times this member's colour channels
  TAnimShift shift;              // this member's summed position channels
};

class TGroupWalkPolicy {
 public:
  virtual ~TGroupWalkPolicy() = default;
  // Which present slots are drawn; the base test: not Deleted and Visible.
  virtual bool Draws(const TGroup& slot, const TModel& member) const;
  virtual void DrawMember(TGroupMember& member) = 0;
  virtual void AfterMember(TGroupMember& member);
};

constexpr int32_t kLastGroupSlot = 130;

void WalkGroupSlots(const TModel& group, const TTint& tint, double elapsed, TGroupWalkPolicy& policy,
                    int32_t first = 0, int32_t last = kLastGroupSlot);

TMemberArgs MemberArgs(const TGroupMember& m, float alpha);
TRenderArgs MemberSolidArgs(const TGroupMember& m, float alpha);

enum class MemberScale { Slot, None };
void ApplyMemberPlacement(const TGroup& slot, MemberScale scale);
void SendMemberRotation(const TGroup& slot);

}  // namespace render
