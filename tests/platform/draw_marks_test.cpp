// DrawMarks against the same squares drawn as the layer's shapes, pixel for
// pixel under Xvfb: filled squares at every fraction, outlines, both mixed
// and overlapping in several colours, translucent and in each blend, cut by
// the clip and by the target's edges, in and out of a batch.
#include "platform/canvas.h"
#include "platform/draw_marks.h"
#include "platform/gl_draw2d.h"
#include "platform/recording_draw2d.h"

#include "support/gl_fixture.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Mark;
using platform::MarkShape;

class DrawMarksTest : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    gfx_ = std::make_unique<platform::GlDraw2D>();
    gfx_->SetTargetSize(kWidth, kHeight);
  }
  void TearDown() override {
    gfx_.reset();
    GLFixture::TearDown();
  }

  // A background that shows any difference in blending: a ramp in each channel.
  void Background() {
    gfx_->SetViewport(0, 0, kWidth, kHeight);
    gfx_->SetClsColor(30, 60, 90);
    gfx_->Cls();
    gfx_->SetBlend(platform::SOLIDBLEND);
    for (int x = 0; x < kWidth; x += 8) {
      gfx_->SetColor(x % 256, (x * 3) % 256, 255 - x % 256);
      gfx_->DrawRect(float(x), 0, 8, float(kHeight));
    }
  }

  // The squares as the overlay drew them before: a rectangle, or four lines
  // whose corners are whole pixels.
  void AsShapes(const std::vector<Mark>& marks, int side) {
    for (const Mark& m : marks) {
      gfx_->SetColor(m.r, m.g, m.b);
      if (m.shape == MarkShape::Filled) {
        gfx_->DrawRect(m.x, m.y, float(side), float(side));
        continue;
      }
      const float x = std::floor(m.x), y = std::floor(m.y), r = x + float(side - 1), b = y + float(side - 1);
      gfx_->DrawLine(x, y, r, y);
      gfx_->DrawLine(r, y, r, b);
      gfx_->DrawLine(r, b, x, b);
      gfx_->DrawLine(x, b, x, y);
    }
  }

  struct Case {
    std::string name;
    std::vector<Mark> marks;
    int side = 5;
    float alpha = 1;
    int blend = platform::ALPHABLEND;
    platform::ViewportRect clip{0, 0, kWidth, kHeight};
    bool batch = true;
    bool smooth_points = false;  // GL_POINT_SMOOTH on from just before the marks
  };

  // Draws the case both ways; the number of pixels that differ (the first printed).
  int Differences(const Case& c) {
    std::vector<uint8_t> pictures[2];
    for (int way = 0; way < 2; ++way) {
      Background();
      if (c.batch) gfx_->BeginBatch();
      gfx_->SetBlend(c.blend);
      gfx_->SetAlpha(c.alpha);
      gfx_->SetViewport(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
      if (way == 0) {
        AsShapes(c.marks, c.side);
      } else {
        if (c.smooth_points) glEnable(GL_POINT_SMOOTH);
        gfx_->DrawMarks(c.marks.data(), c.marks.size(), c.side);
      }
      if (c.batch) gfx_->EndBatch();
      gfx_->SetAlpha(1);
      gfx_->SetBlend(platform::ALPHABLEND);
      pictures[way] = gfx_->GrabPixmap(0, 0, kWidth, kHeight).pixels;
      glDisable(GL_POINT_SMOOTH);
    }
    int differ = 0;
    for (size_t i = 0; i < pictures[0].size(); i += 4) {
      bool same = true;
      for (size_t k = 0; k < 3; ++k) same = same && pictures[0][i + k] == pictures[1][i + k];
      if (same) continue;
      if (differ++ == 0) {
        const size_t p = i / 4;
        ADD_FAILURE() << c.name << ": first difference at (" << p % kWidth << ", " << p / kWidth << "): shapes "
                      << int(pictures[0][i]) << " " << int(pictures[0][i + 1]) << " " << int(pictures[0][i + 2])
                      << ", marks " << int(pictures[1][i]) << " " << int(pictures[1][i + 1]) << " "
                      << int(pictures[1][i + 2]);
      }
    }
    return differ;
  }
  static std::vector<Case> PointCases();

  std::unique_ptr<platform::GlDraw2D> gfx_;
};

