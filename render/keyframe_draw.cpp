/*
 * Draws an animation object from one or two key objects of its timeline. DrawGL3dModelAnimMove
 * checks the record, limits the tint and sets the matrix, then hands a single key to the nested
 * draw or two keys to DrawMorph. DrawMorph fills the arguments for DrawGLModelSmoothFrame, which
 * streams the blended triangles one face pair at a time.
 */
#include "render/keyframe_draw.h"

#include <algorithm>
#include <array>

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "render/family_emit.h"
#include "render/material_pack.h"
#include "render/nested_draw.h"
#include "render/render_state.h"

namespace render {

namespace {

bool IsKey(int32_t k) { return k >= 0 && k < TAnimTimeline::kKeys; }

struct TKeyPlace {
  float x, y, z, xrot, yrot, zrot, scale, yscale;
  TTint tint;
};

void DrawOneKey(int32_t object, const TKeyPlace& p) {
  DrawGL3dModelGame2(object, nullptr, p.x, p.y, p.z, p.xrot, p.yrot, p.zrot, p.scale, p.yscale, p.tint.r, p.tint.g,
                     p.tint.b, p.tint.a);
}

// Blending needs faces on both sides, so both records are looked up before anything is sent. If
// either kind has none of its own, the first key is drawn whole and the mix is ignored.
void DrawMorph(int32_t first, int32_t second, float mix, const TKeyPlace& p) {
  const TModel* a = LiveModel(first, WithDeleted::Yes);
  const TModel* b = LiveModel(second, WithDeleted::Yes);
  if (!a || !b) return;
  if (!KindOwnsGeometry(a->nType) || !KindOwnsGeometry(b->nType)) {
    DrawOneKey(first, p);
    return;
  }
  TMorphArgs m;
  m.base.model = first;
  m.base.red = p.tint.r, m.base.green = p.tint.g, m.base.blue = p.tint.b, m.base.alpha = p.tint.a;
  // The caller's matrix already holds the move, turns and scale, so the blend gets zeros here;
  // passing the place again would offer it twice.
  m.base.x = m.base.y = m.base.z = m.base.yrot = 0;
  m.base.spare = 1;
  m.base.mat = MaterialOf(*a);
  m.second = second;
  m.mix = mix;
  DrawGLModelSmoothFrame(m);
}

}  // namespace

}  // namespace render

int DrawGL3dModelAnimMove(int32_t model, float x, float y, float z, float xrot, float yrot, float zrot, float scale,
                          float yscale, float red, float green, float blue, float alpha) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  // The lookup can return deleted records, which is why Deleted is tested separately.
  if (!m || m->nType != ModelType::Animation || !m->TimeLine || m->Deleted != 0) return 0;
  const TAnimTimeline& line = *m->TimeLine;
  int32_t a = line.ARef, b = line.BRef;
  // With ARef -1 and BRef 4 both become 4 and the single-key path is taken. With both at -1
  // neither line helps, and IsKey then refuses them before Model is indexed.
  if (a == -1) a = b;
  if (b == -1) b = a;
  if (!render::IsKey(a) || !render::IsKey(b)) return 0;
  const render::TKeyPlace place{x, y, z, xrot, yrot, zrot, scale, yscale,
                                {std::min(red, 1.0f), std::min(green, 1.0f), std::min(blue, 1.0f),
                                 std::min(alpha, 1.0f)}};
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  // GL applies the last call to a vertex first: scale, then the z, x and y turns, then the move.
  gl.Translate(x, y, z);
  gl.Rotate(yrot, 0, 1, 0);
  gl.Rotate(xrot, 1, 0, 0);
  gl.Rotate(zrot, 0, 0, 1);
  gl.Scale(scale, scale * yscale, scale);
  gl.PushMatrix();
  const int32_t first = line.Model[size_t(a)];
  if (a == b) {
    render::DrawOneKey(first, place);
  } else {
    render::DrawMorph(first, line.Model[size_t(b)], line.ABMix, place);
  }
  gl.PopMatrix();
  gl.PopMatrix();
  return 0;
}

int DrawGLModelSmoothFrame(const render::TMorphArgs& a) {
  using namespace render;
  const TModel* first = StartFamilyCall(a.base.model);
  const TModel* second = GeometryModel(a.second, WithDeleted::Yes);
  // Leaving here is possible only because no family draw is open yet; after OpenFamilyDraw the
  // path must reach CloseFamilyDraw.
  if (!first || !second) return 0;
  OpenFamilyDraw(*first, a.base, AlphaBlend::AlphaOnOrMultiplier);
  SendMaterialAttributes(MaterialAttributes(a.base.mat, TextureMapImage != nullptr, Set7Q::Smooth));
  const TTint tint{a.base.red * (a.redLevel / 255.0f), a.base.green * (a.greenLevel / 255.0f),
                   a.base.blue * (a.blueLevel / 255.0f), a.base.alpha};
  gltk::GLApi& gl = gltk::Gl();
  gl.Begin(gltk::kTriangles);
  // FaceEnd is inclusive, hence the + 1. Ranges 10..19 and 40..45 give min(9, 5) + 1 = 6 pairs,
  // and the first object's last four faces are not drawn.
  const int32_t faces = std::min(first->FaceEnd - first->FaceStart, second->FaceEnd - second->FaceStart) + 1;
  const double t = a.mix;
  for (int32_t k = 0; k < faces; ++k) {
    const TFaceVertex& fa = FaceVerts[first->FaceStart + k];
    const TFaceVertex& fb = FaceVerts[second->FaceStart + k];
    const TFaceColor& fc = FaceCols[first->FaceStart + k];
    const std::array<int32_t, 3> va = {fa.v1, fa.v2, fa.v3}, vb = {fb.v1, fb.v2, fb.v3};
    const std::array<int32_t, 3> palette = {fc.col1, fc.col2, fc.col3};
    const std::array<std::array<float, 2>, 3> uv = {{{fa.tx1, fa.ty1}, {fa.tx2, fa.ty2}, {fa.tx3, fa.ty3}}};
    for (size_t c = 0; c < 3; ++c) {
      const TRGBAColor& p = Colors[palette[c]];
      const TVertexSel& pa = Vertexes[va[c]];
      const TVertexSel& pb = Vertexes[vb[c]];
      gl.TexCoord(uv[c][0], uv[c][1]);
      gl.Color(p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a * tint.a);
      // Blended in double and narrowed at the end. With t = 0.25, stored z values 0 and 8 blend to
      // 2 and are sent as -2, since z changes sign on the way to GL.
      gl.Vertex(float((1 - t) * pa.x + t * pb.x), float((1 - t) * pa.y + t * pb.y), -float((1 - t) * pa.z + t * pb.z));
    }
  }
  gl.End();
  CloseFamilyDraw();
  return 0;
}
