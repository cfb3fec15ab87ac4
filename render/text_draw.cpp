// The text branch of the per-model draw: the glyph objects of the selected
// character slots, in slot order, all under the text object's matrix (no
// layout: each glyph stands where its own vertices lie).
//   zrot = 0; the text object's channels (turn, move and size every glyph
//   together; a colour channel tints every glyph); set 5 (xrot, yrot, 0);
//   then for slot i = 0..95 with model[i] >= 0 and selection[i] != 0 and a
//   glyph that is a polygon object with geometry of its own:
//   DrawGLModelFont (the bold mix gFontMix), or DrawGLModelFontInv when the
//   text object's is2Sided is not 0. The glyph's material fields go to the
//   renderer, except reflect, smooth and SSScatter, which are the text
//   object's. A bold entry that names no object with geometry counts as none.
#include "model/store.h"
#include "render/anim_channels.h"
#include "render/dispatch_internal.h"
#include "render/render_state.h"
#include "render/rotation_attribute.h"

namespace render {

TGlyphArgs GlyphArgs(const TModel& text, const TModel& glyph, int32_t glyphIndex, int32_t bold,
                     const TDrawCall& d) {
  TGlyphArgs a;
  a.base = ObjectArgs(glyph, d);
  a.base.model = glyphIndex;
  a.base.mat.reflect = text.reflect;
  a.base.mat.smooth = text.smooth;
  a.base.mat.SSScatter = text.SSScatter;
  a.boldModel = ModelOwnsGeometry(bold, WithDeleted::Yes) ? bold : -1;
  a.boldMix = gFontMix;
  return a;
}

void DrawTextBranch(const TModel& text, TDrawCall& d) {
  d.zrot = 0;
  ApplyAnimChannels(text.AnimModel, d.elapsed, d.tint.r, d.tint.g, d.tint.b);
  SendRotationAttribute(d.xrot, d.yrot, d.zrot);
  const TFontDefine* font = text.FontDefs.get();
  if (!font) return;
  for (int32_t i = 0; i < TFontDefine::kGlyphs; ++i) {
    const int32_t index = font->model[size_t(i)];
    if (index < 0 || font->selection[size_t(i)] == 0) continue;
    const TModel* glyph = GeometryModel(index, WithDeleted::Yes);
    if (!glyph || glyph->nType != ModelType::Polygon) continue;
    const TGlyphArgs a = GlyphArgs(text, *glyph, index, font->boldModel[size_t(i)], d);
    if (text.is2Sided == 0) {
      DrawGLModelFont(a);
    } else {
      DrawGLModelFontInv(a);
    }
  }
}

}  // namespace render
