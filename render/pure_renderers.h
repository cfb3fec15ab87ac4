// The older generation's triangle emitters: one polygon object whose
// vertices the drawing transforms have placed (RVertexes, and TVertexes with
// an extra factor), as one triangle batch. Only the older per-object
// renderer calls them.
//
//   TPureArgs               object, tint red, green, blue, alpha, isLight, isGlass, isFauxLight,
//                           reflect, shine, x, y, z (a normal, faux-light two-sided only), scale
//   PureMaterialWord(a, withFaux)  8 * (reflect + 10 * shine) + 1 light + 2 glass (+ 4 faux), 64-bit
//   DrawGLModelPure         one-sided
//   DrawGLModelPureInv      each face twice: corners 1 2 3 then 2 1 3
//   DrawGLModelPureShadow   positions only, no state of its own; nothing at all in faux light
//
// State, set first (not by the shadow emitter) and left set: blending on; faux light: culling
// off, (ONE, ONE); else glass: culling off, (SRC_COLOR, DST_COLOR); else culling on for back
// faces, (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
//
// Textured mode: set 1 = (0, 0, word with the light and glass terms, scale) once; per corner the
// texture coordinate, palette colour times the tint, and the corner placed as a rigid piece of
// its face: corner 1 at T1, corner k at T1 + (Rk - R1), sent as (x, y, -z).
// Faux-light mode: per face the tint alone and the RVertexes positions as they stand; the
// two-sided emitter also sends set 1 (all three terms) once and the normal (x, y, z), then
// (-x, -y, -z) before the reversed triangle.
// An index naming no object with geometry of its own draws nothing and changes no state.
#pragma once

#include <cstdint>

namespace render {

struct TPureArgs {
  int32_t model = -1;
  float red = 1, green = 1, blue = 1, alpha = 1;
  int32_t isLight = 0, isGlass = 0, isFauxLight = 0, reflect = 0, shine = 0;
  float x = 0, y = 0, z = 0, scale = 1;
};

float PureMaterialWord(const TPureArgs& a, bool withFaux);

}  // namespace render

int DrawGLModelPure(const render::TPureArgs& a);
int DrawGLModelPureInv(const render::TPureArgs& a);
int DrawGLModelPureShadow(const render::TPureArgs& a);
