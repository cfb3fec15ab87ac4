// The GL drawing backend, read back pixel by pixel under Xvfb.
#include "platform/gl_draw2d.h"

#include "support/image_fixtures.h"
#include "support/gl_fixture.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using platform::ImageRef;
using qvtest::Rgba;

using qvtest::RedOverBlue;

// Three 4x4 frames side by side: red, green, blue.
platform::Pixmap ThreeFrames() { return qvtest::FrameStrip(4, {0xFF0000, 0x00FF00, 0x0000FF}); }

class GlDraw2DTest : public qvtest::GLFixture {
 protected:
  // Made before the fixture's SetUp, so before any GL context exists.
  GlDraw2DTest()
      : no_context_at_load_(SDL_GL_GetCurrentContext() == nullptr),
        early_image_(platform::LoadImage(RedOverBlue(8, 8))),
        early_font_(platform::LoadInterfaceFont({"/no/such/folder/lucidagrande.ttc"}, 13)) {}

  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    gfx_ = std::make_unique<platform::GlDraw2D>();
    gfx_->SetTargetSize(kWidth, kHeight);
    Clear(0, 0, 0);
  }
  void TearDown() override {
    gfx_.reset();
    GLFixture::TearDown();
  }

  bool Lit(int x, int y) const {
    const Rgba p = Pixel(x, y);
    return p.r > 40 || p.g > 40 || p.b > 40;
  }
  // Columns [first, last] holding lit pixels inside a box, or {-1, -1}.
  std::pair<int, int> LitColumns(int x0, int y0, int x1, int y1) const {
    const std::vector<uint8_t> all = ReadAll();
    int first = -1, last = -1;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = all.data() + (size_t(y) * kWidth + x) * 4;
        if (p[0] > 40 || p[1] > 40 || p[2] > 40) {
          if (first < 0 || x < first) first = x;
          last = std::max(last, x);
        }
      }
    }
    return {first, last};
  }

  bool no_context_at_load_;
  ImageRef early_image_;
  platform::ImageFontRef early_font_;
  std::unique_ptr<platform::GlDraw2D> gfx_;
};

TEST_F(GlDraw2DTest, ViewportClipsAFilledRectangleToItsRectangle) {
  gfx_->SetViewport(100, 50, 30, 20);
  gfx_->SetColor(255, 0, 0);
  gfx_->DrawRect(0, 0, kWidth, kHeight);
  const std::vector<uint8_t> all = ReadAll();
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool red = all[(size_t(y) * kWidth + x) * 4] == 255;
      const bool in_clip = x >= 100 && x < 130 && y >= 50 && y < 70;
      (in_clip ? inside : outside) += red == in_clip ? 0 : 1;
    }
  }
  EXPECT_EQ(inside, 0) << "pixels inside the clip left undrawn";
  EXPECT_EQ(outside, 0) << "pixels outside the clip drawn";
}

TEST_F(GlDraw2DTest, LinesIncludeTheirLastPixel) {
  gfx_->SetColor(255, 255, 255);
  gfx_->DrawLine(10, 10, 13, 10);
  for (int x = 8; x <= 15; ++x) EXPECT_EQ(Lit(x, 10), x >= 10 && x <= 13) << "x " << x;
  EXPECT_FALSE(Lit(11, 9));
  EXPECT_FALSE(Lit(11, 11));

  struct Case {
    int x1, y1, x2, y2;
  };
  for (const Case& c : {Case{40, 20, 40, 25}, Case{60, 30, 56, 30}, Case{80, 40, 84, 44}, Case{100, 50, 100, 50}}) {
    gfx_->DrawLine(float(c.x1), float(c.y1), float(c.x2), float(c.y2));
    EXPECT_TRUE(Lit(c.x1, c.y1)) << c.x1 << "," << c.y1;
    EXPECT_TRUE(Lit(c.x2, c.y2)) << c.x2 << "," << c.y2;
    const int sx = (c.x2 > c.x1) - (c.x2 < c.x1), sy = (c.y2 > c.y1) - (c.y2 < c.y1);
    if (sx || sy) {
      EXPECT_FALSE(Lit(c.x2 + sx, c.y2 + sy)) << "one past " << c.x2 << "," << c.y2;
      EXPECT_FALSE(Lit(c.x1 - sx, c.y1 - sy)) << "one before " << c.x1 << "," << c.y1;
    }
  }
  gfx_->DrawLine(200, 10, 203, 10, false);
  EXPECT_TRUE(Lit(202, 10));
  EXPECT_FALSE(Lit(203, 10));
}

