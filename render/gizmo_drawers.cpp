/*
 * Draws handle models and the voxel cursor box in immediate mode, and computes the highlight tint
 * and box geometry they use. The model drawers look the object up first and return before touching
 * GL when it has no geometry, then run through its inclusive face range and send corners by way of
 * SendVertex. The voxel path turns two grid cells into a box, the box into line vertices, and
 * sends those as they are, since the box is already in GL space.
 */
#include "render/gizmo_drawers.h"

#include <algorithm>

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace render {

// The face flags are tested first; a face with just one or two of them set can still count through
// the selection of its three vertices.
bool Highlighted(int32_t face) {
  const TFaceVertex& flags = FaceSelect[face];
  if (flags.v1 != 0 && flags.v2 != 0 && flags.v3 != 0) return true;
  const TFaceVertex& fv = FaceVerts[face];
  return Vertexes[fv.v1].sel != 0 && Vertexes[fv.v2].sel != 0 && Vertexes[fv.v3].sel != 0;
}

// Averages the colour with yellow and keeps alpha: (0.2, 0.4, 0.6) becomes (0.6, 0.7, 0.3).
TRGBAColor HighlightColour(const TRGBAColor& c) {
  TRGBAColor h;
  h.SetCol(0.5f * c.r + 0.5f, 0.5f * c.g + 0.5f, 0.5f * c.b, c.a);
  return h;
}

// The first cell anchors the box, which grows towards larger x, smaller y and larger z. From x 3
// to x1 5 it spans 0.3 to 0.5; from z 1 to z1 4 it spans -0.1 to -0.5.
TVoxelBox VoxelWireBox(int32_t x, int32_t y, int32_t z, int32_t x1, int32_t y1, int32_t z1) {
  TVoxelBox b;
  b.from = {static_cast<float>(x) * 0.1f, static_cast<float>(y) * 0.1f + 0.1f, -static_cast<float>(z) * 0.1f};
  b.to.x = static_cast<float>(std::max(x, x1)) * 0.1f;
  // An exact float comparison works because equal cells go through the same arithmetic. With x and
  // x1 both 3, the flat 0.3 to 0.3 is widened to 0.4; without this the box would have no width.
  // Depth needs no such test, as z always adds one cell.
  if (b.to.x == b.from.x) b.to.x = b.from.x + 0.1f;
  b.to.y = static_cast<float>(std::min(y, y1)) * 0.1f + 0.1f;
  if (b.to.y == b.from.y) b.to.y = b.from.y - 0.1f;
  b.to.z = -static_cast<float>(std::max(z, z1)) * 0.1f - 0.1f;
  return b;
}

// Each consecutive pair of vertices is one edge, as GL line lists expect, so entries must be moved
// or added in pairs.
std::array<gltk::Vec3, 24> VoxelWireEdges(const TVoxelBox& b) {
  const float x0 = b.from.x, y0 = b.from.y, z0 = b.from.z, x1 = b.to.x, y1 = b.to.y, z1 = b.to.z;
  return {{{x0, y0, z0}, {x1, y0, z0}, {x0, y0, z1}, {x1, y0, z1},
           {x0, y1, z0}, {x1, y1, z0}, {x0, y1, z1}, {x1, y1, z1},
           {x0, y0, z0}, {x0, y1, z0}, {x1, y0, z0}, {x1, y1, z0},
           {x1, y0, z1}, {x1, y1, z1}, {x0, y0, z1}, {x0, y1, z1},
           {x0, y0, z0}, {x0, y0, z1}, {x1, y0, z0}, {x1, y0, z1},
           {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z0}, {x1, y1, z1}}};
}

}  // namespace render

namespace {

// The offset is added after z is negated, so oz is in GL space: stored z 2 with oz 0.5 is sent as
// -1.5.
void SendVertex(int32_t v, float ox, float oy, float oz) {
  const TVertexSel& p = Vertexes[v];
  gltk::Gl().Vertex(p.x + ox, p.y + oy, -p.z + oz);
}

}  // namespace

int DrawGLModel(int32_t model, float alphaScale) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  gltk::GLApi& gl = gltk::Gl();
  gl.BlendFunc(gltk::kSrcAlpha, gltk::kOneMinusSrcAlpha);
  gl.Enable(gltk::kBlend);
  gl.Begin(gltk::kTriangles);
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    const bool lit = render::Highlighted(f);
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    const int32_t corners[3][2] = {{fv.v1, fc.col1}, {fv.v2, fc.col2}, {fv.v3, fc.col3}};
    for (const auto& corner : corners) {
      const TRGBAColor& palette = Colors[corner[1]];
      const TRGBAColor c = lit ? render::HighlightColour(palette) : palette;
      gl.Color(c.r, c.g, c.b, c.a * alphaScale);
      SendVertex(corner[0], 0, 0, 0);
    }
  }
  gl.End();
  // Blending is switched off, not restored, so a caller that had it on must enable it again.
  gl.Disable(gltk::kBlend);
  return 0;
}

int DrawGLModelWire(int32_t model, float alpha) { return DrawGLModelWire3(model, alpha, 0, 0, 0); }

int DrawGLModelWire3(int32_t model, float alpha, float ox, float oy, float oz) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  gltk::GLApi& gl = gltk::Gl();
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    // Each row holds the two end vertices and the palette index of the first, which colours the
    // whole line.
    const int32_t edges[3][3] = {{fv.v1, fv.v2, fc.col1}, {fv.v2, fv.v3, fc.col2}, {fv.v3, fv.v1, fc.col3}};
    gl.Begin(gltk::kLines);
    for (const auto& e : edges) {
      const TRGBAColor& c = Colors[e[2]];
      gl.Color(c.r, c.g, c.b, alpha);
      SendVertex(e[0], ox, oy, oz);
      SendVertex(e[1], ox, oy, oz);
    }
    gl.End();
  }
  return 0;
}

int DrawGLColModel3(int32_t model, float ox, float oy, float oz) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  gltk::GLApi& gl = gltk::Gl();
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    const TFaceVertex& fv = FaceVerts[f];
    const TRGBAColor& c = Colors[FaceCols[f].col1];
    gl.Color(c.r, c.g, c.b, 1.0f);
    gl.Begin(gltk::kTriangles);
    SendVertex(fv.v1, ox, oy, oz);
    SendVertex(fv.v2, ox, oy, oz);
    SendVertex(fv.v3, ox, oy, oz);
    gl.End();
  }
  return 0;
}

int DrawGLVoxelWire() {
  gltk::GLApi& gl = gltk::Gl();
  gl.Color(1, 1, 0, 0.5f);
  gl.Begin(gltk::kLines);
  for (const gltk::Vec3& v :
       render::VoxelWireEdges(render::VoxelWireBox(gSnapX, gSnapY, gSnapZ, gSnapX1, gSnapY1, gSnapZ1))) {
    gl.Vertex(v.x, v.y, v.z);
  }
  gl.End();
  return 0;
}
