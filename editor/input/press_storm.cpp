// Presses of the storm panel (press_storm.h).
//
// [SECTION] Mode selector (840 841 842 843 819 844 845, and the movement
// sliders 846 847 848, whose own press follows in the kind stage)
//   1. the nine control-list entries from 840 dark (840, 843, 841, 842,
//      819, 826, 844, 845, 929 in table order); when 840 is not found
//      none is touched
//   2. the pressed control lit
//   3. StormMode = number - 840: 0..5 for the selectors, -21 for "alpha"
//      819, 6..8 for the sliders (the storm editor then shows and edits
//      nothing, and "kind" and "random" write nothing)
//   4. RedrawUI; the press goes on Through (no selector kind has a handler)
//
// [SECTION] Storm editor (849), by StormMode; W, H the control's size, x, y
// the press point (a drag repeats the press, the point may lie outside).
// Every path ends with one RedrawUI; each edit renews the identity once.
// Without a storm record nothing is written.
//   mode        test, in this order                 effect
//   2 colour    y > H/2 and y < trunc(0.75 H),      else nothing
//               x < L (L = H/4)                     StormColSelect 0
//               x > W - L                           StormColSelect 2
//               otherwise                           StormColSelect 1; colMiddle
//                                                   = trunc(x - L) / (W - 2L)
//                                                   within 0.15..0.85,
//                                                   colMiddle2 = 1 - colMiddle
//   3 4 5 -21   y >= H - 20 (time strip):
//   curves        20 < x < W - 20                   t = (x - 20) / ((W - 40) / 100)
//                                                   within 0..100: StormTime t,
//                                                   the curve's time t / 100
//               else y > 0 (v = 100 (H - 30 - y) / (H - 30) + 4,
//               w = v within 0..99):
//                 x < 20                            StormMin v; start w / 100;
//                                                   start argument w / 100
//                                                   (rotation: w / 100 x 360);
//                                                   width = end - start
//                 x > W - 20                        StormMax v; end w / 100;
//                                                   width = end - start
//   0 1         column trunc(x / (W / 16)) within 0..15, row trunc(y / (H / 4))
//   pictures    within 0..3: cell column + 16 row into StormParticleA and
//               ParticleA (mode 0) or StormParticleB and ParticleB (mode 1)
//   6 7 8       nothing
// The clamp of the picture cell keeps presses on the right and bottom edge
// lines and drags beyond the control within the 64 pictures of the atlas.
// A control too small for the formulas (W <= 40 or H <= 30; the layout never
// makes one) only redraws, so no division by zero reaches the record.
#include "editor/input/press_storm.h"

#include <algorithm>
#include <cmath>

#include "core/core3d.h"
#include "editor/input/control_runs.h"
#include "framework/control_ids.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr int kSelectorGroup = 9;  // entries from 840 that the selector darkens

enum StormModes { kPictureA = 0, kPictureB = 1, kColours = 2, kMix = 3, kScale = 4, kRotate = 5, kAlpha = -21 };

constexpr int kHandleColumn = 20;  // width of each handle column and height of the time strip
constexpr int kCurveBase = 30;     // the curve's 0 lies this far above the bottom edge
constexpr int kPictureColumns = 16, kPictureRows = 4;
constexpr double kMiddleLow = 0.15, kMiddleHigh = 0.85;

// The five fields of the curve a mode shows.
struct Curve {
  float* start;
  float* startArgument;
  float* end;
  float* width;
  float* time;
  double argumentScale;  // start argument per start value
};

bool CurveOf(TStormDefine& s, int mode, Curve* c) {
  switch (mode) {
    case kMix: *c = {&s.ABStart, &s.ABRotStart, &s.ABEnd, &s.ABWidth, &s.ABTime, 1.0}; return true;
    case kAlpha:
      *c = {&s.alphaStart, &s.alphaRotStart, &s.alphaEnd, &s.alphaWidth, &s.alphaTime, 1.0};
      return true;
    case kScale:
      *c = {&s.scaleStart, &s.scaleRotStart, &s.scaleEnd, &s.scaleWidth, &s.scaleTime, 1.0};
      return true;
    case kRotate:
      *c = {&s.rotateStart, &s.rotateRotStart, &s.rotateEnd, &s.rotateWidth, &s.rotateTime, 360.0};
      return true;
    default: return false;
  }
}

