/*
 * Copies the editor's tile and decal settings into the current object, clears them on both sides,
 * or projects UVs onto it. Each command looks up the live object first and leaves every field
 * alone without one. ForTileTarget then passes what is to change to a generic lambda, and SetGuid
 * runs last, once the new values are in.
 */
#include "editor/input/click_texture_tiles.h"

#include "core/core3d.h"
#include "editor/input/surface_target.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr int kNoDecal = 99;    // decal position of "no decal", and of no cell picked
constexpr int kZeroSizeAs = 2;  // a tile size of 0 is applied as 2 by 2

// Both go in by reference, so the editor's own fields keep the replacement: 0 by 4 becomes 2 by 2,
// not 2 by 4.
void SizeOrDefault(int& width, int& height) {
  if (width == 0 || height == 0) width = height = kZeroSizeAs;
}

// A UV projection of the current object in the view last pressed, then its new identity.
void Project(T3dCore& core, int (T3dCore::*projection)(int model, int view)) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  (core.*projection)(core.CurrentModel, core.CurrentView);
  // The projection's int result is dropped, so the identity is renewed even when no face changed.
  m->SetGuid();
}

}  // namespace

void TileApply(T3dCore& core, const Click&) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  SizeOrDefault(core.TextureTileWidth, core.TextureTileHeight);
  ForTileTarget(*m, [&](auto& r) {
    r.image1x = TextureMapX;
    r.image1y = TextureMapY;
    r.image1width = core.TextureTileWidth;
    r.image1height = core.TextureTileHeight;
  });
  m->SetGuid();
}

void TileClear(T3dCore& core, const Click& k) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  // The size sliders stand just before the button: 358, then 357.
  for (int back = 1; back <= 2; ++back) {
    // Found by table position, so the number is checked too: another control standing there keeps
    // its nPos.
    TMControl* slider = core.Control(k.control.nArrayPos - back);
    if (slider && (slider->nID == ID_TEXTURE_TILE_ROWS || slider->nID == ID_TEXTURE_TILE_COLUMNS)) slider->nPos = 0;
  }
  core.TextureTileWidth = core.TextureTileHeight = 0;
  ForTileTarget(*m, [](auto& r) { r.image1width = r.image1height = 0; });
  m->SetGuid();
}

void DecalClear(T3dCore& core, const Click&) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  core.TextureMapX2 = core.TextureMapY2 = kNoDecal;
  core.TextureTile2Width = core.TextureTile2Height = 0;
  // The position alone marks the decal as gone; image2width and image2height keep their old
  // values.
  ForTileTarget(*m, [](auto& r) { r.image2x = r.image2y = kNoDecal; });
  m->SetGuid();
}

void DecalApply(T3dCore& core, const Click&) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  SizeOrDefault(core.TextureTile2Width, core.TextureTile2Height);
  // One 99 is enough: 99 and 3 become 0 and 0. Straight after DecalClear this applies cell 0, 0 at
  // 2 by 2.
  if (core.TextureMapX2 == kNoDecal || core.TextureMapY2 == kNoDecal) core.TextureMapX2 = core.TextureMapY2 = 0;
  ForTileTarget(*m, [&](auto& r) {
    r.image2x = core.TextureMapX2;
    r.image2y = core.TextureMapY2;
    r.image2width = core.TextureTile2Width;
    r.image2height = core.TextureTile2Height;
  });
  m->SetGuid();
}

void UVApply(T3dCore& core, const Click&) { Project(core, &T3dCore::ObjectApplyUV); }

void UVApplySphere(T3dCore& core, const Click&) { Project(core, &T3dCore::ObjectApplyUVSphere); }

void UVApplyTurned(T3dCore& core, const Click&) { Project(core, &T3dCore::ObjectApplyUVPlus); }

}  // namespace cmds
