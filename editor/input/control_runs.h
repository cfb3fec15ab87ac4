// A run of neighbouring controls lit as one radio group, for the handlers
// that relight a group themselves (groups are addressed by table position,
// and a group's table order need not follow its numbers).
//
//   LightRun(core, first, count, lit)  the `count` records from the first
//                                      control numbered `first` unlit, then
//                                      the one `lit` places after it lit (none
//                                      when lit is outside 0..count-1); nothing
//                                      when no control has that number
#pragma once

#include "core/core3d.h"

namespace cmds {

inline void LightRun(T3dCore& core, int first, int count, int lit) {
  const int k = core.FindControl(core.CurrentPage, first);
  if (k < 0) return;
  for (int i = 0; i < count; ++i) {
    if (TMControl* c = core.Control(k + i)) c->bSelected = i == lit ? 1 : 0;
  }
}

}  // namespace cmds
