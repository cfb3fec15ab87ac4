/*
 * Draws one model at a given position, turn and scale inside a drawing already under way, and
 * offers single storm particles under the same level-of-detail test. DrawGL3dModelGame2 gathers
 * its arguments into a TDrawCall and picks a routine by the model's kind. Rigs, plants, polygons
 * and groups first put their placement on the GL matrix, and the entry point's push and pop keep
 * it from reaching the caller. The mask gLevelOfDetail, set by SetLOD, is shared by both entry
 * points.
 */
#include "render/nested_draw.h"

#include <algorithm>

#include "gltoolkit/gl_api.h"
#include "model/store.h"
#include "render/anim_channels.h"
#include "render/bone_walks.h"
#include "render/dispatch_internal.h"
#include "render/group_walk.h"
#include "render/plant_field.h"
#include "render/render_state.h"
#include "render/rotation_attribute.h"
#include "render/storm_emit.h"

namespace render {

namespace {

bool PassesLOD(const TModel& m) { return (m.LOD & gLevelOfDetail) != 0; }

// GL applies the last call to a vertex first, so a point is scaled, turned about z, x and y, and
// only then moved; another order gives another result. With scale 2 and yscale 0.5 the factors are
// 2, 1, 2.
void Placement(const TDrawCall& d) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Translate(d.x, d.y, d.z);
  gl.Rotate(d.yrot, 0, 1, 0);
  gl.Rotate(d.xrot, 1, 0, 0);
  gl.Rotate(d.zrot, 0, 0, 1);
  gl.Scale(d.scale, d.scale * d.yscale, d.scale);
}

// Members pass the level-of-detail test as well; only kinds with faces of
// their own are drawn, and none is walked into or emits.
class TNestedWalk final : public TGroupWalkPolicy {
 public:
  explicit TNestedWalk(float alpha) : alpha_(alpha) {}

  bool Draws(const TGroup& slot, const TModel& member) const override {
    // The shared bits are read as a signed number: when only the top bit is shared the value is
    // negative and the slot is skipped, though PassesLOD would accept it.
    return TGroupWalkPolicy::Draws(slot, member) && int32_t(member.LOD & gLevelOfDetail) > 0;
  }

  void DrawMember(TGroupMember& m) override {
    if (!KindOwnsGeometry(m.object.nType)) return;
    if (m.g.is2Sided != 0) {
      DrawGLModelGame2Inv(MemberArgs(m, alpha_));
    } else {
      DrawGLModelGame2(MemberArgs(m, alpha_));
    }
  }

 private:
  float alpha_;
};

void DrawNestedGroup(const TModel& group, const TDrawCall& d) {
  Placement(d);
  TNestedWalk walk(d.tint.a);
  WalkGroupSlots(group, d.tint, d.elapsed, walk);
}

// Translated to the second vertex and walked with the list offset second
// minus first, the root's own move left out.
void DrawNestedRig(const TModel& rig, const TDrawCall& d) {
  Placement(d);
  SendRotationAttribute(d.xrot, d.yrot, d.zrot);
  gltk::Vec3 second, diff;
  // The placement is already on the matrix when this returns early; the pop in DrawGL3dModelGame2
  // discards it.
  if (!RigRootPoint(rig, second, diff)) return;
  gltk::Gl().Translate(second.x, second.y, second.z);
  ScopedRigWalk walk(d.model);
  if (walk.Entered()) DrawGL3dRoot(rig.BoneSystem.get(), d.canvas, diff.x, diff.y, diff.z);
}

void DrawNestedPlant(const TDrawCall& d) {
  Placement(d);
  SendRotationAttribute(d.xrot, d.yrot, d.zrot);
  TPlantFieldCall call{d.x, d.y, d.z, d.yrot, d.tint};
  call.lodGate = true;
  DrawPlantField(d.model, call);
}

void DrawNestedByKind(const TModel& m, TDrawCall& d) {
  switch (m.nType) {
    case ModelType::Storm:
      EmitStormAt(d.model, d.x, d.y, d.z, d.scale, d.yscale);
      break;
    case ModelType::Rig:
      DrawNestedRig(m, d);
      break;
    case ModelType::Plant:
      DrawNestedPlant(d);
      break;
    case ModelType::Polygon:
      Placement(d);
      DrawPolygonBranch(m, d);
      break;
    case ModelType::Group:
      DrawNestedGroup(m, d);
      break;
    default:
      break;
  }
}

}  // namespace

}  // namespace render

int DrawGL3dModelGame2(int32_t model, platform::Canvas* canvas, float x, float y, float z, float xrot, float yrot,
                       float zrot, float scale, float yscale, float red, float green, float blue, float alpha) {
  const TModel* m = model < 0 ? nullptr : LiveModel(model, WithDeleted::Yes);
  if (!m || !render::PassesLOD(*m)) return 0;
  render::TDrawCall d;
  d.model = model;
  d.canvas = canvas;
  d.x = x, d.y = y, d.z = z;
  d.xrot = xrot, d.yrot = yrot, d.zrot = zrot;
  d.scale = scale, d.yscale = yscale;
  // Only the upper end is limited: 1.5 becomes 1, while a negative value passes unchanged.
  d.tint = {std::min(red, 1.0f), std::min(green, 1.0f), std::min(blue, 1.0f), std::min(alpha, 1.0f)};
  d.elapsed = render::DrawElapsed();
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  render::DrawNestedByKind(*m, d);
  gl.PopMatrix();
  return 0;
}

int SetLOD(int32_t n) {
  // A mask of 0 makes PassesLOD fail for every model, so nothing is drawn or emitted.
  gLevelOfDetail = n;
  return 0;
}

int EmitGLParticle(int32_t model, float x, float y, float z, float windfx, float scale, float alpha, float, float,
                   float) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  if (!m || !render::PassesLOD(*m) || m->nType != ModelType::Storm) return 0;
  render::OfferStormParticle(model, x, y, z, windfx, scale, alpha);
  return 0;
}