TEST_F(GlDraw2DTest, PlotRectanglePolygonAndRotationCoverTheRightPixels) {
  gfx_->SetColor(0, 255, 0);
  gfx_->Plot(5, 5);
  EXPECT_TRUE(Lit(5, 5));
  EXPECT_FALSE(Lit(4, 5));
  EXPECT_FALSE(Lit(6, 5));
  EXPECT_FALSE(Lit(5, 6));

  gfx_->DrawRect(20, 20, 4, 3);
  EXPECT_TRUE(Lit(20, 20));
  EXPECT_TRUE(Lit(23, 22));
  EXPECT_FALSE(Lit(24, 22));
  EXPECT_FALSE(Lit(23, 23));

  gfx_->DrawPoly({300, 20, 340, 20, 300, 60});
  EXPECT_TRUE(Lit(305, 25));
  EXPECT_FALSE(Lit(335, 55));

  // Rotation is clockwise on screen about the shape's own corner.
  gfx_->SetRotation(90);
  gfx_->DrawRect(400, 300, 40, 10);
  gfx_->SetRotation(0);
  EXPECT_TRUE(Lit(395, 330));
  EXPECT_FALSE(Lit(420, 305));
  EXPECT_EQ(LitColumns(380, 290, 460, 360), std::make_pair(390, 399));
}

TEST_F(GlDraw2DTest, ColourAlphaAndBlendModes) {
  gfx_->SetColor(255, 255, 255);
  gfx_->SetAlpha(0.5f);
  gfx_->DrawRect(10, 10, 10, 10);
  EXPECT_NEAR(Pixel(15, 15).r, 127, 2);

  gfx_->SetAlpha(1);
  gfx_->SetColor(100, 100, 100);
  gfx_->DrawRect(30, 10, 10, 10);
  gfx_->SetBlend(platform::LIGHTBLEND);
  gfx_->DrawRect(30, 10, 10, 10);
  EXPECT_NEAR(Pixel(35, 15).r, 200, 2);
  gfx_->SetBlend(platform::SHADEBLEND);
  gfx_->SetColor(128, 128, 128);
  gfx_->DrawRect(30, 10, 10, 10);
  EXPECT_NEAR(Pixel(35, 15).r, 100, 2);
  gfx_->SetBlend(platform::SOLIDBLEND);
  gfx_->SetAlpha(0.1f);
  gfx_->DrawRect(50, 10, 10, 10);
  EXPECT_EQ(Pixel(55, 15).r, 128);
}

// Code that draws with GL directly after SetColor or SetAlpha relies on the
// current colour being set at once, before any drawing call.
TEST_F(GlDraw2DTest, ColourAndAlphaSettersSetTheGlColourAtOnce) {
  float c[4] = {};
  gfx_->SetColor(255, 51, 0);
  glGetFloatv(GL_CURRENT_COLOR, c);
  EXPECT_NEAR(c[0], 1.0f, 0.01f);
  EXPECT_NEAR(c[1], 0.2f, 0.01f);
  EXPECT_NEAR(c[2], 0.0f, 0.01f);
  gfx_->SetAlpha(0.5f);
  glGetFloatv(GL_CURRENT_COLOR, c);
  EXPECT_NEAR(c[0], 1.0f, 0.01f);  // the colour stays
  EXPECT_NEAR(c[3], 0.5f, 0.01f);
}

