// The 3D view's pick renders: a hidden image in pick-code colours drawn into
// the 3D canvas's own framebuffer, and the code under the pointer read back.
// The caller's redraw replaces the image; nothing is shown.
//
// Pick code (alpha 255): face k of the object (32 + k) in base 256, red the
// low byte; the x, y, z handles (objects 3, 2, 1) red 10, 11, 12.
//
//   DrawGLColModel(model, code) -> 0
//      every face in one triangle stream, in order, corners as (x, y, -z);
//      code >= 1: consecutive codes from `code`; code <= 0: every face
//      (-code, 0, 0). No object: nothing.
//   DrawGL3dPick(x, y, model, canvas, viewType, .., zoom, .., handles, centre)
//      0 nothing (depth 1.0 under the pointer), 10/11/12 a handle, 32 + k face k.
//      0 at once without a live object at `model`, without a canvas, or for a
//      pointer outside columns 0..w-1 and rows 0..h-1 (y down).
//      Draws: background, camera as the frame aims it (AimViewCamera: the view's
//      rotation and pan now, also after moves no frame has drawn yet),
//      scale s, faces, then with `handles` the three handles at the frame's gizmo
//      place; depth tested, so a nearer face covers a handle.
//   DrawGLGroupPick(x, y, group, canvas, viewType, .., zoom) -> 1, 2, 4 or 0
//      the x, y, z handle of the group gizmo on the selected member; 0 while
//      CurrentGroupModifier is 0, for an empty, deleted or hidden selected slot,
//      no live group, or a pointer outside the canvas. Handles drawn without depth
//      test in the order x, y, z, so the later one wins where they overlap.
//   DrawGL3dModel(model, canvas, .., x, y, z, rx, ry, scale, ..) -> 0
//      the per-model draw with (x, y, z), (rx, ry, 0), scale, height factor scale,
//      tint 1, into the current context and matrices, without side effects
//      (a storm emits nothing).
//   InstallPickRenders()   puts DrawGL3dPick into the core's face-pick hook
//
// Both picks switch off whatever could change a code colour (program, texturing
// on every unit, blending, lighting, fog, dithering, colour sum, logic op) and
// write all four channels; culling stays as the frame left it.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace platform {
class Canvas;
}

int DrawGLColModel(int32_t model, int32_t code);
int32_t DrawGL3dPick(int32_t x, int32_t y, int32_t model, platform::Canvas* canvas, int32_t viewType, float panX,
                     float panY, float rotX, float rotY, float zoom, const TVertex& axis, int32_t handles,
                     const TVertex& centre);
int32_t DrawGLGroupPick(int32_t x, int32_t y, int32_t group, platform::Canvas* canvas, int32_t viewType, float panX,
                        float panY, float rotX, float rotY, float zoom);
int DrawGL3dModel(int32_t model, platform::Canvas* canvas, int32_t viewType, float x, float y, float z, float rotX,
                  float rotY, float scale, float unused1, float unused2, float unused3);
void InstallPickRenders();
