// "To Current": the even blend between the start entry and the current
// entry of the user palette shown (press_colour.h).
#include <algorithm>
#include <array>

#include "core/core3d.h"
#include "editor/input/press_colour.h"
#include "editor/views/color_palette.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

constexpr int kRowEntries = 9;

// Both marks on entries of the user group shown, where they were picked.
bool MarksInShownGroup(const T3dCore& core) {
  const int group = core.ColGroup;
  auto entry = [](int e) { return e >= 0 && e < T3dCore::kGroupColors; };
  return group >= 0 && group < views::kUserGroups && core.CurrentColorGroup == group &&
         core.CurrentStartColorGroup == group && entry(core.CurrentColor) && entry(core.CurrentStartColor);
}

std::array<int32_t*, 6> Channels(TRGBALColor& c) { return {&c.r, &c.g, &c.b, &c.a, &c.l, &c.s}; }

}  // namespace

Ending ColorSpreadToCurrent(T3dCore& core, const Press&) {
  if (!MarksInShownGroup(core) || core.CurrentStartColor == core.CurrentColor) return Ending::Return;
  const int lower = std::min(core.CurrentStartColor, core.CurrentColor);
  const int higher = std::max(core.CurrentStartColor, core.CurrentColor);
  const bool vertical = lower % kRowEntries == higher % kRowEntries;
  const int stride = vertical ? kRowEntries : 1;
  const int n = (higher - lower) / stride;
  // The weights are single-precision values built up step by step; the
  // products and sums are formed in double from them, as the stored results
  // (one below the exact blend in places) show.
  const float step = float(1.0 / n);
  float high = step;
  float low = float(1.0 - double(step));
  auto& group = core.ColorGroup[size_t(core.ColGroup)];
  std::array<int32_t*, 6> lo = Channels(group[size_t(lower)]), hi = Channels(group[size_t(higher)]);
  for (int i = lower + stride; i <= higher - stride; i += stride) {
    const std::array<int32_t*, 6> out = Channels(group[size_t(i)]);
    for (size_t c = 0; c < out.size(); ++c) {
      *out[c] = platform::TruncInt(double(*lo[c]) * double(low) + double(*hi[c]) * double(high));
    }
    low = float(double(low) - double(step));
    high = float(double(high) + double(step));
  }
  return Ending::Through;
}

}  // namespace cmds
