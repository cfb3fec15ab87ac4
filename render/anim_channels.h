// Animation channels while drawing. Five channels per object and per group
// member slot turn, move, size or tint what they belong to along a periodic
// wave, applied to the current matrix (and the draw's tint) after the
// object's own transform and before its faces. Nothing is written back to
// the scene.
//
// [SECTION] Extension point: the one channel rule
//   Every draw that evaluates channels (polygon objects, text objects, the
//   group members of every walk, the nested draws of rigs, poses and key
//   frames) calls ApplyAnimChannels after its own transform and before its
//   rotation attribute; none evaluates a channel itself. A group member
//   passes its shift; a draw whose colour target must not act passes a
//   tint it then ignores.
//
//   DrawElapsed()                     clock minus GlobalTime, 32-bit signed, as a double (once per object)
//   AnimPhase(c, elapsed, run, pos)   the phase t of one channel (run: gAnimRun, pos: gRunTime)
//   AnimShape(wave, t)                the shaped phase
//   AnimValue(c, elapsed, run, pos)   AnimShape(wave, t) * scale + offset, in double
//   TAnimShift                        a group member's summed position targets, model coordinates
//   ApplyAnimChannels(ch, elapsed, red, green, blue, shift)
//                                     channels 0..4 in order, each applied before the next is read;
//                                     empty entries and send <= 0 skipped; shift null: not summed
//
// Phase. Playing (speed > 0 and gAnimRun != 0): t = fmod((elapsed + timeoffset) * fSpeed, 1000)
// / 1000, plus 1 when reversed (fSpeed is then negative, so t falls through (0, 1]). Otherwise
// t = gRunTime / 1000, and 1 - t when reversed.
//
//   wave          shape                     send  effect of v                   send  effect of v
//   1             0, .25, .5, .75 steps     1     Rotate(360 v, 0, 1, 0)        8     Scale(1, 1, v)
//                 (t >= .25, >= .5, >= .75) 2     Rotate(360 v, 0, 0, 1)        9     Scale(v, 1, v)
//   2             2t below .5,              3     Translate(v, 0, 0), shift.x+v 10    Scale(v, v, v)
//                 1 - 2(t - .5) from .5     4     Translate(0, v, 0), shift.y+v 11    tint *= v
//   3             0 below .5, 1 from .5     5     Translate(0, 0, -v), shift.z+v 12   Rotate(360 v, 1, 0, 0)
//   0, others     t                         6     Scale(v, 1, 1)                13    Rotate(360 v, 1, 0, 0)
//                                           7     Scale(1, v, 1)                14    Scale(1, v, v)
//                                           15 and above, 0 and below: nothing
#pragma once

#include <cstdint>

#include "model/kind_records.h"

namespace render {

struct TAnimShift {
  float x = 0, y = 0, z = 0;
};

double DrawElapsed();
double AnimPhase(const TAnim& c, double elapsed, int32_t animRun, int32_t runTime);
double AnimShape(int32_t wave, double t);
double AnimValue(const TAnim& c, double elapsed, int32_t animRun, int32_t runTime);

}  // namespace render

void ApplyAnimChannels(const TAnimChannels& channels, double elapsed, float& red, float& green, float& blue,
                       render::TAnimShift* shift = nullptr);
