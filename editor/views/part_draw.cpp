/*
 * Draws an object through the installed drawer when there is one, and by its face edges otherwise.
 * The two drawers are kept and tested separately, so either can be installed while the other stays
 * on the edge drawing.
 */
#include "editor/views/part_draw.h"

#include "model/store.h"
#include "platform/draw2d.h"

namespace {

DrawModelFn gDrawModel = nullptr;
DrawModelLineFn gDrawModelLine = nullptr;

// Reads AVertexes as they stand, so the caller must have projected the object's points beforehand.
void DrawEdges(int32_t index) {
  if (!ModelOwnsGeometry(index, WithDeleted::Yes)) return;
  const TModel& m = *Models[index];
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    if (FaceVisible[f] != 1) continue;
    const TFaceVertex& fv = FaceVerts[f];
    const TVertex &a = AVertexes[fv.v1], &b = AVertexes[fv.v2], &c = AVertexes[fv.v3];
    platform::DrawLine(a.x, a.y, b.x, b.y);
    platform::DrawLine(b.x, b.y, c.x, c.y);
    platform::DrawLine(c.x, c.y, a.x, a.y);
  }
}

}  // namespace

int32_t PartDrawModel(int32_t index, int32_t numbers, int32_t mode) {
  if (gDrawModel) return gDrawModel(index, numbers, mode);
  DrawEdges(index);
  return 0;
}

int32_t PartDrawModelLine(int32_t index, int32_t red, int32_t green, int32_t blue) {
  if (gDrawModelLine) return gDrawModelLine(index, red, green, blue);
  // Red alone decides; green and blue are then ignored.
  if (red == -1) platform::SetColor(255, 255, 0);
  else platform::SetColor(red, green, blue);
  DrawEdges(index);
  return 0;
}

void SetPartDrawers(DrawModelFn model, DrawModelLineFn line) {
  gDrawModel = model;
  gDrawModelLine = line;
}
