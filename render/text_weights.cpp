/*
 * Lays a string out glyph by glyph under one text matrix, at a chosen stroke weight. The weight
 * travels through the global gFontMix: Weighted writes it, DrawGL3dText walks the bytes, and
 * render::GlyphArgs copies it into each glyph's arguments, so it has to be set before the layout
 * starts. DrawGL3dText called directly uses whatever weight the global holds.
 */
#include "render/text_weights.h"

#include <algorithm>

#include "gltoolkit/gl_api.h"
#include "model/store.h"
#include "render/dispatch_internal.h"
#include "render/material_pack.h"
#include "render/render_state.h"
#include "render/rotation_attribute.h"

namespace {

// The record is checked here as well as in DrawGL3dText, because a failed call must return before
// gFontMix changes.
int Weighted(int32_t model, const std::string& text, const TTextLayout& l, float weight) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  if (!m || !m->FontDefs) return 0;
  gFontMix = weight;
  return DrawGL3dText(model, text, l);
}

void DrawGlyph(const TModel& text, int32_t glyphIndex, int32_t bold, const render::TDrawCall& d) {
  const TModel* glyph = LiveModel(glyphIndex, WithDeleted::Yes);
  render::TGlyphArgs a;
  if (glyph) {
    a = render::GlyphArgs(text, *glyph, glyphIndex, bold, d);
  } else {
    a.base.model = glyphIndex;  // draws nothing, counts the call
  }
  // Set after both branches, so the text's capped alpha replaces whatever alpha the glyph's
  // arguments brought.
  a.base.alpha = d.tint.a;
  DrawGLModelFont(a);
}

}  // namespace

int DrawGL3dText(int32_t model, const std::string& text, const TTextLayout& l) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  if (!m || !m->FontDefs) return 0;
  const TFontDefine& font = *m->FontDefs;
  render::TDrawCall d;
  d.model = model;
  d.x = l.x, d.y = l.y, d.z = l.z, d.yrot = l.yrot;
  // Only the upper end is capped; a negative tint passes through unchanged.
  d.tint = {std::min(l.red, 1.0f), std::min(l.green, 1.0f), std::min(l.blue, 1.0f), std::min(l.alpha, 1.0f)};
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  gl.Translate(l.x, l.y, l.z);
  gl.Rotate(l.yrot, 0, 1, 0);
  gl.Rotate(l.xrot, 1, 0, 0);
  gl.Rotate(l.zrot, 0, 0, 1);
  // Pen moves happen under this scale, so advances are in unscaled units: advance 2 at scale 3
  // moves 6.
  gl.Scale(l.scale, l.scale * l.ystretch, l.scale);
  float pen = 0, line = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // The break is the two characters slash and n. A real newline byte (10) gives slot -22 and is
    // skipped, and a slash ending the string is treated as an ordinary character.
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == 'n') {
      pen = 0;
      line += l.lineAdvance;
      ++i;
      continue;
    }
    int32_t code = static_cast<unsigned char>(text[i]);
    // 'a' (97) looks in slot 65 and, if that holds exactly -1, becomes 'A' (65) in slot 33.
    if (code >= 'a' && code <= 'z' && font.model[size_t(code - 32)] == -1) code -= 32;
    const int32_t slot = code - 32;
    if (slot < 0 || slot >= TFontDefine::kGlyphs) continue;
    // A space that has a glyph advances twice, here and after drawing.
    if (slot == 0) pen += l.advance;
    const int32_t glyph = font.model[size_t(slot)];
    if (glyph < 0) continue;
    gl.PushMatrix();
    gl.Translate(pen, -line, 0);
    render::SendRotationAttribute(l.xrot, l.yrot, l.zrot);
    DrawGlyph(*m, glyph, font.boldModel[size_t(slot)], d);
    gl.PopMatrix();
    pen += l.advance;
  }
  gl.PopMatrix();
  return 0;
}

int DrawGL3dModelTextThiner(int32_t m, const std::string& t, const TTextLayout& l) { return Weighted(m, t, l, -0.5f); }
int DrawGL3dModelTextThin(int32_t m, const std::string& t, const TTextLayout& l) { return Weighted(m, t, l, -0.25f); }
int DrawGL3dModelText(int32_t m, const std::string& t, const TTextLayout& l) { return Weighted(m, t, l, 0.0f); }
int DrawGL3dModelTextBold(int32_t m, const std::string& t, const TTextLayout& l) { return Weighted(m, t, l, 0.25f); }
int DrawGL3dModelTextBolder(int32_t m, const std::string& t, const TTextLayout& l) { return Weighted(m, t, l, 0.5f); }
int DrawGL3dModelTextBoldest(int32_t m, const std::string& t, const TTextLayout& l) { return Weighted(m, t, l, 1.0f); }
int DrawGL3dModelTextHeavy(int32_t m, const std::string& t, const TTextLayout& l) { return Weighted(m, t, l, 1.5f); }
