// What the click commands share (click.h).
#include "core/core3d.h"
#include "editor/input/click.h"
#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/palette.h"
#include "model/store.h"

namespace cmds {

TModel* CurrentObject(T3dCore& core) { return LiveModel(core.CurrentModel); }

void RenewCurrent(T3dCore& core) {
  if (TModel* m = CurrentObject(core)) m->SetGuid();
}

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

int NewMarkerObject(T3dCore& core, const char* name, int type) {
  const int32_t c = AddColor(0, 200, 200, 255);
  ModelData.ModelBegin(ModelData.ModelPtr - 1, name, type);
  ModelData.VertexBegin();
  AppendVertex(0, 0, 0);
  AppendVertex(0, 0, 0);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  AppendFace(0, 1, 0, c, c, c);
  ModelData.FaceEnd();
  core.CurrentModel = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return core.CurrentModel;
}

}  // namespace cmds
