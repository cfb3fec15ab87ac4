// The 2D layer's batching without GL: what reaches the sink, in order, for
// runs of shapes of equal and of different state, overlapping or not, in and
// out of a batch; and the counts the recording backend keeps of the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw_batch.h"
#include "platform/pixmap.h"
#include "platform/recording_draw2d.h"

namespace {

using platform::BatchPrim;

// Writes down every call it gets, one line each.
class LogSink final : public platform::BatchSink {
 public:
  void SetTexture(uintptr_t t) override { log.push_back("texture " + std::to_string(t)); }
  void SetSmooth(bool on) override { log.push_back(on ? "smooth on" : "smooth off"); }
  void SetBlendMode(int m) override { log.push_back("blend " + std::to_string(m)); }
  void SetSize(BatchPrim p, float s) override {
    log.push_back((p == BatchPrim::Points ? "point size " : "line width ") + std::to_string(int(s)));
  }
  void SetClip(const platform::ViewportRect& c) override {
    log.push_back("clip " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.w) + " " +
                  std::to_string(c.h));
  }
  void Upload(const platform::ShapeVertex*, size_t n) override {
    log.push_back("upload " + std::to_string(n));
  }
  void Draw(BatchPrim p, size_t first, size_t n) override {
    const char* kind = p == BatchPrim::Triangles ? "triangles" : p == BatchPrim::Lines ? "lines" : "points";
    log.push_back(std::string("draw ") + kind + " " + std::to_string(first) + " " + std::to_string(n));
  }
  void Rest(const platform::Draw2DState&) override { log.push_back("rest"); }

  std::vector<std::string> log;
};

class DrawBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.target_w = 200, state_.target_h = 100;
    state_.viewport = {0, 0, 200, 100};
    batcher_.TakeTarget(state_);
    sink_.log.clear();
  }
  // The calls between the first draw and the next one.
  std::vector<std::string> BetweenDraws() const {
    std::vector<std::string> out;
    bool open = false;
    for (const std::string& line : sink_.log) {
      if (line.rfind("draw", 0) == 0) {
        if (open) return out;
        open = true;
      } else if (open) {
        out.push_back(line);
      }
    }
    return out;
  }

  platform::Draw2DState state_;
  LogSink sink_;
  platform::DrawBatcher batcher_{sink_};
};

TEST_F(DrawBatchTest, ARunOfSameStateShapesIsOneDraw) {
  batcher_.Begin();
  for (int i = 0; i < 8; ++i) batcher_.Rect(state_, float(i * 5), 10, 30, 30);  // overlapping, one colour
  state_.red = 10;  // colour travels with the vertices
  batcher_.Rect(state_, 50, 50, 10, 10);
  batcher_.End(state_);
  EXPECT_EQ(sink_.log, (std::vector<std::string>{"upload 54", "draw triangles 0 54", "rest"}));
  EXPECT_EQ(batcher_.Counts().shapes, 9);
  EXPECT_EQ(batcher_.Counts().draws, 1);
  EXPECT_EQ(batcher_.Counts().state_changes, 0);
}

