/*
 * Defines the scene arrays, their capacities and counters, and brings them to a known start state.
 * InitModels must run before anything is indexed, and InitModelData adds the builder's content on
 * top; two flags make each step happen once. The lookups at the end turn an arbitrary index into a
 * usable object or null.
 */
#include "model/store.h"

#include "model/builder.h"
#include "model/editor_modes.h"
#include "model/store_marks.h"

int32_t MAX_MODELS = kStartModels;
int32_t MAX_VERTEXES = kStartVertexes;
int32_t MAX_FACES = kStartFaces;
int32_t MAX_COLORS = kStartColors;

// The arrays are constructed with length 0, so indexing one before InitModels stops the program.
StoreArray<TModelRef> Models("Models");
StoreArray<TVertexSel> Vertexes("Vertexes");
StoreArray<TVertex> TVertexes("TVertexes");
StoreArray<TVertex> RVertexes("RVertexes");
StoreArray<TVertex> AVertexes("AVertexes");
StoreArray<float> BendVertexes("BendVertexes");
StoreArray<TFaceVertex> FaceVerts("FaceVerts");
StoreArray<TFaceVertex> FaceSelect("FaceSelect");
StoreArray<TFaceColor> FaceCols("FaceCols");
StoreArray<int32_t> FaceVisible("FaceVisible");
StoreArray<int32_t> FaceListOpen("FaceListOpen");
StoreArray<TFaces> Faces("Faces");
StoreArray<int32_t> FaceVisible2("FaceVisible2");
StoreArray<int32_t> SaveCol("SaveCol");
StoreArray<int32_t> SaveColRef("SaveColRef");
StoreArray<TRGBAColor> Colors("Colors");

std::vector<TVertexSel> UVertexes;
std::vector<TFaceColor> UFaceCols;
int32_t CurrentUndoModel = -1;
int32_t CurrentUndoColModel = -1;

int32_t ObjectCount = 0;
int32_t ColorCount = 0;
int32_t VertexCount = 0;
int32_t FaceCount = 0;

namespace {

bool g_storeMade = false;
bool g_builderMade = false;

// Capacities go back to their start values first, because the Reset calls take their lengths from
// them.
void MakeArrays() {
  MAX_MODELS = kStartModels;
  MAX_VERTEXES = kStartVertexes;
  MAX_FACES = kStartFaces;
  MAX_COLORS = kStartColors;
  Models.Reset(MAX_MODELS);
  Vertexes.Reset(MAX_VERTEXES);
  TVertexes.Reset(MAX_VERTEXES);
  RVertexes.Reset(MAX_VERTEXES);
  AVertexes.Reset(MAX_VERTEXES);
  BendVertexes.Reset(MAX_VERTEXES);
  FaceVerts.Reset(MAX_FACES);
  FaceSelect.Reset(MAX_FACES);
  FaceCols.Reset(MAX_FACES);
  FaceVisible.Reset(MAX_FACES);
  FaceListOpen.Reset(MAX_FACES);
  Faces.Reset(MAX_FACES);
  FaceVisible2.Reset(kStartFaces);
  SaveCol.Reset(kFilePaletteSize);
  SaveColRef.Reset(kFilePaletteSize);
  Colors.Reset(MAX_COLORS);
  UVertexes.clear();
  UFaceCols.clear();
  CurrentUndoModel = -1;
  CurrentUndoColModel = -1;
  ObjectCount = ColorCount = VertexCount = FaceCount = 0;
  MarkStoreChanged();
}

}  // namespace

void InitModels() {
  if (g_storeMade) return;
  g_storeMade = true;
  MakeArrays();
  ResetEditorModes();
}

void InitModelData() {
  InitModels();
  if (g_builderMade) return;
  // Raised before Init, so a nested call to InitModelData would return at once instead of building
  // twice.
  g_builderMade = true;
  ModelData = TmodelData();
  ModelData.Init();
}

// Both flags must drop first, or InitModels would return without doing anything. With false,
// g_builderMade stays down and a later InitModelData still builds the objects.
void ResetModelStore(bool withBuiltinObjects) {
  g_storeMade = false;
  g_builderMade = false;
  InitModels();
  ModelData = TmodelData();
  if (withBuiltinObjects) InitModelData();
}

TModel* LiveModel(int64_t i, WithDeleted deleted) {
  if (!Models.InRange(i)) return nullptr;
  TModel* m = Models[i].get();
  if (!m || (m->Deleted != 0 && deleted == WithDeleted::No)) return nullptr;
  return m;
}

// An empty range passes whatever its start: 40..39 is fine. Otherwise the end must lie below the
// length, so with 2000 vertices 1999 passes and 2000 fails.
bool ModelOwnsGeometry(const TModel& m) {
  if (!KindOwnsGeometry(m.nType)) return false;
  const bool vertsOk =
      m.VertexEnd < m.VertexStart || (m.VertexStart >= 0 && m.VertexEnd < Vertexes.Length());
  const bool facesOk =
      m.FaceEnd < m.FaceStart || (m.FaceStart >= 0 && m.FaceEnd < FaceVerts.Length());
  return vertsOk && facesOk;
}

TModel* GeometryModel(int64_t i, WithDeleted deleted) {
  TModel* m = LiveModel(i, deleted);
  return m && ModelOwnsGeometry(*m) ? m : nullptr;
}
