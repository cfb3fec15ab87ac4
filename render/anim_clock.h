// The renderer's animation switch and manual position, process-wide.
//
//   gAnimRun   nonzero while the animation plays (the "Anim" toggles set it); 0 at start
//   gRunTime   the manual run position in milliseconds, 0 to 1000; 0 at start
#pragma once

#include <cstdint>

extern int32_t gAnimRun;
extern int32_t gRunTime;