TEST_F(GlDraw2DTest, LineWidthWidensLines) {
  auto lit_rows = [&](int x) {
    int n = 0;
    for (int y = 80; y < 120; ++y) n += Lit(x, y);
    return n;
  };
  gfx_->SetColor(255, 255, 255);
  gfx_->DrawLine(10, 100, 60, 100);
  EXPECT_EQ(lit_rows(30), 1);
  gfx_->SetLineWidth(3);
  gfx_->DrawLine(110, 100, 160, 100);
  gfx_->SetLineWidth(1);
  EXPECT_EQ(lit_rows(130), 3);
}

TEST_F(GlDraw2DTest, ImagesFramesTintAndUpsideDownSubImages) {
  const ImageRef image = platform::LoadImage(RedOverBlue(4, 4));
  ASSERT_NE(image, nullptr);
  gfx_->SetColor(255, 255, 255);
  gfx_->DrawImageRect(image, 100, 100, 40, 40);
  EXPECT_EQ(Pixel(120, 105).r, 255);
  EXPECT_EQ(Pixel(120, 135).b, 255);

  // Negative height: the same rectangle above the given y, upside down.
  gfx_->DrawSubImageRect(image, 200, 140, 40, -40, 0, 0, 4, 4);
  EXPECT_EQ(Pixel(220, 105).b, 255) << "top should show the picture's bottom";
  EXPECT_EQ(Pixel(220, 135).r, 255) << "bottom should show the picture's top";
  EXPECT_FALSE(Lit(220, 141));

  // A source rectangle: only the bottom half, stretched.
  gfx_->DrawSubImageRect(image, 300, 100, 40, 40, 0, 2, 4, 2);
  EXPECT_EQ(Pixel(320, 112).b, 255);
  EXPECT_EQ(Pixel(320, 112).r, 0);

  const ImageRef strip = platform::LoadImage(ThreeFrames());
  strip->SetFrameSize(4, 4);
  ASSERT_EQ(strip->FrameCount(), 3);
  gfx_->DrawImage(strip, 400, 100, 1);
  const Rgba green = Pixel(401, 101);
  EXPECT_EQ(green.g, 255);
  EXPECT_EQ(green.r, 0);
  EXPECT_FALSE(Lit(404, 101)) << "drawn at its own 4x4 size";
  gfx_->DrawImage(strip, 420, 100, 3);  // no such frame
  EXPECT_FALSE(Lit(421, 101));

  // Tinted by colour and alpha.
  gfx_->SetColor(255, 0, 0);
  gfx_->SetAlpha(0.5f);
  gfx_->DrawImageRect(strip, 500, 100, 8, 8, 2);  // blue frame times red: black
  gfx_->DrawImageRect(strip, 520, 100, 8, 8, 0);  // red frame at half alpha
  EXPECT_FALSE(Lit(503, 103));
  EXPECT_NEAR(Pixel(523, 103).r, 127, 2);
}

TEST_F(GlDraw2DTest, ImageAndFontLoadedBeforeTheContextDrawAfterwards) {
  EXPECT_TRUE(no_context_at_load_);
  ASSERT_NE(early_image_, nullptr);
  ASSERT_NE(early_font_, nullptr) << "fontconfig found no sans font";
  gfx_->SetColor(255, 255, 255);
  gfx_->DrawImage(early_image_, 50, 50);
  EXPECT_EQ(Pixel(53, 51).r, 255);
  EXPECT_EQ(Pixel(53, 56).b, 255);
  gfx_->SetImageFont(early_font_);
  gfx_->DrawText("Hello", 50, 100);
  const auto [first, last] = LitColumns(40, 95, 200, 100 + early_font_->Height());
  EXPECT_GE(first, 50);
  EXPECT_NEAR(last - first + 1, gfx_->TextWidth("Hello"), 3);
}

