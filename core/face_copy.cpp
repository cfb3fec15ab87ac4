/*
 * Builds a new object out of faces that already exist, either sharing vertices as the source does
 * or giving each face three of its own. Both ways weld the source before choosing faces, because
 * welding can change which corners count as selected. The chosen face list then drives the vertex
 * pass and the face pass, which have to agree on local numbers. The vertex field sel2 serves as
 * scratch space for that numbering in the shared case.
 */
#include "core/face_copy.h"

#include <vector>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/face_corners.h"
#include "core/primitive_rings.h"
#include "core/vertex_weld.h"
#include "model/builder.h"
#include "model/selection.h"
#include "model/store.h"

namespace {

bool HasSelection(int32_t model) { return FaceSelected(model) != 0 || VertexSelected(model) != 0; }

// The faces of one object that the copies take, in store order.
std::vector<int32_t> TakenFaces(const TModel& m, bool every) {
  std::vector<int32_t> faces;
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    if (FaceInSource(m, f) && (every || FaceTaken(f))) faces.push_back(f);
  }
  return faces;
}

}  // namespace

// "Box" with "fcopy" becomes "Box fcopy", and copying that again keeps the name. Five characters
// are compared, so on a longer name only a suffix of exactly that length is recognised.
std::string CopiedFaceName(const std::string& name, const std::string& suffix) {
  const std::string tail = name.size() > 5 ? name.substr(name.size() - 5) : name;
  return tail == suffix ? name : name + " " + suffix;
}

int32_t CopyFaces(int32_t model, const std::string& suffix) {
  const TModel* src = DerivedSource(model);
  if (!src || !HasSelection(model)) return -1;
  const std::string name = CopiedFaceName(src->name, suffix);
  WeldVertices(model);
  BeginDerived(name);

  // sel2 goes through three states: -1 for unused, 0 for used by a taken face, then the local
  // number. Stale values from an earlier operation would otherwise pass for used vertices.
  for (int32_t v = src->VertexStart; v <= src->VertexEnd; ++v) Vertexes[v].sel2 = -1;
  const std::vector<int32_t> faces = TakenFaces(*src, false);
  for (int32_t f : faces) {
    for (int32_t v : {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}) Vertexes[v].sel2 = 0;
  }
  int32_t next = 0;
  // Numbering in a separate pass keeps store order whatever order the faces name their corners in.
  // If a face uses vertices 12, 10 and 13, they get the numbers 1, 0 and 2, and the face is
  // written as (1, 0, 2).
  for (int32_t v = src->VertexStart; v <= src->VertexEnd; ++v) {
    TVertexSel& p = Vertexes[v];
    if (p.sel2 == -1) continue;
    AppendVertex(p.x, p.y, p.z);
    p.sel2 = next++;
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  for (int32_t f : faces) {
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    AppendFace(Vertexes[fv.v1].sel2, Vertexes[fv.v2].sel2, Vertexes[fv.v3].sel2, fc.col1, fc.col2, fc.col3);
  }
  return FinishDerived(model);
}

int32_t MergeFaces(int32_t model, int32_t selectedOnly, int32_t withVisible, const std::string& suffix) {
  const TModel* src = DerivedSource(model);
  if (!src || (selectedOnly != 0 && !HasSelection(model))) return -1;
  const std::string name = CopiedFaceName(src->name, suffix);
  WeldVertices(model);
  BeginDerived(name);

  std::vector<int32_t> faces;
  for (int32_t o = 5; o < ObjectCount; ++o) {
    const TModel* m = GeometryModel(o);
    // The requested object is taken even when it is hidden; the others need both withVisible and
    // their own Visible flag.
    if (!m || (o != model && (withVisible == 0 || m->Visible == 0))) continue;
    const std::vector<int32_t> taken = TakenFaces(*m, selectedOnly == 0);
    faces.insert(faces.end(), taken.begin(), taken.end());
  }
  for (int32_t f : faces) {
    for (int32_t v : {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}) AppendVertex(Vertexes[v].x, Vertexes[v].y, Vertexes[v].z);
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  // Vertices were appended three per face in this same list order, so the second face uses 3, 4
  // and 5. Reordering one loop without the other would attach faces to the wrong corners.
  int32_t corner = 0;
  for (int32_t f : faces) {
    const TFaceColor& fc = FaceCols[f];
    AppendFace(corner, corner + 1, corner + 2, fc.col1, fc.col2, fc.col3);
    corner += 3;
  }
  // The result can mix several objects, so -1 is passed where CopyFaces names the source of the
  // parameters.
  return FinishDerived(-1);
}

int T3dCore::ObjectCopy(int model, const std::string& suffix) { return AdoptBuilt(CurrentModel, CopyFaces(model, suffix)); }
int T3dCore::ObjectMerge(int model, int selectedOnly, int withVisible, const std::string& suffix) {
  return AdoptBuilt(CurrentModel, MergeFaces(model, selectedOnly, withVisible, suffix));
}
