/*
 * Turns texts into textured quads: FreeType rasterises glyphs into atlas pages in memory, and GL
 * textures are made from those pages on request. TextWidth and ForEachGlyph decode the text and
 * fetch glyphs through GlyphFor, which renders each code point once and keeps it. Render gets room
 * from Place, which also marks the page for upload. PageTexture must therefore be called after the
 * glyphs to be drawn are rendered, or the texture lacks them.
 */
#include "platform/font.h"

#include "platform/image.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

namespace platform {

struct ImageFont::Impl {
  FT_Face face = nullptr;
};

namespace {

// One FreeType library for the process; it lives until exit.
FT_Library Library() {
  // The initialiser runs once; if FreeType fails to start, the null is kept and every later
  // LoadImageFont returns null.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// Next code point of a UTF-8 text; a byte that does not start a valid
// sequence stands for itself (Latin-1), so 8-bit names still show.
uint32_t NextCodepoint(const std::string& s, size_t* i) {
  const uint8_t c = uint8_t(s[*i]);
  const int extra = (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2 : (c >= 0xF0 && c <= 0xF4) ? 3 : 0;
  // A sequence cut off by the end of the text also falls back to one byte: a final 0xC3 gives code
  // point 0xC3.
  if (extra == 0 || *i + size_t(extra) >= s.size()) {
    ++*i;
    return c;
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. For C3
  // A9, 0xC3 gives 3, and 3 << 6 | 0x29 is 0xE9.
  uint32_t cp = c & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) {
    const uint8_t t = uint8_t(s[*i + size_t(k)]);
    if ((t & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh by
      // the next call.
      ++*i;
      return c;
    }
    cp = cp << 6 | (t & 0x3Fu);
  }
  *i += size_t(extra) + 1;
  return cp;
}

}  // namespace

ImageFont::~ImageFont() {
  const bool live = SDL_GL_GetCurrentContext() != nullptr;
  for (Page& page : pages_) {
    // Deleting needs a current context, and a name from an earlier generation may now belong to
    // someone else's texture, so such names are left alone.
    if (page.texture && page.generation == GLGeneration() && live) {
      GLuint name = page.texture;
      glDeleteTextures(1, &name);
    }
  }
  if (impl_ && impl_->face) FT_Done_Face(impl_->face);
}

ImageFontRef LoadImageFont(const std::string& path, int size, int style) {
  constexpr int kMaxFontSize = 256;  // a glyph must fit an atlas page
  FT_Library lib = Library();
  if (!lib || path.empty() || size < 1 || size > kMaxFontSize) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  // The font takes over the face below; from then on its destructor releases it, not this
  // function.
  ImageFontRef font(new ImageFont());
  font->impl_ = std::make_unique<ImageFont::Impl>();
  font->impl_->face = face;
  font->path_ = path;
  font->size_ = size;
  font->style_ = style;
  const FT_Size_Metrics& m = face->size->metrics;
  // FreeType's metrics are in 1/64 pixel, and adding 63 rounds up: an ascender of 784 (12.25
  // pixels) gives 13. The descender is negative, hence the sign change: -200 gives 4, for a height
  // of 17.
  font->ascent_ = int((m.ascender + 63) >> 6);
  font->height_ = font->ascent_ + int((-m.descender + 63) >> 6);
  // The vector keeps this size for good, so references GlyphFor returns into it stay valid.
  font->ascii_.resize(256);
  for (uint32_t c = 32; c < 127; ++c) font->Render(c, font->ascii_[c]);
  return font;
}

std::string MatchFontFile(const std::string& family) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pattern) return {};
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Fontconfig picks the closest font it has, so the file may belong to another family.
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    // The string belongs to match, so it is copied before match is destroyed.
    path = reinterpret_cast<const char*>(file);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

ImageFontRef LoadInterfaceFont(const std::vector<std::string>& paths, int size, int style) {
  for (const std::string& p : paths) {
    if (ImageFontRef f = LoadImageFont(p, size, style)) return f;
  }
  return LoadImageFont(MatchFontFile("Lucida Grande"), size, style);
}

// Packs glyphs left to right on shelves, each as tall as its tallest glyph plus padding. A 10x12
// glyph on a new page moves shelf_x to 11 and sets shelf_h to 13; when a later glyph would cross
// the right edge, the next shelf starts at y 13. Only the last page is tried, so room left on
// earlier pages stays unused.
bool ImageFont::Place(int w, int h, int* page, int* x, int* y) {
  constexpr int kPad = 1;  // keeps filtered glyphs from bleeding into neighbours
  if (w + kPad > kPageSize || h + kPad > kPageSize) return false;
  if (!pages_.empty()) {
    Page& p = pages_.back();
    if (p.shelf_x + w + kPad > kPageSize) {
      p.shelf_y += p.shelf_h;
      p.shelf_x = 0;
      p.shelf_h = 0;
    }
    if (p.shelf_y + h + kPad <= kPageSize) {
      *page = int(pages_.size()) - 1;
      *x = p.shelf_x;
      *y = p.shelf_y;
      p.shelf_x += w + kPad;
      p.shelf_h = std::max(p.shelf_h, h + kPad);
      p.dirty = true;
      return true;
    }
  }
  Page fresh;
  fresh.alpha.assign(size_t(kPageSize) * kPageSize, 0);
  pages_.push_back(std::move(fresh));
  Page& p = pages_.back();
  *page = int(pages_.size()) - 1;
  *x = 0;
  *y = 0;
  p.shelf_x = w + kPad;
  p.shelf_h = h + kPad;
  return true;
}

void ImageFont::Render(uint32_t codepoint, Glyph& glyph) {
  // Set before anything can fail, so a code point that cannot be rendered is not tried again at
  // each use; it keeps zero size and adds no quad.
  glyph.rendered = true;
  FT_Face face = impl_->face;
  const bool smooth = (style_ & SMOOTHFONT) != 0;
  const FT_Int32 flags = FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME));
  if (FT_Load_Char(face, codepoint, flags) != 0) return;
  FT_GlyphSlot slot = face->glyph;
  // Rounds 1/64 pixels to the nearest whole pixel: 480 (7.5 pixels) gives 8. It is set before the
  // returns below, so a space still moves the pen.
  glyph.advance = int((slot->advance.x + 32) >> 6);
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.width == 0 || bm.rows == 0) return;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return;
  int page = 0, ax = 0, ay = 0;
  if (!Place(int(bm.width), int(bm.rows), &page, &ax, &ay)) return;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.w = int(bm.width);
  glyph.h = int(bm.rows);
  glyph.page = page;
  glyph.ax = ax;
  glyph.ay = ay;
  uint8_t* dst = pages_[size_t(page)].alpha.data();
  for (int y = 0; y < glyph.h; ++y) {
    // Rows are stepped by pitch, which can differ from the width and is signed.
    const uint8_t* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
    uint8_t* row = dst + size_t(ay + y) * kPageSize + size_t(ax);
    for (int x = 0; x < glyph.w; ++x) {
      if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
        row[x] = src[x];
      } else {
        // One-bit rows hold the leftmost pixel in the top bit: x = 10 tests 0x20 in src[1].
        row[x] = (src[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
      }
    }
  }
}

ImageFont::Glyph& ImageFont::GlyphFor(uint32_t codepoint) {
  Glyph& g = codepoint < 256 ? ascii_[codepoint] : others_[codepoint];
  if (!g.rendered) Render(codepoint, g);
  return g;
}

int ImageFont::TextWidth(const std::string& utf8) {
  int width = 0;
  for (size_t i = 0; i < utf8.size();) width += GlyphFor(NextCodepoint(utf8, &i)).advance;
  return width;
}

void ImageFont::ForEachGlyph(const std::string& utf8, const std::function<void(const GlyphQuad&)>& fn) {
  int pen = 0;
  for (size_t i = 0; i < utf8.size();) {
    const Glyph g = GlyphFor(NextCodepoint(utf8, &i));
    if (g.w > 0 && g.h > 0) {
      const float s = 1.0f / kPageSize;
      GlyphQuad q;
      q.x0 = float(pen + g.left);
      // top counts upward from the baseline while y runs down: ascent 13 and top 9 put the quad's
      // upper edge at 4.
      q.y0 = float(ascent_ - g.top);
      q.x1 = q.x0 + float(g.w);
      q.y1 = q.y0 + float(g.h);
      q.u0 = float(g.ax) * s;
      q.v0 = float(g.ay) * s;
      q.u1 = float(g.ax + g.w) * s;
      q.v1 = float(g.ay + g.h) * s;
      q.page = g.page;
      fn(q);
    }
    pen += g.advance;
  }
}

unsigned ImageFont::PageTexture(int index) {
  if (index < 0 || index >= int(pages_.size())) return 0;
  Page& page = pages_[size_t(index)];
  const bool fresh = !page.texture || page.generation != GLGeneration();
  if (!fresh && !page.dirty) return page.texture;
  // Making or refreshing the texture must not change what is bound: the
  // drawing layer binds a texture only when it changes.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  if (fresh) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = (style_ & SMOOTHFONT) ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    page.texture = name;
    page.generation = GLGeneration();
    // A new texture has no pixels yet, so even a page uploaded before must go again.
    page.dirty = true;
  }
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The whole page is sent even for one new glyph. GlDraw2D's clipping program recognises this
  // internal format and takes only alpha from the texture, leaving the colour to the vertex.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, kPageSize, kPageSize, 0, GL_ALPHA, GL_UNSIGNED_BYTE, page.alpha.data());
  page.dirty = false;
  glBindTexture(GL_TEXTURE_2D, GLuint(bound));
  return page.texture;
}

}  // namespace platform
