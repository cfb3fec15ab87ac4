// [SECTION] Level-of-detail toggles: one coloured button per group, 1 to 7.
#include <array>
#include <string>

#include "editor/views/painters.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"

namespace views {

namespace {

struct GroupColors {
  int top[3], bottom[3];
};

// Group n's colours, by the button's caption "1" .. "7".
constexpr std::array<GroupColors, 7> kGroupColors = {{
    {{84, 44, 44}, {164, 64, 64}},
    {{84, 64, 44}, {124, 84, 64}},
    {{64, 144, 44}, {84, 124, 64}},
    {{44, 144, 44}, {64, 164, 64}},
    {{44, 84, 64}, {64, 124, 64}},
    {{44, 44, 84}, {64, 84, 164}},
    {{44, 44, 144}, {64, 64, 164}},
}};

void SetBodyColors(const TMControl& c) {
  if (c.bSelected != 0) {
    for (size_t n = 0; n < kGroupColors.size(); ++n) {
      if (c.strText != std::to_string(n + 1)) continue;
      const GroupColors& k = kGroupColors[n];
      MSetCols(k.top[0], k.top[1], k.top[2], 255, k.bottom[0], k.bottom[1], k.bottom[2], 255);
      return;
    }
  }
  // Not selected, and a caption that names no group, keep the grey pair.
  MSetCols(124, 124, 124, 255, 104, 104, 104, 255);
}

}  // namespace

void PaintLevelOfDetail(T3dCore&, const TMControl& c) {
  SetBodyColors(c);
  MRoundRect(c.nX + 1, c.nY + 1, c.nWidth - 2, c.nHeight - 2, 1, 1, 1, 1);
  MSetCols(255, 255, 255, 30, 0, 0, 0, 30);
  MRoundFrame(c.nX + 1, c.nY + 1, c.nWidth - 1, c.nHeight - 1, 2, 2, 2, 2);
  MText(c.nX + 5, c.nY, c.nWidth, c.nHeight, c.bTextStyle, 0x12, c.strText);
  if (c.bOver == 0) {
    MSetCols(38, 38, 38, 255, 38, 38, 38, 255);
  } else {
    MSetCols(254, 254, 84, 255, 254, 254, 84, 255);
  }
  MRoundFrame(c.nX, c.nY, c.nWidth, c.nHeight, 2, 2, 2, 2);
}

}  // namespace views
