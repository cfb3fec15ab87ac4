// Presses of the bone page's maps and bone tools.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
//
// [SECTION] Map cells
// A bone map is 50 by 50 cells whatever its size, (0, 0) at its midpoint:
// column = trunc(x / w) - 25 with the cell width w = nWidth / 50 held in
// single precision (so 415 pixels give w just above 8.3, and pixel 83
// column -16), rows likewise with nHeight. A bone's box covers the columns
// screenx .. screenx + screenwidth - 1 and the rows likewise.
//
// [SECTION] The pick (both maps in move mode; the pose map always)
// T is the target rig (the current object, or the pose's linked rig), k the
// number of the first bone in walk order whose box holds the cell:
//   k is T's CurrentBoneRef and T has a CurrentBone  | the cell stored in
//     (the same bone again)                           | downx, downy; that
//                                                     | bone grabbed
//   k of another bone                                 | it becomes T's
//                                                     | current bone (and
//                                                     | currentbone); cell
//                                                     | stored; grabbed
//   no bone under the cell                            | T has no current
//                                                     | bone; nothing grabbed
// The same-bone test asks T itself: BoneEditMap's currentbone is one value
// for the editor, and after a pick in another rig it would name that rig's
// bone. currentbone follows every outcome.
// The rig map in select mode has no same-bone row and grabs nothing; the
// rig map's outcomes with a bone clear the rig's vertex selection.
// BoneEditMap is made by the first press that needs it.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

// The rig map's tool modes (TBoneEdit::edit): a press selects the bone
// under it, or selects and grabs it for a drag.
constexpr int kBoneMapSelect = 0;
constexpr int kBoneMapMove = 10;

void PoseBoneMapPress(T3dCore& core, const Press& p);  // 100231
void RigBoneMapPress(T3dCore& core, const Press& p);  // 100208
void BoneReferenceToolPress(T3dCore& core, const Press& p);  // 100209
void BoneModifierPress(T3dCore& core, const Press& p);  // 100210

}  // namespace cmds
