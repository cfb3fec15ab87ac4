// New objects from the faces FaceTaken accepts (face_corners.h). Both weld
// their source first (WeldVertices; the test then runs on the welded faces),
// build a kind-0 object in the builder's next slot with the builder's
// default UVs and visible faces, make it current and clear the selection of
// objects 5 and up.
//
//   CopiedFaceName(name, suffix)
//       name + " " + suffix, unless the last five characters of name (the
//       whole name when shorter) are exactly suffix
//   CopyFaces(model, suffix)         the "fcopy" button
//       only when the object has a selected vertex or a wholly selected
//       face (else nothing at all). Vertices: each source vertex that a
//       taken face uses, once, in store order (sel2 holds its local
//       number, -1 when not copied); faces: the taken faces in store order,
//       corners in their own order, colours kept. Takes the source's
//       parameters (CopyObjectParams).
//   MergeFaces(model, selectedOnly, withVisible, suffix)   the "vcopy" button
//       with selectedOnly the same gate and test as above, without it every
//       face counts. Takes the object `model` and, with withVisible, every
//       visible object from 5 up, in index order; each taken face gets three
//       vertices of its own (corners v1, v2, v3) and one face over them,
//       colours kept. Only `model` is welded. Nothing else is copied.
// Each returns the new slot, or -1 when nothing was done (the gate, or a
// source that is missing or owns no geometry). A taken object that owns no
// geometry of its own is passed over.
#pragma once

#include <cstdint>
#include <string>

std::string CopiedFaceName(const std::string& name, const std::string& suffix);
int32_t CopyFaces(int32_t model, const std::string& suffix);
int32_t MergeFaces(int32_t model, int32_t selectedOnly, int32_t withVisible, const std::string& suffix);
