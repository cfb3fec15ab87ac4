#include "core/merge_visible.h"

#include <string>

#include "core/core3d.h"
#include "core/derived_object.h"
#include "model/builder.h"
#include "model/store.h"

namespace {

// A record whose ranges are its own; deleted ones count when given, and a
// deleted object is never flagged visible.
const TModel* MergeSource(int32_t i, int32_t model) {
  const TModel* m = LiveModel(i, WithDeleted::Yes);
  if (!m || (i != model && m->Visible == 0)) return nullptr;
  return ModelOwnsGeometry(*m) ? m : nullptr;
}

}  // namespace

int32_t MergeVisible(int32_t model) {
  const TModel* given = LiveModel(model, WithDeleted::Yes);
  BeginDerived(DerivedName(given ? given->name : std::string(), "merge", " merge"));
  // ObjectCount does not move until the new object ends, so one walk bound
  // serves both passes.
  const int32_t count = ObjectCount;
  for (int32_t i = 5; i < count; ++i) {
    if (const TModel* src = MergeSource(i, model)) CopySourceVertices(*src);
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  for (int32_t i = 5; i < count; ++i) {
    if (const TModel* src = MergeSource(i, model)) CopySourceFaces(*src);
  }
  return FinishDerived(model);
}

int T3dCore::ObjectMergeVisible(int model) { return AdoptBuilt(CurrentModel, MergeVisible(model)); }
