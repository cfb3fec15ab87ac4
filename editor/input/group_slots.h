// The member slots of a group as the group and member commands use them.
// A slot is absent (no record), live (Deleted 0) or removed (Deleted 1, the
// record stays in place); a slot is free for a new member when it is absent
// or removed.
//
//   TakeFreeSlot(g, from)   the first free slot from `from` on, -1 when none;
//                           an absent slot taken gets a new TGroup at once, a
//                           removed one keeps its record (and so its alpha,
//                           tint and last emission) to be filled again
//   LiveSlot(g, s)          slot s's record when s is 0..130 and live, else null
//   TakeMemberSlot(g, from) TakeFreeSlot, and a slot found counts as a member
#pragma once

#include "model/kind_records.h"

class TModel;

namespace cmds {

int TakeFreeSlot(TModel& group, int from = 0);
TGroup* LiveSlot(TModel& group, int slot);
// A free slot taken for a new member (TakeFreeSlot): the group's list opens
// and its GroupObjectCount grows by one; -1 (nothing changed) when none.
int TakeMemberSlot(TModel& group, int from = 0);

// The material values a member takes from an object or from another member,
// the same fields under the same names (Raise is an object's raise).
void CopyMemberMaterial(const TModel& from, TGroup& to);
void CopyMemberMaterial(const TGroup& from, TGroup& to);

// Channel c of `to` made if absent, then given channel c of `from` (an
// absent source channel leaves it as it is), for c = 0 to 4.
void CopyMemberChannels(const TAnimChannels& from, TAnimChannels& to);

}  // namespace cmds
