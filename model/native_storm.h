// The 65 storm parameters of "stdf" in file order (LastEmit is not stored).
// VisitStormValues calls v(int32_t&) or v(float&) for each field in turn, so
// the writer and the reader walk one list.
#pragma once

#include "model/storm_define.h"

namespace native {

template <class D, class V>
void VisitStormValues(D& d, V&& v) {
  v(d.Emit); v(d.EmitRandom); v(d.emitrate); v(d.life); v(d.lifeRandom);
  v(d.gravity); v(d.windfx);
  v(d.FlatFacing); v(d.Additive); v(d.ParticleA); v(d.ParticleB); v(d.ABMix);
  v(d.ABTime); v(d.ABStart); v(d.ABRotStart); v(d.ABEnd); v(d.ABWidth); v(d.ABRandom);
  v(d.scalekind);
  v(d.scaleTime); v(d.scaleStart); v(d.scaleRotStart); v(d.scaleEnd); v(d.scaleWidth); v(d.ScaleRandom);
  v(d.alphakind);
  v(d.alphaTime); v(d.alphaStart); v(d.alphaRotStart); v(d.alphaEnd); v(d.alphaWidth); v(d.alphaRandom);
  v(d.rotatekind);
  v(d.rotateTime); v(d.rotateStart); v(d.rotateRotStart); v(d.rotateEnd); v(d.rotateWidth); v(d.rotateRandom);
  v(d.xmov); v(d.ymov); v(d.zmov); v(d.xmovrand); v(d.ymovrand); v(d.zmovrand);
  v(d.colMiddle); v(d.colMiddle2);
  v(d.colARed); v(d.colAGreen); v(d.colABlue); v(d.colARandom);
  v(d.colBRed); v(d.colBGreen); v(d.colBBlue); v(d.colBRandom);
  v(d.colCRed); v(d.colCGreen); v(d.colCBlue); v(d.colCRandom);
  v(d.colArDiff); v(d.colAgDiff); v(d.colAbDiff); v(d.colBrDiff); v(d.colBgDiff); v(d.colBbDiff);
}

}  // namespace native
