/*
 * Builds a new object in which each taken face becomes a fan of three triangles around its
 * centroid. The vertices are laid down first, corner copies and then centres, and the faces
 * follow. The face pass finds a corner's copy through sel2 on the source vertex and a centre
 * through the face's position in the taken list.
 */
#include "core/subdivide_centre.h"

#include <vector>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/face_corners.h"
#include "core/mid_vertex.h"
#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/store.h"

int32_t SubdivideCentre(int32_t model) {
  const TModel* src = DerivedSource(model);
  if (!src) return -1;
  // Marks left by an earlier operation would otherwise pass for local numbers of this object.
  for (int32_t v = src->VertexStart; v <= src->VertexEnd; ++v) Vertexes[v].sel2 = -1;
  BeginDerived(DerivedName(src->name, "subdv", " subdv"));

  std::vector<int32_t> taken;
  for (int32_t f = src->FaceStart; f <= src->FaceEnd; ++f) {
    if (FaceInSource(*src, f) && FaceTaken(f)) taken.push_back(f);
  }
  const int32_t firstCentre = CopyCornersOnce(taken);
  for (int32_t f : taken) {
    const TVertexSel &a = Vertexes[FaceVerts[f].v1], &b = Vertexes[FaceVerts[f].v2], &c = Vertexes[FaceVerts[f].v3];
    const TVertex m = GetMidVertex3(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
    AppendVertex(m.x, m.y, m.z);
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  for (size_t k = 0; k < taken.size(); ++k) {
    const TFaceVertex& fv = FaceVerts[taken[k]];
    const TFaceColor& fc = FaceCols[taken[k]];
    const int32_t a = Vertexes[fv.v1].sel2, b = Vertexes[fv.v2].sel2, c = Vertexes[fv.v3].sel2;
    // Centres were appended in the order of taken, so with firstCentre 4 the first two faces use 4
    // and 5.
    const int32_t m = firstCentre + int32_t(k);
    // Each triangle follows one edge in the face's own direction, which keeps its winding.
    AppendFace(a, b, m, fc.col1, fc.col2, fc.col3);
    AppendFace(b, c, m, fc.col1, fc.col2, fc.col3);
    AppendFace(c, a, m, fc.col1, fc.col2, fc.col3);
  }
  return FinishDerived(-1);
}

int T3dCore::ObjectSubDivideCenter(int model) { return AdoptBuilt(CurrentModel, SubdivideCentre(model)); }
