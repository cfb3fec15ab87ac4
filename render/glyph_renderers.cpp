// Glyphs of text objects. The one-sided renderer can blend the glyph's
// outline towards (or past) its bold twin's: vertex k of the glyph pairs
// with vertex k of the twin, and the blended position is v + (b - v) * mix.
// A twin that names no object with geometry, or has fewer vertices than the
// glyph, leaves the glyph at its modelled weight. Glyphs take no wind bend.
#include "model/store.h"
#include "render/family_emit.h"
#include "render/position_scratch.h"
#include "render/render_family.h"

namespace {

int32_t VertexCountOf(const TModel& m) { return m.VertexEnd < m.VertexStart ? 0 : m.VertexEnd - m.VertexStart + 1; }

}  // namespace

int BoldVertex(int32_t glyph, int32_t bold, float mix) {
  std::vector<gltk::Vec3>& out = render::MorphedPositions();
  out.clear();
  const TModel* g = GeometryModel(glyph, WithDeleted::Yes);
  const TModel* b = GeometryModel(bold, WithDeleted::Yes);
  if (!g || !b || VertexCountOf(*b) < VertexCountOf(*g)) return 0;
  const int32_t n = VertexCountOf(*g);
  for (int32_t k = 0; k < n; ++k) {
    const TVertexSel& v = Vertexes[g->VertexStart + k];
    const TVertexSel& w = Vertexes[b->VertexStart + k];
    out.push_back({v.x + (w.x - v.x) * mix, v.y + (w.y - v.y) * mix, v.z + (w.z - v.z) * mix});
  }
  return 0;
}

int DrawGLModelFont(const render::TGlyphArgs& a) {
  const TModel* m = render::StartFamilyCall(a.base.model);
  if (!m) return 0;
  render::TPositions positions;
  if (a.boldMix != 0 && a.boldModel != -1) {
    BoldVertex(a.base.model, a.boldModel, a.boldMix);
    positions = render::TPositions(render::MorphedPositions(), m->VertexStart);
  }
  render::DrawFamilyFaces(*m, a.base, render::kPackedOneSided, positions, render::TintOf(a.base));
  return 0;
}

int DrawGLModelFontInv(const render::TGlyphArgs& a) {
  const TModel* m = render::StartFamilyCall(a.base.model);
  if (!m) return 0;
  render::DrawFamilyFaces(*m, a.base, render::kSmoothTwoSided, {}, render::TintOf(a.base));
  return 0;
}
