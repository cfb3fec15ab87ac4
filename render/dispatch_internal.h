// What the branches of the per-model draw (model_dispatch.h) share: the
// working values of one call, which a branch may change for the rest of it.
#pragma once

#include <cstdint>

#include "render/family_emit.h"
#include "render/render_family.h"

class TModel;

namespace platform {
class Canvas;
}

namespace render {

struct TDrawCall {
  int32_t model = -1;
  platform::Canvas* canvas = nullptr;
  float x = 0, y = 0, z = 0;
  float xrot = 0, yrot = 0, zrot = 0;
  float scale = 1, yscale = 1;
  TTint tint;       // alpha 1 in the 3D view's draw, the caller's in the nested draw
  double elapsed = 0;
};

// The renderer parameter list from the object's own record and the call (alpha: the tint's).
TRenderArgs ObjectArgs(const TModel& m, const TDrawCall& d);

// A polygon object: no z turn in set 5, its channels (which may change the
// tint), then the one- or two-sided renderer.
void DrawPolygonBranch(const TModel& m, TDrawCall& d);
void DrawGroupBranch(const TModel& group, const TDrawCall& d);
void DrawTextBranch(const TModel& text, TDrawCall& d);

// A glyph's renderer list: the glyph's material but the text object's reflect,
// smooth and SSScatter; a bold twin without geometry counts as none; the mix
// is gFontMix.
TGlyphArgs GlyphArgs(const TModel& text, const TModel& glyph, int32_t glyphIndex, int32_t bold, const TDrawCall& d);

}  // namespace render
