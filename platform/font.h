// Image fonts: a font file rasterised with FreeType at one pixel size.
// Glyphs are rendered to memory when first needed (the printable ASCII ones
// at load) and uploaded to GL on first draw, so a font may be loaded before
// the GL context exists.
//
//   LoadImageFont(path,size,style)   one file; null when it cannot be read
//   MatchFontFile(family)            fontconfig's file for a family ("" when none)
//   LoadInterfaceFont(paths,size,style)  the first path that loads, else the
//                                    file fontconfig gives for "Lucida Grande"
//   ImageFont::TextWidth(text)       sum of the glyph advances, in pixels
//   ImageFont::Height()              line height in pixels (ascent + descent)
//   ImageFont::Ascent()              pixels from the top of a line to the baseline
//   ImageFont::ForEachGlyph(...)     glyph quads of a text, for the GL backend
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum FontStyle : int {
  BOLDFONT = 1,
  ITALICFONT = 2,
  SMOOTHFONT = 4,  // anti-aliased glyphs; without it glyphs are 1-bit
};

// Where a glyph's pixels lie in the font's atlas, and where the glyph goes
// relative to the pen (pixels, y down from the top of the line).
struct GlyphQuad {
  float x0, y0, x1, y1;  // destination, relative to the text's top-left corner
  float u0, v0, u1, v1;  // atlas texture coordinates
  int page;              // atlas page
};

class ImageFont {
 public:
  ~ImageFont();
  ImageFont(const ImageFont&) = delete;
  ImageFont& operator=(const ImageFont&) = delete;

  const std::string& Path() const { return path_; }
  int Size() const { return size_; }
  int Style() const { return style_; }
  int Height() const { return height_; }
  int Ascent() const { return ascent_; }
  int TextWidth(const std::string& utf8);

  // Calls back once per visible glyph of the text, in order.
  void ForEachGlyph(const std::string& utf8, const std::function<void(const GlyphQuad&)>& fn);
  int PageCount() const { return int(pages_.size()); }
  // The GL texture of an atlas page, made or refreshed now (GL context needed);
  // the texture bound before stays bound.
  unsigned PageTexture(int page);

  struct Impl;

 private:
  friend std::shared_ptr<ImageFont> LoadImageFont(const std::string&, int, int);
  ImageFont() = default;

  struct Glyph {
    bool rendered = false;
    int advance = 0;
    int left = 0, top = 0, w = 0, h = 0;  // bitmap placement, top from the baseline
    int page = 0, ax = 0, ay = 0;         // place in the atlas
  };
  struct Page {
    std::vector<uint8_t> alpha;  // kPageSize x kPageSize
    int shelf_x = 0, shelf_y = 0, shelf_h = 0;
    bool dirty = true;
    unsigned texture = 0;
    unsigned generation = 0;
  };
  static constexpr int kPageSize = 512;

  Glyph& GlyphFor(uint32_t codepoint);
  void Render(uint32_t codepoint, Glyph& glyph);
  bool Place(int w, int h, int* page, int* x, int* y);

  std::string path_;
  int size_ = 0;
  int style_ = 0;
  int height_ = 0;
  int ascent_ = 0;
  std::unique_ptr<Impl> impl_;  // FreeType face
  std::vector<Glyph> ascii_;    // codepoints 0..255
  std::unordered_map<uint32_t, Glyph> others_;
  std::vector<Page> pages_;
};

using ImageFontRef = std::shared_ptr<ImageFont>;

ImageFontRef LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);
std::string MatchFontFile(const std::string& family);
ImageFontRef LoadInterfaceFont(const std::vector<std::string>& paths, int size, int style = SMOOTHFONT);

}  // namespace platform