TEST_F(GlDraw2DTest, TextAtScaleTwoIsTwiceAsWideWhileItsMeasureStays) {
  ASSERT_NE(early_font_, nullptr);
  gfx_->SetImageFont(early_font_);
  gfx_->SetColor(255, 255, 255);
  const std::string text = "Window Help";
  const int measured = gfx_->TextWidth(text);
  const int height = gfx_->TextHeight(text);
  ASSERT_GT(measured, 20);
  gfx_->DrawText(text, 100, 100);
  const auto [a1, b1] = LitColumns(0, 90, kWidth, 100 + height);
  gfx_->SetScale(2, 2);
  EXPECT_EQ(gfx_->TextWidth(text), measured);
  EXPECT_EQ(gfx_->TextHeight(text), height);
  gfx_->DrawText(text, 100, 200);
  gfx_->SetScale(1, 1);
  const auto [a2, b2] = LitColumns(0, 190, kWidth, 200 + 2 * height + 4);
  const int w1 = b1 - a1 + 1, w2 = b2 - a2 + 1;
  EXPECT_NEAR(w2, 2 * w1, 4);
  EXPECT_NEAR(w1, measured, 3);
  // Scaled text grows from its own top-left corner.
  EXPECT_NEAR(a2 - 100, 2 * (a1 - 100), 2);
}

TEST_F(GlDraw2DTest, GrabPixmapReadsTheTargetTopRowFirst) {
  gfx_->SetColor(255, 0, 0);
  gfx_->DrawRect(10, 10, 5, 1);
  gfx_->SetColor(0, 0, 255);
  gfx_->DrawRect(10, 11, 5, 1);
  const platform::Pixmap grab = gfx_->GrabPixmap(10, 10, 5, 2);
  ASSERT_EQ(grab.width, 5);
  ASSERT_EQ(grab.height, 2);
  EXPECT_EQ(grab.ReadPixel(0, 0) >> 8, 0xFF0000u);
  EXPECT_EQ(grab.ReadPixel(4, 1) >> 8, 0x0000FFu);
  // Clipped to the target.
  EXPECT_EQ(gfx_->GrabPixmap(kWidth - 2, 0, 10, 3).width, 2);
  EXPECT_TRUE(gfx_->GrabPixmap(kWidth, 0, 10, 3).Empty());
}

// A row of controls as the panels draw them: a background, an anti-aliased
// frame its control's clip cuts, a picture and text running past the clip.
void DrawControlRow(platform::Draw2D& gfx, const ImageRef& image, const platform::ImageFontRef& font) {
  gfx.SetImageFont(font);
  for (int i = 0; i < 6; ++i) {
    const int x = 10 + i * 52, y = 10 + (i % 2) * 3, w = 48, h = 30;
    gfx.SetViewport(x, y, w, h);
    gfx.SetColor(40 + 30 * i, 90, 120);
    gfx.DrawRect(float(x + 1), float(y + 1), float(w - 2), float(h - 2));
    gfx.SetColor(230, 230, 230);
    const platform::ShapeVertex frame[5] = {{float(x), float(y), 230, 200, 90, 255},
                                            {float(x + w - 1), float(y), 230, 200, 90, 255},
                                            {float(x + w - 1), float(y + h - 1), 230, 200, 90, 128},
                                            {float(x), float(y + h - 1), 230, 200, 90, 255},
                                            {float(x), float(y), 230, 200, 90, 255}};
    gfx.DrawShape(platform::ShapeKind::LineStrip, frame, 5, true, nullptr);
    gfx.DrawImageRect(image, float(x + 30), float(y + 4), 24, 24);
    gfx.SetBlend(i % 3 == 0 ? platform::MASKBLEND : platform::ALPHABLEND);
    gfx.DrawText("Clipped caption", float(x + 4), float(y + 8));
    gfx.SetBlend(platform::ALPHABLEND);
  }
  const platform::Draw2DState& s = gfx.State();
  gfx.SetViewport(0, 0, s.target_w, s.target_h);
}

