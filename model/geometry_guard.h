// ObjectHasGeometry(i): the object record at i exists, is of a kind that owns
// its vertex and face ranges, and both ranges lie inside the store arrays.
// Unlike ModelOwnsGeometry it accepts deleted objects, whose ranges stay
// valid: a bone still draws a part that was deleted from the scene list.
#pragma once

#include <cstdint>

#include "model/store.h"

inline bool ObjectHasGeometry(int64_t i) {
  return Models.InRange(i) && Models[i] && OwnsGeometryInStore(*Models[i]);
}
