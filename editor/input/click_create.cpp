// The primitive panel's click commands. Each page's "Create" sits in the
// same cell, so only the shown page's can be hit. The makers build through
// the builder and make the new object current; these commands only choose
// the maker. Push buttons: the release redraws.
#include "editor/input/click_create.h"

#include <array>

#include "core/core3d.h"
#include "framework/control_ids.h"

namespace cmds {

namespace {

// Width, height, top, bottom, left and right of each preset, in number order.
struct GridShape {
  int width, height, top, bottom, left, right;
};
constexpr std::array<GridShape, 6> kGridPresets = {{
    {2, 2, 0, 0, 0, 0},    // 476 "2x2"
    {10, 10, 0, 0, 0, 0},  // 477 "10x10"
    {2, 1, 1, 1, 0, 0},    // 478
    {2, 2, 1, 1, 0, 0},    // 479
    {2, 3, 1, 0, 0, 0},    // 480
    {3, 2, 1, 1, 0, 0},    // 481
}};

}  // namespace

void CreateShape(T3dCore& core, const Click& k) { core.CreatePrimitive(); }

void CreateCustom(T3dCore& core, const Click& k) { core.CreateCustomPrimitive(); }

// The grid comes from the grid fields and the current view, whatever control is passed.
void CreateGrid(T3dCore& core, const Click& k) { core.CreateGridPrimitive(k.control); }

// By the vertex page's tool: "Skeleton" adds a rig, the voxel tools remove
// or fill the voxel box; the other tools (and the extras choices) do nothing.
void CreateVertexPage(T3dCore& core, const Click& k) { core.CreateCloudModifier(); }

// The press has lit the radio member already; the choice itself is kept
// only here.
void ExtrasChoose(T3dCore& core, const Click& k) { core.ExtrasPrimitive = k.control.nID - ID_EDITOR_EXTRAS_QUOR; }

void CreateExtras(T3dCore& core, const Click& k) { core.CreateExtrasPrimitive(); }

// The six grid sliders and fields take the preset and the views preview it;
// nothing is built until the grid page's "Create".
void GridPreset(T3dCore& core, const Click& k) {
  const int i = k.control.nID - ID_EDITOR_GRID_2X2;
  if (i < 0 || i >= int(kGridPresets.size())) return;
  const GridShape& g = kGridPresets[size_t(i)];
  core.SetCustomGrid(g.width, g.height, g.top, g.bottom, g.left, g.right);
}

}  // namespace cmds
