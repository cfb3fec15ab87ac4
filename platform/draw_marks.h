// DrawMarks (draw2d.h) for both backends: many small squares in one draw.
//
// The GL backend draws each square as one point, side + 2 pixels wide about
// the square's middle pixel, through a small program that keeps only the
// square's own pixels: an outline's ring (its corners lie at whole pixels),
// or the pixel centres the rasteriser gives the two triangles of DrawRect
// (their corners taken through the projection in the same steps, without
// fusing, and snapped to its 1/256-pixel grid, ties to even; the same edges
// counting). Where GL has no such program (GLSL 4), or draws no point that
// large (GL_ALIASED_POINT_SIZE_RANGE), every square goes out as the shapes
// it stands for.
// Four lines meeting at an outline's corners draw each corner twice; where a
// second coat changes a pixel (alpha below 1, adding or multiplying blends)
// each outline's point is followed by one that keeps only its corners. So
// the picture is the one the squares drawn as shapes give, for a fraction of
// the primitives (a point against two triangles or four lines).
//
// GL drops a point whose centre lies off the target: a square whose middle
// pixel does goes out as the shapes it stands for (DrawRect's rectangle or
// four lines), in its place in the order: the squares go out in runs, each
// run points or shapes. A square its clip leaves nothing of is not drawn.
//
//   MarkPlan::Make(marks, n, side, state, points)  sorts the squares into runs of
//                      points (when points is true: the backend has the program) and
//                      of shapes, dropping those outside the clip; false: nothing to draw
//   MarkPlan::Runs()          the runs in order: points [first, first + count) of
//                      Points() (the corners' extra points among them), or shapes
//   MarkPlan::DrawShapes(batcher, state, run)   a run of shapes, untransformed
//   MarkDrawer::Draw(points, n, side, state)  (GL) one draw of the points in the layer's
//                      blend and clip, which the caller has set; GL state as it was after
//                      (point smoothing off and the size the program's while it draws).
//                      On a software renderer, from kFinishedFrom points on, GL finishes
//                      what it has before and after the draw, which bounds its memory
//   MarkDrawer::Ready(side)   the program could be made for the current context and GL
//                      draws its points for squares of this side
//   MarkPointsFit(side, range)  a point for a square of this side within GL's aliased
//                      point size range {least, largest}
//   SoftwareRenderer(name)    GL_RENDERER names a software renderer (Mesa's and others)
//   CountMarks(plan, counts)   a call's shape and draw, as both backends count them
//   AddMarkCounts(a, b)        the sum of two counts
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/draw2d.h"
#include "platform/draw_batch.h"

namespace platform {

// One point as uploaded: the square's top-left corner, what the program keeps
// of it, its colour (alpha the layer's).
struct MarkPoint {
  enum Keep : uint8_t { kFilled = 0, kRing = 1, kCorners = 2 };
  float x = 0, y = 0, keep = 0;
  uint8_t r = 0, g = 0, b = 0, a = 0;
};
static_assert(sizeof(MarkPoint) == 16);

class MarkPlan {
 public:
  struct Run {
    bool points = true;
    size_t first = 0, count = 0;
  };
  bool Make(const Mark* marks, size_t count, int side, const Draw2DState& s, bool points);
  const std::vector<MarkPoint>& Points() const { return points_; }
  const std::vector<Run>& Runs() const { return runs_; }
  void DrawShapes(DrawBatcher& batcher, const Draw2DState& s, const Run& run) const;

 private:
  void Add(bool points, size_t n);
  std::vector<MarkPoint> points_;
  std::vector<Mark> shapes_;
  std::vector<Run> runs_;
  int side_ = 1;
};

bool MarkPointsFit(int side, const float range[2]);
bool SoftwareRenderer(const char* name);

void CountMarks(const MarkPlan& plan, Draw2DCounts* counts);
inline Draw2DCounts AddMarkCounts(Draw2DCounts a, const Draw2DCounts& b) {
  a.shapes += b.shapes, a.draws += b.draws, a.state_changes += b.state_changes;
  return a;
}

class MarkDrawer {
 public:
  static constexpr size_t kFinishedFrom = 8192;
  bool Ready(int side);
  void Draw(const MarkPoint* points, size_t count, int side, const Draw2DState& s);

 private:
  bool Ready();
  bool Make();
  unsigned program_ = 0, buffer_ = 0, generation_ = 0;
  bool failed_ = false;
  bool finish_ = false;  // big draws are finished (a software renderer)
  float point_range_[2] = {1, 1};  // GL_ALIASED_POINT_SIZE_RANGE
  size_t store_ = 0;  // the buffer's size, which only grows
  int side_uniform_ = -1, target_uniform_ = -1;
};

}  // namespace platform
