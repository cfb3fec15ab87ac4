#include "editor/views/selection_overlay.h"

#include <cstdint>
#include <vector>

#include "core/gizmo_centre.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace views {

namespace {

// Every mark of the object in one call: a view's marks, one per vertex of a
// large model, drawn one by one were most of its redraw. Outlines stand at
// the vertex's whole pixel, weight squares where the vertex is. The list is
// kept between calls (main thread only).
void MarkVertices(const TModel& m) {
  static std::vector<platform::Mark> marks;
  marks.clear();
  platform::SetColor(255, 255, 0);
  const std::vector<uint8_t>& flagged = FlaggedCorners(m);
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
    const float x = AVertexes[v].x, y = AVertexes[v].y, w = Vertexes[v].weight;
    if (w > 0) {
      // Channels as the layer takes them: their low 8 bits.
      const int r = w <= 0.5f ? int(511 * w) : 255, g = w <= 0.5f ? 0 : int(511 * (w - 0.5f));
      marks.push_back({x - 2, y - 2, uint8_t(r & 255), uint8_t(g & 255), 0, platform::MarkShape::Filled});
    } else if (Vertexes[v].sel || flagged[size_t(v - m.VertexStart)]) {
      marks.push_back({float(int32_t(x) - 2), float(int32_t(y) - 2), 255, 255, 0, platform::MarkShape::Outline});
    }
  }
  if (!marks.empty()) platform::DrawMarks(marks, 5);
}

void Edge(int32_t a, int32_t b) { platform::DrawLine(AVertexes[a].x, AVertexes[a].y, AVertexes[b].x, AVertexes[b].y); }

// Edges whose test (on the two ends' selection and the two corners' flags) holds.
template <class Test>
void Edges(const TModel& m, Test test) {
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const TFaceVertex& c = FaceVerts[f];
    const TFaceVertex& s = FaceSelect[f];
    const int32_t v[3] = {int32_t(c.v1), int32_t(c.v2), int32_t(c.v3)};
    const bool flag[3] = {s.v1 != 0, s.v2 != 0, s.v3 != 0};
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3;
      if (test(v[i], v[j], flag[i], flag[j])) Edge(v[i], v[j]);
    }
  }
}

bool AnySelected(const TModel& m) {
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v)
    if (Vertexes[v].sel) return true;
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f)
    if (FaceSelect[f].v1 || FaceSelect[f].v2 || FaceSelect[f].v3) return true;
  return false;
}

}  // namespace

int32_t ShowSelection(int32_t model) {
  const TModel* m = LiveModel(model);
  if (!m) return 0;
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 0);
  auto sel = [](int32_t v) { return Vertexes[v].sel != 0; };
  switch (CurrentPick) {
    case 1:
      platform::SetAlpha(0.5f);
      MarkVertices(*m);
      platform::SetAlpha(1.0f);
      platform::SetColor(255, 255, 0);
      Edges(*m, [&](int32_t a, int32_t b, bool fa, bool fb) { return (sel(a) && sel(b)) || (fa && fb); });
      break;
    case 2:
      for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
        const TFaceVertex& c = FaceVerts[f];
        const TFaceVertex& s = FaceSelect[f];
        const bool whole = (sel(c.v1) && sel(c.v2) && sel(c.v3)) || (s.v1 && s.v2 && s.v3);
        if (!whole) continue;
        Edge(c.v1, c.v2), Edge(c.v2, c.v3), Edge(c.v3, c.v1);
      }
      break;
    case 3:
      platform::SetAlpha(0.5f);
      MarkVertices(*m);
      platform::SetAlpha(1.0f);
      if (AnySelected(*m)) Edges(*m, [](int32_t, int32_t, bool, bool) { return true; });
      break;
    default: MarkVertices(*m); break;
  }
  return 0;
}

}  // namespace views
