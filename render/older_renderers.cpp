/*
 * Draws whole objects by passing their vertices through the TransformRotateScale calls, with
 * channel arithmetic of its own. DrawGL3DObjectModel and its shadow twin share DrawOlder, which
 * finds the record, sets GL state and hands a polygon or a group to its routine. There the
 * channels alter a TWorking pose, the transform takes that pose, and a pure renderer draws the
 * result. DrawGL3dModelXRot2 takes another path: the GL matrix holds the position and
 * DrawGLModelGame draws. In both, the transform must run before the draw of the same model.
 */
#include "render/older_renderers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gltoolkit/gl_api.h"
#include "model/draw_transforms.h"
#include "model/store.h"
#include "render/anim_channels.h"
#include "render/background.h"
#include "render/group_walk.h"
#include "render/material_pack.h"
#include "render/pure_renderers.h"
#include "render/render_family.h"
#include "render/render_state.h"

namespace render {

// [SECTION] Channel computations

TOlderChannel OlderFreeChannel(const TAnim& c, double elapsed) {
  // The turn d grows without wrapping while t restarts every 1000 units. With elapsed plus
  // timeoffset 1250 and fSpeed 2, a is 2500, d about 500 and t 0.5.
  const double a = (elapsed + c.timeoffset) * double(c.fSpeed);
  double d = a * double(0.2f);
  double t = std::fmod(a, 1000.0) / 1000.0;
  switch (c.wave) {
    case 1:
      if (t < 0.25) return {0, 0};
      if (t < 0.5) return {0.25, 90};
      if (t < 0.75) return {0.5, 180};
      return {0.75, 270};
    case 2:
      // Both t 0.25 and t 0.75 give 0.5, but the turn changes sign at the half: d 500 gives 1000
      // just below it and -1000 from there on.
      if (t < 0.5) return {2 * t, 2 * d};
      return {1 - 2 * (t - 0.5), -2 * d};
    case 3:
      if (t < 0.5) return {0, 0};
      return {1, 180};
    default:
      return {t, d};
  }
}

TOlderChannel OlderClockedChannel(const TAnim& c, double elapsed, int32_t animRun, int32_t runTime) {
  // A run time past 1000 leaves the 0 to 1 range: 1500 gives t 1.5, which the triangle wave turns
  // into -1.
  double t = c.speed > 0 && animRun != 0 ? std::fmod((elapsed + c.timeoffset) * double(c.fSpeed), 1000.0) / 1000.0
                                          : runTime / 1000.0;
  // Reversal comes before the wave so that a stepped wave still ends on one of its own steps: t
  // 0.1 becomes 0.9 and then 0.75, where reversing afterwards would give 1.
  if (c.reverse != 0) t = 1 - t;
  switch (c.wave) {
    case 1: t = t < 0.25 ? 0 : t < 0.5 ? 0.25 : t < 0.75 ? 0.5 : 0.75; break;
    case 2: t = t < 0.5 ? 2 * t : 1 - 2 * (t - 0.5); break;
    case 3: t = t < 0.5 ? 0 : 1; break;
    default: break;
  }
  // Scale and offset act on the value only: 0.5 with scale 2 and offset 1 gives 2. The turn also
  // ignores reverse, and it follows elapsed even when the value comes from runTime.
  return {t * c.scale + c.offset, OlderFreeChannel(c, elapsed).d};
}

namespace {

// The values the older channels act on.
struct TWorking {
  std::array<float, 3> rot{}, pos{}, scale{1, 1, 1};
  float alpha = 1;
};

// One channel's effect; false when its send changes nothing here.
void ApplyOlder(int32_t send, const TOlderChannel& c, TWorking& w) {
  // Turns add up and position and scale factors multiply, so channels with the same send combine,
  // while for alpha the last one wins. A position of 0 stays 0, since channels scale it rather
  // than shift it.
  const float v = static_cast<float>(c.v), d = static_cast<float>(c.d);
  switch (send) {
    case 0: case 1: case 2: w.rot[size_t(send)] += d; break;
    case 3: case 4: case 5: w.pos[size_t(send - 3)] *= v; break;
    case 6: case 7: case 8: w.scale[size_t(send - 6)] *= v; break;
    case 9: w.scale[0] *= v, w.scale[2] *= v; break;
    case 10: for (float& s : w.scale) s *= v; break;
    case 11: w.alpha = v; break;
    default: break;
  }
}

enum class Older { Model, Shadow };

TPureArgs Pure(int32_t model, const std::array<float, 4>& colour, int32_t light, int32_t glass, int32_t faux,
               int32_t reflect, int32_t shine, const std::array<float, 3>& pos, float scale) {
  // The values are matched to TPureArgs by position, so this order must follow its declaration.
  return {model, colour[0], colour[1], colour[2], colour[3], light, glass, faux, reflect, shine,
          pos[0], pos[1], pos[2], scale};
}

void OlderPolygon(const TModel& m, const TObjectModelArgs& a, float xrot, float yrot, double elapsed, Older kind) {
  TWorking w;
  if (kind == Older::Model) {
    w.rot = {xrot, yrot, 0};
    w.pos = {a.x, a.y, a.z};
    w.scale = {a.scale * a.factor, a.scale * a.factor, a.scale * a.factor};
  } else {
    // Leaving here needs no cleanup, because DrawOlder pushes no matrix for a shadow.
    if (m.castShadow == 0) return;
    w.rot = {-xrot, yrot + 180, -a.zrot};
    w.pos = {-a.x, -a.y, -a.z};
    w.scale = {a.scale, a.scale, a.scale};
  }
  w.alpha = a.alpha;
  for (const TAnimRef& c : m.AnimModel) {
    if (!c) continue;
    // The model does not test speed, because OlderClockedChannel falls back to runTime for a
    // channel with speed 0. Such a channel poses the model but leaves the shadow alone.
    if (kind == Older::Model && c->send > 0) ApplyOlder(c->send, OlderClockedChannel(*c, elapsed, gAnimRun, gRunTime), w);
    if (kind == Older::Shadow && c->speed > 0) ApplyOlder(c->send, OlderFreeChannel(*c, elapsed), w);
  }
  if (kind == Older::Model) {
    // The signs are applied after the channels, and they differ between transform and draw.
    // Without channels, a position of (1, 2, 3) is transformed at (-1, 2, 3) and drawn with (1,
    // -2, 3); the shadow uses (-1, -2, -3) and (-1, 2, 3).
    TransformRotateScaleModel2(a.model, -w.pos[0], w.pos[1], w.pos[2], w.rot[0], w.rot[1], w.rot[2], w.scale[0],
                               w.scale[1], w.scale[2], a.factor);
    const TPureArgs p = Pure(a.model, {1, 1, 1, w.alpha}, a.isLight, a.isGlass, a.isFauxLight, m.reflect, m.shine,
                             {w.pos[0], -w.pos[1], w.pos[2]}, a.scale);
    m.is2Sided != 0 ? DrawGLModelPureInv(p) : DrawGLModelPure(p);
  } else {
    TransformRotateScaleModel2(a.model, w.pos[0], w.pos[1], w.pos[2], w.rot[0], w.rot[1], w.rot[2], w.scale[0],
                               w.scale[1], w.scale[2], a.factor);
    DrawGLModelPureShadow(Pure(a.model, {a.red, a.green, a.blue, w.alpha}, a.isLight, a.isGlass, a.isFauxLight,
                               m.reflect, m.shine, {w.pos[0], -w.pos[1], -w.pos[2]}, a.scale));
  }
}

void OlderGroup(const TModel& g, const TObjectModelArgs& a, float xrot, float yrot, double elapsed, Older kind) {
  std::array<float, 4> first = {a.red, a.green, a.blue, a.alpha}, second = {a.red2, a.green2, a.blue2, a.alpha2};
  const std::array<float, 3> at = kind == Older::Model ? std::array<float, 3>{a.x, a.y, -a.z}
                                                       : std::array<float, 3>{a.x, -a.y, a.z};
  int32_t drawn = 0;
  for (int32_t s = 0; s <= kLastGroupSlot; ++s) {
    const TGroup* slot = g.GroupObjects[size_t(s)].get();
    if (!slot || slot->Deleted != 0 || slot->Visible == 0) continue;
    if (kind == Older::Shadow && g.castShadow == 0) continue;
    if (!GeometryModel(slot->Model, WithDeleted::Yes)) continue;  // never follow a group's or plant's ranges
    TWorking w;
    w.rot = {slot->Rotate.x, slot->Rotate.y, slot->Rotate.z};
    // The axes are swapped before the channels run, so a Move of (1, 2, 3) becomes (3, -2, -1) and
    // a channel with send 3 scales what came from Move.z.
    w.pos = {slot->Move.z, -slot->Move.y, -slot->Move.x};
    w.scale = {slot->Scale.x, slot->Scale.y, slot->Scale.z};
    w.alpha = first[3];
    for (const TAnimRef& c : slot->AnimGroup) {
      if (!c || c->fSpeed == 0.0f) continue;
      ApplyOlder(c->send, OlderFreeChannel(*c, elapsed), w);
      if (c->send == 11) {
        first[3] = second[3] = w.alpha;
        // The darkening builds up over the call while alpha is simply replaced. With red 0.8, two
        // channels of value 0.5 leave red at 0.2 and alpha at 0.5; the second colour keeps its
        // red, green and blue.
        if (kind == Older::Model) first[0] *= w.alpha, first[1] *= w.alpha, first[2] *= w.alpha;
      }
    }
    TransformRotateScaleGroup2(slot->Model, at[0], at[1], at[2], xrot, yrot, a.zrot, a.scale, a.scale, a.scale,
                               a.factor, slot->BRotate.x, slot->BRotate.y, slot->BRotate.z, w.pos[0], w.pos[1],
                               w.pos[2], w.rot[0], w.rot[1], w.rot[2], w.scale[0], w.scale[1], w.scale[2]);
    // If only slots 1 and 4 are drawn, the model gives them the first and second colours, but the
    // shadow gives slot 1 the second colour and slot 4 white.
    const int32_t rank = kind == Older::Model ? drawn : s;
    const std::array<float, 4> colour = rank == 0 ? first : rank == 1 ? second : std::array<float, 4>{1, 1, 1, first[3]};
    // Here Move is used without the axis swap. An object at (10, 20, 30) with Move (1, 2, 3) gives
    // (11, -22, 27) for the model and (11, 18, -33) for the shadow.
    const std::array<float, 3> pos = kind == Older::Model
                                         ? std::array<float, 3>{a.x + slot->Move.x, -a.y - slot->Move.y, a.z - slot->Move.z}
                                         : std::array<float, 3>{a.x + slot->Move.x, a.y - slot->Move.y, -a.z - slot->Move.z};
    const TPureArgs p = Pure(slot->Model, colour, slot->isLight, slot->isGlass, slot->isFauxLight, slot->reflect,
                             slot->shine, pos, a.scale);
    kind == Older::Model ? DrawGLModelPure(p) : DrawGLModelPureShadow(p);
    ++drawn;
  }
}

int DrawOlder(const TObjectModelArgs& a, Older kind) {
  const TModel* m = LiveModel(a.model, WithDeleted::Yes);
  if (!m) return 0;
  gltk::GLApi& gl = gltk::Gl();
  if (kind == Older::Model) gl.PushMatrix();
  const float yrot = a.yrot + 90;
  const float xrot = a.xrotOn == 0 ? 0.0f : a.xrot;
  const double elapsed = DrawElapsed();
  if (kind == Older::Shadow) {
    gl.Enable(gltk::kCullFace);
    gl.CullFace(gltk::kBack);
    gl.BlendFunc(gltk::kSrcAlpha, gltk::kOneMinusSrcAlpha);
  }
  // A group needs no geometry test here because OlderGroup tests each member itself.
  if (m->nType == ModelType::Polygon && GeometryModel(a.model, WithDeleted::Yes)) {
    OlderPolygon(*m, a, xrot, yrot, elapsed, kind);
  } else if (m->nType == ModelType::Group) {
    OlderGroup(*m, a, xrot, yrot, elapsed, kind);
  }
  if (kind == Older::Model) gl.PopMatrix();
  return 0;
}

// [SECTION] Rotated model renderer

void XRotMember(int32_t model, const TMaterialValues& mat, float red, float green, float blue, float xangle,
                const std::array<float, 3>& scales, const std::array<float, 5>& unread) {
  // The transform works about the origin, since the caller has already put the position on the GL
  // matrix.
  TransformRotateScaleModel2(model, 0, 0, 0, xangle, -90, 0, scales[0], scales[1], scales[2], 1.0f);
  TRenderArgs r;
  r.model = model;
  r.red = red, r.green = green, r.blue = blue, r.alpha = 1.0f;
  r.x = unread[0], r.y = unread[1], r.z = unread[2], r.yrot = unread[3], r.spare = unread[4];
  r.mat = mat;
  DrawGLModelGame(r);
}

}  // namespace

}  // namespace render

