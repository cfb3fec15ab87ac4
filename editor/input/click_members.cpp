#include "editor/input/click_members.h"

#include "core/core3d.h"

namespace cmds {

// Will duplicate the selected member into a free slot.
void MemberDuplicate(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will remove the selected member.
void MemberRemove(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will copy the selected member's transforms into the store.
void MemberTransformsCopy(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will paste the stored transforms into the selected member.
void MemberTransformsPaste(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