TEST_F(GlDraw2DTest, ABatchOfShapesOfManyClipsDrawsWhatTheyDrawOneByOne) {
  ASSERT_NE(early_font_, nullptr);
  DrawControlRow(*gfx_, early_image_, early_font_);
  const std::vector<uint8_t> one_by_one = ReadAll();
  Clear(0, 0, 0);
  gfx_->ResetCounts();
  gfx_->BeginBatch();
  DrawControlRow(*gfx_, early_image_, early_font_);
  gfx_->EndBatch();
  const platform::Draw2DCounts n = gfx_->Counts();
  EXPECT_EQ(ReadAll(), one_by_one);
  // The frames of six clips share a draw, as do the rest of each kind.
  EXPECT_EQ(n.shapes, 6 * 4);
  EXPECT_LE(n.draws, 6);
}

// A 2D view's voxel outlines, four lines each as the views draw them, in
// rows running past both edges of the view's clip; neighbours share a column
// and alternate colours, half transparent, so the order shows where they meet.
void DrawOutlineRows(platform::Draw2D& gfx) {
  gfx.SetViewport(52, 20, 60, 40);
  gfx.SetAlpha(0.75f);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 14; ++i) {
      const float x = float(8 + 8 * i), y = float(24 + 8 * row), right = x + 8, bottom = y + 8;
      gfx.SetColor(i % 2 ? 250 : 40, 120, i % 2 ? 40 : 250);
      gfx.DrawLine(x, y, right, y);
      gfx.DrawLine(right, y, right, bottom);
      gfx.DrawLine(right, bottom, x, bottom);
      gfx.DrawLine(x, bottom, x, y);
    }
  }
  gfx.SetAlpha(1.0f);
  const platform::Draw2DState& s = gfx.State();
  gfx.SetViewport(0, 0, s.target_w, s.target_h);
}

TEST_F(GlDraw2DTest, AViewsOutlinesPastItsEdgesShareADrawAndDrawWhatTheyDrawOneByOne) {
  DrawOutlineRows(*gfx_);
  const std::vector<uint8_t> one_by_one = ReadAll();
  Clear(0, 0, 0);
  gfx_->ResetCounts();
  gfx_->BeginBatch();
  DrawOutlineRows(*gfx_);
  gfx_->EndBatch();
  const platform::Draw2DCounts n = gfx_->Counts();
  EXPECT_EQ(ReadAll(), one_by_one);
  EXPECT_EQ(n.shapes, 3 * 14 * 4);
  // Inside the view or cut by its edges, they go out under its one clip (the
  // first cut one may open a draw of its own), not two draws a row.
  EXPECT_LE(n.draws, 2);
}

// glBufferData, counted while a test puts CountBufferStores in its place.
PFNGLBUFFERDATAPROC g_buffer_data = nullptr;
int g_buffer_stores = 0;
void GLAPIENTRY CountBufferStores(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
  ++g_buffer_stores;
  g_buffer_data(target, size, data, usage);
}

TEST_F(GlDraw2DTest, LaterFramesWriteIntoTheStoreTheFirstGaveTheUploadBuffer) {
  // A frame's uploads differ in size. A store given afresh to each is memory
  // a software renderer allocates afresh, every frame.
  ASSERT_NE(early_font_, nullptr);
  auto frame = [&] {
    gfx_->BeginBatch();
    DrawControlRow(*gfx_, early_image_, early_font_);
    gfx_->Flush();
    DrawOutlineRows(*gfx_);
    gfx_->EndBatch();
    gfx_->DrawRect(0, 0, 4, 4);  // outside a batch: an upload of its own
  };
  frame();
  g_buffer_stores = 0;
  g_buffer_data = __glewBufferData;
  __glewBufferData = CountBufferStores;
  frame();
  frame();
  __glewBufferData = g_buffer_data;
  EXPECT_EQ(g_buffer_stores, 0);
}

