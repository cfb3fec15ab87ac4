/*
 * Walks a group's member slots, placing each drawn member on the matrix stack and handing it to a
 * policy, and packs slot values into renderer arguments. WalkGroupSlots sets the placement, the
 * animated tint and shift, and the rotation attribute before DrawMember, so a policy finds them
 * ready; the argument builders then read the tint from the member.
 */
#include "render/group_walk.h"

#include <algorithm>

#include "gltoolkit/gl_api.h"
#include "model/store.h"
#include "render/material_pack.h"
#include "render/rotation_attribute.h"

namespace render {

bool TGroupWalkPolicy::Draws(const TGroup& slot, const TModel&) const {
  return slot.Deleted == 0 && slot.Visible != 0;
}

void TGroupWalkPolicy::AfterMember(TGroupMember&) {}

// GL applies the last operation to a vertex first: Rotate turns the member about its own origin,
// Move shifts it, Scale acts on both, and BRotate swings the result about the group's origin. With
// Scale.x 3, a Move.x of 2 shifts by 6.
void ApplyMemberPlacement(const TGroup& s, MemberScale scale) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Rotate(s.BRotate.y, 0, 1, 0);
  gl.Rotate(s.BRotate.x, 1, 0, 0);
  gl.Rotate(-s.BRotate.z, 0, 0, 1);
  if (scale == MemberScale::Slot) gl.Scale(s.Scale.x, s.Scale.y, s.Scale.z);
  gl.Translate(s.Move.x, -s.Move.y, -s.Move.z);
  gl.Rotate(s.Rotate.y, 0, 1, 0);
  gl.Rotate(s.Rotate.x, 1, 0, 0);
  gl.Rotate(-s.Rotate.z, 0, 0, 1);
}

void SendMemberRotation(const TGroup& s) {
  const float xrot = 0.0f + s.BRotate.x + s.Rotate.x;
  const float yrot = -90.0f + s.BRotate.y + s.Rotate.y;
  const float zrot = 0.0f - s.BRotate.z - s.Rotate.z;
  SendRotationAttribute(xrot, yrot, zrot);
}

void WalkGroupSlots(const TModel& group, const TTint& tint, double elapsed, TGroupWalkPolicy& policy,
                    int32_t first, int32_t last) {
  gltk::GLApi& gl = gltk::Gl();
  first = std::max(first, 0);
  last = std::min(last, kLastGroupSlot);
  for (int32_t s = first; s <= last; ++s) {
    // This outer push is made even for skipped slots, and its pop at the end of the loop body
    // matches it; leaving the body early would unbalance the stack.
    gl.PushMatrix();
    TGroup* slot = group.GroupObjects[size_t(s)].get();
    const TModel* object = slot ? LiveModel(slot->Model, WithDeleted::Yes) : nullptr;
    if (object && policy.Draws(*slot, *object)) {
      // The tint is copied, so the channels change this member's copy and the next slot starts
      // from the walk's own.
      TGroupMember member{s, *slot, *object, tint, {}};
      gl.PushMatrix();
      ApplyMemberPlacement(*slot, MemberScale::Slot);
      ApplyAnimChannels(slot->AnimGroup, elapsed, member.tint.r, member.tint.g, member.tint.b, &member.shift);
      SendMemberRotation(*slot);
      policy.DrawMember(member);
      gl.PopMatrix();
      policy.AfterMember(member);
    }
    gl.PopMatrix();
  }
}

// Slot colour and tint multiply: red3 0.5 under a tint of 0.5 gives 0.25.
TRenderArgs MemberSolidArgs(const TGroupMember& m, float alpha) {
  TRenderArgs a;
  a.model = m.g.Model;
  a.red = m.g.red3 * m.tint.r;
  a.green = m.g.green3 * m.tint.g;
  a.blue = m.g.blue3 * m.tint.b;
  a.alpha = alpha;
  a.x = 0.0f + m.g.Move.x;
  a.y = 0.0f + m.g.Move.y;
  a.z = 0.0f + m.g.Move.z;
  a.yrot = -90.0f;
  a.spare = 1.0f;
  a.mat = MaterialOf(m.g);
  return a;
}

TMemberArgs MemberArgs(const TGroupMember& m, float alpha) {
  TMemberArgs a;
  a.base = MemberSolidArgs(m, alpha);
  a.memberYrot = m.g.BRotate.y + m.g.Rotate.y;
  a.memberXrot = m.g.BRotate.x + m.g.Rotate.x;
  a.memberZrot = m.g.Rotate.z - m.g.BRotate.z;
  a.redLevel = a.greenLevel = a.blueLevel = 255.0f;
  return a;
}

}  // namespace render
