// The storms a frame of the 3D view takes an emission step for, each with
// the clock that step reads and moves: what a frame drawn now may give birth
// to (BirthDue, storm_emit.h), found by the tests the frame's own walks use,
// drawing nothing.
//
//   ForFrameStorms(current, visit)   visit(storm, clock) for each, in the frame's order:
//     - a storm object the model pass draws (Shown: the current object or visible, not deleted)
//     - a storm member of a group the model pass draws, in a slot the view's walk draws
//       (TGroupWalkPolicy::Draws: present, visible, not deleted), on the slot's clock
//     - a storm hung on a bone of a rig or a pose the model pass draws, or on a rig hung
//       deeper, passing the level of detail (the bone walks of bone_walks.h: every bone of
//       the tree from its root, none met again on its own path, kMaxBoneDepth deep, a rig
//       not walked again inside its own walk; a rig without its root point walks nothing)
//     - the storm a key-frame animation the model pass draws shows at its key (its A key,
//       else B; of two keys only while both name an object), passing the level of detail
//   A storm that emits nothing is left out (StormEmits: a deleted one, or one without
//   its definition).
#pragma once

#include <cstdint>
#include <functional>

class TModel;

namespace render {

// The storm object takes emission steps: it holds a definition and is not deleted.
bool StormEmits(const TModel* storm);

void ForFrameStorms(int32_t current, const std::function<void(int32_t storm, int32_t& clock)>& visit);

}  // namespace render