// True when the press edited the record.
bool ColourPress(T3dCore& core, TStormDefine& s, const Press& p) {
  const int w = p.control.nWidth, h = p.control.nHeight;
  const double side = float(h * 0.25);  // the swatch side, kept as the float it is
  if (!(p.y > h * 0.5 && p.y < int(h * 0.75))) return false;
  if (p.x < side) {
    core.StormColSelect = 0;
  } else if (p.x > w - side) {
    core.StormColSelect = 2;
  } else {
    core.StormColSelect = 1;
    const int x1 = int(p.x - side);
    const double middle = std::clamp(x1 / ((w - side - side) / 100.0) * 0.01, kMiddleLow, kMiddleHigh);
    s.colMiddle = float(middle);
    s.colMiddle2 = float(1.0 - middle);
  }
  return true;
}

bool TimeStripPress(T3dCore& core, const Curve& c, const Press& p) {
  const int w = p.control.nWidth;
  if (!(p.x > kHandleColumn && p.x < w - kHandleColumn)) return false;
  const double t = std::clamp((p.x - kHandleColumn) / ((w - 2 * kHandleColumn) / 100.0), 0.0, 100.0);
  core.StormTime = float(t);
  *c.time = float(t / 100.0);
  return true;
}

bool HandlePress(T3dCore& core, const Curve& c, const Press& p) {
  const int w = p.control.nWidth, h = p.control.nHeight;
  const int y1 = h - kCurveBase - p.y;
  const double v = double(core.StormRangeMax - core.StormRangeMin) / (h - kCurveBase) * y1 * 100.0 + 4.0;
  const double value = std::clamp(v, 0.0, 99.0) / 100.0;
  if (!(y1 > -10 && y1 < h - kCurveBase)) return false;
  if (p.x < kHandleColumn) {
    core.StormMin = float(v);
    *c.start = float(value);
    *c.startArgument = float(value * c.argumentScale);
    *c.width = *c.end - *c.start;
    return true;
  }
  if (p.x > w - kHandleColumn) {
    core.StormMax = float(v);
    *c.end = float(value);
    *c.width = *c.end - *c.start;
    return true;
  }
  return false;
}

bool CurvePress(T3dCore& core, const Curve& c, const Press& p) {
  if (p.y >= p.control.nHeight - kHandleColumn) return TimeStripPress(core, c, p);
  return HandlePress(core, c, p);
}

bool PicturePress(T3dCore& core, TStormDefine& s, const Press& p) {
  const double column = std::clamp(std::trunc(p.x / (p.control.nWidth / double(kPictureColumns))), 0.0,
                                    double(kPictureColumns - 1));
  const double row =
      std::clamp(std::trunc(p.y / (p.control.nHeight / double(kPictureRows))), 0.0, double(kPictureRows - 1));
  const int cell = int(column) + kPictureColumns * int(row);
  if (core.StormMode == kPictureA) {
    core.StormParticleA = s.ParticleA = cell;
  } else {
    core.StormParticleB = s.ParticleB = cell;
  }
  return true;
}

bool EditStorm(T3dCore& core, TStormDefine& s, const Press& p) {
  switch (core.StormMode) {
    case kColours: return ColourPress(core, s, p);
    case kPictureA:
    case kPictureB: return PicturePress(core, s, p);
    default: {
      Curve c{};
      return CurveOf(s, core.StormMode, &c) && CurvePress(core, c, p);
    }
  }
}

bool FitsTheFormulas(const TMControl& c) {
  return c.nWidth > 2 * kHandleColumn && c.nHeight > kCurveBase;
}

}  // namespace

Ending StormModeSelect(T3dCore& core, const Press& p) {
  LightRun(core, ID_LIST_STORM_PARTICLE_A, kSelectorGroup, -1);
  p.control.bSelected = 1;
  core.StormMode = p.control.nID - ID_LIST_STORM_PARTICLE_A;
  core.RedrawUI();
  return Ending::Through;
}

void StormEditorPress(T3dCore& core, const Press& p) {
  TModel* m = LiveModel(core.CurrentModel);
  if (m && m->StormDefs && FitsTheFormulas(p.control) && EditStorm(core, *m->StormDefs, p)) m->SetGuid();
  core.RedrawUI();
}

}  // namespace cmds
