// The used-colour swatches of the list page's information section: select
// the vertices of one colour, add or remove them, or pick the colour
// (press_colour.h).
#include <array>
#include <cstdio>

#include "core/core3d.h"
#include "editor/input/press_colour.h"
#include "editor/views/object_info.h"
#include "model/file_palette.h"
#include "model/palette.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace cmds {

namespace {

constexpr int kNoCell = -1;

// The swatch cell strictly inside which the window point lies (the lines
// between cells hit nothing); kNoCell when none.
int CellAt(const TMControl& c, int n, int px, int py) {
  int hit = kNoCell;
  views::WalkColorCells(c, n, [&](int k, int x, int y, int cell) {
    if (hit == kNoCell && x < px && px < x + cell && y < py && py < y + cell) hit = k;
  });
  return hit;
}

// The picked colour and the selector's swatch take a palette colour.
void PickColour(T3dCore& core, int index, int swatch) {
  std::printf("%d %d\n", index, swatch);
  const TRGBAColor& c = Colors[index];
  core.ColRGB.r = ColorByte(c.r), core.ColRGB.g = ColorByte(c.g), core.ColRGB.b = ColorByte(c.b);
  core.ColRGB.a = ColorByte(c.a);
  TRGBALColor& shown = SelectorSwatch(core);
  shown.r = core.ColRGB.r, shown.g = core.ColRGB.g, shown.b = core.ColRGB.b;
  core.ColRGB.l = core.ColRGB.s = 255;
  core.GetLCol();
}

// The corners of `index`'s colour selected (or, removing, deselected); a face
// keeps its flags only when all three corners carry the colour.
void SelectColour(int object, int index, bool remove) {
  int32_t vs = 0, ve = -1, fs = 0, fe = -1;
  if (!ObjectGeometry(object, vs, ve, fs, fe)) return;
  MarkSelectionChanged();  // the 3D view keeps "nothing selected" until told
  for (int32_t f = fs; f <= fe; ++f) {
    TFaceVertex& flags = FaceSelect[f];
    const TFaceVertex& corners = FaceVerts[f];
    const TFaceColor& colours = FaceCols[f];
    const std::array<int32_t*, 3> flag = {&flags.v1, &flags.v2, &flags.v3};
    const std::array<int32_t, 3> vertex = {corners.v1, corners.v2, corners.v3};
    const std::array<int32_t, 3> colour = {colours.col1, colours.col2, colours.col3};
    for (int32_t* k : flag) *k = 0;
    int count = 0;
    for (size_t k = 0; k < 3; ++k) {
      if (colour[k] != index || !Vertexes.InRange(vertex[k])) continue;
      Vertexes[vertex[k]].sel = remove ? 0 : 1;
      if (!remove) {
        *flag[k] = 1;
        ++count;
      }
    }
    if (count < 3) {
      for (int32_t* k : flag) *k = 0;
    }
  }
}

}  // namespace

void UsedColorSwatchPress(T3dCore& core, const Press& p) {
  const int object = ValidModel(core.CurrentModel) ? core.CurrentModel : -1;
  NullColorBuffers();
  const int n = GetColorCount(object, 0);
  const FilePalette& palette = SavePalette();
  const int k = CellAt(p.control, n, p.x + p.control.nX, p.y + p.control.nY);
  if (k == kNoCell || k >= n || k >= palette.Count()) return;
  const int index = palette.SceneIndex(k);
  if (index < 0 || index >= ColorCount || !Colors.InRange(index)) return;
  const bool ctrl = p.ctrl != 0, shift = p.shift != 0;
  if (!ctrl && !shift) VertexSelectOff(object, 0);
  if (ctrl && shift) {
    PickColour(core, index, k);
  } else {
    SelectColour(object, index, ctrl);
  }
  core.RedrawUI();
}

}  // namespace cmds
