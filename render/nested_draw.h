// The nested model draw: one scene object placed inside another drawing
// (a bone's part, a key of a key-frame animation).
//
//   DrawGL3dModelGame2(model, canvas, x, y, z, xrot, yrot, zrot, scale, yscale, red, green, blue, alpha)
//     1. nothing at all (no GL call) for a negative index, one naming no object record, or an
//        object whose LOD shares no bit with gLevelOfDetail
//     2. each tint value above 1 becomes 1; elapsed time read once
//     3. push; by kind:
//        10 storm    no placement: one emission step born at (x, y, z), motion scale `scale`,
//                    alpha `yscale` (storm_emit.h EmitStormAt)
//        4 rig       placement; set 5; Translate(second vertex, z negated);
//                    DrawGL3dRoot(root, canvas, second - first) without the root's own move
//        8 plant     placement; set 5; the field of twelve copies, parts failing LOD left out
//        0 polygon   placement; zrot = 0; the object's channels; set 5 (xrot, yrot, 0);
//                    DrawGLModelGame, or DrawGLModelGameInv when is2Sided is not 0
//        1 group     placement; the slot walk (group_walk.h), a slot drawn only when its
//                    member's LOD shares a bit with the mask (signed), each member from the
//                    group's tint; members of a kind that owns geometry by the member
//                    renderers (two-sided by the slot's is2Sided), others not at all
//        any other   nothing
//     4. pop; return 0
//   placement: Translate(x, y, z), Rotate(yrot, y), Rotate(xrot, x), Rotate(zrot, z),
//              Scale(scale, scale * yscale, scale)
//
//   SetLOD(n)                  gLevelOfDetail = n
//   EmitGLParticle(model, x, y, z, windfx, scale, alpha, ...)
//                              for a storm passing the LOD test: one particle offered to its
//                              pool, no timing, with the given wind factor, scale and alpha
#pragma once

#include <cstdint>

namespace platform {
class Canvas;
}

int DrawGL3dModelGame2(int32_t model, platform::Canvas* canvas, float x, float y, float z, float xrot, float yrot,
                       float zrot, float scale, float yscale, float red, float green, float blue, float alpha);
int SetLOD(int32_t n);
int EmitGLParticle(int32_t model, float x, float y, float z, float windfx, float scale, float alpha, float spare1,
                   float spare2, float spare3);
