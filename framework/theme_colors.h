// The drawing kit's process-wide theme colours and its scratch colour.
// They hold their start values from program start; nothing frees them.
//   AppBGCol .. AppBGCol4   theme greys
//   AppHL, AppHL2           highlight colours (teal, lighter teal)
//   AppCol                  scratch colour: SetVuisColor loads the palette colour here
#pragma once

#include "framework/color.h"

extern TMColor AppBGCol;   // 70, 70, 70
extern TMColor AppBGCol1;  // 67, 67, 67
extern TMColor AppBGCol2;  // 61, 61, 61
extern TMColor AppBGCol3;  // 51, 51, 51
extern TMColor AppBGCol4;  // 41, 41, 41
extern TMColor AppHL;      // 13, 121, 111
extern TMColor AppHL2;     // 53, 171, 161
extern TMColor AppCol;     // 0, 0, 0 until a palette colour is loaded
