/*
 * Keeps a copy of one object's slice of the shared vertex or face-colour arrays and writes it back
 * on request. CurrentUndoModel and CurrentUndoColModel name the owner of each kind of snapshot,
 * with -1 for none. Taking one kind clears the other's owner, and a restore clears its own, so a
 * second restore in a row does nothing.
 */
#include "model/undo.h"

#include "model/store.h"
#include "model/store_marks.h"

int32_t UndoStore(int32_t i) {
  const TModel* m = GeometryModel(i);
  if (!m) return 0;
  CurrentUndoModel = i;
  CurrentUndoColModel = -1;
  UVertexes.clear();
  for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) {
    TVertexSel kept = Vertexes[v];
    kept.xtra = 0;  // the noise factor is drawn afresh for each drag; not part of undo
    UVertexes.push_back(kept);
  }
  return 0;
}

int32_t Undo(int32_t i) {
  if (i != CurrentUndoModel) return 0;
  // Cleared before the geometry check, so the snapshot is used up even when the object has no
  // geometry left to restore.
  CurrentUndoModel = -1;
  const TModel* m = GeometryModel(i);
  if (!m) return 0;
  MarkObjectChanged(i);
  MarkSelectionChanged();  // sel and weight come back too
  // Paired by position; vertices past the snapshot keep their values.
  size_t k = 0;
  for (int32_t v = m->VertexStart; v <= m->VertexEnd && k < UVertexes.size(); ++v, ++k) {
    const TVertexSel& u = UVertexes[k];
    TVertexSel& target = Vertexes[v];
    // Copied field by field: assigning the whole record would overwrite the live xtra with the
    // snapshot's 0.
    target.x = u.x;
    target.y = u.y;
    target.z = u.z;
    target.sel = u.sel;
    target.sel2 = u.sel2;
    target.weight = u.weight;
  }
  return 0;
}

int32_t UndoColStore(int32_t i) {
  const TModel* m = GeometryModel(i);
  if (!m) return 0;
  CurrentUndoColModel = i;
  CurrentUndoModel = -1;
  UFaceCols.clear();
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) UFaceCols.push_back(FaceCols[f]);
  return 0;
}

int32_t UndoCol(int32_t i) {
  if (i != CurrentUndoColModel) return 0;
  CurrentUndoColModel = -1;
  const TModel* m = GeometryModel(i);
  if (!m) return 0;
  MarkObjectChanged(i);
  size_t k = 0;
  for (int32_t f = m->FaceStart; f <= m->FaceEnd && k < UFaceCols.size(); ++f, ++k) {
    FaceCols[f] = UFaceCols[k];
  }
  return 0;
}

int32_t VertexStoreTemp(int32_t i) {
  const TModel* m = GeometryModel(i);
  if (!m) return 0;
  for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) {
    TVertex& t = TVertexes[v];
    t.x = Vertexes[v].x;
    t.y = Vertexes[v].y;
    t.z = Vertexes[v].z;
  }
  return 0;
}
