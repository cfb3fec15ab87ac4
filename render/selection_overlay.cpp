#include "render/selection_overlay.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "render/overlay_program.h"

namespace render {

std::array<float, 4> WeightColour(float w) {
  if (w <= 0.5f) return {2 * w, 0, 0, 0.75f};
  return {1, 2 * (w - 0.5f), 0, 0.75f};
}

namespace {

constexpr std::array<float, 4> kYellow = {1, 1, 0, 0.75f};

void SetColour(const std::array<float, 4>& c) { gltk::Gl().Color(c[0], c[1], c[2], c[3]); }

// The object's vertices copied into one block and read by absolute index
// (an index outside the block reads the store): the walk visits every face,
// and the store costs far more per index than a vector does.
class TObjectVertices {
 public:
  explicit TObjectVertices(const TModel& m) : first_(Vertexes.CopyInside(m.VertexStart, m.VertexEnd, Block())) {
    Starred().assign(Block().size(), 0);
  }

  const TVertexSel& operator[](int32_t v) const {
    const int64_t k = int64_t(v) - first_;
    return k >= 0 && k < int64_t(Block().size()) ? Block()[size_t(k)] : Vertexes[v];
  }

  // True the first time for each vertex of the object (every time for a
  // vertex outside it): its star has not been drawn yet.
  bool FirstStar(int32_t v) const {
    const int64_t k = int64_t(v) - first_;
    if (k < 0 || k >= int64_t(Starred().size())) return true;
    const bool first = Starred()[size_t(k)] == 0;
    Starred()[size_t(k)] = 1;
    return first;
  }

 private:
  static std::vector<TVertexSel>& Block() {
    static std::vector<TVertexSel> block;
    return block;
  }
  static std::vector<uint8_t>& Starred() {
    static std::vector<uint8_t> starred;
    return starred;
  }

  int64_t first_;
};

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

void Line(const TVertexSel& a, const TVertexSel& b) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Vertex(a.x, a.y, -a.z);
  gl.Vertex(b.x, b.y, -b.z);
}

void EdgeIfSelected(const TVertexSel& a, const TVertexSel& b) {
  if (a.sel != 0 && b.sel != 0) Line(a, b);
}

void Markers(const TObjectVertices& vertexes, const TFaceVertex& fv, const TFaceVertex& flags, float s) {
  const int32_t corners[3] = {fv.v1, fv.v2, fv.v3};
  const int32_t flagged[3] = {flags.v1, flags.v2, flags.v3};
  for (int k = 0; k < 3; ++k) {
    const TVertexSel& v = vertexes[corners[k]];
    if (v.sel == 0 && flagged[k] == 0 && !(v.weight > 0)) continue;
    if (v.weight > 0) SetColour(WeightColour(v.weight));
    // A vertex's star again, at the same depth, fails the frame's depth test
    // (less) everywhere the first one reached: it would change no pixel.
    if (vertexes.FirstStar(corners[k])) Star(v, s);
  }
  SetColour(kYellow);
}

void Lines(const TObjectVertices& vertexes, const TFaceVertex& fv, const TFaceVertex& flags) {
  if (CurrentPick == 1 || CurrentPick == 3) {
    EdgeIfSelected(vertexes[fv.v1], vertexes[fv.v2]);
    EdgeIfSelected(vertexes[fv.v3], vertexes[fv.v2]);
    EdgeIfSelected(vertexes[fv.v1], vertexes[fv.v3]);
  } else if (CurrentPick == 2 && flags.v1 != 0 && flags.v2 != 0 && flags.v3 != 0) {
    Line(vertexes[fv.v1], vertexes[fv.v2]);
    Line(vertexes[fv.v2], vertexes[fv.v3]);
    Line(vertexes[fv.v3], vertexes[fv.v1]);
  }
}

enum class Selected : uint8_t { Nothing, Something, Unknown };

// The overlay's question asked of the store. Unknown: a corner names a vertex
// outside the object's range, whose selection another object's marks follow.
Selected AskStore(const TModel& m) {
  Selected answer = Selected::Nothing;
  auto fv = FaceVerts.Walk(m.FaceStart, m.FaceEnd);
  auto flags = FaceSelect.Walk(m.FaceStart, m.FaceEnd);
  auto inside = [&m](int32_t v) { return v >= m.VertexStart && v <= m.VertexEnd; };
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f, ++fv, ++flags) {
    if (flags->v1 != 0 || flags->v2 != 0 || flags->v3 != 0) return Selected::Something;
    if (!inside(fv->v1) || !inside(fv->v2) || !inside(fv->v3)) answer = Selected::Unknown;
  }
  if (m.VertexEnd < m.VertexStart) return answer;
  auto v = Vertexes.Walk(m.VertexStart, m.VertexEnd);
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i, ++v) {
    if (v->sel != 0 || v->weight > 0) return Selected::Something;
  }
  return answer;
}

struct TKeptAnswer {
  uint64_t objectMark = 0, selectionMark = 0;
  Selected answer = Selected::Unknown;
};

std::vector<TKeptAnswer>& Answers() {
  static std::vector<TKeptAnswer> answers;
  return answers;
}

}  // namespace

bool NothingSelected(int32_t model) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return false;
  std::vector<TKeptAnswer>& answers = Answers();
  if (size_t(model) >= answers.size()) answers.resize(size_t(model) + 1);
  TKeptAnswer& kept = answers[size_t(model)];
  const uint64_t objectMark = ObjectChangeMark(model), selectionMark = SelectionChangeMark();
  if (kept.answer != Selected::Unknown && kept.objectMark == objectMark && kept.selectionMark == selectionMark) {
#ifndef NDEBUG
    if (AskStore(*m) != kept.answer) {
      std::fprintf(stderr,
                   "kept selection answer of object %d is stale: a write to a selection flag or weight did not "
                   "call MarkSelectionChanged (model/store_marks.h)\n",
                   model);
      std::abort();
    }
#endif
    return kept.answer == Selected::Nothing;
  }
  kept = {objectMark, selectionMark, AskStore(*m)};
  return kept.answer == Selected::Nothing;
}

}  // namespace render

int DrawGLModelSelect(int32_t model, float size, int32_t) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  gltk::GLApi& gl = gltk::Gl();
  const float s = 0.005f / size;
  render::SetColour(render::kYellow);
  if (render::NothingSelected(model)) return 0;
  const render::TObjectVertices vertexes(*m);
  const render::TOverlayProgram program;
  gl.Begin(gltk::kLines);
  // The face arrays walked in step, not indexed: see StoreArray::Walk.
  auto fv = FaceVerts.Walk(m->FaceStart, m->FaceEnd);
  auto flags = FaceSelect.Walk(m->FaceStart, m->FaceEnd);
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f, ++fv, ++flags) {
    if (CurrentPick < 3) render::Markers(vertexes, *fv, *flags, s);
    render::Lines(vertexes, *fv, *flags);
  }
  gl.End();
  return 0;
}
