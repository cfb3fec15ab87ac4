#include "render/selection_overlay.h"

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace render {

std::array<float, 4> WeightColour(float w) {
  if (w <= 0.5f) return {2 * w, 0, 0, 0.75f};
  return {1, 2 * (w - 0.5f), 0, 0.75f};
}

namespace {

constexpr std::array<float, 4> kYellow = {1, 1, 0, 0.75f};

void SetColour(const std::array<float, 4>& c) { gltk::Gl().Color(c[0], c[1], c[2], c[3]); }

// The four space diagonals of the cube of half-edge s about the vertex.
void Star(const TVertexSel& v, float s) {
  gltk::GLApi& gl = gltk::Gl();
  const float x = v.x, y = v.y, z = -v.z;
  gl.Vertex(x - s, y - s, z - s);
  gl.Vertex(x + s, y + s, z + s);
  gl.Vertex(x - s, y - s, z + s);
  gl.Vertex(x + s, y + s, z - s);
  gl.Vertex(x + s, y - s, z - s);
  gl.Vertex(x - s, y + s, z + s);
  gl.Vertex(x + s, y - s, z + s);
  gl.Vertex(x - s, y + s, z - s);
}

void Line(int32_t a, int32_t b) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Vertex(Vertexes[a].x, Vertexes[a].y, -Vertexes[a].z);
  gl.Vertex(Vertexes[b].x, Vertexes[b].y, -Vertexes[b].z);
}

void EdgeIfSelected(int32_t a, int32_t b) {
  if (Vertexes[a].sel != 0 && Vertexes[b].sel != 0) Line(a, b);
}

void Markers(int32_t face, float s) {
  const TFaceVertex& fv = FaceVerts[face];
  const TFaceVertex& flags = FaceSelect[face];
  const int32_t corners[3] = {fv.v1, fv.v2, fv.v3};
  const int32_t flagged[3] = {flags.v1, flags.v2, flags.v3};
  for (int k = 0; k < 3; ++k) {
    const TVertexSel& v = Vertexes[corners[k]];
    if (v.sel == 0 && flagged[k] == 0 && !(v.weight > 0)) continue;
    if (v.weight > 0) SetColour(WeightColour(v.weight));
    Star(v, s);
  }
  SetColour(kYellow);
}

void Lines(int32_t face) {
  const TFaceVertex& fv = FaceVerts[face];
  const TFaceVertex& flags = FaceSelect[face];
  if (CurrentPick == 1 || CurrentPick == 3) {
    EdgeIfSelected(fv.v1, fv.v2);
    EdgeIfSelected(fv.v3, fv.v2);
    EdgeIfSelected(fv.v1, fv.v3);
  } else if (CurrentPick == 2 && flags.v1 != 0 && flags.v2 != 0 && flags.v3 != 0) {
    Line(fv.v1, fv.v2);
    Line(fv.v2, fv.v3);
    Line(fv.v3, fv.v1);
  }
}

}  // namespace

}  // namespace render

int DrawGLModelSelect(int32_t model, float size, int32_t) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  gltk::GLApi& gl = gltk::Gl();
  const float s = 0.005f / size;
  render::SetColour(render::kYellow);
  gl.Begin(gltk::kLines);
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    if (CurrentPick < 3) render::Markers(f, s);
    render::Lines(f);
  }
  gl.End();
  return 0;
}
