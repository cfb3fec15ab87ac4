// [SECTION] Information fields and the colour list of the current object.
#include "editor/views/object_info.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/core3d.h"
#include "editor/views/object_list_walk.h"
#include "editor/views/painters.h"
#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/kit_shapes.h"
#include "framework/kit_text.h"
#include "model/file_palette.h"
#include "model/store.h"

namespace views {

namespace {

// The identity shown: a polygon model's own, a group's selected member's.
std::string Identity(const T3dCore& app) {
  const TModel* m = LiveModel(app.CurrentModel);
  if (!m) return "";
  if (m->nType == ModelType::Polygon) return m->GUID;
  if (m->nType != ModelType::Group) return "";
  const int s = m->GroupObjectSelect;
  if (s < 0 || s >= TModel::kGroupSlots) return "";
  const TGroupRef& slot = m->GroupObjects[size_t(s)];
  // NamedObject also finds deleted objects, so a member whose object is deleted still shows its
  // GUID; an empty slot gives an empty text.
  const TModel* member = slot ? NamedObject(slot->Model) : nullptr;
  return member ? member->GUID : "";
}

// The current object's colours, numbered as a saved file numbers them.
int CountColors(const T3dCore& app) {
  NullColorBuffers();
  return GetColorCount(ValidModel(app.CurrentModel) ? app.CurrentModel : -1, 0);
}

std::string Count(const T3dCore& app, bool vertices) {
  // The ranges include their last index: vertices 10 to 17 count as 17 - 10 + 1 = 8. The starting
  // pair 0 and -1 is an empty range.
  int vs = 0, ve = -1, fs = 0, fe = -1;
  if (!ValidModel(app.CurrentModel) || !ObjectGeometry(app.CurrentModel, vs, ve, fs, fe)) return "0";
  return std::to_string(vertices ? ve - vs + 1 : fe - fs + 1);
}

}  // namespace

// Negative counts are raised to 0 first, because the square root of a negative number is NaN,
// which has no int value. Counts up to 8 give 2, 9 to 15 give 3.
int ColorListSide(int n) { return std::max(2, static_cast<int>(std::sqrt(double(std::max(n, 0))))); }

void WalkColorCells(const TMControl& c, int n, const std::function<void(int k, int x, int y, int cell)>& visit) {
  const int cell = c.nHeight / ColorListSide(n);
  if (cell < 1) return;  // no cell would move the walk on
  int x = c.nX, y = c.nY;
  for (int k = 0;; ++k) {
    visit(k, x, y, cell);
    x += cell;
    // x is already the next cell's left edge, so the row wraps unless that cell fits whole. With
    // nX 0, nX1 100 and cell 33, cells start at 0, 33 and 66, and 99 wraps. Only a row's top is
    // tested against nY1, so the last row can hang over the bottom edge.
    if (x > c.nX1 - cell) {
      x = c.nX;
      y += cell;
      if (y >= c.nY1) return;
    }
  }
}

void PaintObjectInfo(T3dCore& app, const TMControl& c) {
  namespace K = ControlCodes;
  std::string text;
  switch (c.nDrawType) {
    case K::IdentityText: text = Identity(app); break;
    case K::CurrentObjectNumber: text = std::to_string(app.CurrentModel); break;
    case K::ColorCount: text = std::to_string(CountColors(app)); break;
    case K::VertexCount: text = Count(app, true); break;
    case K::FaceCount: text = Count(app, false); break;
    default: return;
  }
  MText(c.nX, c.nY, c.nWidth, c.nHeight, TEXT_SHADOW, 0x14, text);
}

void PaintColorList(T3dCore& app, const TMControl& c) {
  const int n = CountColors(app);
  const FilePalette& palette = SavePalette();
  WalkColorCells(c, n, [&](int k, int x, int y, int cell) {
    const float fx = float(x + 2), fy = float(y + 2), side = float(cell - 4);
    // The walk goes on after the colours run out, so k is checked against the count and the
    // palette before the lookup.
    if (k < n && k < palette.Count()) {
      const ByteColor b = PaletteBytes(palette.SceneIndex(k), 255.0f);
      MColorBox(fx, fy, side, side, 6, b.r, b.g, b.b, b.a);
    } else {
      MNullBox(fx, fy, side, side);
    }
  });
}

}  // namespace views
