// File-type pictures of the file browser, by the browser's file-type code.
//
//   DrawFileType(pen, code, mono)   the picture in a 28 x 22 design box (the size
//                                   the file list draws it); mono: white only
//   BigFrameCode(frame)             which code a frame of the large preview strip
//                                   shows (the preview asks for code - 1, folders 1)
#pragma once

#include "pen.h"

namespace resgen {

void DrawFileType(Pen& pen, int code, bool mono);
int BigFrameCode(int frame);

}  // namespace resgen
