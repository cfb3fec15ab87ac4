// [SECTION] Tool panel pages: the sub-pages of the rig, bone and animation
// panel, the pages of the primitive panel, the animation channel controls,
// the group-member tool radios and the grid sliders.
//
// A page is a run of the control list (ShowPrimitiveUI): from the current
// page's first control with the opening number up to the next control with
// the closing number. Neighbours (radio groups, sliders) are reached by their
// position after the first control of the group; a group whose first control
// is missing is left alone.
#include <array>

#include "core/core3d.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/store.h"

namespace {

// Opening label of each bone-page sub-page, in AnimationPage order; each
// sub-page ends at the next object list.
constexpr std::array<int, 5> kBoneSubPages = {ID_BONE_RIG_BONES, ID_BONE_PART_PART, ID_BONE_POSE_POSE,
                                              ID_BONE_ANIM_ANIMATE, ID_BONE_BLEND_BLEND};

constexpr int kShownOnEditor = LAYER_VIEWS | LAYER_EDITOR;

struct Run {
  int first, last;
};

// Primitive panel pages in CurrentSize order; the whole panel runs from the
// grid page's first label to the shapes page's "Create".
constexpr std::array<Run, 5> kPrimitivePages = {{
    {ID_EDITOR_PRIM_TRI, ID_EDITOR_PRIM_CREATE},
    {ID_EDITOR_CUSTOM_SIDES_LABEL, ID_EDITOR_CUSTOM_CREATE},
    {ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_GRID_CREATE},
    {ID_EDITOR_VERTEX_VERTEX, ID_EDITOR_VERTEX_CREATE},
    {ID_EDITOR_EXTRAS_QUOR, ID_EDITOR_EXTRAS_CREATE},
}};
constexpr int kVertexPage = 3;

// The object a sub-page makes current when it still is of its kind.
bool IsLiveOfKind(int model, int kind) {
  const TModel* m = LiveModel(model);
  return m && m->nType == kind;
}

// Values of one animation channel as the channel controls show them; speed
// -1 when the object has no such channel.
struct ChannelShown {
  int speed = -1, wave = 0, reverse = 0, send = 0;
  void Take(const TAnim& a) {
    speed = a.speed;
    wave = a.wave;
    reverse = a.reverse;
    send = a.send;
  }
};

// The channel of the object, replaced by that of its selected group member;
// a member lacking the channel first gets five new ones.
ChannelShown ShownChannel(TModel& m, int channel) {
  ChannelShown shown;
  if (const TAnimRef& a = m.AnimModel[size_t(channel)]) shown.Take(*a);
  if (m.nType != ModelType::Group || m.GroupObjectSelect < 0 || m.GroupObjectSelect >= TModel::kGroupSlots) {
    return shown;
  }
  TGroup* member = m.GroupObjects[size_t(m.GroupObjectSelect)].get();
  if (!member) return shown;  // an empty slot holds no channels to show
  if (!member->AnimGroup[size_t(channel)]) {
    for (TAnimRef& a : member->AnimGroup) a = std::make_shared<TAnim>();
  }
  shown.Take(*member->AnimGroup[size_t(channel)]);
  return shown;
}

}  // namespace

int T3dCore::ShowAnimationUI(int page) {
  for (int first : kBoneSubPages) ShowPrimitiveUI(first, ID_OBJECT_LIST, 0);
  if (page < 0) return 0;
  if (page < int(kBoneSubPages.size())) AnimationPage = page;
  switch (AnimationPage) {
    case 0:
    case 1:
      if (IsLiveOfKind(PreviousRig, ModelType::Rig)) CurrentModel = PreviousRig;
      break;
    case 2:
      if (IsLiveOfKind(PreviousPose, ModelType::Pose)) CurrentModel = PreviousPose;
      break;
    case 3:
      if (IsLiveOfKind(PreviousAnimation, ModelType::Animation)) CurrentModel = PreviousAnimation;
      break;
    default:
      break;
  }
  if (AnimationPage < 0 || AnimationPage >= int(kBoneSubPages.size())) return 0;
  const int first = kBoneSubPages[size_t(AnimationPage)];
  // Sub-pages behind the first were read 500 columns to the left.
  if (AnimationPage > 0) ShowLeftHiddenUI(first, ID_OBJECT_LIST, 1);
  ShowPrimitiveUI(first, ID_OBJECT_LIST, LAYER_VIEWS);
  return 0;
}

int T3dCore::SetPrimitiveUI(int page) {
  createVertexFace = -1;
  ShowPrimitiveUI(ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_PRIM_CREATE, 0);
  if (page < 0 || page >= int(kPrimitivePages.size())) return 0;
  const Run run = kPrimitivePages[size_t(page)];
  ShowPrimitiveUI(run.first, run.last, kShownOnEditor);
  if (page == kVertexPage) {
    const int i = FindControl(CurrentPage, ID_EDITOR_VERTEX_VERTEX);
    const TMControl* addVertex = Control(i);
    const TMControl* addFace = i >= 0 ? Control(i + 1) : nullptr;
    if (addVertex && addVertex->bSelected != 0) {
      createVertexFace = 0;
    } else if (addFace && addFace->bSelected != 0) {
      createVertexFace = 1;
    }
  }
  return 0;
}

int T3dCore::RedrawAnimControl() {
  if (currentAnimControl < 0 || currentAnimControl > 4) return 0;
  TModel* m = LiveModel(CurrentModel);
  if (!m) return 0;
  const ChannelShown shown = ShownChannel(*m, currentAnimControl);

  if (TMControl* speed = Control(FindControl(CurrentPage, ID_LIST_ANIM_CHANNEL_SPEED))) speed->nPos = shown.speed;
  // Wave radios, then the reverse toggle right after them. A value read from
  // a file may lie outside a group: then no radio of it is selected.
  const int wave = FindControl(CurrentPage, ID_LIST_ANIM_SAWUP);
  if (wave >= 0) {
    for (int k = 0; k < 4; ++k) {
      if (TMControl* c = Control(wave + k)) c->bSelected = k == shown.wave ? 1 : 0;
    }
    if (TMControl* reverse = Control(wave + 4)) reverse->bSelected = shown.reverse;
  }
  const int target = FindControl(CurrentPage, ID_LIST_ANIM_OFF);
  if (target >= 0) {
    for (int k = 0; k < 15; ++k) {
      if (TMControl* c = Control(target + k)) c->bSelected = k == shown.send ? 1 : 0;
    }
  }
  RedrawUI();
  return 0;
}

int T3dCore::ResetGroupModifier() {
  const int first = FindControl(CurrentPage, ID_LIST_GROUPS_ARROW);
  if (first >= 0) {
    for (int k = 0; k < 5; ++k) {
      if (TMControl* c = Control(first + k)) c->bSelected = k == 0 ? 1 : 0;
    }
  }
  CurrentGroupModifier = 0;
  return 0;
}

int T3dCore::SetCustomGrid(int width, int height, int top, int bottom, int left, int right) {
  // The six sliders stand at every second position, a label between each two.
  const int first = FindControl(CurrentPage, ID_EDITOR_GRID_WIDTH);
  const std::array<int, 6> values = {width, height, top, bottom, left, right};
  if (first >= 0) {
    for (int k = 0; k < 6; ++k) {
      if (TMControl* c = Control(first + 2 * k)) c->nPos = values[size_t(k)];
    }
  }
  CustomGridWidth = width;
  CustomGridHeight = height;
  CustomGridTop = top;
  CustomGridBottom = bottom;
  CustomGridLeft = left;
  CustomGridRight = right;
  CustomGrid = 1;
  return 0;
}
