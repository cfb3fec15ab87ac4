// The single-level undo: one snapshot of one object, either its vertices or
// its face colours (the arrays and owners are in store.h), plus the copy of
// positions the drag deformers compute from.
//
//   UndoStore(i)        takes the vertex snapshot of object i (x, y, z, sel, sel2, weight)
//   Undo(i)             restores it if it belongs to i, and consumes it
//   UndoColStore(i)     takes the face-colour snapshot of object i
//   UndoCol(i)          restores it if it belongs to i, and consumes it
//   VertexStoreTemp(i)  copies object i's positions into TVertexes
//
// Taking either snapshot drops the other. The snapshot is as large as the
// object. Objects that are not live or own no geometry are ignored.
#pragma once

#include <cstdint>

int32_t UndoStore(int32_t i);
int32_t Undo(int32_t i);
int32_t UndoColStore(int32_t i);
int32_t UndoCol(int32_t i);
int32_t VertexStoreTemp(int32_t i);
