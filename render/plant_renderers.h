// The plant part renderers: one part of one plant copy, grown afresh
// (plant_shape.h) and sent in one triangle batch on the emission core
// (family_emit.h). The caller has placed the copy on the matrix stack and
// sent set 5; the renderers leave the matrix stack alone.
//
//   TPlantArgs           the 45 values: plant, trunk height, age, part type, part record, then
//                        the renderer parameter list (render_family.h) with the part model as
//                        `model`, its colour multipliers, copy x, y, z, copy turn as `yrot`,
//                        the spare and the part model's thirty material values
//   DrawGLPlantGame      one-sided: corners 1 2 3, positions as grown; seed factor 23
//   DrawGLPlantGameInv   two-sided: leaves, flowers, branches 1 2 3 then 2 1 3 with z negated;
//                        the trunk 1 2 3 then 1 3 2 as grown; seed factor 15
//
// One call: GLModelCount + 1; GL_NORMALIZE on; alphaOn alone turns alpha
// blending on (the alpha multiplier never does); faux light or glass as
// every family member; begin; sets 1, 4, 6, 7 (q = pack(SSBounce, smooth)),
// fog coordinate, normal; per grown instance its wind step and its faces,
// each corner ((palette + instance shift) * multiplier, alpha * alpha
// multiplier), unclamped; end; culling on for back faces; blending off.
//
// Wind step of an instance, when the part model's `bend` is above 0: the
// grown positions bent (wind_bend.h) by (P sin d, P sin GLWindUp, -P cos d),
// P = GLWindPower, d = GLWindDir - copy turn - the instance's turn; the bent
// copy is drawn. Nothing is written to the shared vertex arrays.
//
// Returns the part height. A part model that names no object with geometry,
// a plant without a plant record or a missing part record draws nothing,
// changes no GL state and returns 1.0.
#pragma once

#include <cstdint>

#include "render/render_family.h"

class TTreePart;

namespace render {

struct TPlantArgs {
  int32_t plant = -1;
  float trunkHeight = 1;
  int32_t age = 0;
  int32_t partType = 0;
  const TTreePart* part = nullptr;
  TRenderArgs base;
};

}  // namespace render

float DrawGLPlantGame(const render::TPlantArgs& a);
float DrawGLPlantGameInv(const render::TPlantArgs& a);
