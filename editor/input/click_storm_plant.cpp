// Click commands of particle storms and plants (click_storm_plant.h).
//
// [SECTION] What each command does, in order
//   830 New storm      palette entry (0, 200, 200, 255) through AddColor;
//                      "Storm", kind 10 (the builder gives it its storm
//                      record): two vertices at the origin, one face on
//                      corners 0, 1, 0 in that colour; it becomes current
//   831 Duplicate      ObjectStormDuplicate: nothing without a storm record
//   826 Add            Additive = the toggle's new state; SetGuid, RedrawUI
//   833 Facing         the control after it (834) dark, FlatFacing 0; SetGuid, RedrawUI
//   834 Flat           the control before it (833) dark, FlatFacing 1; SetGuid, RedrawUI
//   850 New plant      "Plant", kind 8, ModelBegin and ModelEnd only (no
//                      vertex, face or palette entry: its ranges read 0..0)
//   878 Add Visible    plant only: v = GetFirstVisibleModel (which clears the
//                      plant's selection first); none: stop. ListOpen 1; an
//                      empty slot treeEdit gets a new part, slots 1 to 3 with
//                      the profile 70, 90, 99, 90, 70 and that row sampled;
//                      the part's model = v, its other settings kept
//   879 Remove         plant only: ListOpen 1, slot treeEdit emptied (the
//                      sampled rows stay)
// The storm toggles without a storm record, and the plant commands on
// another kind, change nothing. The plant's 851 "Duplicate" and 852
// "Delete" have no command. No command here takes an undo snapshot.
#include "editor/input/click_storm_plant.h"

#include <memory>

#include "core/core3d.h"
#include "model/builder.h"
#include "model/store.h"

namespace cmds {

namespace {

// A new branch, leaf or flower part's profile, percent, bottom point first.
constexpr float kPartProfile[5] = {70, 90, 99, 90, 70};


TStormDefine* CurrentStorm(T3dCore& core) {
  TModel* m = CurrentObject(core);
  return m ? m->StormDefs.get() : nullptr;
}

TModel* CurrentPlant(T3dCore& core) {
  TModel* m = CurrentOfKind(core, ModelType::Plant);
  return m && m->TreeObject ? m : nullptr;
}

// The part slot being edited; null when treeEdit names none.
std::shared_ptr<TTreePart>* EditedSlot(T3dCore& core, TTree& tree) {
  if (core.treeEdit < 0 || core.treeEdit >= TTree::kParts) return nullptr;
  return &tree.Part[size_t(core.treeEdit)];
}

void SetFlatFacing(T3dCore& core, const Click& k, int flat, int partnerOffset) {
  TStormDefine* s = CurrentStorm(core);
  if (!s) return;
  if (TMControl* partner = core.Control(k.control.nArrayPos + partnerOffset)) partner->bSelected = 0;
  s->FlatFacing = flat;
  RenewCurrent(core);
  core.RedrawUI();
}

}  // namespace

void StormNew(T3dCore& core, const Click& k) { NewMarkerObject(core, "Storm", ModelType::Storm); }

void StormDuplicate(T3dCore& core, const Click& k) { core.ObjectStormDuplicate(core.CurrentModel); }

void StormAdditiveSwitch(T3dCore& core, const Click& k) {
  TStormDefine* s = CurrentStorm(core);
  if (!s) return;
  s->Additive = k.control.bSelected;
  RenewCurrent(core);
  core.RedrawUI();
}

// Facing and Flat stand next to each other in the control table.
void StormFacingSwitch(T3dCore& core, const Click& k) { SetFlatFacing(core, k, 0, +1); }

void StormFlatSwitch(T3dCore& core, const Click& k) { SetFlatFacing(core, k, 1, -1); }

// A plant owns no geometry: its parts are other objects.
void PlantNew(T3dCore& core, const Click& k) { NewEmptyObject(core, "Plant", ModelType::Plant); }

void PlantPartAddVisible(T3dCore& core, const Click& k) {
  TModel* plant = CurrentPlant(core);
  if (!plant) return;
  const int v = core.GetFirstVisibleModel();
  if (v < 0) return;
  plant->ListOpen = 1;
  TTree& tree = *plant->TreeObject;
  std::shared_ptr<TTreePart>* slot = EditedSlot(core, tree);
  if (!slot) return;
  if (!*slot) {
    *slot = std::make_shared<TTreePart>();
    if (core.treeEdit > 0) {
      const float* p = kPartProfile;
      (*slot)->Set(p[0], p[1], p[2], p[3], p[4]);
      tree.FillProfile(core.treeEdit - 1, p[0], p[1], p[2], p[3], p[4]);
    }
  }
  (*slot)->model = v;
}

void PlantPartRemove(T3dCore& core, const Click& k) {
  TModel* plant = CurrentPlant(core);
  if (!plant) return;
  plant->ListOpen = 1;
  if (std::shared_ptr<TTreePart>* slot = EditedSlot(core, *plant->TreeObject)) slot->reset();
}

}  // namespace cmds
