// Polygon objects and group members: the stored faces, one- or two-sided,
// as wireframes or as black shadows, from the stored positions or, for an
// object with `bend` above 0, from its wind-bent copy. A polygon object's
// own draw (DrawGLModelGame, DrawGLModelGameInv) comes from its kept buffer
// when it can (model_buffers.h); the others stream.
#include "model/store.h"
#include "render/family_emit.h"
#include "render/model_buffers.h"
#include "render/render_family.h"
#include "render/render_state.h"
#include "render/wind_bend.h"

namespace {

render::TPositions PositionsOf(const TModel& m, int32_t model) {
  if (m.bend <= 0) return {};
  BendVertex(model, GLWindX, GLWindY, GLWindZ);
  return {render::BentPositions(), m.VertexStart};
}

// Kept: a polygon object's own draw, from its kept buffer where it can (model_buffers.h).
enum class Source { Stream, Kept };

int DrawSolid(const render::TRenderArgs& a, const render::TFamilyStyle& style, const render::TTint& tint,
              Source source = Source::Stream) {
  const TModel* m = render::StartFamilyCall(a.model);
  if (!m) return 0;
  if (source == Source::Kept && render::DrawKeptFaces(*m, a, style, tint)) return 0;
  render::DrawFamilyFaces(*m, a, style, PositionsOf(*m, a.model), tint);
  return 0;
}

// The colour levels fold into the tint once per draw.
render::TTint MemberTint(const render::TMemberArgs& a) {
  return {a.base.red * (a.redLevel / 255.0f), a.base.green * (a.greenLevel / 255.0f),
          a.base.blue * (a.blueLevel / 255.0f), a.base.alpha};
}

// A shadow reads only the object, the alpha multiplier and the two blend flags.
render::TRenderArgs ShadowArgs(const render::TShadowArgs& a) {
  render::TRenderArgs r;
  r.model = a.model;
  r.alpha = a.alpha;
  r.mat.isGlass = a.isGlass;
  r.mat.isFauxLight = a.isFauxLight;
  return r;
}

}  // namespace

int DrawGLModelGame(const render::TRenderArgs& a) {
  return DrawSolid(a, render::kPackedOneSided, render::TintOf(a), Source::Kept);
}
int DrawGLModelGameInv(const render::TRenderArgs& a) {
  return DrawSolid(a, render::kSmoothTwoSided, render::TintOf(a), Source::Kept);
}
int DrawGLModelGame2(const render::TMemberArgs& a) {
  return DrawSolid(a.base, render::kSmoothOneSided, MemberTint(a));
}
int DrawGLModelGame2Inv(const render::TMemberArgs& a) {
  return DrawSolid(a.base, render::kSmoothTwoSided, MemberTint(a));
}
int DrawGLModelGameWire(const render::TRenderArgs& a) {
  return DrawSolid(a, render::kWireOneSided, render::TintOf(a));
}
int DrawGLModelGame2Wire(const render::TMemberArgs& a) { return DrawSolid(a.base, render::kWireMember, MemberTint(a)); }
int DrawGLModelShadow(const render::TShadowArgs& a) {
  const render::TRenderArgs r = ShadowArgs(a);
  return DrawSolid(r, render::kShadowFaces, render::TintOf(r));
}
int DrawGLModelShadow2(const render::TShadowMemberArgs& a) { return DrawGLModelShadow(a.base); }