// Every write into the 2D layer's buffer while a test puts these in GLEW's
// place: where it starts, how long it is, and whether the whole store was
// given up first (a new store, or a map that invalidates the buffer).
struct StoreWrite {
  size_t at = 0, size = 0;
  bool whole = false, mapped = false;
};
std::vector<StoreWrite> g_writes;
PFNGLMAPBUFFERRANGEPROC g_map_range = nullptr;
PFNGLBUFFERSUBDATAPROC g_sub_data = nullptr;
PFNGLUNMAPBUFFERPROC g_unmap = nullptr;
void* GLAPIENTRY RecordMap(GLenum target, GLintptr at, GLsizeiptr size, GLbitfield access) {
  g_writes.push_back({size_t(at), size_t(size), (access & GL_MAP_INVALIDATE_BUFFER_BIT) != 0, true});
  return g_map_range(target, at, size, access);
}
void GLAPIENTRY RecordSubData(GLenum target, GLintptr at, GLsizeiptr size, const void* data) {
  g_writes.push_back({size_t(at), size_t(size), false, false});
  g_sub_data(target, at, size, data);
}
void GLAPIENTRY RecordStore(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
  g_writes.push_back({0, 0, true, false});
  g_buffer_data(target, size, data, usage);
}
// A mapping whose contents the GL lost: what was written is gone.
GLboolean GLAPIENTRY LoseMapping(GLenum target) {
  void* at = nullptr;
  GLint length = 0;
  glGetBufferPointerv(target, GL_BUFFER_MAP_POINTER, &at);
  glGetBufferParameteriv(target, GL_BUFFER_MAP_LENGTH, &length);
  if (at && length > 0) std::memset(at, 0, size_t(length));
  g_unmap(target);
  return GL_FALSE;
}
// A map that would give the whole store up fails (a driver may refuse one):
// nothing is written and nothing given up.
void* GLAPIENTRY FailInvalidatingMap(GLenum target, GLintptr at, GLsizeiptr size, GLbitfield access) {
  if (access & GL_MAP_INVALIDATE_BUFFER_BIT) return nullptr;
  return RecordMap(target, at, size, access);
}

class RecordedWrites {
 public:
  explicit RecordedWrites(PFNGLMAPBUFFERRANGEPROC map = RecordMap) {
    g_writes.clear();
    g_map_range = __glewMapBufferRange, g_sub_data = __glewBufferSubData, g_buffer_data = __glewBufferData;
    __glewMapBufferRange = map, __glewBufferSubData = RecordSubData, __glewBufferData = RecordStore;
  }
  ~RecordedWrites() {
    __glewMapBufferRange = g_map_range, __glewBufferSubData = g_sub_data, __glewBufferData = g_buffer_data;
  }
  RecordedWrites(const RecordedWrites&) = delete;
  RecordedWrites& operator=(const RecordedWrites&) = delete;
};

// A frame as the panels give it: a batch in two uploads, then shapes one by one.
void UploadFrame(platform::Draw2D& gfx, const ImageRef& image, const platform::ImageFontRef& font) {
  gfx.BeginBatch();
  DrawControlRow(gfx, image, font);
  gfx.Flush();
  DrawOutlineRows(gfx);
  gfx.EndBatch();
  for (int i = 0; i < 40; ++i) {
    gfx.SetColor(200, 40 + 5 * i, 60);
    gfx.DrawRect(float(20 + 12 * i), 100, 10, 10);
  }
}

