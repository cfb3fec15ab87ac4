/*
 * Finds a place for a member in a group's fixed slot array and copies material and animation
 * channels into records. Taking a slot and filling it are separate steps: the search copies no
 * values and leaves Deleted as it found it.
 */
#include "editor/input/group_slots.h"

#include <memory>

#include "model/model_record.h"

namespace cmds {

int TakeFreeSlot(TModel& group, int from) {
  // A negative start counts as 0. With slots 0 and 1 live and 2 removed, the result is 2, and the
  // same call gives 2 again until Deleted is cleared.
  for (int s = from < 0 ? 0 : from; s < TModel::kGroupSlots; ++s) {
    TGroupRef& slot = group.GroupObjects[size_t(s)];
    if (!slot) slot = std::make_shared<TGroup>();
    else if (slot->Deleted == 0) continue;
    return s;
  }
  return -1;
}

int TakeMemberSlot(TModel& group, int from) {
  const int s = TakeFreeSlot(group, from);
  if (s >= 0) {
    group.ListOpen = 1;
    // Grows on each successful take, so call once per member added.
    group.GroupObjectCount += 1;
  }
  return s;
}

TGroup* LiveSlot(TModel& group, int slot) {
  if (slot < 0 || slot >= TModel::kGroupSlots) return nullptr;
  TGroup* g = group.GroupObjects[size_t(slot)].get();
  return g && g->Deleted == 0 ? g : nullptr;
}

namespace {

// One field list for both sources: every material value a member carries
// except alpha and the float tint, which a refilled slot keeps.
template <typename From>
void CopyMaterial(const From& f, TGroup& t, int raise) {
  t.isLight = f.isLight;
  t.isFauxLight = f.isFauxLight;
  t.isGlass = f.isGlass;
  t.is2Sided = f.is2Sided;
  t.castShadow = f.castShadow;
  t.reflect = f.reflect;
  t.shine = f.shine;
  t.image1x = f.image1x;
  t.image1y = f.image1y;
  t.image1width = f.image1width;
  t.image1height = f.image1height;
  t.image2x = f.image2x;
  t.image2y = f.image2y;
  t.image2width = f.image2width;
  t.image2height = f.image2height;
  t.alphaOn = f.alphaOn;
  t.material = f.material;
  t.data1 = f.data1;
  t.data2 = f.data2;
  t.data3 = f.data3;
  t.data4 = f.data4;
  t.smooth = f.smooth;
  t.Invert = f.Invert;
  // Passed in because the two sources spell this field differently, raise and Raise.
  t.Raise = raise;
  t.SAlpha = f.SAlpha;
  t.SSS = f.SSS;
  t.SSScatter = f.SSScatter;
  t.SSBounce = f.SSBounce;
  t.bump = f.bump;
  t.fade = f.fade;
  t.surface = f.surface;
  t.red2 = f.red2;
  t.green2 = f.green2;
  t.blue2 = f.blue2;
}

}  // namespace

void CopyMemberMaterial(const TModel& from, TGroup& to) { CopyMaterial(from, to, from.raise); }
void CopyMemberMaterial(const TGroup& from, TGroup& to) { CopyMaterial(from, to, from.Raise); }

void CopyMemberChannels(const TAnimChannels& from, TAnimChannels& to) {
  for (size_t c = 0; c < to.size(); ++c) {
    if (!to[c]) to[c] = std::make_shared<TAnim>();
    // Copies into the existing record, so whoever shares that pointer sees the new values.
    to[c]->copy(from[c].get());
  }
}

}  // namespace cmds
