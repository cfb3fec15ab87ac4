#include "editor/input/press_texture.h"

#include <array>
#include <cmath>

#include "core/core3d.h"
#include "editor/input/surface_target.h"
#include "editor/views/tool_page_painters.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace cmds {

namespace {

// The copy buffer's fields, in the order of the tile fields.
std::array<int*, 8> CopyBuffer(T3dCore& core) {
  return {&core.copyimage1x, &core.copyimage1y, &core.copyimage1width, &core.copyimage1height,
          &core.copyimage2x, &core.copyimage2y, &core.copyimage2width, &core.copyimage2height};
}

template <class Record>
std::array<int32_t*, 8> TileFields(Record& r) {
  return {&r.image1x, &r.image1y, &r.image1width, &r.image1height,
          &r.image2x, &r.image2y, &r.image2width, &r.image2height};
}

// The eight fields between the copy buffer and the object's (or selected
// member's) tiles, into the buffer or out of it; nothing for other kinds.
void Transfer(T3dCore& core, TModel& m, bool intoBuffer) {
  const auto buffer = CopyBuffer(core);
  ForTileTarget(m, [&](auto& r) {
    const auto fields = TileFields(r);
    for (size_t k = 0; k < fields.size(); ++k) {
      if (intoBuffer) {
        *buffer[k] = *fields[k];
      } else {
        *fields[k] = *buffer[k];
      }
    }
  });
}

// A cell of a grid of `cells` equal parts over `pixels`: trunc(offset / (pixels / cells)),
// in single precision as the atlas painter lays the grid out.
int AtlasCell(int offset, int pixels, int cells) {
  const float size = float(pixels) / float(cells);
  return int(std::trunc(float(offset) / size));
}

}  // namespace

Ending TextureRectCopy(T3dCore& core, const Press&) {
  if (TModel* m = LiveModel(core.CurrentModel)) Transfer(core, *m, true);
  return Ending::Through;
}

Ending TextureRectPaste(T3dCore& core, const Press&) {
  if (TModel* m = LiveModel(core.CurrentModel)) {
    Transfer(core, *m, false);
    // A group keeps its identity: only its member slot changed.
    if (m->nType == ModelType::Polygon) m->SetGuid();
  }
  core.RedrawUI();
  return Ending::Return;
}

void TextureAtlasPress(T3dCore& core, const Press& p) {
  const TMControl& c = p.control;
  if (c.nWidth <= 0 || c.nHeight <= 0 || TextureMapXRes < 1 || TextureMapYRes < 1) return;
  const int column = AtlasCell(p.x, c.nWidth, TextureMapXRes);
  const int row = AtlasCell(p.y, c.nHeight, TextureMapYRes);
  const bool decal = views::AtlasEditsDecal(core);
  if (decal) {
    core.TextureMapX2 = column, core.TextureMapY2 = row;
  } else {
    TextureMapX = column, TextureMapY = row;
  }
  TModel* m = LiveModel(core.CurrentModel);
  if (m && core.TextureTileWidth != 0 && core.TextureTileHeight != 0) {
    ForTileTarget(*m, [&](auto& r) {
      if (decal) {
        r.image2x = column, r.image2y = row;
      } else {
        r.image1x = column, r.image1y = row;
      }
    });
  }
  core.RedrawUI();
}

// The tile previews choose which tile the next atlas press sets; a press
// anywhere on the preview does, whatever the object.
void TileAPress(T3dCore& core, const Press& p) {
  core.TextureAB = 0;
  core.RedrawUI();
}

void TileBPress(T3dCore& core, const Press& p) {
  core.TextureAB = 1;
  core.RedrawUI();
}

}  // namespace cmds
