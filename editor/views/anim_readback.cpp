// [SECTION] Animation channel, wind and timeline: the channel being edited
// (currentAnimControl) of the current object, or of its selected group
// member; the object's own wind bend; the run position while the animation
// plays; the key-frame timeline's loop flag; the four play toggles, lit
// exactly while playback runs (Enter on a focused toggle flips its light
// alone, and a light that lies hides the timer or shows one that is not).
//
// The "Send" radio (760 to 774, member i for send value i) is refreshed in
// full whenever any member is drawn: the members are found from the first
// one's list position. A send value outside 0..14 clears all fifteen.
// Without a channel (no current object, a member that has none yet) the
// channel controls are left as they were.
#include "editor/views/pre_draw_families.h"
#include "framework/control_ids.h"
#include "render/render_state.h"

namespace views {
namespace {

constexpr int kSendMembers = 15;

// The channel shown: the selected member's when the object is a group with
// one, else the object's own.
const TAnim* ShownChannel(const TModel* m, int channel) {
  if (!m || channel < 0 || channel >= int(m->AnimModel.size())) return nullptr;
  if (m->nType == ModelType::Group && m->GroupObjectSelect > -1 && m->GroupObjectSelect < TModel::kGroupSlots) {
    if (const TGroup* g = m->GroupObjects[size_t(m->GroupObjectSelect)].get()) {
      return g->AnimGroup[size_t(channel)].get();
    }
  }
  return m->AnimModel[size_t(channel)].get();
}

void ShowSend(const PreDrawPass& pass, int send) {
  const int first = pass.app.FindControl(pass.app.CurrentPage, ID_LIST_ANIM_OFF);
  if (first < 0) return;
  for (int k = 0; k < kSendMembers; ++k) {
    TMControl* member = pass.app.Control(first + k);
    if (!member) break;
    member->bSelected = k == send ? 1 : 0;
  }
}

bool IsSendMember(int id) { return id >= ID_LIST_ANIM_OFF && id <= ID_LIST_ANIM_YZSIZE; }

}  // namespace

bool PreDrawAnimation(const PreDrawPass& pass) {
  TMControl& c = pass.control;
  const TModel* m = pass.model;
  auto channel = [&pass, m] { return ShownChannel(m, pass.app.currentAnimControl); };
  switch (c.nID) {
    case ID_LIST_ANIM_CHANNEL_SPEED:
      if (const TAnim* a = channel()) c.nPos = a->speed;
      return true;
    case ID_LIST_ANIM_SCALE:
      if (const TAnim* a = channel()) c.nPos = Scaled(a->scale, 100.0f);
      return true;
    case ID_LIST_ANIM_OFFSET:
      if (const TAnim* a = channel()) c.nPos = Scaled(a->offset, 100.0f);
      return true;
    case ID_LIST_ANIM_POSITION:
      if (gAnimRun != 0) c.nPos = gRunTime;
      return true;
    case ID_LIST_ANIM_BEND:
      if (m) c.nPos = Scaled(m->bend, 100.0f);
      return true;
    case ID_LIST_ANIM_JITTER:
      if (m) c.nPos = Scaled(m->bendjitter, 100.0f);
      return true;
    case ID_LIST_ANIM_WIND_SPEED:
      if (m) c.nPos = TruncPixel(1000.0f - m->bendjitterspeed * 100.0f);  // 0.05 shows 995
      return true;
    case ID_BONE_ANIM_LOOP:
      if (m && m->TimeLine) c.bSelected = m->TimeLine->loop;
      return true;
    case ID_LIST_ANIM_RUN:
    case ID_LIST_STORM_ANIM:
    case ID_TEXTURE_ANIM:
    case ID_BONE_ANIM_ANIM:
      c.bSelected = gAnimRun != 0 ? 1 : 0;
      return true;
    default:
      if (!IsSendMember(c.nID)) return false;
      if (const TAnim* a = channel()) ShowSend(pass, a->send);
      return true;
  }
}

}  // namespace views
