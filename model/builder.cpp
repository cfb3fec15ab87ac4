#include "model/builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/import_common.h"
#include "model/palette.h"
#include "model/store_marks.h"

TmodelData ModelData;

namespace {

// Grows every array of a family while index is at or above its capacity.
template <class... Arrays>
void GrowFamily(int32_t index, int32_t& capacity, int32_t step, Arrays&... arrays) {
  while (index >= capacity) capacity += step;
  (arrays.GrowTo(capacity), ...);
}

// Truncates toward zero; values a float cannot turn into an index become -1.
int32_t TruncIndex(double v) {
  if (!(v > -2147483648.0 && v < 2147483648.0)) return -1;
  return static_cast<int32_t>(v);
}

}  // namespace

void TmodelData::Reserve(int64_t objects, int64_t vertices, int64_t faces) {
  // Counts come from files: a negative one reserves nothing, and none may
  // take an array past what the importers accept at all.
  auto last = [](int32_t pos, int64_t n, int64_t most) {
    return static_cast<int32_t>(pos + std::clamp<int64_t>(n, 0, most) - 1);
  };
  if (objects > 0) GrowFamily(last(ModelPtr, objects, kMaxImportVertices), MAX_MODELS, kModelStep, Models);
  if (vertices > 0) {
    GrowFamily(last(VertexPos, vertices, kMaxImportVertices), MAX_VERTEXES, kVertexStep, Vertexes, TVertexes,
               RVertexes, AVertexes, BendVertexes);
  }
  if (faces > 0) {
    GrowFamily(last(FacePos, faces, kMaxImportFaces), MAX_FACES, kFaceStep, FaceVerts, FaceSelect, FaceCols, Faces,
               FaceListOpen, FaceVisible);
  }
}

TModel* TmodelData::OpenModel(const char* op) {
  TModel* m = LiveModel(ModelPtr, WithDeleted::Yes);
  if (!m) std::printf("%s: no object open in slot %d\n", op, ModelPtr);
  return m;
}

int32_t TmodelData::ModelBegin(int32_t slot, const std::string& name, int32_t kind) {
  if (slot < 0) {
    std::printf("ModelBegin: slot %d refused\n", slot);
    return 0;
  }
  ModelPtr = slot;
  VertexPtr = VertexPos;
  FacePtr = FacePos;
  ColorPtr = ColorPos;
  GrowFamily(slot, MAX_MODELS, kModelStep, Models);

  auto m = std::make_shared<TModel>();
  m->name = name;
  m->nType = kind;
  if (kind == ModelType::Storm) {
    m->StormDefs = std::make_shared<TStormDefine>();
  } else if (kind == ModelType::Plant) {
    m->TreeObject = std::make_shared<TTree>();
  }
  m->Axis = TVertex(0, 0, 0);
  m->bend = 1.0f;
  // The five channels share one allocation: most objects are voxels, and
  // five separate blocks per object cost as much memory as half the record.
  // Each entry is still a TAnimRef of its own and can be replaced alone.
  auto channels = std::make_shared<std::array<TAnim, 5>>();
  for (size_t k = 0; k < m->AnimModel.size(); ++k) m->AnimModel[k] = TAnimRef(channels, &(*channels)[k]);
  Models[slot] = std::move(m);
  MarkObjectChanged(slot);  // the slot may have held another object
  return 0;
}

int32_t TmodelData::ModelEnd() {
  ObjectCount = ModelPos;
  ++ModelPos;
  ++ModelPtr;
  return 0;
}

float TmodelData::GetHeightFrom0(int32_t slot) {
  if (!ModelOwnsGeometry(slot)) return 0.0f;
  const TModel* m = Models[slot].get();
  float h = 0.0f;
  for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) {
    if (Vertexes[v].y > h) h = Vertexes[v].y;
  }
  return h;
}

int32_t TmodelData::AddColorf(float r_, float g_, float b_, float a_) {
  return AddColor(TruncIndex(static_cast<double>(r_) * 255.0), TruncIndex(static_cast<double>(g_) * 255.0),
                  TruncIndex(static_cast<double>(b_) * 255.0), TruncIndex(static_cast<double>(a_) * 255.0));
}

