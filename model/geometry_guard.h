// ObjectHasGeometry(i): the object record at i exists, is of a kind that owns
// its vertex and face ranges, and both ranges lie inside the store arrays.
// Unlike ModelOwnsGeometry it accepts deleted objects, whose ranges stay
// valid: a bone still draws a part that was deleted from the scene list.
#pragma once

#include <cstdint>

#include "model/store.h"

inline bool ObjectHasGeometry(int64_t i) {
  if (!Models.InRange(i) || !Models[i]) return false;
  const TModel& m = *Models[i];
  if (!KindOwnsGeometry(m.nType)) return false;
  const bool vertsOk =
      m.VertexEnd < m.VertexStart || (m.VertexStart >= 0 && m.VertexEnd < Vertexes.Length());
  const bool facesOk =
      m.FaceEnd < m.FaceStart || (m.FaceStart >= 0 && m.FaceEnd < FaceVerts.Length());
  return vertsOk && facesOk;
}