// Fractions that meet the rasteriser's rules: on pixel centres, on its
// 1/256 grid and between, just either side of a centre.
const float kFractions[] = {0,      0.25f,  0.5f,          0.75f,          0.125f,  0.375f,
                            0.37f,  0.999f, 0.5f + 1 / 256.0f, 0.5f - 1 / 256.0f, 0.01f, 0.62f};

// A grid of squares spaced `step` apart (overlapping when below the side),
// fractions from the table in x and y, colours cycling, shapes by `shape`.
std::vector<Mark> Grid(float x0, float y0, int columns, int rows, float step, int shapes) {
  const uint8_t colours[4][3] = {{255, 255, 0}, {255, 0, 0}, {0, 200, 255}, {127, 0, 0}};
  std::vector<Mark> marks;
  const int nf = int(std::size(kFractions));
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const int k = j * columns + i;
      Mark m;
      m.x = x0 + float(i) * step + kFractions[k % nf];
      m.y = y0 + float(j) * step + kFractions[(k / nf + j) % nf];
      const uint8_t* c = colours[k % 4];
      m.r = c[0], m.g = c[1], m.b = c[2];
      m.shape = shapes == 0 ? MarkShape::Filled : shapes == 1 ? MarkShape::Outline
                : (k % 3 == 0 ? MarkShape::Outline : MarkShape::Filled);
      marks.push_back(m);
    }
  }
  return marks;
}

TEST_F(DrawMarksTest, DrawsWhatTheSquaresDrawnAsShapesDraw) {
  if (IsSkipped()) return;
  const platform::ViewportRect view{101, 67, 300, 211};  // odd and even edges
  std::vector<Case> cases = {
      {"filled, apart", Grid(20.3f, 20, 24, 12, 9, 0)},
      {"filled, overlapping", Grid(20, 150, 40, 20, 3, 0)},
      {"outlines, apart", Grid(300, 20, 24, 12, 9, 1)},
      {"outlines, overlapping", Grid(300, 150, 40, 20, 3, 1)},
      {"mixed, overlapping", Grid(600, 20, 40, 40, 4, 2)},
      {"mixed, side 7", Grid(600, 300, 30, 30, 5, 2), 7},
      {"mixed, side 1", Grid(600, 500, 30, 10, 1.5f, 2), 1},
  };
  const std::vector<Mark> mixed = Grid(80, 40, 60, 40, 5, 2);
  cases.push_back({"half alpha", Grid(20, 150, 40, 20, 3, 2), 5, 0.5f});
  cases.push_back({"alpha 0.3, outlines", Grid(300, 150, 40, 20, 3, 1), 5, 0.3f});
  cases.push_back({"adding", Grid(20, 150, 40, 20, 3, 2), 5, 0.4f, platform::LIGHTBLEND});
  cases.push_back({"multiplying", Grid(20, 150, 40, 20, 3, 2), 5, 1, platform::SHADEBLEND});
  cases.push_back({"solid", Grid(20, 150, 40, 20, 3, 2), 5, 0.5f, platform::SOLIDBLEND});
  cases.push_back({"cut by a view's clip", mixed, 5, 1, platform::ALPHABLEND, view});
  cases.push_back({"cut by a view's clip, half alpha", mixed, 5, 0.5f, platform::ALPHABLEND, view});
  cases.push_back({"one by one, out of a batch", Grid(20, 150, 20, 10, 3, 2), 5, 0.5f, platform::ALPHABLEND,
                   {0, 0, kWidth, kHeight}, false});
  // Squares over the target's edges and corners: their middles off it too.
  std::vector<Mark> edges;
  for (float d : {-6.0f, -4.5f, -3.25f, -2.0f, -1.0f, 0.5f}) {
    for (MarkShape shape : {MarkShape::Filled, MarkShape::Outline}) {
      const float far_x = float(kWidth) - 5 - d, far_y = float(kHeight) - 5 - d;
      for (const auto& [x, y] : {std::pair{d, 100.0f}, {far_x, 200.0f}, {300.0f, d}, {400.0f, far_y}, {d, d},
                                 {far_x, far_y}}) {
        edges.push_back({x, y, 255, uint8_t(shape == MarkShape::Filled ? 0 : 255), 0, shape});
      }
    }
  }
  // Many squares at fractions of every kind: where the rasteriser's snapping
  // and the program's could part, some would.
  std::vector<Mark> scattered;
  uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int i = 0; i < 40000; ++i) {
    const float x = float(next() % (kWidth * 64)) / 64.0f + float(next() % 997) / 997.0f / 64.0f;
    const float y = float(next() % (kHeight * 64)) / 64.0f + float(next() % 991) / 991.0f / 64.0f;
    scattered.push_back({x - 2, y - 2, uint8_t(next()), uint8_t(next()), uint8_t(next()), MarkShape::Filled});
  }
  cases.push_back({"scattered", scattered});
  cases.push_back({"over the target's edges", edges});
  cases.push_back({"over the target's edges, half alpha", edges, 5, 0.5f});
  for (const Case& c : cases) EXPECT_EQ(Differences(c), 0) << c.name;
  // The squares went out as points, not as the shapes they are compared with.
  gfx_->ResetCounts();
  gfx_->DrawMarks(scattered.data(), scattered.size(), 5);
  EXPECT_LT(gfx_->Counts().draws, 100);  // a run of points between squares over the edge
  // Again in an offscreen canvas, where the interface draws.
  platform::SetGfx(gfx_.get());
  {
    platform::Canvas canvas(0, 0, kWidth, kHeight, platform::kGraphicsAlphaBuffer);
    ASSERT_TRUE(canvas.Valid());
    platform::SetGraphics(&canvas);
    for (const Case& c : cases) EXPECT_EQ(Differences(c), 0) << c.name << ", in a canvas";
    platform::SetGraphics(nullptr);
  }
  platform::SetGfx(nullptr);
  EXPECT_EQ(GLError(), 0u);
}

