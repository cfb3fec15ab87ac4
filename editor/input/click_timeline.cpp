#include "editor/input/click_timeline.h"

#include <memory>

#include "core/core3d.h"
#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/store.h"

namespace cmds {

namespace {

// The current object's timeline, null for an object without one.
TAnimTimeline* CurrentTimeline(T3dCore& core) {
  TModel* m = LiveModel(core.CurrentModel);
  return m ? m->TimeLine.get() : nullptr;
}

// The current key when it names one of the twelve, else -1: the key
// commands index the timeline's arrays with it.
int CurrentKey(const T3dCore& core) {
  const int k = core.currentTimelineFrame;
  return k >= 0 && k < TAnimTimeline::kKeys ? k : -1;
}

// A new animation or pose object's marker face takes palette entries 2, 1, 0.
TModel& NewTimelineMarker(T3dCore& core, const char* name, int kind) {
  return BuildMarkerObject(core, name, kind, 2, 1, 0);
}

// After a key's entries changed: the play order, the keys around the
// playhead, a redraw.
void RefreshKeys(T3dCore& core, TAnimTimeline& line) {
  line.Reform();
  line.GetPositions(float(core.TimeLinePlayhead));
  core.RedrawUI();
}

// The duplicate of the current object when it is of that kind; the copy
// (with its own timeline or pose record) becomes current.
void DuplicateCurrent(T3dCore& core, int kind) {
  if (!CurrentOfKind(core, kind)) return;
  core.ObjectDuplicate(core.CurrentModel);
  core.RedrawUI();
}

}  // namespace

void AnimationNew(T3dCore& core, const Click&) {
  TModel& m = NewTimelineMarker(core, "Animation", ModelType::Animation);
  m.TimeLine = std::make_shared<TAnimTimeline>();
  m.TimeLine->Init();
}

void AnimationDuplicate(T3dCore& core, const Click&) { DuplicateCurrent(core, ModelType::Animation); }

void KeyAddVisible(T3dCore& core, const Click&) {
  TAnimTimeline* line = CurrentTimeline(core);
  const int key = CurrentKey(core);
  if (!line || key < 0) return;
  const int found = core.GetFirstVisibleObject();
  TModel* shown = LiveModel(found);
  if (!shown) return;
  line->Model[size_t(key)] = found;
  shown->Visible = 0;
  core.currentTimelineFrame = key + 1 < TAnimTimeline::kKeys ? key + 1 : 0;
  core.RedrawUI();
}

void KeyRemoveObject(T3dCore& core, const Click&) {
  TAnimTimeline* line = CurrentTimeline(core);
  const int key = CurrentKey(core);
  if (!line || key < 0) return;
  line->Frame[size_t(key)] = -1;
  line->Model[size_t(key)] = -1;
  RefreshKeys(core, *line);
}

void KeyPlace(T3dCore& core, const Click&) {
  TAnimTimeline* line = CurrentTimeline(core);
  const int key = CurrentKey(core);
  // A key needs an object before it can be placed.
  if (!line || key < 0 || line->Model[size_t(key)] < 0) return;
  line->Frame[size_t(key)] = core.TimeLinePlayhead;
  RefreshKeys(core, *line);
}

void KeyUnplace(T3dCore& core, const Click&) {
  TAnimTimeline* line = CurrentTimeline(core);
  const int key = CurrentKey(core);
  if (!line || key < 0) return;
  line->Frame[size_t(key)] = -1;
  RefreshKeys(core, *line);
}

void TimelineLoop(T3dCore& core, const Click& k) {
  if (TAnimTimeline* line = CurrentTimeline(core)) line->loop = k.control.bSelected != 0 ? 1 : 0;
  core.RedrawUI();
}

void TimelineRescale(T3dCore& core, const Click& k) {
  core.TimelineScale = k.control.bSelected != 0 ? 1 : 0;
  TAnimTimeline* line = CurrentTimeline(core);
  if (core.TimelineScale == 1 && line) line->SetScales();
  core.RedrawUI();
}

void PoseNew(T3dCore& core, const Click&) { NewTimelineMarker(core, "Pose", ModelType::Pose); }

void PoseDuplicate(T3dCore& core, const Click&) { DuplicateCurrent(core, ModelType::Pose); }

void PoseLinkVisibleRig(T3dCore& core, const Click&) {
  TModel* pose = CurrentOfKind(core, ModelType::Pose);
  if (!pose) return;
  const int found = core.GetFirstVisibleObjectType(ModelType::Rig);
  TModel* rig = LiveModel(found);
  if (!rig) return;
  if (!pose->Pose) {
    pose->Pose = std::make_shared<TPose>();
    pose->Pose->Init();
  }
  pose->Pose->rig = found;
  rig->Visible = 0;
  core.RedrawUI();
}

void PoseUnlink(T3dCore& core, const Click&) {
  if (TModel* pose = CurrentOfKind(core, ModelType::Pose)) pose->Pose.reset();
}

}  // namespace cmds
