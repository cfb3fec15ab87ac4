#include "model/bone.h"

#include <algorithm>
#include <bitset>

namespace {

template <class F>
void Walk(const TBone* bone, int32_t depth, F& f) {
  if (!bone || depth >= kMaxBoneDepth) return;
  f(*bone);
  Walk(bone->child.get(), depth + 1, f);
  Walk(bone->nxtHub.get(), depth + 1, f);
  Walk(bone->nxtBone.get(), depth + 1, f);
}

}  // namespace

int32_t CountBones(const TBone* root) {
  int32_t n = 0;
  auto count = [&](const TBone&) { ++n; };
  Walk(root, 0, count);
  return n;
}

int32_t MaxBoneRef(const TBone* root) {
  int32_t top = 0;
  auto highest = [&](const TBone& b) { top = std::max(top, b.refNumber); };
  Walk(root, 0, highest);
  return top;
}

int32_t NextBoneRef(const TBone* root) {
  // Counting the bones would hand out a number still in use once a bone has
  // been cut out; one past the highest never does.
  const int32_t next = MaxBoneRef(root) + 1;
  if (next <= kMaxBoneRef) return next;
  std::bitset<kMaxBoneRef + 1> used;
  auto mark = [&](const TBone& b) {
    if (b.refNumber >= 1 && b.refNumber <= kMaxBoneRef) used.set(static_cast<size_t>(b.refNumber));
  };
  Walk(root, 0, mark);
  for (int32_t r = 1; r <= kMaxBoneRef; ++r)
    if (!used.test(static_cast<size_t>(r))) return r;
  return 0;  // every posable number is taken: the rig is full
}
