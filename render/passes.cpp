#include "render/passes.h"

#include <algorithm>

#include "gltoolkit/gl_api.h"
#include "model/store.h"
#include "render/anim_channels.h"
#include "render/dispatch_internal.h"
#include "render/group_walk.h"
#include "render/keyframe_draw.h"
#include "render/render_state.h"
#include "render/rotation_attribute.h"

namespace render {

namespace {

constexpr float kShadowAlpha = 0.3f;

bool LevelShown(int32_t lod) { return static_cast<int32_t>(lod & gLevelOfDetail) > 0; }

// The object a pass draws: an object record whose level of detail is shown.
const TModel* PassObject(int32_t model) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  return m && (m->LOD & gLevelOfDetail) != 0 ? m : nullptr;
}

void Place(float x, float y, float z, float xrot, float yrot, float zrot, float sx, float sy, float sz) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Translate(x, y, z);
  gl.Rotate(yrot, 0, 1, 0);
  gl.Rotate(xrot, 1, 0, 0);
  gl.Rotate(zrot, 0, 0, 1);
  gl.Scale(sx, sy, sz);
}

TTint Clamped(float r, float g, float b, float a = 1) {
  return {std::min(r, 1.0f), std::min(g, 1.0f), std::min(b, 1.0f), std::min(a, 1.0f)};
}

bool SlotNumber(int32_t slot) { return slot >= 0 && slot <= kLastGroupSlot; }

// The nested walks also hide members whose level of detail is not shown.
class TNestedWalk : public TGroupWalkPolicy {
 public:
  bool Draws(const TGroup& slot, const TModel& member) const override {
    return TGroupWalkPolicy::Draws(slot, member) && LevelShown(member.LOD);
  }
};

class TShadowWalk final : public TNestedWalk {
 public:
  explicit TShadowWalk(float height, float f1, float f2) : height_(height), f1_(f1), f2_(f2) {}
  void DrawMember(TGroupMember& m) override {
    TShadowMemberArgs a;
    a.base = {m.g.Model, kShadowAlpha, 0.0f + m.g.Move.x, 0.0f + m.g.Move.y, 0.0f + m.g.Move.z, -90.0f, 1.0f,
              m.g.isLight, m.g.isGlass, m.g.isFauxLight, m.g.reflect, m.g.shine, height_, f1_, f2_};
    a.memberYrot = m.g.BRotate.y + m.g.Rotate.y;
    a.memberXrot = m.g.BRotate.x + m.g.Rotate.x;
    a.memberZrot = m.g.Rotate.z - m.g.BRotate.z;
    DrawGLModelShadow2(a);
  }

 private:
  float height_, f1_, f2_;
};

class TSolidMemberWalk final : public TNestedWalk {
 public:
  void DrawMember(TGroupMember& m) override {
    if (m.g.is2Sided != 0) {
      DrawGLModelGame2Inv(MemberArgs(m, 1.0f));
    } else {
      DrawGLModelGame2(MemberArgs(m, 1.0f));
    }
  }
};

class TWireWalk final : public TNestedWalk {
 public:
  void DrawMember(TGroupMember& m) override { DrawGLModelGame2Wire(MemberArgs(m, 1.0f)); }
};

// Where a frame draw places its group, and the tint it starts from.
struct TFramePlace {
  float x, y, z, xrot, yrot, zrot, scale, yscale;
  TTint tint;
};

// The steps a single member frame and a member morph share, once the group and
// slot numbers have passed: the base placement; then, when `slot` holds a member
// naming an object, not Deleted, whose level of detail is shown, and `other`
// allows it, the member placement, set 5 and `draw`. Hidden slots are drawn and
// no channels run. The stack is as it was afterwards.
template <typename Draw>
void DrawSlotFrame(const TModel& group, int32_t slot, bool other, const TFramePlace& f, Draw draw) {
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  Place(f.x, f.y, f.z, f.xrot, f.yrot, f.zrot, f.scale, f.scale * f.yscale, f.scale);
  gl.PushMatrix();
  TGroup* s = group.GroupObjects[size_t(slot)].get();
  const TModel* member = s ? LiveModel(s->Model, WithDeleted::Yes) : nullptr;
  if (member && other && s->Deleted == 0 && LevelShown(member->LOD)) {
    gl.PushMatrix();
    ApplyMemberPlacement(*s, MemberScale::Slot);
    SendMemberRotation(*s);
    draw(TGroupMember{slot, *s, *member, f.tint, {}});
    gl.PopMatrix();
  }
  gl.PopMatrix();
  gl.PopMatrix();
}

// A group object record, for the frame draws (no level-of-detail test of the group).
const TModel* FrameGroup(int32_t model) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  return m && m->nType == ModelType::Group ? m : nullptr;
}

}  // namespace

}  // namespace render

