// The adaptive grid under a 2D view and the voxel snap box over it.
//
//   DrawnStep(B)        B rescaled by powers of ten into the drawn spacing:
//                       above 150 divided by 10 once; below 5 multiplied by 10
//                       up to three times
//   DrawGrid(core, c, hpan, vpan, scale)   draws the grid and, while gVoxelOn,
//                       the snap box; returns G = 10 x GetGrid (pixels per unit)
//   views::DrawnScale(core, c, scale)   that G, without drawing
//
// Line k of a run (k = 1 next to the origin), by k mod 10:
//   0          (150, 150, 130)
//   5          (130, 130, 110)
//   2, 7       half line half a step outward at alpha 0.5 in (140, 120, 110),
//              then alpha 1 and (90, 90, 90)
//   others     (90, 90, 90)
// A base step that is not a finite number above 0 draws nothing and returns
// it times 10; a run stops after as many lines as fit the control (plus one),
// so a pan that swallows the step in float still ends.
#pragma once

class T3dCore;
class TMControl;

float DrawnStep(float base);
float DrawGrid(T3dCore& core, const TMControl& control, float hpan, float vpan, float scale);

namespace views {
// A base step the views can draw with: finite and above 0.
bool UsableStep(float base);
float DrawnScale(const T3dCore& core, const TMControl& control, float scale);
}  // namespace views
