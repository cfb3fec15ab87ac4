#include "model/store.h"

#include "model/builder.h"

int32_t MAX_MODELS = kStartModels;
int32_t MAX_VERTEXES = kStartVertexes;
int32_t MAX_FACES = kStartFaces;
int32_t MAX_COLORS = kStartColors;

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
std::shared_ptr<TStorm> Storm[3];
StoreArray<TRGBAColor> Colors("Colors");

std::vector<TVertexSel> UVertexes;
std::vector<TFaceColor> UFaceCols;
int32_t CurrentUndoModel = -1;
int32_t CurrentUndoColModel = -1;

int32_t ObjectCount = 0;
int32_t ColorCount = 0;
int32_t VertexCount = 0;
int32_t FaceCount = 0;

int32_t CurrentPick = 0;
int32_t CurrentViewType = 2;
int32_t Current3dView = 1;
int32_t ShowVertexNumbers = 0;
int32_t Show3dEdges = 0;
int32_t Show3dFade = 0;
int32_t CurrentBoneModifier = -1;
int32_t CurrentGroupModifier = 0;
int32_t GroupModifierActive = 0;
int32_t CurrentVertexWeight = 0;
int32_t gSnapOn = 0;
int32_t gVoxelOn = 0;
int32_t gSnapX = -1, gSnapY = -1, gSnapZ = -1;
int32_t gSnapX1 = -1, gSnapY1 = -1, gSnapZ1 = -1;
TVertex VertexMin, VertexMax, VertexMid;
TVertex RVertexMin, RVertexMax, RVertexMid;
TVertex GLVertexMid;
int32_t VertexSelect = 0;
int32_t BackgroundCol = 0;
int32_t BackgroundGrid = 1;
std::string TextureMapFilename;
std::string TextureImageName;
std::shared_ptr<platform::Image> TextureMapImage;
int32_t TextureMapWidth = -1, TextureMapHeight = -1;
int32_t TextureMapXRes = 42, TextureMapYRes = 27;
int32_t TextureMapX = 0, TextureMapY = 0;
float tempAxisX = 0, tempAxisY = 0, tempAxisZ = 0;
float tempAxisX2 = 0, tempAxisY2 = 0, tempAxisZ2 = 0;
float MGLx = 0, MGLy = 0, MGLz = 0;
float surfaceNormalX = 0, surfaceNormalY = 0, surfaceNormalZ = 0;
float vectorNormalX = 0, vectorNormalY = 0, vectorNormalZ = 0;
double outxRot = 0, outzrot = 0;
float boneMoveDiffX = 0, boneMoveDiffY = 0, boneMoveDiffZ = 0;
float boneFrontX = 0, boneFrontY = 0, boneSideX = 0, boneSideY = 0, boneTopX = 0, boneTopY = 0;

namespace {

bool g_storeMade = false;
bool g_builderMade = false;

void ResetModeVariables() {
  CurrentPick = 0;
  CurrentViewType = 2;
  Current3dView = 1;
  ShowVertexNumbers = 0;
  Show3dEdges = 0;
  Show3dFade = 0;
  CurrentBoneModifier = -1;
  CurrentGroupModifier = 0;
  GroupModifierActive = 0;
  CurrentVertexWeight = 0;
  gSnapOn = 0;
  gVoxelOn = 0;
  gSnapX = gSnapY = gSnapZ = -1;
  gSnapX1 = gSnapY1 = gSnapZ1 = -1;
  VertexMin = VertexMax = VertexMid = TVertex();
  RVertexMin = RVertexMax = RVertexMid = TVertex();
  GLVertexMid = TVertex();
  VertexSelect = 0;
  BackgroundCol = 0;
  BackgroundGrid = 1;
  TextureMapFilename.clear();
  TextureImageName.clear();
  TextureMapImage.reset();
  TextureMapWidth = TextureMapHeight = -1;
  TextureMapXRes = 42;
  TextureMapYRes = 27;
  TextureMapX = TextureMapY = 0;
  tempAxisX = tempAxisY = tempAxisZ = 0;
  tempAxisX2 = tempAxisY2 = tempAxisZ2 = 0;
  MGLx = MGLy = MGLz = 0;
  surfaceNormalX = surfaceNormalY = surfaceNormalZ = 0;
  vectorNormalX = vectorNormalY = vectorNormalZ = 0;
  outxRot = outzrot = 0;
  boneMoveDiffX = boneMoveDiffY = boneMoveDiffZ = 0;
  boneFrontX = boneFrontY = boneSideX = boneSideY = boneTopX = boneTopY = 0;
}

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
  for (auto& pool : Storm) pool.reset();
  Colors.Reset(MAX_COLORS);
  UVertexes.clear();
  UFaceCols.clear();
  CurrentUndoModel = -1;
  CurrentUndoColModel = -1;
  ObjectCount = ColorCount = VertexCount = FaceCount = 0;
}

}  // namespace

void InitModels() {
  if (g_storeMade) return;
  g_storeMade = true;
  MakeArrays();
  ResetModeVariables();
}

void InitModelData() {
  InitModels();
  if (g_builderMade) return;
  g_builderMade = true;
  ModelData = TmodelData();
  ModelData.Init();
}

void ResetModelStore(bool withBuiltinObjects) {
  g_storeMade = false;
  g_builderMade = false;
  InitModels();
  ModelData = TmodelData();
  if (withBuiltinObjects) InitModelData();
}

TModel* LiveModel(int64_t i) {
  if (!Models.InRange(i)) return nullptr;
  TModel* m = Models[i].get();
  if (!m || m->Deleted != 0) return nullptr;
  return m;
}

bool OwnsGeometryInStore(const TModel& m) {
  if (!KindOwnsGeometry(m.nType)) return false;
  const bool vertsOk =
      m.VertexEnd < m.VertexStart || (m.VertexStart >= 0 && m.VertexEnd < Vertexes.Length());
  const bool facesOk =
      m.FaceEnd < m.FaceStart || (m.FaceStart >= 0 && m.FaceEnd < FaceVerts.Length());
  return vertsOk && facesOk;
}

bool ModelOwnsGeometry(int64_t i) {
  const TModel* m = LiveModel(i);
  return m && OwnsGeometryInStore(*m);
}
