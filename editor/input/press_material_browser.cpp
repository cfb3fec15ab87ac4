// The material browser: its press and the Add, Remove and Apply Material
// buttons on its current slot (press_material.h).
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/core3d.h"
#include "editor/input/press_material.h"

namespace cmds {

namespace {

constexpr int kFolderCells = 4;  // cells 0..3 are the folder icons, four to a row
constexpr int kLastSlot = 59;    // slots 0..59 of a folder are used

// The current slot; the browser press keeps folder and position in range,
// a value set elsewhere is clamped rather than read past the table.
std::shared_ptr<TMaterial>& CurrentSlot(T3dCore& core) {
  const int folder = std::clamp(core.materialBrowserFolder, 0, T3dCore::kMaterialFolders - 1);
  const int pos = std::clamp(core.materialBrowserPos, 0, T3dCore::kMaterialSlots - 1);
  return core.materialBrowserSlot[size_t(folder)][size_t(pos)];
}

}  // namespace

Ending BrowserSlotAdd(T3dCore& core, const Press&) {
  std::shared_ptr<TMaterial>& slot = CurrentSlot(core);
  if (!slot) slot = std::make_shared<TMaterial>();
  StoreEditedMaterial(core, *slot);
  return Ending::Through;
}

Ending BrowserSlotClear(T3dCore& core, const Press&) {
  std::shared_ptr<TMaterial>& slot = CurrentSlot(core);
  if (!slot) return Ending::Through;
  slot.reset();
  core.RedrawUI();
  return Ending::Through;
}

Ending BrowserSlotLoad(T3dCore& core, const Press&) {
  const std::shared_ptr<TMaterial> slot = CurrentSlot(core);
  if (!slot) return Ending::Through;
  LoadMaterial(core, *slot);
  core.RedrawUI();
  return Ending::Through;
}

void MaterialBrowserPress(T3dCore& core, const Press& p) {
  if (p.control.nWidth <= 0) return;
  const float cell = float(p.control.nWidth) / float(kFolderCells);
  const int column = int(std::trunc(float(p.x) / cell)), row = int(std::trunc(float(p.y) / cell));
  const int n = row * kFolderCells + column + core.materialBrowserStart;
  if (n < 0) return;  // above or left of the grid: no cell
  if (n < kFolderCells) {
    core.materialBrowserFolder = n;
  } else {
    core.materialBrowserPos = std::min(n - kFolderCells, kLastSlot);
  }
  core.RedrawUI();
}

}  // namespace cmds
