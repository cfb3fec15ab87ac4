/*
 * Carries look and animation settings from one object slot to another. CopyObjectParams resolves
 * both slots through LiveModel, fills the channel records and then assigns the plain fields one by
 * one; the T3dCore method only forwards to it.
 */
#include "core/object_copy_params.h"

#include <memory>

#include "core/core3d.h"
#include "model/store.h"

int32_t CopyObjectParams(int32_t source, int32_t target) {
  const TModel* s = LiveModel(source);
  TModel* t = LiveModel(target);
  // A refused copy returns the same 0 as a finished one, so the result tells a caller nothing.
  if (!s || !t || s == t) return 0;

  for (size_t c = 0; c < s->AnimModel.size(); ++c) {
    if (!s->AnimModel[c]) continue;
    // Only an empty target slot gets a new record; an existing one is overwritten in place, so any
    // other holder of that pointer sees the new values.
    if (!t->AnimModel[c]) t->AnimModel[c] = std::make_shared<TAnim>();
    t->AnimModel[c]->copy(s->AnimModel[c].get());
  }
  t->bend = s->bend;
  t->bendjitter = s->bendjitter;
  t->bendjitterspeed = s->bendjitterspeed;
  t->isLight = s->isLight;
  t->isFauxLight = s->isFauxLight;
  t->isGlass = s->isGlass;
  t->is2Sided = s->is2Sided;
  t->castShadow = s->castShadow;
  t->reflect = s->reflect;
  t->shine = s->shine;
  t->image1x = s->image1x;
  t->image1y = s->image1y;
  t->image1width = s->image1width;
  t->image1height = s->image1height;
  t->image2x = s->image2x;
  t->image2y = s->image2y;
  t->image2width = s->image2width;
  t->image2height = s->image2height;
  t->alphaOn = s->alphaOn;
  t->material = s->material;
  t->data1 = s->data1;
  t->data2 = s->data2;
  t->data3 = s->data3;
  t->data4 = s->data4;
  t->smooth = s->smooth;
  t->Invert = s->Invert;
  t->raise = s->raise;
  t->SAlpha = s->SAlpha;
  t->SSS = s->SSS;
  t->SSScatter = s->SSScatter;
  t->SSBounce = s->SSBounce;
  t->bump = s->bump;
  t->fade = s->fade;
  t->surface = s->surface;
  t->red2 = s->red2;
  t->green2 = s->green2;
  t->blue2 = s->blue2;
  return 0;
}

int T3dCore::ObjectCopyParams(int source, int target) { return CopyObjectParams(source, target); }
