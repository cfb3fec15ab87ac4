/*
 * Builds a copy of a live object in a new slot. The three public functions differ only in the
 * Copying value they give Duplicate, which checks the source, welds it, streams its vertices and
 * faces into the shared builder ModelData, finishes the object and last adds the records its kind
 * needs. The T3dCore methods pass the resulting slot, or -1, through AdoptBuilt together with
 * CurrentModel.
 */
#include "core/object_duplicate.h"

#include <cstdio>
#include <memory>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "core/vertex_weld.h"
#include "model/builder.h"
#include "model/store.h"

namespace {

enum class Copying { Object, Text, Storm };

int32_t KindOfCopy(const TModel& src, Copying what) {
  switch (what) {
    case Copying::Text: return ModelType::Text;
    case Copying::Storm: return ModelType::Storm;
    case Copying::Object: break;
  }
  switch (src.nType) {
    case ModelType::Voxel:
    case ModelType::Rig:
    case ModelType::Pose:
    case ModelType::Animation: return src.nType;
    default: return ModelType::Polygon;
  }
}

// Runs after the copy is finished, since the plain case decides by the copy's own nType. The text
// and storm cases read the source record without a test, because Duplicate has already turned away
// a source lacking it.
void CopyKindRecords(const TModel& src, TModel& copy, Copying what) {
  switch (what) {
    case Copying::Text:
      copy.FontDefs = std::make_shared<TFontDefine>();
      copy.FontDefs->Init();
      copy.FontDefs->copy(src.FontDefs.get());
      return;
    case Copying::Storm:
      if (!copy.StormDefs) copy.StormDefs = std::make_shared<TStormDefine>();
      copy.StormDefs->copy(src.StormDefs.get());
      return;
    case Copying::Object: break;
  }
  if (copy.nType == ModelType::Pose && src.Pose) {
    copy.Pose = std::make_shared<TPose>();
    copy.Pose->Copy(src.Pose.get());
  }
  if (copy.nType == ModelType::Animation && src.TimeLine) {
    copy.TimeLine = std::make_shared<TAnimTimeline>();
    copy.TimeLine->Copy(src.TimeLine.get());
  }
}

int32_t Duplicate(int32_t model, Copying what) {
  // The builder's next slot would be replaced before it was read.
  if (model == ModelData.ModelPtr - 1) return -1;
  const TModel* src = LiveModel(model);
  if (!src) return -1;
  // Tested before the weld, so a refused request leaves the source's geometry as it was.
  if ((what == Copying::Text && !src->FontDefs) || (what == Copying::Storm && !src->StormDefs)) return -1;
  if (what == Copying::Text) std::printf("Font duplicate\n");

  const bool geometry = ModelOwnsGeometry(*src);
  // The weld works on the source itself and must come before both copy steps, so that vertices and
  // face corners are taken from the same state.
  if (geometry) WeldVertices(model);
  ModelData.ModelBegin(ModelData.ModelPtr - 1, DerivedName(src->name, " copy", " copy"), KindOfCopy(*src, what));
  ModelData.VertexBegin();
  if (geometry) CopySourceVertices(*src);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  if (geometry) CopySourceFaces(*src);
  const int32_t slot = FinishDerived(model);
  CopyKindRecords(*src, *Models[slot], what);
  return slot;
}

}  // namespace

int32_t DuplicateObject(int32_t model) { return Duplicate(model, Copying::Object); }
int32_t DuplicateText(int32_t model) { return Duplicate(model, Copying::Text); }
int32_t DuplicateStorm(int32_t model) { return Duplicate(model, Copying::Storm); }

int T3dCore::ObjectDuplicate(int model) { return AdoptBuilt(CurrentModel, DuplicateObject(model)); }
int T3dCore::ObjectFontDuplicate(int model) { return AdoptBuilt(CurrentModel, DuplicateText(model)); }
int T3dCore::ObjectStormDuplicate(int model) { return AdoptBuilt(CurrentModel, DuplicateStorm(model)); }
