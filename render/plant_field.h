// A plant object in the 3D view: a field of twelve copies, each with its
// parts grown by the plant part renderers (plant_renderers.h). The per-model
// draw sends set 5 once and then calls this inside its matrix push.
//
//   TPlantFieldCall       the per-model draw's offset, y rotation, clamped tint and alpha
//   DrawPlantField(plant, call)
//
// Copies in order: x index -2..1, inside it z index -1..1; copy n (0..11) is
//   push; Rotate(30 + 10 n, 0,1,0); Translate(xi, 0, zi); trunk height 1.0;
//   parts 0..3: a part is drawn when its record is present, visible, and its
//   `model` names an object with geometry (deleted objects count), with
//   DrawGLPlantGameInv when that object's is2Sided is not 0, else DrawGLPlantGame;
//   the trunk's result is the trunk height of parts 1..3 of this copy; pop.
//
//   part argument     value
//   trunk height      1.0 for the trunk; else this copy's trunk result, 1.0 without one
//   multipliers       the part's red3, green3, blue3 times the tint; alpha as called
//   copy x, y, z      x + xi, y, z + zi
//   copy turn         yrot + 30 + 10 n
//   material          the part object's own fields (never the plant's)
// A plant object without a plant record pushes and pops its twelve copies only.
#pragma once

#include <cstdint>

#include "render/family_emit.h"

namespace render {

struct TPlantFieldCall {
  float x = 0, y = 0, z = 0, yrot = 0;
  TTint tint;  // red, green, blue at most 1; alpha the alpha multiplier
  bool lodGate = false;  // the nested draw's: a part whose object's LOD shares no bit with gLevelOfDetail is left out
};

void DrawPlantField(int32_t plant, const TPlantFieldCall& call);

}  // namespace render
