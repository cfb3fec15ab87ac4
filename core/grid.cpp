#include "core/grid.h"

#include "core/core3d.h"
#include "framework/control.h"

float GridStep(const TMControl& control, float scale) {
  // The margins are taken off in whole pixels, the division is not truncated.
  const float w = float(control.nWidth - 80) / 10.0f * scale;
  const float h = float(control.nHeight - 80) / 10.0f * scale;
  return h < w ? h : w;
}

float T3dCore::GetGrid(const TMControl& control, float scale) const { return GridStep(control, scale); }