TEST_F(DrawBatchTest, ATextureOrLineModeChangeBetweenOverlappingShapesIsOneStateChange) {
  struct Case {
    const char* what;
    void (*second)(platform::DrawBatcher&, const platform::Draw2DState&);
    std::string change;
  };
  const Case cases[] = {
      {"texture", [](platform::DrawBatcher& b, const platform::Draw2DState& s) {
         b.SubImage(s, 7, 10, 10, 0, 0, 20, 20, 0, 0, 1, 1);
       }, "texture 7"},
      {"smoothed line", [](platform::DrawBatcher& b, const platform::Draw2DState& s) {
         const platform::ShapeVertex strip[2] = {{10, 15}, {40, 15}};
         b.Shape(s, platform::ShapeKind::LineStrip, strip, 2, true, 0);
       }, "smooth on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    batcher_.ResetCounts();
    batcher_.Begin();
    if (std::string(c.what) == "texture") {
      batcher_.Rect(state_, 0, 0, 40, 40);
    } else {
      batcher_.Line(state_, 0, 15, 50, 15, true);
    }
    c.second(batcher_, state_);
    batcher_.End(state_);
    EXPECT_EQ(batcher_.Counts().draws, 2);
    EXPECT_EQ(BetweenDraws(), std::vector<std::string>{c.change});
    EXPECT_EQ(batcher_.Counts().state_changes, 1);
  }
}

TEST_F(DrawBatchTest, OverlapsKeepTheirOrderAndOthersJoinAnEarlierDraw) {
  batcher_.Begin();
  batcher_.Rect(state_, 0, 0, 20, 20);                                // A, untextured
  batcher_.SubImage(state_, 3, 10, 10, 0, 0, 20, 20, 0, 0, 1, 1);     // B over A
  batcher_.Rect(state_, 100, 0, 20, 20);                              // C clear of B: joins A
  batcher_.Rect(state_, 25, 25, 5, 5);                                // D over B: after it
  batcher_.End(state_);
  EXPECT_EQ(sink_.log, (std::vector<std::string>{"upload 24", "draw triangles 0 12", "texture 3",
                                                 "draw triangles 12 6", "texture 0", "draw triangles 18 6", "rest"}));
}

TEST_F(DrawBatchTest, ClipsAreSetOnlyForShapesTheyCut) {
  batcher_.Begin();
  // Two controls' shapes lie inside their own clips: one draw, no clip change.
  state_.viewport = {0, 0, 50, 50};
  batcher_.Rect(state_, 0, 0, 50, 50);
  state_.viewport = {60, 0, 50, 50};
  batcher_.Rect(state_, 60, 0, 50, 50);
  // A shape its clip cuts gets the clip with its draw.
  state_.viewport = {0, 60, 20, 20};
  batcher_.Rect(state_, 0, 60, 40, 40);
  batcher_.End(state_);
  EXPECT_EQ(sink_.log, (std::vector<std::string>{"upload 18", "draw triangles 0 12", "clip 0 60 20 20",
                                                 "draw triangles 12 6", "rest"}));
}

TEST_F(DrawBatchTest, AShapeItsClipCutsBlocksOnlyWhatItMayColourInsideTheClip) {
  batcher_.Begin();
  batcher_.Rect(state_, 0, 0, 10, 10);  // A
  // A frame reaching past its control's clip: its anti-aliased edge would
  // cover the next control, but the clip keeps it off.
  state_.viewport = {20, 0, 20, 20};
  batcher_.Shape(state_, platform::ShapeKind::LineStrip, std::vector<platform::ShapeVertex>{{20, 0}, {39, 0}}.data(),
                 2, true, 0);
  state_.viewport = {0, 0, 200, 100};
  batcher_.Rect(state_, 41, 0, 10, 10);  // clear of the clipped frame: joins A
  batcher_.End(state_);
  EXPECT_EQ(batcher_.Counts().draws, 2);
  EXPECT_EQ(sink_.log.at(1), "draw triangles 0 12");
}

// Records the clips a per-vertex clipping sink is given.
class ClipSink final : public platform::BatchSink {
 public:
  void SetTexture(uintptr_t) override {}
  void SetSmooth(bool) override {}
  void SetBlendMode(int) override {}
  void SetSize(BatchPrim, float) override {}
  void SetClip(const platform::ViewportRect&) override { log.push_back("scissor"); }
  void UploadClips(const platform::ViewportRect* c, size_t n) override { clips.assign(c, c + n); }
  void SetClipping(bool on) override { log.push_back(on ? "clipping on" : "clipping off"); }
  void Upload(const platform::ShapeVertex*, size_t n) override { log.push_back("upload " + std::to_string(n)); }
  void Draw(BatchPrim, size_t first, size_t n) override {
    log.push_back("draw " + std::to_string(first) + " " + std::to_string(n));
  }
  void Rest(const platform::Draw2DState&) override {}

  std::vector<std::string> log;
  std::vector<platform::ViewportRect> clips;
};

// A batcher over a ClipSink, its target 200 x 100 taken and the sink's log
// cleared; `s` the layer's state, viewport the whole target.
struct ClipBatch {
  explicit ClipBatch(bool per_vertex) {
    s.target_w = 200, s.target_h = 100;
    s.viewport = {0, 0, 200, 100};
    batcher.SetClipPerVertex(per_vertex);
    batcher.TakeTarget(s);
    sink.log.clear();
  }
  ClipSink sink;
  platform::DrawBatcher batcher{sink};
  platform::Draw2DState s;
};

TEST(DrawBatchClipPerVertex, FramesTheirClipsCutShareOneDrawWithTheirClipsPerVertex) {
  ClipBatch b(true);
  auto& [sink, batcher, s] = b;
  batcher.Begin();
  // Three controls: a background inside its clip, a frame its clip cuts.
  const platform::ViewportRect controls[3] = {{0, 0, 30, 20}, {40, 0, 30, 20}, {80, 0, 30, 20}};
  for (const platform::ViewportRect& c : controls) {
    s.viewport = c;
    batcher.Rect(s, float(c.x + 2), float(c.y + 2), float(c.w - 4), float(c.h - 4));
    const std::vector<platform::ShapeVertex> frame = {{float(c.x), float(c.y)},
                                                      {float(c.x + c.w - 1), float(c.y)},
                                                      {float(c.x + c.w - 1), float(c.y + c.h - 1)}};
    batcher.Shape(s, platform::ShapeKind::LineStrip, frame.data(), frame.size(), true, 0);
  }
  s.viewport = {0, 0, 200, 100};
  batcher.End(s);
  // The backgrounds in one draw, the frames in one, whatever their clips.
  EXPECT_EQ(batcher.Counts().draws, 2);
  EXPECT_EQ(sink.log, (std::vector<std::string>{"upload 30", "draw 0 18", "clipping on", "draw 18 12",
                                                "clipping off"}));
  ASSERT_EQ(sink.clips.size(), 30u);
  const platform::ViewportRect whole{0, 0, 200, 100};
  for (size_t i = 0; i < 18; ++i) EXPECT_EQ(sink.clips[i], whole) << i;  // unclipped: the target
  for (size_t i = 18; i < 30; ++i) EXPECT_EQ(sink.clips[i], controls[(i - 18) / 4]) << i;
}

// A 2D view's voxel outlines, each a closed strip 8 pixels square (8
// vertices as segments), in three rows across the view's clip (x 52 to 112),
// each left to right: three wholly left of it, one its left edge cuts, five
// inside, one its right edge cuts, two wholly right of it. Neighbours lie
// close enough that each may colour the other's edge pixels.
void DrawOutlineRows(platform::DrawBatcher& batcher, platform::Draw2DState& s) {
  s.viewport = {52, 20, 60, 40};
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 12; ++i) {
      const float x = float(20 + 10 * i), y = float(26 + 10 * row);
      const platform::ShapeVertex strip[5] = {{x, y}, {x + 8, y}, {x + 8, y + 8}, {x, y + 8}, {x, y}};
      batcher.Shape(s, platform::ShapeKind::LineStrip, strip, 5, false, 0);
    }
  }
  s.viewport = {0, 0, s.target_w, s.target_h};
}

