#include "editor/input/press_animation.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/core3d.h"
#include "editor/input/press_bones.h"
#include "framework/control_ids.h"
#include "model/store.h"
#include "render/render_state.h"

namespace cmds {

namespace {

constexpr int kPlaybackTimer = 0;
constexpr int kPlaybackTicksPerSecond = 12;
constexpr int kStripColumns = 6, kStripRows = 2;

// The four play toggles, in the order their lights are set.
constexpr std::array<int, 4> kPlayToggles = {ID_LIST_STORM_ANIM, ID_LIST_ANIM_RUN, ID_TEXTURE_ANIM, ID_BONE_ANIM_ANIM};

// floor(cells * p / size) for p from 0 up, in exact integers, held within
// 0 .. cells - 1: the control's right and bottom edges are inside it, where
// the quotient names the cell past the last.
int CellAt(int p, int size, int cells) {
  if (size <= 0) return 0;
  const int64_t cell = int64_t(cells) * p / size;
  return int(std::clamp<int64_t>(cell, 0, cells - 1));
}

}  // namespace

Ending PlaybackToggle(T3dCore& core, const Press& p) {
  if (p.control.bSelected != 0) {
    gAnimRun = 1;
    core.SetTimer(kPlaybackTimer, kPlaybackTicksPerSecond);
  } else {
    gAnimRun = 0;
    core.EndTimer(kPlaybackTimer);
  }
  for (int id : kPlayToggles) {
    if (TMControl* c = core.Control(core.FindControl(core.CurrentPage, id))) c->bSelected = gAnimRun;
  }
  core.RedrawUI();
  return Ending::Return;
}

void TimelinePress(T3dCore& core, const Press& p) {
  TModel* m = LiveModel(core.CurrentModel);
  TAnimTimeline* line = m ? m->TimeLine.get() : nullptr;
  if (!line || p.control.nWidth <= 0) return;
  // The exact quotient: (Time / width) * x in floating point can land one
  // below a whole value (29 for Time 300, width 110, x 11).
  const int64_t at = int64_t(line->Time) * p.x / p.control.nWidth;
  core.TimeLinePlayhead = at < 0 ? 0 : at >= line->Time ? line->Time - 1 : int(at);
  line->GetPositions(float(core.TimeLinePlayhead));
  core.RedrawUI();
}

void FrameStripPress(T3dCore& core, const Press& p) {
  const int column = CellAt(p.x, p.control.nWidth, kStripColumns);
  const int row = CellAt(p.y, p.control.nHeight, kStripRows);
  core.currentTimelineFrame = column * kStripRows + row;
  core.RedrawUI();
}

void RigTabPress(T3dCore& core, const Press& p) {
  if (core.BoneEditMap) core.BoneEditMap->edit = kBoneMapSelect;
  const int select = core.FindControl(core.CurrentPage, ID_BONE_RIG_SELECT_REFERENCE);
  if (TMControl* c = core.Control(select)) c->bSelected = 1;
  if (TMControl* c = select >= 0 ? core.Control(select + 1) : nullptr) c->bSelected = 0;
  core.ShowAnimationUI(p.control.nID - ID_BONE_RIG);
  core.ResetControlPositions(-1, -1, 0);
  core.RedrawUI();
}

}  // namespace cmds
