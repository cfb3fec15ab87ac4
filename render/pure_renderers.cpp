/*
 * Sends one object's faces to GL in immediate mode, as plain tinted triangles for faux light or as
 * textured ones otherwise. The three entry points differ only in the Pure kind they pass to
 * DrawPure, which finds the object, sets the blending state and picks the face loop. Positions
 * come from the shared arrays RVertexes and TVertexes, so these must hold the object's placed
 * vertices before a call.
 */
#include "render/pure_renderers.h"

#include <array>
#include <span>

#include "gltoolkit/gl_api.h"
#include "model/store.h"

namespace render {

// The factor 8 keeps the three lowest bits free for the flags: reflect 3, shine 2, light and glass
// give 8 * 23 + 1 + 2 = 187.
float PureMaterialWord(const TPureArgs& a, bool withFaux) {
  int64_t word = 8 * (int64_t(a.reflect) + 10 * int64_t(a.shine));
  if (a.isLight != 0) word += 1;
  if (a.isGlass != 0) word += 2;
  if (withFaux && a.isFauxLight != 0) word += 4;
  return static_cast<float>(word);
}

namespace {

enum class Pure { OneSided, TwoSided, Shadow };

void PureState(const TPureArgs& a) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Enable(gltk::kBlend);
  // Faux light is tested before glass, so an object with both flags blends additively.
  if (a.isFauxLight != 0) {
    gl.Disable(gltk::kCullFace);
    gl.BlendFunc(gltk::kOne, gltk::kOne);
  } else if (a.isGlass != 0) {
    gl.Disable(gltk::kCullFace);
    gl.BlendFunc(gltk::kSrcColor, gltk::kDstColor);
  } else {
    gl.Enable(gltk::kCullFace);
    gl.CullFace(gltk::kBack);
    gl.BlendFunc(gltk::kSrcAlpha, gltk::kOneMinusSrcAlpha);
  }
}

void RVertex(int32_t v) {
  const TVertex& p = RVertexes[v];
  gltk::Gl().Vertex(p.x, p.y, -p.z);
}

void FauxFaces(const TModel& m, const TPureArgs& a, Pure kind) {
  gltk::GLApi& gl = gltk::Gl();
  if (kind == Pure::TwoSided) gl.MultiTexCoord(1, 0, 0, PureMaterialWord(a, true), a.scale);
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const TFaceVertex& fv = FaceVerts[f];
    if (kind == Pure::TwoSided) gl.Normal(a.x, a.y, a.z);
    gl.Color(a.red, a.green, a.blue, a.alpha);
    RVertex(fv.v1), RVertex(fv.v2), RVertex(fv.v3);
    if (kind == Pure::TwoSided) {
      gl.Normal(-a.x, -a.y, -a.z);
      RVertex(fv.v2), RVertex(fv.v1), RVertex(fv.v3);
    }
  }
}

void TexturedFaces(const TModel& m, const TPureArgs& a, Pure kind) {
  gltk::GLApi& gl = gltk::Gl();
  if (kind != Pure::Shadow) gl.MultiTexCoord(1, 0, 0, PureMaterialWord(a, false), a.scale);
  // The second triple swaps the first two corners, which reverses the winding; with back faces
  // culled, each side of the face then shows one triangle.
  static constexpr uint8_t kOne[] = {0, 1, 2}, kTwo[] = {0, 1, 2, 1, 0, 2};
  const std::span<const uint8_t> corners = kind == Pure::TwoSided ? std::span<const uint8_t>(kTwo) : kOne;
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    const std::array<int32_t, 3> v = {fv.v1, fv.v2, fv.v3}, col = {fc.col1, fc.col2, fc.col3};
    const std::array<float, 6> uv = {fv.tx1, fv.ty1, fv.tx2, fv.ty2, fv.tx3, fv.ty3};
    const TVertex& t1 = TVertexes[v[0]];
    const TVertex& r1 = RVertexes[v[0]];
    for (const uint8_t c : corners) {
      const TVertex& r = RVertexes[v[c]];
      if (kind != Pure::Shadow) {
        const TRGBAColor& p = Colors[col[c]];
        gl.TexCoord(uv[2 * c], uv[2 * c + 1]);
        gl.Color(p.r * a.red, p.g * a.green, p.b * a.blue, p.a * a.alpha);
      }
      // With T1.x 5, R1.x 2 and r.x 3 the corner lands at 6. The offset is taken per face, so
      // faces sharing a vertex may place it differently.
      const float x = t1.x + (r.x - r1.x), y = t1.y + (r.y - r1.y), z = t1.z + (r.z - r1.z);
      gl.Vertex(x, y, -z);
    }
  }
}

int DrawPure(const TPureArgs& a, Pure kind) {
  const TModel* m = GeometryModel(a.model, WithDeleted::Yes);
  if (!m) return 0;
  // Blending and culling are set before Begin because GL rejects such changes inside a batch.
  if (kind != Pure::Shadow) PureState(a);
  gltk::GLApi& gl = gltk::Gl();
  gl.Begin(gltk::kTriangles);
  if (a.isFauxLight != 0) {
    if (kind != Pure::Shadow) FauxFaces(*m, a, kind);
  } else {
    TexturedFaces(*m, a, kind);
  }
  gl.End();
  return 0;
}

}  // namespace

}  // namespace render

int DrawGLModelPure(const render::TPureArgs& a) { return render::DrawPure(a, render::Pure::OneSided); }
int DrawGLModelPureInv(const render::TPureArgs& a) { return render::DrawPure(a, render::Pure::TwoSided); }
int DrawGLModelPureShadow(const render::TPureArgs& a) { return render::DrawPure(a, render::Pure::Shadow); }