TEST(DrawBatchViewOutlines, OutlinesTheViewCutsShareTheViewsDrawAndThoseOutsideItAreNotDrawn) {
  // With per-vertex clips (as the GL backend batches) and without: the cut
  // outlines join the inside ones under the view's one clip, as when all
  // went to GL's scissor, instead of alternating with them into two draws a
  // row; outlines that would colour nothing are not sent at all.
  for (const bool per_vertex : {true, false}) {
    SCOPED_TRACE(per_vertex ? "clips per vertex" : "scissor only");
    ClipBatch b(per_vertex);
    auto& [sink, batcher, s] = b;
    batcher.Begin();
    DrawOutlineRows(batcher, s);
    batcher.End(s);
    EXPECT_EQ(batcher.Counts().shapes, 36);
    // The seven outlines a row that reach into the view.
    ASSERT_FALSE(sink.log.empty());
    EXPECT_EQ(sink.log.front(), "upload 168");
    // Only the very first, cut, may have opened a draw of clips per vertex.
    EXPECT_LE(batcher.Counts().draws, per_vertex ? 2 : 1);
  }
  // Outside a batch an outline that would colour nothing is not sent either.
  ClipBatch b(false);
  auto& [sink, batcher, s] = b;
  s.viewport = {52, 20, 60, 40};
  batcher.LayerClip(s.viewport);
  const platform::ShapeVertex away[5] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}};
  batcher.Shape(s, platform::ShapeKind::LineStrip, away, 5, false, 0);
  EXPECT_EQ(sink.log, std::vector<std::string>{"scissor"});
  EXPECT_EQ(batcher.Counts().draws, 0);
}

TEST_F(DrawBatchTest, OutsideABatchEachShapeIsDrawnAtOnceAndGlRests) {
  batcher_.Rect(state_, 0, 0, 10, 10);
  batcher_.Rect(state_, 0, 0, 10, 10);
  state_.blend = platform::LIGHTBLEND;
  batcher_.LayerBlend(state_.blend);  // outside a batch the sink gets it at once
  EXPECT_EQ(sink_.log, (std::vector<std::string>{"upload 6", "draw triangles 0 6", "rest", "upload 6",
                                                 "draw triangles 0 6", "rest", "blend 4"}));
  EXPECT_EQ(batcher_.Counts().draws, 2);
}

TEST_F(DrawBatchTest, ALongRunOfInterleavedStatesStaysLinear) {
  // Thousands of side-by-side buttons of fill, picture and text: three draws
  // whatever their number, and the look back stays bounded.
  batcher_.Begin();
  for (int i = 0; i < 3000; ++i) {
    const float x = float(i % 60) * 3, y = float(i / 60) * 2;
    batcher_.Rect(state_, x, y, 1, 1);
    batcher_.SubImage(state_, 5, x, y, 0, 0, 1, 1, 0, 0, 1, 1);
    batcher_.SubImage(state_, 9, x, y, 0, 0, 1, 1, 0, 0, 1, 1);
  }
  batcher_.End(state_);
  EXPECT_LT(batcher_.Counts().draws, 3000 / 10);
}

