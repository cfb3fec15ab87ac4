// Grid layout: turns every control's placement in grid cells into its pixel
// rectangle. The whole interface scales with the window; only the indent
// shrinks on low windows, and file lists derive their entry columns and rows
// from fixed entry sizes.
#include <cmath>
#include <utility>

#include "framework/control_codes.h"
#include "framework/control_list.h"

namespace {

constexpr int kFileEntryWidth = 280;
constexpr int kFileEntryHeight = 22;

// Truncation toward zero that stays defined for any placement the editor
// writes: values beyond +-1e9 pixels are clamped, NaN gives 0.
int TruncPixels(double v) {
  if (std::isnan(v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return static_cast<int>(v);
}

}  // namespace

int TOstrelControl::LayoutSurfaceWidth() { return 0; }
int TOstrelControl::LayoutSurfaceHeight() { return 0; }
int TOstrelControl::LayoutStatusHeight() { return 0; }

// width, height and statusHeight come from the window code's resize; -1, -1
// lays out over the current surface less the status band. Both paths take
// the same status height, so a relayout after a panel switch matches the
// layout of the resize before it.
int TOstrelControl::ResetControlPositions(int width, int height, int statusHeight) {
  int areaWidth = LayoutSurfaceWidth();
  int areaHeight = LayoutSurfaceHeight();
  if (GotStatus != 0) areaHeight -= LayoutStatusHeight();
  if (width > 1 && height >= 0) {
    areaWidth = width;
    areaHeight = height - statusHeight;
  }

  // Cell sizes and indents are single precision; each pixel value is then
  // formed in double precision from them and truncated.
  const float cellWidth = static_cast<float>(areaWidth) / static_cast<float>(AppGridX);
  const float cellHeight = static_cast<float>(areaHeight) / static_cast<float>(AppGridY);

  for (int i = 0; i <= ControlCount; ++i) {
    TMControl* c = Control(i);
    if (c == nullptr) continue;
    float indent = static_cast<float>(c->bIndent);
    if (areaHeight < 900) {
      indent = indent * 0.75f;
      if (areaHeight < 800) indent = indent * 0.75f;
    }
    const double cw = cellWidth;
    const double ch = cellHeight;
    const double in = indent;
    c->nX = TruncPixels(cw * static_cast<double>(c->bXPos) + in);
    c->nWidth = TruncPixels(cw * static_cast<double>(c->bXCount) - in - in);
    c->nY = TruncPixels(ch * static_cast<double>(c->bYPos) + in);
    c->nHeight = TruncPixels(ch * static_cast<double>(c->bYCount) - in - in);
    c->nX1 = c->nX + c->nWidth;
    c->nY1 = c->nY + c->nHeight;
    c->nXMid = c->nX + c->nWidth / 2;
    c->nYMid = c->nY + c->nHeight / 2;
    if (c->nType == ControlCodes::FileList) {
      c->nThumbX = c->nWidth / kFileEntryWidth;
      c->nThumbY = c->nHeight / kFileEntryHeight;
    }
  }
  return 0;
}

int TOstrelControl::SwapControlPositions(int a, int b) {
  TMControl* ca = Control(a);
  TMControl* cb = Control(b);
  if (ca == nullptr || cb == nullptr) return 0;
  std::swap(ca->bXGrid, cb->bXGrid);
  std::swap(ca->bXPos, cb->bXPos);
  std::swap(ca->bXCount, cb->bXCount);
  std::swap(ca->bYGrid, cb->bYGrid);
  std::swap(ca->bYPos, cb->bYPos);
  std::swap(ca->bYCount, cb->bYCount);
  std::swap(ca->bIndent, cb->bIndent);
  std::swap(ca->nUser1, cb->nUser1);
  return 0;
}
