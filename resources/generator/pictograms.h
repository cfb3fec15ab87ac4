// The pictograms of the two button strips and the file-type strips.
//
//   DrawIcon(pen, n)       icon number n as the buttons and the object list use it:
//                          0..76 go to the first strip, 77.. to the second
//   DrawFileIcon(pen, f, big)   file-type frame f (the browser's file-type code),
//                          in a 28 x 22 design box; big adds detail for the preview
//   DrawPlaceholder(pen)   frames that nothing shows: a faint empty tile
#pragma once

#include "pen.h"

namespace resgen {

void DrawIcon(Pen& pen, int n);
void DrawIconsFirst(Pen& pen, int n);   // 0..76
void DrawIconsSecond(Pen& pen, int n);  // 77..
void DrawPlaceholder(Pen& pen);

}  // namespace resgen