// Cases whose squares go out as points: several sides (the largest too),
// outlines with their corners' second coat, clipped.
std::vector<DrawMarksTest::Case> DrawMarksTest::PointCases() {
  return {
      {"mixed", Grid(20, 20, 40, 40, 4, 2)},
      {"outlines, half alpha", Grid(300, 150, 40, 20, 3, 1), 5, 0.5f},
      {"mixed, side 1", Grid(600, 500, 30, 10, 1.5f, 2), 1},
      {"mixed, the largest side", Grid(20, 200, 14, 10, 29, 2), platform::Draw2D::kMaxMarkSide, 0.5f},
      {"cut by a view's clip", Grid(80, 40, 60, 40, 5, 2), 5, 1, platform::ALPHABLEND, {101, 67, 300, 211}},
  };
}

// Point state another drawer left on changes nothing: smoothed points
// (round, their edge pixels part covered) and the point size taken from a
// program. The marks' points are drawn as they need them and GL's state is
// left as it was; the squares they give are the ones the shapes give
// without such state.
TEST_F(DrawMarksTest, PointStateLeftOnChangesNothing) {
  if (IsSkipped()) return;
  for (bool program_size : {false, true}) {
    if (program_size) glEnable(GL_PROGRAM_POINT_SIZE);
    for (Case c : PointCases()) {
      c.smooth_points = true;
      EXPECT_EQ(Differences(c), 0) << c.name << (program_size ? ", program point size on" : "");
    }
    // Left as they were.
    glEnable(GL_POINT_SMOOTH);
    const std::vector<Mark> marks = Grid(20, 20, 4, 4, 9, 2);
    gfx_->DrawMarks(marks.data(), marks.size(), 5);
    EXPECT_TRUE(glIsEnabled(GL_POINT_SMOOTH));
    EXPECT_EQ(bool(glIsEnabled(GL_PROGRAM_POINT_SIZE)), program_size);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_PROGRAM_POINT_SIZE);
  }
  EXPECT_EQ(GLError(), 0u);
}

// Where GL can make no program the squares go out as the shapes they stand
// for: the same picture, smoothed points on or off (an outline of side 1 is
// four one-pixel lines, drawn as points).
TEST_F(DrawMarksTest, WithoutProgramsTheSquaresGoOutAsShapes) {
  if (IsSkipped()) return;
  const PFNGLCREATESHADERPROC create = __glewCreateShader;
  __glewCreateShader = nullptr;
  gfx_ = std::make_unique<platform::GlDraw2D>();  // made where no program can be
  gfx_->SetTargetSize(kWidth, kHeight);
  for (bool smooth : {false, true}) {
    for (Case c : PointCases()) {
      c.smooth_points = smooth;
      EXPECT_EQ(Differences(c), 0) << c.name << (smooth ? ", smoothed points on" : "");
    }
  }
  __glewCreateShader = create;
  EXPECT_EQ(GLError(), 0u);
}

