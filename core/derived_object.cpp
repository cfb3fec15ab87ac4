/*
 * Copies a source object's vertices and faces from the shared stores into a new object through the
 * builder. BeginDerived opens the vertex list and FinishDerived closes the face list, so the
 * caller must run VertexEnd and FaceBegin in between. The source vertices' sel2 links the two
 * copying steps: the vertex copy writes local numbers there and the face copy reads them, so
 * nothing may overwrite sel2 between them.
 */
#include "core/derived_object.h"

#include "core/object_copy_params.h"
#include "core/primitive_rings.h"
#include "core/selected_ring.h"
#include "model/builder.h"
#include "model/selection.h"
#include "model/store.h"

const TModel* DerivedSource(int32_t model) {
  // The builder would replace the record in its next slot before the
  // operation had read it.
  if (model == ModelData.ModelPtr - 1) return nullptr;
  return GeometryModel(model);
}

const TModel* RingSource(int32_t model, int32_t minimum, TSelectedRing& ring) {
  const TModel* src = DerivedSource(model);
  // The source is tested first, so the ring gathers nothing from an object that was refused.
  return src && ring.GatherSelected(model) >= minimum ? src : nullptr;
}

std::string DerivedName(const std::string& name, const std::string& ending, const std::string& suffix) {
  return name.ends_with(ending) ? name : name + suffix;
}

int32_t BeginDerived(const std::string& name) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, name, 0);
  ModelData.VertexBegin();
  return ModelData.ModelPtr;
}

void CopySourceVertices(const TModel& src) {
  for (int32_t v = src.VertexStart; v <= src.VertexEnd; ++v) {
    TVertexSel& p = Vertexes[v];
    // Taken before the append, while VertexPos still points at the place the copy will get. If the
    // new object already has 3 vertices, the first copy is number 3.
    p.sel2 = ModelData.VertexPos - ModelData.VertexPtr;
    AppendVertex(p.x, p.y, p.z);
  }
}

bool FaceInSource(const TModel& src, int32_t f) {
  const TFaceVertex& fv = FaceVerts[f];
  for (int32_t v : {fv.v1, fv.v2, fv.v3}) {
    if (v < src.VertexStart || v > src.VertexEnd) return false;
  }
  return true;
}

void CopySourceFaces(const TModel& src) {
  for (int32_t f = src.FaceStart; f <= src.FaceEnd; ++f) {
    // A corner outside the range was not renumbered by CopySourceVertices, so its sel2 would point
    // at an unrelated vertex.
    if (!FaceInSource(src, f)) continue;
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    ModelData.AddFaceUV(ModelData.FacePos, ModelData.VertexPtr, float(Vertexes[fv.v1].sel2),
                        float(Vertexes[fv.v2].sel2), float(Vertexes[fv.v3].sel2), fc.col1, fc.col2, fc.col3,
                        fv.tx1, fv.ty1, fv.tx2, fv.ty2, fv.tx3, fv.ty3);
    ModelData.IncFace();
  }
}

std::vector<int32_t> SourceCornerColors(const TModel& src) {
  const int32_t count = src.VertexEnd - src.VertexStart + 1;
  // The guard keeps a negative count from turning into a huge size_t. The -1 marks a vertex that
  // has no colour yet, so the first face to use it wins.
  std::vector<int32_t> colors(count > 0 ? size_t(count) : 0, -1);
  for (int32_t f = src.FaceStart; f <= src.FaceEnd; ++f) {
    if (!FaceInSource(src, f)) continue;
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    const int32_t corners[3][2] = {{fv.v1, fc.col1}, {fv.v2, fc.col2}, {fv.v3, fc.col3}};
    for (const auto& [v, col] : corners) {
      int32_t& c = colors[size_t(v - src.VertexStart)];
      if (c < 0) c = col;
    }
  }
  for (int32_t& c : colors) {
    if (c < 0) c = 0;
  }
  return colors;
}

int32_t FinishDerived(int32_t paramsFrom) {
  ModelData.FaceEnd();
  for (int32_t m = 5; m < ObjectCount; ++m) VertexSelectOff(m, 0);
  const int32_t slot = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  if (paramsFrom >= 0) CopyObjectParams(paramsFrom, slot);
  return slot;
}
