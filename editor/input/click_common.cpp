// What the click commands share (click.h).
#include "core/core3d.h"
#include "editor/input/click.h"
#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/palette.h"
#include "model/store.h"

namespace cmds {

// Null when LiveModel finds no object in the current slot. A deleted object needs
// WithDeleted::Yes, which this lookup does not pass, so callers test the result.
TModel* CurrentObject(T3dCore& core) { return LiveModel(core.CurrentModel); }

TModel* CurrentOfKind(T3dCore& core, int kind) {
  TModel* m = CurrentObject(core);
  return m && m->nType == kind ? m : nullptr;
}

void RenewCurrent(T3dCore& core) {
  if (TModel* m = CurrentObject(core)) m->SetGuid();
}

// Any index but 0 or 1 leaves the picked colour as it was. GetLCol runs last, once all five fields
// are set.
void PickSwatchColour(T3dCore& core, int i) {
  if (i < 0 || i > 1) return;
  const TRGBALColor& swatch = core.ColSRGB[size_t(i)];
  core.ColRGB.r = swatch.r;
  core.ColRGB.g = swatch.g;
  core.ColRGB.b = swatch.b;
  core.ColRGB.l = 255;
  core.ColRGB.s = 255;
  core.GetLCol();
}

// CurrentModel takes ModelPtr before the increment; taken after it, the index would be one past
// the new object.
TModel& NewEmptyObject(T3dCore& core, const std::string& name, int kind) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, name, kind);
  core.CurrentModel = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return *Models[size_t(core.CurrentModel)];
}

// Both vertices lie at the origin and the face runs 0, 1, 0, so the marker has a face but no area.
TModel& BuildMarkerObject(T3dCore& core, const char* name, int kind, int32_t c1, int32_t c2, int32_t c3) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, name, kind);
  ModelData.VertexBegin();
  AppendVertex(0, 0, 0);
  AppendVertex(0, 0, 0);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  AppendFace(0, 1, 0, c1, c2, c3);
  ModelData.FaceEnd();
  core.CurrentModel = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return *Models[size_t(core.CurrentModel)];
}

// One colour index serves all three corners.
TModel& NewMarkerObject(T3dCore& core, const char* name, int type) {
  const int32_t c = AddColor(0, 200, 200, 255);
  return BuildMarkerObject(core, name, type, c, c, c);
}

}  // namespace cmds
