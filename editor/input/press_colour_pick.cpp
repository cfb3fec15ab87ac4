// Picking the colour: the component bars, the hue strip and the palette
// block (press_colour.h).
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/core3d.h"
#include "editor/input/press_colour.h"
#include "editor/views/color_palette.h"
#include "framework/control_codes.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

namespace cc = ControlCodes;

// The hue strip: six segments of 128 steps of f, one channel running at 2 a step in each.
std::array<double, 3> HueAt(double f) {
  if (f < 128) return {255, 2 * f, 0};
  if (f < 256) return {255 - 2 * (f - 128), 255, 0};
  if (f < 384) return {0, 255, 2 * (f - 256)};
  if (f < 512) return {0, 255 - 2 * (f - 384), 255};
  if (f < 640) return {2 * (f - 512), 0, 255};
  return {255, 0, 255 - 2 * (f - 640)};
}

// The colour of the hue picture at a point: its hue across, white at the top
// edge through the pure hue at mid height to black at the bottom edge.
void PickHue(T3dCore& core, const Press& p) {
  const int w = p.control.nWidth, h = p.control.nHeight;
  if (w <= 0 || h <= 0) return;
  std::array<double, 3> rgb = HueAt(double(p.x) * 768.0 / w);
  for (double& c : rgb) c = std::clamp(c, 0.0, 255.0);
  const double v = std::clamp(p.y, 0, h) * (2.0 / h);
  if (v < 0.99) {
    const double t = (1 - v) * 255;
    for (double& c : rgb) c = c * v + t;
  } else if (v > 1.01) {
    for (double& c : rgb) c *= 1 - (v - 1);
  }
  core.ColRGB.r = platform::TruncInt(rgb[0]);
  core.ColRGB.g = platform::TruncInt(rgb[1]);
  core.ColRGB.b = platform::TruncInt(rgb[2]);
  core.ColRGB.l = 255;
  core.GetLCol();
  core.RedrawUI();
}

// A cell of the user palettes: the tab column chooses the group; a colour
// cell becomes the current mark, in the group shown.
bool PickCell(T3dCore& core, views::PaletteCell cell) {
  if (cell.column == 0) {
    core.ColGroup = cell.row;
    return true;
  }
  const int entry = views::PaletteIndex(cell.column, cell.row);
  if (core.ColGroup == views::kSceneGroup) {
    core.CurrentColor = views::kSceneFirstColor + entry;
    core.CurrentColorGroup = views::kSceneGroup;
    core.ColRGB.l = core.ColRGB.s = 255;
    core.GetLCol();
    return true;
  }
  const TRGBALColor* e = views::GroupEntry(core, core.ColGroup, entry);
  if (!e) return false;
  core.CurrentColor = entry;
  core.CurrentColorGroup = core.ColGroup;
  core.ColRGB = *e;
  core.GetLCol();
  return true;
}

}  // namespace

ColourBar ColourBarOf(T3dCore& core, int kind) {
  TRGBALColor& c = core.ColRGB;
  switch (kind) {
    case cc::RedBar: return {&c.r, 255, true, true};
    case cc::GreenBar: return {&c.g, 255, true, true};
    case cc::BlueBar: return {&c.b, 255, true, true};
    case cc::LightnessBar: return {&c.l, 512, false, true};
    case cc::AlphaBar: return {&c.a, 255, false, false};
    case cc::SaturationBar: return {&c.s, 255, false, false};
    case cc::ModifyLightnessBar: return {&core.ColModify, 255, false, false};
    case cc::TintAmountBar: return {&core.ColorTint, 255, false, false};
    default: return {};
  }
}

void ColorBarPress(T3dCore& core, const Press& p) {
  const ColourBar bar = ColourBarOf(core, p.control.nDrawType);
  const int w = p.control.nWidth;
  if (!bar.value || w <= 0) return;
  *bar.value = int32_t(std::clamp<int64_t>(int64_t(p.x) * bar.scale / w, 0, bar.scale));
  if (bar.neutralLight) core.ColRGB.l = 255;
  if (bar.shown) core.GetLCol();
  core.RedrawUI();
}

void HueStripPress(T3dCore& core, const Press& p) { PickHue(core, p); }

void ColorBlockPress(T3dCore& core, const Press& p) {
  constexpr int kUserMode = 1;
  if (core.ColType != kUserMode) {
    PickHue(core, p);
    return;
  }
  // The press takes the cell under it; the slack strips right of and below
  // the cells, and the edge lines, hold no cell and select nothing.
  const views::PaletteCell cell = views::PaletteCellAt(p.control, p.x, p.y);
  if (!views::IsPaletteCell(cell.column, cell.row)) return;
  core.ColXPos = cell.column;
  core.ColYPos = cell.row;
  if (PickCell(core, cell)) core.RedrawUI();
}

}  // namespace cmds