TEST(RecordingDraw2DCounts, CountsWhatTheGlBackendWouldDrawAndRecordsTheSameCalls) {
  platform::RecordingDraw2D rec(100, 100);
  platform::Pixmap pixels = platform::CreatePixmap(4, 4, platform::PF_RGBA8888);
  const platform::ImageRef image = platform::LoadImage(pixels);
  ASSERT_NE(image, nullptr);
  rec.BeginBatch();
  rec.DrawRect(0, 0, 10, 10);
  rec.DrawRect(20, 0, 10, 10);
  rec.DrawImage(image, 5, 5);  // over the first rectangle
  const platform::ShapeVertex fan[3] = {{40, 40}, {50, 40}, {45, 50}};
  rec.DrawShape(platform::ShapeKind::Polygon, fan, 3, false, nullptr);
  rec.EndBatch();
  // The shapes are recorded as before; the batch calls and the kit's shape are not.
  EXPECT_EQ(rec.Lines(), (std::vector<std::string>{"DrawRect 0 0 10 10", "DrawRect 20 0 10 10", "DrawImage 5 5 0"}));
  EXPECT_EQ(rec.Counts().shapes, 4);
  EXPECT_EQ(rec.Counts().draws, 2);
  EXPECT_EQ(rec.Counts().state_changes, 1);  // the picture's texture; the fan joined the rectangles
}

// A page of a big model's outlines, then pages of a few shapes: the memory
// the big page's batches took is given back, not kept at its peak for ever;
// and a page that draws the same every time keeps its memory (no churn).
TEST_F(DrawBatchTest, MemoryHeldForABigPageIsGivenBackOnceSmallerPagesFollow) {
  auto page = [&](int lines) {
    batcher_.Begin();
    for (int i = 0; i < lines; ++i) {
      state_.red = i & 255;
      batcher_.Line(state_, float(i % 190), float(i % 90), float(i % 190 + 5), float(i % 90 + 7), true);
    }
    batcher_.End(state_);
  };
  page(100'000);
  const size_t big = batcher_.HeldBytes();
  EXPECT_GT(big, size_t(100'000) * 2 * sizeof(platform::ShapeVertex));
  page(50);
  page(50);
  const size_t small = batcher_.HeldBytes();
  EXPECT_LT(small, size_t(256) << 10);
  page(50);
  EXPECT_EQ(batcher_.HeldBytes(), small);
}

// A page of lines and rectangles fills two batches; later pages of lines
// open only the first. The second is not kept with the big page's shapes in
// it (it was, reallocated and copied at every End).
TEST_F(DrawBatchTest, ABatchLaterPagesNeverOpenGivesItsMemoryBack) {
  auto page = [&](int lines, int rects) {
    batcher_.Begin();
    for (int i = 0; i < lines; ++i) batcher_.Line(state_, float(i % 190), 2, float(i % 190), 40, true);
    for (int i = 0; i < rects; ++i) batcher_.Rect(state_, float(i % 150), 60, 20, 30);
    batcher_.End(state_);
  };
  page(1'000, 40'000);
  EXPECT_GT(batcher_.HeldBytes(), size_t(40'000) * 6 * sizeof(platform::ShapeVertex));
  for (int i = 0; i < 3; ++i) page(50, 0);
  const size_t small = batcher_.HeldBytes();
  EXPECT_LT(small, size_t(64) << 10);
  // What a page of lines keeps is the same again after the next such page.
  page(50, 0);
  EXPECT_EQ(batcher_.HeldBytes(), small);
}

// However many vertices a page has, no upload (and so no store GL keeps for
// it) is much larger than kFlushVertices: the pending batches go out first.
TEST_F(DrawBatchTest, APageOfManyVerticesGoesOutInUploadsOfBoundedSize) {
  batcher_.Begin();
  const int lines = int(platform::DrawBatcher::kFlushVertices) * 2;
  for (int i = 0; i < lines; ++i) batcher_.Line(state_, float(i % 190), 5, float(i % 190), 60, true);
  batcher_.End(state_);
  size_t uploads = 0, vertices = 0;
  for (const std::string& line : sink_.log) {
    if (line.rfind("upload ", 0) != 0) continue;
    const size_t n = std::stoul(line.substr(7));
    EXPECT_LE(n, platform::DrawBatcher::kFlushVertices);
    ++uploads, vertices += n;
  }
  EXPECT_EQ(vertices, size_t(lines) * 2);
  EXPECT_EQ(uploads, 4u);
}

}  // namespace