// Squares go out as points only where GL draws points of their size (side
// + 2) whole; the big marks wait for what GL has in hand only on a software
// renderer, where that bounds its memory (on a GPU it would drain the queue).
TEST(DrawMarksPlain, PointSizesInRangeAndSoftwareRenderers) {
  struct Fit {
    int side;
    float low, high;
    bool fits;
  };
  for (const Fit& f : {Fit{5, 1, 255, true}, Fit{31, 1, 33, true}, Fit{31, 1, 32, false}, Fit{1, 1, 64, true},
                       Fit{1, 4, 64, false}, Fit{3, 1, 1, false}}) {
    const float range[2] = {f.low, f.high};
    EXPECT_EQ(platform::MarkPointsFit(f.side, range), f.fits) << f.side << " in " << f.low << ".." << f.high;
  }
  struct Renderer {
    const char* name;
    bool software;
  };
  for (const Renderer& r : {Renderer{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Renderer{"softpipe", true},
                            Renderer{"Software Rasterizer", true},
                            Renderer{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                            Renderer{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
                            Renderer{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
                            Renderer{"", false}, Renderer{nullptr, false}}) {
    EXPECT_EQ(platform::SoftwareRenderer(r.name), r.software) << (r.name ? r.name : "(none)");
  }
}

// The layer afterwards draws as before: its colour, clip and blend hold.
TEST_F(DrawMarksTest, TheLayerDrawsOnAfterwardsAsBefore) {
  if (IsSkipped()) return;
  Clear(0, 0, 0);
  gfx_->BeginBatch();
  gfx_->SetViewport(0, 0, 200, 200);
  gfx_->SetColor(0, 255, 0);
  gfx_->DrawRect(10, 10, 20, 20);  // pending when the marks come
  const std::vector<Mark> marks = {{12, 12, 255, 0, 0, MarkShape::Filled}, {40, 40, 0, 0, 255, MarkShape::Outline}};
  gfx_->DrawMarks(marks.data(), marks.size(), 5);
  gfx_->DrawRect(150, 150, 100, 100);  // clipped at 200
  gfx_->DrawLine(60, 60, 70, 60);
  gfx_->EndBatch();
  EXPECT_EQ(Pixel(20, 20).g, 255);  // the rectangle under the marks
  EXPECT_EQ(Pixel(13, 13).r, 255);  // the filled mark over it
  EXPECT_EQ(Pixel(40, 42).b, 255);  // the outline's left edge
  EXPECT_EQ(Pixel(42, 42).b, 0);    // its inside
  EXPECT_EQ(Pixel(199, 199).g, 255);
  EXPECT_EQ(Pixel(201, 201).g, 0);  // the clip held
  EXPECT_EQ(Pixel(65, 60).g, 255);  // in the layer's colour, not the last mark's
  EXPECT_EQ(Pixel(65, 60).b, 0);
  int r = 0, g = 0, b = 0;
  gfx_->GetColor(&r, &g, &b);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(GLError(), 0u);
}

// One record for the recording backend, one shape and one draw for both.
TEST(DrawMarksRecording, OneRecordOneShapeOneDraw) {
  platform::RecordingDraw2D rec(400, 300);
  const std::vector<Mark> marks = {{10, 10, 255, 255, 0, MarkShape::Filled},
                                   {20.7f, 30.2f, 255, 255, 0, MarkShape::Outline},
                                   {1000, 10, 255, 255, 0, MarkShape::Filled}};  // off the clip: not drawn
  rec.BeginBatch();
  rec.DrawMarks(marks.data(), marks.size(), 5);
  rec.EndBatch();
  ASSERT_EQ(rec.Calls().size(), 1u);
  EXPECT_EQ(rec.Calls()[0].ToString(), "DrawMarks 5 3");
  EXPECT_EQ(rec.Calls()[0].marks, marks);
  EXPECT_EQ(rec.Counts().shapes, 1);
  EXPECT_EQ(rec.Counts().draws, 1);
  // Even sides and sides past the largest draw nothing.
  rec.ResetCounts();
  rec.DrawMarks(marks.data(), marks.size(), 4);
  rec.DrawMarks(marks.data(), marks.size(), platform::Draw2D::kMaxMarkSide + 2);
  EXPECT_EQ(rec.Counts().draws, 0);
}

}  // namespace
