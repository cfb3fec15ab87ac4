// The arrow keys' dispatch by the control under the pointer, and the panel
// steps: voxel box, playhead, atlas cell, slider, colour bars (key_arrows.h).
#include "editor/input/key_arrows.h"

#include "core/core3d.h"
#include "editor/input/fader_mapping.h"
#include "editor/input/press_colour.h"
#include "editor/input/surface_target.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/anim_timeline.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace cmds {

namespace {

namespace cc = ControlCodes;

constexpr int kTopLightness = 511, kNeutralLightness = 255;

bool Horizontal(int key) { return key == keys::kLeft || key == keys::kRight; }
int Step(int key) { return key == keys::kLeft || key == keys::kUp ? -1 : +1; }

void VoxelArrow(T3dCore& core, int view, int key) {
  const int s = Step(key);
  const bool across = Horizontal(key);
  switch (view) {
    case ID_VIEWS_FRONT: across ? core.ObjectVoxelMove(s, 0, 0) : core.ObjectVoxelMove(0, -s, 0); break;
    case ID_VIEWS_TOP: across ? core.ObjectVoxelMove(s, 0, 0) : core.ObjectVoxelMove(0, 0, -s); break;
    case ID_VIEWS_LEFT: across ? core.ObjectVoxelMove(0, 0, s) : core.ObjectVoxelMove(0, -s, 0); break;
    default: break;
  }
}

void TimelineArrow(T3dCore& core, int key) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m || !m->TimeLine || !Horizontal(key)) return;
  int& head = core.TimeLinePlayhead;
  if (key == keys::kLeft && head > 0) --head;
  if (key == keys::kRight && head < m->TimeLine->Time) ++head;
  m->TimeLine->GetPositions(float(head));
}

// One atlas coordinate stepped within 0..last; true when it moved.
bool StepCell(int& cell, int step, int last) {
  if (step < 0 ? cell <= 0 : cell >= last) return false;
  cell += step;
  return true;
}

void AtlasArrow(T3dCore& core, int key) {
  const bool b = views::AtlasEditsDecal(core), across = Horizontal(key);
  int& cell = across ? (b ? core.TextureMapX2 : TextureMapX) : (b ? core.TextureMapY2 : TextureMapY);
  if (!StepCell(cell, Step(key), across ? TextureMapXRes : TextureMapYRes)) return;
  TModel* m = LiveModel(core.CurrentModel);
  if (!m || core.TextureTileWidth == 0 || core.TextureTileHeight == 0) return;
  ForTileTarget(*m, [&](auto& r) {
    int& field = across ? (b ? r.image2x : r.image1x) : (b ? r.image2y : r.image1y);
    field = cell;
  });
}

// True for a colour bar: stepped (or left at its bound) and redrawn.
bool ColourBarArrow(T3dCore& core, TMControl& c, int key) {
  const ColourBar bar = ColourBarOf(core, c.nType);
  if (!bar.value) return false;
  // The arrows stop the lightness one below the top a press reaches.
  const int top = c.nType == cc::LightnessBar ? kTopLightness : bar.scale;
  if (StepCell(*bar.value, Step(key), top)) {
    c.nPos += Step(key);
    if (bar.neutralLight) core.ColRGB.l = kNeutralLightness;
    if (bar.shown) core.GetLCol();
  }
  core.RedrawUI();
  return true;
}

bool SliderArrow(T3dCore& core, TMControl& c, int key) {
  StepFader(core, c, Step(key));
  return true;
}

// True when the control under the pointer ended the hook.
bool PanelArrow(T3dCore& core, TMControl& c, int key) {
  if (gVoxelOn != 0 && c.nType == cc::View2D) {
    VoxelArrow(core, c.nID, key);
    core.RedrawUI();
    return true;
  }
  switch (c.nType) {
    case cc::Timeline: TimelineArrow(core, key); return false;
    case cc::TextureMap: AtlasArrow(core, key); return false;
    case cc::HorizontalFader: return Horizontal(key) && SliderArrow(core, c, key);
    default: return Horizontal(key) && ColourBarArrow(core, c, key);
  }
}

}  // namespace

bool IsArrowKey(int key) { return key >= keys::kLeft && key <= keys::kDown; }

bool ArrowKey(T3dCore& core, const KeyPress& k) {
  TMControl* c = core.Control(core.GetControl(core.CurrentPage, k.x, k.y));
  if (c && PanelArrow(core, *c, k.key)) return true;
  ArrowNudge(core, k);
  return false;
}

}  // namespace cmds
