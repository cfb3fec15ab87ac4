/*
 * Defines the shared animation state; starting at zero selects the manual phase.
 */
#include "render/anim_clock.h"

int32_t gAnimRun = 0;
int32_t gRunTime = 0;
