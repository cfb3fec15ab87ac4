#include "editor/input/click_channels.h"

#include <memory>

#include "core/core3d.h"
#include "framework/control_ids.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr size_t kChannels = 5;
constexpr size_t kStoreOne = 5;  // the slot of Copy and Paste; 0..4 are Copy All's

// The selected member of a group, null for other objects and for a group
// without a selected (or with an empty) member slot.
TGroup* SelectedMember(TModel& m) {
  if (m.nType != ModelType::Group || m.GroupObjectSelect < 0 || m.GroupObjectSelect >= TModel::kGroupSlots) {
    return nullptr;
  }
  return m.GroupObjects[size_t(m.GroupObjectSelect)].get();
}

// The channels, each one that is missing made new first (a member slot
// holds none until something needs them), so nothing is read through null.
TAnimChannels& Made(TAnimChannels& channels) {
  for (TAnimRef& a : channels) {
    if (!a) a = std::make_shared<TAnim>();
  }
  return channels;
}

// The channels that Copy and Paste work on: a polygon model's own, a
// group's selected member's, or the group's own while none is selected;
// other kinds have none.
TAnimChannels* CopiedChannels(TModel& m) {
  if (m.nType == ModelType::Polygon) return &Made(m.AnimModel);
  if (m.nType != ModelType::Group) return nullptr;
  TGroup* member = SelectedMember(m);
  return &Made(member ? member->AnimGroup : m.AnimModel);
}

// The shown channel number, -1 outside 0..4.
int ShownChannel(const T3dCore& core) {
  const int c = core.currentAnimControl;
  return c >= 0 && c < int(kChannels) ? c : -1;
}

// Runs edit on the shown channel of the current object and, for a group
// with a selected member, on that member's channel too; then the object's
// identity is renewed and the panel redrawn.
template <class Edit>
void EditShownChannels(T3dCore& core, Edit edit) {
  TModel* m = LiveModel(core.CurrentModel);
  const int c = ShownChannel(core);
  if (!m || c < 0) return;
  edit(*Made(m->AnimModel)[size_t(c)]);
  if (TGroup* member = SelectedMember(*m)) edit(*Made(member->AnimGroup)[size_t(c)]);
  m->SetGuid();
  core.RedrawUI();
}

// The play rate follows the speed, negated while reversed.
void SetDirection(TAnim& a, int reverse) {
  a.reverse = reverse;
  const float rate = static_cast<float>(a.speed / 100.0);
  a.fSpeed = reverse == 0 ? rate : -rate;
}

// The store's six slots, made on the first copy.
void MakeStore(T3dCore& core) {
  if (core.storeAnim[0]) return;
  for (TAnimRef& slot : core.storeAnim) slot = std::make_shared<TAnim>();
}

}  // namespace

void ChannelCopy(T3dCore& core, const Click&) {
  MakeStore(core);
  TModel* m = LiveModel(core.CurrentModel);
  TAnimChannels* channels = m ? CopiedChannels(*m) : nullptr;
  const int c = ShownChannel(core);
  if (channels && c >= 0) core.storeAnim[kStoreOne]->copy((*channels)[size_t(c)].get());
}

void ChannelPaste(T3dCore& core, const Click&) {
  if (!core.storeAnim[0]) return;
  TModel* m = LiveModel(core.CurrentModel);
  TAnimChannels* channels = m ? CopiedChannels(*m) : nullptr;
  const int c = ShownChannel(core);
  if (channels && c >= 0) (*channels)[size_t(c)]->copy(core.storeAnim[kStoreOne].get());
  core.RedrawUI();
}

void ChannelCopyAll(T3dCore& core, const Click&) {
  MakeStore(core);
  TModel* m = LiveModel(core.CurrentModel);
  TAnimChannels* channels = m ? CopiedChannels(*m) : nullptr;
  if (!channels) return;
  for (size_t c = 0; c < kChannels; ++c) core.storeAnim[c]->copy((*channels)[c].get());
}

void ChannelPasteAll(T3dCore& core, const Click&) {
  if (!core.storeAnim[0]) return;
  TModel* m = LiveModel(core.CurrentModel);
  TAnimChannels* channels = m ? CopiedChannels(*m) : nullptr;
  if (!channels) return;
  for (size_t c = 0; c < kChannels; ++c) (*channels)[c]->copy(core.storeAnim[c].get());
}

void ChannelChoose(T3dCore& core, const Click& k) {
  core.currentAnimControl = k.control.nID - ID_LIST_ANIM_CHANNEL_1;
  core.RedrawAnimControl();
}

void ChannelWave(T3dCore& core, const Click& k) {
  const int wave = k.control.nID - ID_LIST_ANIM_SAWUP;
  EditShownChannels(core, [wave](TAnim& a) { a.wave = wave; });
}

void ChannelReverse(T3dCore& core, const Click& k) {
  const int reverse = k.control.bSelected != 0 ? 1 : 0;
  EditShownChannels(core, [reverse](TAnim& a) { SetDirection(a, reverse); });
}

void ChannelTarget(T3dCore& core, const Click& k) {
  const int target = k.control.nID - ID_LIST_ANIM_OFF;
  EditShownChannels(core, [target](TAnim& a) { a.send = target; });
}

}  // namespace cmds