// No upload is written where a draw given before it may still read: each
// starts past the ones since the store was last given up, so the GL need
// neither wait for those draws nor copy the upload aside. Shapes drawn one by
// one go to glBufferSubData, not a map each (40 rectangles made 40 maps, all
// at the store's start). Where the map that starts the store again fails, the
// store is given up before the upload goes to glBufferSubData at its head
// (the maps after it wrote over what the draws before the wrap read).
TEST_F(GlDraw2DTest, UploadsGoWhereNoEarlierDrawReads) {
  ASSERT_NE(early_font_, nullptr);
  UploadFrame(*gfx_, early_image_, early_font_);
  const std::vector<uint8_t> first = ReadAll();
  struct Case {
    const char* name;
    PFNGLMAPBUFFERRANGEPROC map;
  };
  for (const Case& c : {Case{"maps", RecordMap}, Case{"the invalidating maps fail", FailInvalidatingMap}}) {
    RecordedWrites recorded(c.map);
    constexpr int kFrames = 24;
    for (int frame = 0; frame < kFrames; ++frame) {
      Clear(0, 0, 0);
      UploadFrame(*gfx_, early_image_, early_font_);
    }
    EXPECT_EQ(ReadAll(), first) << c.name;
    size_t free_from = 0, maps = 0, wholes = 0, over = 0, first_over = 0;
    for (size_t i = 0; i < g_writes.size(); ++i) {
      const StoreWrite& w = g_writes[i];
      if (w.whole) free_from = 0, ++wholes;
      if (w.at < free_from && over++ == 0) first_over = i;
      free_from = w.at + w.size;
      maps += w.mapped;
    }
    EXPECT_EQ(over, 0u) << c.name << ": writes over what earlier draws read, the first: write " << first_over;
    EXPECT_GE(g_writes.size(), size_t(kFrames * 42)) << c.name;
    EXPECT_LE(maps, kFrames * 2 + wholes) << c.name << ": shapes one by one are not mapped";
    EXPECT_GT(wholes, 0u) << c.name << ": the frames fill the store";
  }
}

// The same pixels where the GL cannot map the store, and where it loses a
// mapping's contents before the unmap (the upload is sent again).
TEST_F(GlDraw2DTest, UploadsWithoutAMappingOrWithALostOneDrawTheSame) {
  ASSERT_NE(early_font_, nullptr);
  UploadFrame(*gfx_, early_image_, early_font_);
  const std::vector<uint8_t> mapped = ReadAll();
  {
    const PFNGLMAPBUFFERRANGEPROC map = __glewMapBufferRange;
    __glewMapBufferRange = nullptr;
    for (int frame = 0; frame < 3; ++frame) {
      Clear(0, 0, 0);
      UploadFrame(*gfx_, early_image_, early_font_);
      EXPECT_EQ(ReadAll(), mapped) << "without mapping, frame " << frame;
    }
    __glewMapBufferRange = map;
  }
  g_unmap = __glewUnmapBuffer;
  __glewUnmapBuffer = LoseMapping;
  for (int frame = 0; frame < 3; ++frame) {
    Clear(0, 0, 0);
    UploadFrame(*gfx_, early_image_, early_font_);
    EXPECT_EQ(ReadAll(), mapped) << "mappings lost, frame " << frame;
  }
  __glewUnmapBuffer = g_unmap;
  EXPECT_EQ(GLError(), 0u);
}

TEST_F(GlDraw2DTest, SceneScreenshot) {
  ASSERT_NE(early_font_, nullptr);
  gfx_->SetClsColor(70, 70, 70);
  gfx_->Cls();
  gfx_->SetColor(13, 121, 111);
  gfx_->DrawRect(20, 20, 200, 60);
  gfx_->SetColor(255, 255, 255);
  gfx_->SetImageFont(early_font_);
  gfx_->DrawText("Quorvel 3D  Window  Help", 30, 30);
  gfx_->SetScale(2, 2);
  gfx_->DrawText("Scaled text", 30, 100);
  gfx_->SetScale(1, 1);
  gfx_->SetLineWidth(3);
  gfx_->DrawLine(20, 160, 220, 200);
  gfx_->SetLineWidth(1);
  gfx_->DrawImageRect(early_image_, 260, 20, 64, 64);
  gfx_->DrawImageRect(early_image_, 340, 84, 64, -64);
  gfx_->SetViewport(260, 120, 100, 50);
  gfx_->SetColor(250, 140, 60);
  gfx_->DrawPoly({250, 110, 400, 110, 300, 200});
  const std::string path = Screenshot((std::filesystem::temp_directory_path() / "gl_draw2d_scene").string());
  EXPECT_FALSE(path.empty());
}

}  // namespace
