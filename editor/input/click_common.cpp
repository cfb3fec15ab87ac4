// What the click commands share (click.h).
#include "core/core3d.h"
#include "editor/input/click.h"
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

}  // namespace cmds
