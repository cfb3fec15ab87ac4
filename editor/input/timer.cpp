// The timer hook: playback ticks of timer 0 (12 a second while an "Anim"
// toggle is lit, press_animation.cpp).
//
// [SECTION] One tick
//   timer 1, 2 or 3                     nothing, no redraw
//   a tick of timer 0 that a newer one  nothing: the program fell behind
//   has overtaken in the queue          (a redraw slower than the period);
//                                       the newer tick does the work, so
//                                       ticks never come faster than 12 a
//                                       second and input is not held up
//   bone page, "animate" or "blend" tab the playhead advances through the
//                                       current timeline (when the object has
//                                       one), RedrawUI, then TimeLineStore =
//                                       the clock
//   anywhere else                       RedrawGL only; playhead and store kept
//
// Advance = fmod(elapsed x TimelineSpeed, Time), added to the playhead and
// truncated; Time is taken off once when the sum reaches it. elapsed is the
// clock minus TimeLineStore in unsigned 32-bit milliseconds, so a clock that
// wraps still gives the time that passed, never a negative advance.
#include <cmath>
#include <cstdint>

#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/timers.h"

namespace cmds {

namespace {

constexpr int kPlaybackTimer = 0;
constexpr int kBoneSection = 4;
constexpr int kPoseTab = 2;  // the tabs after it ("animate", "blend") play the timeline

// The tick being handled is one of timer n's that a newer one already
// follows (its count is below the timer's); a hook called outside the loop
// (no tick current) never is.
bool Overtaken(const T3dCore& core, int n) {
  const platform::Timer* timer = core.Timer[size_t(n)].get();
  if (!timer || platform::EventID() != platform::kEventTimerTick || platform::EventSource() != timer) return false;
  const int tick = platform::EventData();
  return tick > 0 && tick < timer->Ticks();
}

void AdvancePlayhead(T3dCore& core, TAnimTimeline& line) {
  if (line.Time <= 0) return;
  const uint32_t elapsed = platform::Millisecs() - static_cast<uint32_t>(core.TimeLineStore);
  const double advance = std::fmod(double(elapsed) * double(core.TimelineSpeed), double(line.Time));
  int playhead = int(double(core.TimeLinePlayhead) + advance);
  if (playhead >= line.Time) playhead -= line.Time;
  core.TimeLinePlayhead = playhead;
  line.GetPositions(float(playhead));
}

}  // namespace

int Timer(T3dCore& core, int n) {
  if (n != kPlaybackTimer || Overtaken(core, n)) return 0;
  if (core.MainSectionPage != kBoneSection || core.AnimationPage <= kPoseTab) {
    core.RedrawGL();
    return 0;
  }
  TModel* m = LiveModel(core.CurrentModel);
  if (m && m->TimeLine) AdvancePlayhead(core, *m->TimeLine);
  core.RedrawUI();
  core.TimeLineStore = static_cast<int>(platform::Millisecs());
  return 0;
}

}  // namespace cmds
