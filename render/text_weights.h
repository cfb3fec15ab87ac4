// A string set in a text object's glyphs at one of seven stroke weights.
// Each entry point writes its weight to gFontMix (and leaves it there), then
// lays the string out with DrawGL3dText. Nothing in the editor calls them.
//
//   entry point                 gFontMix
//   DrawGL3dModelTextThiner     -0.5
//   DrawGL3dModelTextThin       -0.25
//   DrawGL3dModelText            0
//   DrawGL3dModelTextBold        0.25
//   DrawGL3dModelTextBolder      0.5
//   DrawGL3dModelTextBoldest     1.0
//   DrawGL3dModelTextHeavy       1.5
// An index naming no object record, or an object without a font record,
// draws nothing and leaves gFontMix as it was.
//
// DrawGL3dText: tints above 1 become 1; push; Translate(x, y, z); Rotate(yrot, 0,1,0);
// Rotate(xrot, 1,0,0); Rotate(zrot, 0,0,1); Scale(scale, scale * ystretch, scale); then byte by
// byte, pen and line at 0:
//   "/n"                     pen = 0, line += line advance
//   a lower-case letter      without a glyph of its own takes the upper-case letter's
//   slot = code - 32         outside 0..95 (control bytes, every byte of a multi-byte UTF-8
//                            character): skipped, the pen stays
//   slot 0 (space)           pen += advance, then drawn like any glyph if it has one
//   a glyph (model >= 0)     push; Translate(pen, -line, 0); set 5 (xrot, yrot, -1, zrot);
//                            DrawGLModelFont (glyph material but the text's reflect, smooth,
//                            SSScatter; its bold twin at gFontMix); pop; pen += advance
// pop. The three trailing values change nothing. All return 0.
#pragma once

#include <cstdint>
#include <string>

struct TTextLayout {
  float x = 0, y = 0, z = 0, xrot = 0, yrot = 0, zrot = 0;
  float advance = 1, lineAdvance = 1, scale = 1, ystretch = 1;
  float red = 1, green = 1, blue = 1, alpha = 1;
  float further1 = 0, further2 = 0, further3 = 0;
};

int DrawGL3dText(int32_t model, const std::string& text, const TTextLayout& l);
int DrawGL3dModelTextThiner(int32_t model, const std::string& text, const TTextLayout& l);
int DrawGL3dModelTextThin(int32_t model, const std::string& text, const TTextLayout& l);
int DrawGL3dModelText(int32_t model, const std::string& text, const TTextLayout& l);
int DrawGL3dModelTextBold(int32_t model, const std::string& text, const TTextLayout& l);
int DrawGL3dModelTextBolder(int32_t model, const std::string& text, const TTextLayout& l);
int DrawGL3dModelTextBoldest(int32_t model, const std::string& text, const TTextLayout& l);
int DrawGL3dModelTextHeavy(int32_t model, const std::string& text, const TTextLayout& l);