int DrawGL3DObjectModel(const TObjectModelArgs& a) { return render::DrawOlder(a, render::Older::Model); }
int DrawGL3DObjectModelShadow(const TObjectModelArgs& a) { return render::DrawOlder(a, render::Older::Shadow); }

int DrawGL3dModelXRot2(int32_t model, int32_t, float x, float y, float z, float yangle, float xangle, float scale,
                       float yscale, float red, float green, float blue) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  if (!m) return 0;
  xangle = -xangle;
  float tint[3] = {std::min(red, 1.0f), std::min(green, 1.0f), std::min(blue, 1.0f)};
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  SetupGLModel(x, y, z, 0, yangle, z, scale, yscale, scale);
  const double elapsed = render::DrawElapsed();
  // Channels: angles and scales of the transform, and the call's tint.
  const auto play = [&](const TAnimChannels& channels, bool member, std::array<float, 3>& angles,
                        std::array<float, 3>& scales) {
    // With the animation stopped, angles, scales and tint keep the values they came in with.
    if (gAnimRun == 0) return;
    for (const TAnimRef& c : channels) {
      // A member's channel also plays at a negative fSpeed, while the object's own channel needs a
      // speed above 0.
      if (!c || (member ? c->fSpeed == 0.0f : c->speed <= 0)) continue;
      const render::TOlderChannel ch = render::OlderFreeChannel(*c, elapsed);
      const float v = static_cast<float>(ch.v);
      if (c->send >= 0 && c->send <= 2) {
        if (!member) angles[size_t(c->send)] += static_cast<float>(ch.d);
      } else if (c->send == 11) {
        // The tint belongs to the whole call, so members compound it: 0.8 becomes 0.4 after one
        // channel of value 0.5 and 0.2 after a second.
        for (float& t : tint) t *= v;
      } else if (c->send >= 6 && c->send <= 10) {
        // A temporary TWorking lets ApplyOlder do the scale cases; only its scale is copied back.
        // Sends 3 to 5 match no branch, so position channels have no effect in this renderer.
        render::TWorking w;
        w.scale = scales;
        render::ApplyOlder(c->send, ch, w);
        scales = w.scale;
      }
    }
  };
  if (m->nType == ModelType::Polygon && GeometryModel(model, WithDeleted::Yes)) {
    std::array<float, 3> angles = {xangle, -90, 0}, scales = {1, 1, 1};
    play(m->AnimModel, false, angles, scales);
    TransformRotateScaleModel2(model, 0, 0, 0, angles[0], angles[1], angles[2], scales[0], scales[1], scales[2], 1.0f);
    render::TRenderArgs r;
    r.model = model;
    r.red = tint[0], r.green = tint[1], r.blue = tint[2], r.alpha = 1.0f;
    r.yrot = angles[1];
    r.mat = render::MaterialOf(*m);
    DrawGLModelGame(r);
  } else if (m->nType == ModelType::Group) {
    for (int32_t s = 0; s <= render::kLastGroupSlot; ++s) {
      // The push and its pop both stand outside the slot test, so the matrix stack stays balanced
      // for empty or skipped slots too.
      gl.PushMatrix();
      const TGroup* slot = m->GroupObjects[size_t(s)].get();
      if (slot && slot->Deleted == 0 && slot->Visible != 0 && GeometryModel(slot->Model, WithDeleted::Yes)) {
        // The factor 0.2 is undone by the 5 passed to XRotMember. As channels only multiply in
        // between, a Scale of 1 with a channel of 2 goes 0.2, 0.4, 2.
        std::array<float, 3> angles{}, scales = {slot->Scale.x * 0.2f, slot->Scale.y * 0.2f, slot->Scale.z * 0.2f};
        play(slot->AnimGroup, true, angles, scales);
        render::XRotMember(slot->Model, render::MaterialOf(*slot), tint[0], tint[1], tint[2], xangle,
                           {scales[0] * 5, scales[1] * 5, scales[2] * 5},
                           {slot->Move.x, slot->Move.y, slot->Move.z, -90, 1.0f});
      }
      gl.PopMatrix();
    }
  }
  gl.PopMatrix();
  return 0;
}
