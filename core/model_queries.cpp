/*
 * Finds the first visible object of given kinds and answers pointer hits for the editor core. Some
 * of these calls change state as well: the object search first calls VertexSelectOff on the
 * current object, and TriangleHit may clear face flags before it picks.
 */
#include "core/model_queries.h"

#include <algorithm>

#include "core/core3d.h"
#include "core/face_pick.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"

// Gives the lowest matching slot from 5 up, passing over current, or -1 when there is none.
// VertexSelectOff has run by then in either case.
int32_t FirstVisibleOfKinds(int32_t current, std::initializer_list<int32_t> kinds) {
  VertexSelectOff(current, 0);
  for (int32_t i = 5; i < ObjectCount; ++i) {
    // A deleted object is never flagged visible, so its flag is not asked.
    const TModel* m = LiveModel(i, WithDeleted::Yes);
    if (i == current || !m || m->Visible == 0) continue;
    if (std::find(kinds.begin(), kinds.end(), m->nType) != kinds.end()) return i;
  }
  return -1;
}

int T3dCore::GetFirstVisibleModel() { return FirstVisibleOfKinds(CurrentModel, {ModelType::Polygon}); }

int T3dCore::GetFirstVisibleObject() {
  return FirstVisibleOfKinds(CurrentModel, {ModelType::Polygon, ModelType::Group, ModelType::Plant});
}

int T3dCore::GetFirstVisibleObjectType(int kind) { return FirstVisibleOfKinds(CurrentModel, {kind}); }

int T3dCore::TriangleHit(int x, int y, int add, int subtract, float panX, float panY, float rotX, float rotY,
                         float zoom, TVertex axis, int showAxis, TVertex centre) {
  const TModel* m = GeometryModel(CurrentModel);
  if (!m) return -1;
  // With neither add nor subtract the pick starts afresh, so the old flags go even if nothing is
  // hit.
  if (add == 0 && subtract == 0) {
    for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) FaceSelect[f].v1 = FaceSelect[f].v2 = FaceSelect[f].v3 = 0;
    // SelectionBoxOf trusts this mark; without it, the box from before the clearing could be given
    // again.
    MarkSelectionChanged();
  }
  const int32_t code = FacePick(x, y, CurrentModel, AppGlCanvas, CurrentViewType, panX, panY, rotX, rotY, zoom,
                                axis, showAxis, centre);
  return PickCodeToHit(code, CurrentModel);
}

int T3dCore::MouseToGL(int x, int y) { return MouseToScene(x, y); }

int T3dCore::VertexHit(float px, float py, float pz, float cx, float cy, float cz, float size) {
  return PointInCube({px, py, pz}, {cx, cy, cz}, size);
}

int T3dCore::VertexBoxHit(int x, int y, int /*unused*/) {
  MouseToScene(x, y);
  return 0;
}
