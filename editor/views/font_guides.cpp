/*
 * Turns the font measures kept in the core into pixel positions around the view origin, then draws
 * the guide lines and their labels. The positions are worked out before any drawing, so each label
 * reuses the y of its line. The step comes from GetGrid and DrawnStep, which keeps the guides in
 * proportion to the grid of the same view.
 */
#include "editor/views/font_guides.h"

#include <utility>

#include "core/core3d.h"
#include "editor/views/view_grid.h"
#include "framework/control.h"
#include "platform/draw2d.h"

float DrawFontGrid(T3dCore& core, const TMControl& c, float hpan, float vpan, float scale) {
  const float B = core.GetGrid(c, scale);
  if (!views::UsableStep(B)) return 0;
  // A drawn step of 40 pixels makes one font unit 4 pixels.
  const float u = DrawnStep(B) * 0.1f;
  const float ox = float(c.nXMid) + hpan, oy = float(c.nYMid) + vpan;
  // The sums are formed in whole font units before they are scaled.
  const float base = oy;
  // Screen y grows downward, so heights above the baseline are subtracted and the descender is
  // added. With oy 300, u 4 and an x-height of 50 the line lies at 100.
  const float xHeight = oy - float(core.fontXHeight) * u;
  const float ascender = oy - float(core.fontXHeight + core.fontAscender) * u;
  const float descender = oy + float(core.fontDescender) * u;
  // The capsline is measured down from the ascender and the crosslines down from the x-height:
  // x-height 50, ascender 20 and capsline 5 put the caps 65 units above the baseline.
  const float caps = oy - float(core.fontXHeight + core.fontAscender - core.fontCapsline) * u;
  const float cross1 = oy - float(core.fontXHeight - core.fontCrossline1) * u;
  const float cross2 = oy - float(core.fontXHeight - core.fontCrossline2) * u;
  const float right = ox + float(core.fontCharWidth) * u, left = ox - float(core.fontCharWidth) * u;

  auto across = [&](float y) { platform::DrawLine(float(c.nX), y, float(c.nX1), y); };
  auto down = [&](float x) { platform::DrawLine(x, float(c.nY), x, float(c.nY1)); };
  platform::SetAlpha(0.75f);
  platform::SetColor(230, 0, 0);
  across(base);
  across(xHeight);
  platform::SetColor(0, 210, 0);
  across(ascender);
  across(descender);
  platform::SetColor(180, 0, 0);
  down(right);
  down(left);
  platform::SetColor(0, 0, 210);
  across(caps);
  across(cross1);
  across(cross2);

  platform::SetColor(150, 150, 150);
  const float lx = float(c.nX + 30);
  const std::pair<const char*, float> labels[] = {{"Baseline", base},   {"x-height", xHeight},   {"ascender", ascender},
                                                  {"descender", descender}, {"capsline", caps},
                                                  {"crossline 1", cross1}, {"crossline 2", cross2}};
  for (const auto& [text, y] : labels) platform::DrawText(text, lx, y);
  return 0;
}
