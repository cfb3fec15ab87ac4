// [SECTION] Material and texture panel: the five surface flags, the alpha
// switch, the sixteen material faders (whose values currentMaterial keeps),
// the atlas resolution and the main and decal tile sizes.
//
// Which record a control reads, by the current object's kind:
//   current object             flags and faders            alpha switch, tiles
//   0 polygon                  the object; enabled         the object
//   11 text, 12 voxel          the object; enabled         left as they are
//   1 group, member selected   the member; enabled         the member
//   1 group, none selected     disabled, values kept       left as they are
//   any other kind, or none    disabled, values kept       left as they are
// A material fader copies its nPos into currentMaterial in every case, so a
// disabled one passes on the value of the last object that had one.
#include <optional>

#include "editor/views/pre_draw_families.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"

namespace views {
namespace {

// The surface fields that TModel and TGroup share (raise is Raise in a group).
struct Surface {
  int isLight, isFauxLight, isGlass, castShadow, is2Sided, alphaOn;
  int material, data1, data2, data3, data4, fade, smooth, reflect, shine, bump, invert, raise;
  int SSS, SSScatter, SSBounce, SAlpha;
  int image1x, image1y, image1width, image1height, image2x, image2y, image2width, image2height;
};

template <class Record>
Surface SurfaceOf(const Record& r, int raise) {
  return {r.isLight, r.isFauxLight, r.isGlass, r.castShadow, r.is2Sided, r.alphaOn,
          r.material, r.data1, r.data2, r.data3, r.data4, r.fade, r.smooth, r.reflect, r.shine, r.bump,
          r.Invert, raise, r.SSS, r.SSScatter, r.SSBounce, r.SAlpha,
          r.image1x, r.image1y, r.image1width, r.image1height, r.image2x, r.image2y, r.image2width,
          r.image2height};
}

// The selected member of a group, or null.
const TGroup* SelectedMember(const TModel& m) {
  if (m.GroupObjectSelect < 0 || m.GroupObjectSelect >= TModel::kGroupSlots) return nullptr;
  return m.GroupObjects[size_t(m.GroupObjectSelect)].get();
}

// The record the flags and faders read (tiles false) or the alpha switch and
// the tile controls read (tiles true); none when the table above says so.
std::optional<Surface> SourceOf(const TModel* m, bool tiles) {
  if (!m) return std::nullopt;
  switch (m->nType) {
    case ModelType::Polygon: return SurfaceOf(*m, m->raise);
    case ModelType::Text:
    case ModelType::Voxel: return tiles ? std::nullopt : std::optional<Surface>(SurfaceOf(*m, m->raise));
    case ModelType::Group:
      if (const TGroup* g = SelectedMember(*m)) return SurfaceOf(*g, g->Raise);
      return std::nullopt;
    default: return std::nullopt;
  }
}

struct Flag {
  int id;
  int Surface::*value;
};
constexpr Flag kFlags[] = {
    {ID_TEXTURE_ISLIGHT, &Surface::isLight},       {ID_TEXTURE_ISFAUX, &Surface::isFauxLight},
    {ID_TEXTURE_ISGLASS, &Surface::isGlass},       {ID_TEXTURE_CASTSHADOW, &Surface::castShadow},
    {ID_TEXTURE_IS2SIDED, &Surface::is2Sided},
};

struct Fader {
  int id;
  int Surface::*value;
  int32_t TMaterial::*kept;
};
constexpr Fader kFaders[] = {
    {ID_TEXTURE_TYPE, &Surface::material, &TMaterial::kind},
    {ID_TEXTURE_DATA1, &Surface::data1, &TMaterial::data1},
    {ID_TEXTURE_DATA2, &Surface::data2, &TMaterial::data2},
    {ID_TEXTURE_DATA3, &Surface::data3, &TMaterial::data3},
    {ID_TEXTURE_DATA4, &Surface::data4, &TMaterial::data4},
    {ID_TEXTURE_FADE, &Surface::fade, &TMaterial::fade},
    {ID_TEXTURE_SMOOTH, &Surface::smooth, &TMaterial::smooth},
    {ID_TEXTURE_REFLECT, &Surface::reflect, &TMaterial::reflect},
    {ID_TEXTURE_SHINE, &Surface::shine, &TMaterial::shine},
    {ID_TEXTURE_BUMP, &Surface::bump, &TMaterial::bump},
    {ID_TEXTURE_INVERT, &Surface::invert, &TMaterial::invert},
    {ID_TEXTURE_CUTOFF, &Surface::raise, &TMaterial::raise},
    {ID_TEXTURE_SSS, &Surface::SSS, &TMaterial::SSS},
    {ID_TEXTURE_THICK, &Surface::SSScatter, &TMaterial::SSScatter},
    {ID_TEXTURE_BOUNCE, &Surface::SSBounce, &TMaterial::SSBounce},
    {ID_TEXTURE_SALPHA, &Surface::SAlpha, &TMaterial::SAlpha},
};

// The four tile-size faders: "Width" and "Height" of the main and the decal tile.
struct TileFader {
  int id;
  int Surface::*value;
  int T3dCore::*kept;
};
constexpr TileFader kTileFaders[] = {
    {ID_TEXTURE_TILE_ROWS, &Surface::image1width, &T3dCore::TextureTileWidth},
    {ID_TEXTURE_TILE_COLUMNS, &Surface::image1height, &T3dCore::TextureTileHeight},
    {ID_TEXTURE_DECAL_ROWS, &Surface::image2width, &T3dCore::TextureTile2Width},
    {ID_TEXTURE_DECAL_COLUMNS, &Surface::image2height, &T3dCore::TextureTile2Height},
};

// The atlas control itself is left alone; the editor's tile geometry and
// the atlas selection follow the object, before the atlas and the tile
// faders (later in the table) are drawn.
void TakeTiles(T3dCore& app, const Surface& s) {
  app.TextureTileWidth = s.image1width;
  app.TextureTileHeight = s.image1height;
  app.TextureTile2Width = s.image2width;
  app.TextureTile2Height = s.image2height;
  TextureMapX = s.image1x;
  TextureMapY = s.image1y;
  app.TextureMapX2 = s.image2x;
  app.TextureMapY2 = s.image2y;
}

}  // namespace

bool PreDrawMaterial(const PreDrawPass& pass) {
  TMControl& c = pass.control;
  for (const Flag& f : kFlags) {
    if (c.nID != f.id) continue;
    c.bEnabled = 0;
    if (const auto s = SourceOf(pass.model, false)) {
      c.bEnabled = 1;
      c.bSelected = (*s).*f.value;
    }
    return true;
  }
  for (const Fader& f : kFaders) {
    if (c.nID != f.id) continue;
    c.bEnabled = 0;
    if (const auto s = SourceOf(pass.model, false)) {
      c.bEnabled = 1;
      c.nPos = (*s).*f.value;
    }
    pass.app.currentMaterial.*f.kept = c.nPos;
    return true;
  }
  for (const TileFader& f : kTileFaders) {
    if (c.nID != f.id) continue;
    if (const auto s = SourceOf(pass.model, true)) {
      c.nPos = (*s).*f.value;
      pass.app.*f.kept = c.nPos;
    }
    return true;
  }
  switch (c.nID) {
    case ID_TEXTURE_ALPHA_ON:
      if (const auto s = SourceOf(pass.model, true)) c.bSelected = s->alphaOn;
      return true;
    case ID_TEXTURE_TEXTUREMAP:
      if (const auto s = SourceOf(pass.model, true)) TakeTiles(pass.app, *s);
      return true;
    case ID_TEXTURE_X_RES: c.nPos = TextureMapXRes; return true;
    case ID_TEXTURE_Y_RES: c.nPos = TextureMapYRes; return true;
    default: return false;
  }
}

}  // namespace views