int32_t TmodelData::AddColori(int32_t r_, int32_t g_, int32_t b_, int32_t a_) {
  return AddColor(r_, g_, b_, a_);
}

int32_t TmodelData::AddVertex(int32_t i, float x, float y_, float z_) {
  if (i < 0) {
    std::printf("AddVertex: index %d refused\n", i);
    return 0;
  }
  GrowFamily(i, MAX_VERTEXES, kVertexStep, Vertexes, TVertexes, RVertexes, AVertexes, BendVertexes);
  if (i < VertexPtr) MarkStoreChanged();  // into an earlier object's range
  TVertexSel v;
  v.x = x;
  v.y = y_;
  v.z = z_;
  Vertexes[i] = v;
  TVertexes[i] = TVertex();
  RVertexes[i] = TVertex();
  AVertexes[i] = TVertex();
  return 0;
}

int32_t TmodelData::IncVertex() {
  ++VertexPos;
  ++VertexCount;
  return 0;
}

int32_t TmodelData::VertexBegin() {
  if (TModel* m = OpenModel("VertexBegin")) {
    m->VertexStart = VertexPos;
    MarkObjectChanged(ModelPtr);
  }
  return 0;
}

int32_t TmodelData::VertexEnd() {
  if (TModel* m = OpenModel("VertexEnd")) {
    m->VertexEnd = VertexPos - 1;
    MarkObjectChanged(ModelPtr);
  }
  return 0;
}

int32_t TmodelData::AddFace(int32_t i, int32_t base, float corner1, float corner2, float corner3,
                            int32_t c1, int32_t c2, int32_t c3) {
  if (i < 0) {
    std::printf("AddFace: index %d refused\n", i);
    return 0;
  }
  GrowFamily(i, MAX_FACES, kFaceStep, FaceVerts, FaceSelect, FaceCols, Faces, FaceListOpen, FaceVisible);
  if (i < FacePtr) MarkStoreChanged();  // into an earlier object's range
  TFaceVertex fv;
  // Relative corners arrive as floats; the sum is formed in double so whole
  // numbers give exact indices, and truncation matches the file readers.
  fv.v1 = TruncIndex(static_cast<double>(base) + corner1);
  fv.v2 = TruncIndex(static_cast<double>(base) + corner2);
  fv.v3 = TruncIndex(static_cast<double>(base) + corner3);
  FaceVerts[i] = fv;
  FaceSelect[i] = TFaceVertex();
  TFaceColor fc;
  fc.col1 = c1;
  fc.col2 = c2;
  fc.col3 = c3;
  FaceCols[i] = fc;
  Faces[i] = TFaces();
  FaceListOpen[i] = 0;
  FaceVisible[i] = 1;
  return 0;
}

int32_t TmodelData::AddFaceUV(int32_t i, int32_t base, float corner1, float corner2, float corner3,
                              int32_t c1, int32_t c2, int32_t c3, float tx1, float ty1, float tx2,
                              float ty2, float tx3, float ty3) {
  AddFace(i, base, corner1, corner2, corner3, c1, c2, c3);
  if (i < 0) return 0;
  TFaceVertex& fv = FaceVerts[i];
  fv.tx1 = tx1;
  fv.ty1 = ty1;
  fv.tx2 = tx2;
  fv.ty2 = ty2;
  fv.tx3 = tx3;
  fv.ty3 = ty3;
  return 0;
}

int32_t TmodelData::IncFace() {
  ++FacePos;
  ++FaceCount;
  return 0;
}

int32_t TmodelData::FaceBegin() {
  if (TModel* m = OpenModel("FaceBegin")) {
    m->FaceStart = FacePos;
    MarkObjectChanged(ModelPtr);
  }
  return 0;
}

int32_t TmodelData::FaceEnd() {
  if (TModel* m = OpenModel("FaceEnd")) {
    m->FaceEnd = FacePos - 1;
    MarkObjectChanged(ModelPtr);
  }
  return 0;
}
