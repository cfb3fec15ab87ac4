// [SECTION] Slider: the value in a box at the left, a track with a fill up to
// the marker, and a yellow frame round the track under the pointer.
#include <string>

#include "editor/views/painters.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "framework/kit_slider.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "platform/draw2d.h"

namespace views {

void PaintSlider(T3dCore&, const TMControl& c) {
  const int box = c.nWidth / 3;
  const int track_start = c.nX + box + 1, track_end = c.nX1 - 6;
  // GetHFaderPos holds the marker on the track, also for an empty range.
  const int marker = GetHFaderPos(track_start, track_end, c.nMin, c.nMax, c.nPos);
  const int bed_y = c.nY + 3, bed_h = c.nHeight - 6;

  MSetCols(54, 54, 54, 255, 84, 84, 84, 255);
  MRoundRect(c.nX + 1, bed_y, c.nWidth - 2, bed_h, 4, 4, 4, 4);
  MSetCols(154, 154, 50, 70, 144, 144, 50, 70);
  MRoundRect(c.nX + 1, bed_y, marker - c.nX, bed_h, 4, 0, 0, 4);
  MSetCols(114, 114, 114, 255, 104, 104, 104, 255);
  MRoundRect(c.nX + 1, bed_y, box, bed_h, 4, 0, 0, 4);
  MSetCols(255, 255, 255, 40, 124, 124, 50, 0);
  MRoundRect(c.nX + 1, bed_y, marker - c.nX, c.nHeight / 3, 4, 0, 0, 0);
  MSetCols(90, 90, 90, 255, 30, 30, 30, 255);
  MRoundFrame(c.nX, c.nY + 2, c.nWidth, c.nHeight - 4, 4, 4, 4, 4);

  platform::SetColor(0, 0, 0);
  platform::DrawRect(float(marker), float(bed_y), 5, float(bed_h));
  MText(c.nX + 10, c.nY, box, c.nHeight, TEXT_SHADOW, 0x14, std::to_string(c.nPos));

  if (c.bOver != 0) {
    MSetCols(254, 254, 84, 255, 254, 254, 84, 255);
    MRoundFrame(c.nX + 1 + box, bed_y, c.nWidth - 2 - box, bed_h, 0, 4, 4, 0);
  }
}

}  // namespace views
