// Building a new polygon object from a source object: the steps the extrude,
// close and subdivide operations share. The new object goes into the
// builder's next slot (the ObjectCount of before the call); the source keeps
// its geometry.
//
//   DerivedSource(model)     the source record when the object is live, owns its
//                            geometry and is not the slot the builder fills
//                            next; null otherwise (the operations then do
//                            nothing at all)
//   RingSource(model, minimum, ring)
//                            DerivedSource(model), and only when the ring
//                            gathers at least `minimum` selected vertices of it
//   DerivedName(name, ending, suffix)
//                            name + suffix, unless name already ends with
//                            ending (case-sensitive), then name unchanged
//   BeginDerived(name)       ModelBegin(ModelPtr - 1, name, kind 0), VertexBegin;
//                            returns the new slot
//   CopySourceVertices(src)  a copy of every source vertex in store order,
//                            after the vertices the new object already has; each
//                            source vertex's sel2 becomes its copy's local number
//   CopySourceFaces(src)     a copy of every source face (corners through sel2,
//                            palette indices and UVs unchanged); call after
//                            CopySourceVertices and FaceBegin
//   FaceInSource(src, f)     the three corners of face f lie in src's vertex range
//   SourceCornerColors(src)  per local vertex number, the palette index of its
//                            first corner among the source faces (store order,
//                            corners v1, v2, v3); 0 for a vertex no face uses
//   FinishDerived(paramsFrom)
//                            FaceEnd; clears the selection of objects 5 to
//                            ObjectCount - 1; ModelEnd; ModelPtr + 1; then,
//                            unless paramsFrom is -1, CopyObjectParams from
//                            that object. Returns the new slot
//   AdoptBuilt(current, slot) current = slot when slot >= 0; returns 0 (the
//                            T3dCore wrappers make the new object current)
//
// A source face with a corner outside the source's own vertex range has no
// copy to point at; such a face is left out rather than copied wrong.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TModel;
class TSelectedRing;

const TModel* DerivedSource(int32_t model);
const TModel* RingSource(int32_t model, int32_t minimum, TSelectedRing& ring);
std::string DerivedName(const std::string& name, const std::string& ending, const std::string& suffix);
int32_t BeginDerived(const std::string& name);
void CopySourceVertices(const TModel& src);
void CopySourceFaces(const TModel& src);
bool FaceInSource(const TModel& src, int32_t f);
std::vector<int32_t> SourceCornerColors(const TModel& src);
int32_t FinishDerived(int32_t paramsFrom);

inline int AdoptBuilt(int& current, int32_t slot) {
  if (slot >= 0) current = slot;
  return 0;
}
