// The strips of square frames: each frame gets its own view of the 32-unit
// design square (or the file list's 28 x 22 box) and is drawn by number.
#include "pictures.h"

#include "file_icons.h"
#include "pictograms.h"

namespace resgen {

Canvas IconStrip(int first, int count, int side) {
  Canvas c(side * count, side);
  Pen pen(c);
  for (int i = 0; i < count; ++i) {
    c.SetClip(i * side, 0, (i + 1) * side, side);
    c.SetView(double(i * side), 0, side / 32.0, side / 32.0);
    DrawIcon(pen, first + i);
  }
  return c;
}

Canvas FileStrip(int side, int count, bool mono, bool big) {
  Canvas c(side * count, side);
  Pen pen(c);
  for (int i = 0; i < count; ++i) {
    c.SetClip(i * side, 0, (i + 1) * side, side);
    if (big) {
      // The preview draws a frame into a roughly square box: keep proportions
      // and centre the 28 x 22 design vertically.
      const double k = side / 28.0;
      c.SetView(double(i * side), (side - 22 * k) * 0.5, k, k);
      DrawFileType(pen, BigFrameCode(i), mono);
    } else if (!mono) {
      // The file list stretches each square frame to 28 x 22: draw the design
      // pre-stretched upwards so it looks right once squeezed.
      c.SetView(double(i * side), 0, side / 28.0, side / 22.0);
      DrawFileType(pen, i, mono);
    } else {
      const double k = side / 28.0;
      c.SetView(double(i * side), (side - 22 * k) * 0.5, k, k);
      DrawFileType(pen, i, mono);
    }
  }
  return c;
}

}  // namespace resgen