int DrawGL3dModelShadow(int32_t model, platform::Canvas*, float x, float y, float z, float xrot, float yrot,
                        float zrot, float scale, float height, float further1, float further2) {
  const TModel* m = render::PassObject(model);
  if (!m) return 0;
  const double elapsed = render::DrawElapsed();
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  const float wide = scale + 0.1f;
  if (m->nType == ModelType::Polygon) {
    render::Place(x, height, z, xrot, yrot, zrot, wide, 0, wide);
    float r = 1, g = 1, b = 1;  // a shadow has no colour: its colour channel acts on nothing
    ApplyAnimChannels(m->AnimModel, elapsed, r, g, b);
    render::SendRotationAttribute(xrot, yrot, 0);
    DrawGLModelShadow({model, render::kShadowAlpha, x, y, z, yrot, 1.0f, m->isLight, m->isGlass, m->isFauxLight,
                       m->reflect, m->shine, height, further1, further2});
  } else if (m->nType == ModelType::Group) {
    render::Place(x, height, z, xrot, yrot, zrot, wide, 0, wide);
    render::TShadowWalk walk(height, further1, further2);
    render::WalkGroupSlots(*m, {}, elapsed, walk);
  }
  gl.PopMatrix();
  return 0;
}

int DrawGL3dModelGroup(int32_t model, int32_t first, int32_t last, float x, float y, float z, float xrot, float yrot,
                       float zrot, float scale, float yscale, float red, float green, float blue) {
  const TModel* m = render::PassObject(model);
  if (!m || m->nType != ModelType::Group || !render::SlotNumber(first) || !render::SlotNumber(last)) return 0;
  const render::TTint tint = render::Clamped(red, green, blue);
  const double elapsed = render::DrawElapsed();
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  render::Place(x, y, z, xrot, yrot, zrot, scale, scale * yscale, scale);
  render::TSolidMemberWalk walk;
  render::WalkGroupSlots(*m, tint, elapsed, walk, first, last);
  gl.PopMatrix();
  return 0;
}

int DrawGL3dModelGame2Wire(int32_t model, platform::Canvas*, float x, float y, float z, float xrot, float yrot,
                           float zrot, float scale, float yscale, float red, float green, float blue) {
  const TModel* m = render::PassObject(model);
  if (!m) return 0;
  render::TDrawCall d;
  d.model = model;
  d.x = x, d.y = y, d.z = z;
  d.xrot = xrot, d.yrot = yrot, d.zrot = zrot;
  d.tint = render::Clamped(red, green, blue);
  d.elapsed = render::DrawElapsed();
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  if (m->nType == ModelType::Polygon) {
    render::Place(x, y, z, xrot, yrot, zrot, scale, scale * yscale, scale);
    d.zrot = 0;
    ApplyAnimChannels(m->AnimModel, d.elapsed, d.tint.r, d.tint.g, d.tint.b);
    render::SendRotationAttribute(d.xrot, d.yrot, d.zrot);
    DrawGLModelGameWire(render::ObjectArgs(*m, d));
  } else if (m->nType == ModelType::Group) {
    render::Place(x, y, z, xrot, yrot, zrot, scale, scale * yscale, scale);
    render::TWireWalk walk;
    render::WalkGroupSlots(*m, d.tint, d.elapsed, walk);
  }
  gl.PopMatrix();
  return 0;
}

int DrawGL3dModelFrame(int32_t model, int32_t slot, float x, float y, float z, float xrot, float yrot, float zrot,
                       float scale, float yscale, float red, float green, float blue, float alpha) {
  const TModel* m = render::FrameGroup(model);
  if (!m || !render::SlotNumber(slot)) return 0;
  const render::TFramePlace f{x, y, z, xrot, yrot, zrot, scale, yscale, render::Clamped(red, green, blue, alpha)};
  render::DrawSlotFrame(*m, slot, true, f,
                        [](const render::TGroupMember& a) { DrawGLModelGame2(render::MemberArgs(a, a.tint.a)); });
  return 0;
}

int DrawGL3dModelSmoothGroup(int32_t model, int32_t slotA, int32_t slotB, float mix, float x, float y, float z,
                             float xrot, float yrot, float zrot, float scale, float yscale, float red, float green,
                             float blue, float alpha) {
  const TModel* m = render::FrameGroup(model);
  if (!m || !render::SlotNumber(slotA) || !render::SlotNumber(slotB)) return 0;
  // Slot B only lends its member's positions: it must hold a member, but its Deleted
  // flag and level of detail are not tested.
  const TGroup* b = m->GroupObjects[size_t(slotB)].get();
  const bool bHasMember = b && LiveModel(b->Model, WithDeleted::Yes);
  const render::TFramePlace f{x, y, z, xrot, yrot, zrot, scale, yscale, render::Clamped(red, green, blue, alpha)};
  // The morph renderer pairs faces over those both members have, and draws nothing
  // for a member without faces of its own (group, plant, text).
  render::DrawSlotFrame(*m, slotA, bHasMember, f, [&](const render::TGroupMember& a) {
    const render::TMemberArgs args = render::MemberArgs(a, a.tint.a);
    render::TMorphArgs morph;
    morph.base = args.base;
    morph.second = b->Model;
    morph.mix = mix;
    morph.yrotUnread = args.memberYrot, morph.xrotUnread = args.memberXrot, morph.zrotUnread = args.memberZrot;
    morph.redLevel = args.redLevel, morph.greenLevel = args.greenLevel, morph.blueLevel = args.blueLevel;
    DrawGLModelSmoothFrame(morph);
  });
  return 0;
}
