// The double click's panel rows: the object list (a plant part's mesh), the
// material browser (the selected slot applied) and the group tools (the
// selected member's transforms reset); see double_click.h.
#include <memory>

#include "core/core3d.h"
#include "editor/input/double_click.h"
#include "editor/views/object_list.h"
#include "framework/control.h"
#include "framework/control_ids.h"
#include "model/store.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

constexpr int kBrowserColumns = 4;  // the first row's four cells are the folders
constexpr int kBrowserSlots = 60;   // slot cells 4..63

// The lowest numbered shown polygon object other than the current one, -1 none.
int OtherShownPolygon(const T3dCore& core) {
  for (int i = 5; i < ObjectCount; ++i) {
    const TModel* m = LiveModel(i);
    if (i != core.CurrentModel && m && m->Visible != 0 && m->nType == ModelType::Polygon) return i;
  }
  return -1;
}

TMaterial* SelectedSlot(T3dCore& core) {
  const int folder = core.materialBrowserFolder, pos = core.materialBrowserPos;
  if (folder < 0 || folder >= T3dCore::kMaterialFolders || pos < 0 || pos >= T3dCore::kMaterialSlots) return nullptr;
  return core.materialBrowserSlot[size_t(folder)][size_t(pos)].get();
}

// With a plant current and another shown polygon object: the plant opened,
// and the part row under it at y given that object as its mesh.
void PlantPartMesh(T3dCore& core, int y, const TMControl& c) {
  TModel* plant = LiveModel(core.CurrentModel);
  if (!plant || plant->nType != ModelType::Plant) return;
  const int mesh = OtherShownPolygon(core);
  if (mesh < 0) return;
  // The rows under the plant's own row: 0 trunk, 1 branch, 2 leaf, 3 flower.
  const int part = (y - core.ObjectListYPos - T3dCore::ObjectListLine - c.nY) / T3dCore::ObjectListLine;
  plant->ListOpen = 1;
  if (part < 0 || part >= TTree::kParts || !plant->TreeObject) return;
  std::shared_ptr<TTreePart>& slot = plant->TreeObject->Part[size_t(part)];
  if (!slot) slot = std::make_shared<TTreePart>();
  slot->model = mesh;
}

}  // namespace

void ObjectListDoubleClick(T3dCore& core, int y, const TMControl& c) {
  PlantPartMesh(core, y, c);
  // The row's select applied at once, as a click's in the name column, and
  // the list drawn again: left pending, the next drawing of the list would
  // apply it whenever that came (a pass standing in for a redraw asked
  // before the press, or any later redraw), and with an object row the walk
  // ends there and keeps it, making that row's object current again at
  // every drawing after (a new object's row never became current).
  core.ObjectListSelect = core.ObjectListOffset + (y - c.nY) / T3dCore::ObjectListLine;
  views::WalkObjectList(core, c);
  core.ObjectListSelect = -1;
  core.RedrawUI();
}

void MaterialBrowserDoubleClick(T3dCore& core, int x, int y, const TMControl& c) {
  const float side = float(c.nWidth) / float(kBrowserColumns);
  const int column = platform::TruncInt(float(x) / side), row = platform::TruncInt(float(y - c.nY) / side);
  const long long index = (long long)row * kBrowserColumns + column + core.materialBrowserStart;
  const TMaterial* slot = SelectedSlot(core);
  if (index < kBrowserColumns || index - kBrowserColumns >= kBrowserSlots || !slot) return;
  core.currentMaterial.Paste(slot);
  if (TMControl* name = core.Control(core.FindControl(core.CurrentPage, ID_TEXTURE_TEXT_FIELD))) {
    name->strText = slot->name;
  }
  core.ReloadMaterials();
  core.RedrawUI();
}

void GroupToolDoubleClick(T3dCore& core, const TMControl& c) {
  TModel* group = LiveModel(core.CurrentModel);
  if (!group) return;
  const int sel = group->GroupObjectSelect;
  if (sel < 0 || size_t(sel) >= TGroupSlots::kSlots) return;
  const TGroupSlots& slots = group->GroupObjects;  // read without making the table
  TGroup* member = slots[size_t(sel)].get();
  if (!member) return;
  const TVertex one(1, 1, 1), zero(0, 0, 0);
  switch (c.nID) {
    case ID_LIST_GROUPS_ARROW: member->Scale = one, member->Rotate = member->BRotate = member->Move = zero; break;
    case ID_LIST_GROUPS_MOVE: member->Move = zero; break;
    case ID_LIST_GROUPS_SCALE: member->Scale = one; break;
    case ID_LIST_GROUPS_ROTATE: member->Rotate = zero; break;
    case ID_LIST_GROUPS_BROTATE: member->BRotate = zero; break;
    default: break;
  }
}

}  // namespace cmds
