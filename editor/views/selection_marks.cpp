/*
 * Marks the selection of one object over a 2D view with vertex squares, edge lines or face
 * outlines, chosen by CurrentPick in ShowSelection. Flags and weights come from Vertexes and
 * FaceSelect, positions from AVertexes under the same vertex numbers, so AVertexes must already
 * hold the object's screen positions for this view.
 */
#include "editor/views/selection_marks.h"

#include <algorithm>

#include "editor/views/draw_model.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace {

void Square(int32_t v) { PlotVertex(int32_t(AVertexes[v].x), int32_t(AVertexes[v].y), 2); }

// Black near 0 through red at 0.5 to yellow at 1.0.
void SetWeightColor(float w) {
  // A weight of 0.25 gives red 127, and 0.75 gives full red with green 127. At 1.0 the product
  // 255.5 truncates to 255, and min holds heavier weights there.
  if (w <= 0.5f) {
    platform::SetColor(int(511.0f * w), 0, 0);
  } else {
    platform::SetColor(255, std::min(255, int((w - 0.5f) * 511.0f)), 0);
  }
}

void Line(int32_t a, int32_t b) {
  platform::DrawLine(AVertexes[a].x, AVertexes[a].y, AVertexes[b].x, AVertexes[b].y);
}

bool Sel(int32_t v) { return Vertexes[v].sel != 0; }

void EdgeOutlines(const TModel& m) {
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const TFaceVertex& c = FaceVerts[f];
    // FaceSelect runs parallel to FaceVerts, but its v1 to v3 serve as per-corner flags, not
    // vertex numbers. An edge that qualifies in two faces is drawn once for each.
    const TFaceVertex& k = FaceSelect[f];
    if ((Sel(c.v1) && Sel(c.v2)) || (k.v1 && k.v2)) Line(c.v1, c.v2);
    if ((Sel(c.v2) && Sel(c.v3)) || (k.v2 && k.v3)) Line(c.v2, c.v3);
    if ((Sel(c.v3) && Sel(c.v1)) || (k.v3 && k.v1)) Line(c.v3, c.v1);
  }
}

void FaceOutlines(const TModel& m, bool all) {
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const TFaceVertex& c = FaceVerts[f];
    const TFaceVertex& k = FaceSelect[f];
    if (!all && !(Sel(c.v1) && Sel(c.v2) && Sel(c.v3)) && !(k.v1 && k.v2 && k.v3)) continue;
    Line(c.v1, c.v2);
    Line(c.v2, c.v3);
    Line(c.v3, c.v1);
  }
}

}  // namespace

int32_t SelectVertex(int32_t model) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  int32_t result = 0;
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    const TFaceVertex& c = FaceVerts[f];
    const TFaceVertex& k = FaceSelect[f];
    const int32_t corners[3] = {c.v1, c.v2, c.v3};
    const int32_t flags[3] = {k.v1, k.v2, k.v3};
    for (int i = 0; i < 3; ++i) {
      // These squares take the colour the caller set, because the vertex loop below has not
      // changed it yet.
      if (flags[i] == 0) continue;
      Square(corners[i]);
      result = 1;
    }
  }
  for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) {
    const float w = Vertexes[v].weight;
    if (w <= 0.0f) {
      if (Sel(v)) {
        platform::SetColor(255, 255, 0);
        Square(v);
      }
    } else {
      // A vertex with a positive weight shows its weight colour whether or not it is selected; the
      // 5 by 5 square is centred on it.
      SetWeightColor(w);
      platform::DrawRect(AVertexes[v].x - 2, AVertexes[v].y - 2, 5, 5);
    }
    result = 1;
  }
  return result;
}

int32_t ShowSelection(int32_t model) {
  if (!LiveModel(model)) return 0;
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 0);
  const TModel* m = GeometryModel(model);
  if (m) {
    switch (CurrentPick) {
      case 0:
      case 4:
        SelectVertex(model);
        break;
      case 1:
        platform::SetAlpha(0.5f);
        SelectVertex(model);
        platform::SetAlpha(1.0f);
        EdgeOutlines(*m);
        break;
      case 2:
        FaceOutlines(*m, false);
        break;
      case 3:
        platform::SetAlpha(0.5f);
        // One vertex in the object's range is enough for a nonzero result, selected or not; every
        // face is then outlined at full alpha.
        if (SelectVertex(model) != 0) {
          platform::SetAlpha(1.0f);
          FaceOutlines(*m, true);
        }
        break;
      default:
        break;
    }
  }
  return 0;
}
