// The 3D view's frame: one whole image of the scene into the 3D canvas, on
// request (the canvas hook calls it), never continuously.
//
//   DrawGL3dEdit(current, canvas, viewType, zoom, axis, selected, centre) -> 0
//      1. GLReloading set: return at once, nothing drawn or changed
//      2. w, h = the canvas's size
//      3. wind globals from the first shown wind object (frame_scene.h)
//      4. clear depth 1, clear colour and depth, viewport (0, 0, w, h), DrawGLFadeBG;
//         depth test on, GL_NORMALIZE on
//      5. s = FrameZoom(zoom, viewType)
//      6. Camera: AimViewCamera(w, h, viewType, s) (view_camera.h): the rotation and
//         pan as they are now, whatever frame came before; scale (s, s, s)
//      7. BackgroundGrid: DrawGLGrid(s)
//      8. k = 5 / s
//      9. light = the first shown light object while GLLightOn, else none
//     10. SetGLFrameShader(s, k, light)
//     11. wind gizmo: with a wind object (p, q its vertices) from q - wind to q in (1, .5, 0),
//         then p to q in (.5, .25, 0), points as (x, y, -z); without one, only when the wind
//         is not 0, from -wind to the origin in (1, .5, 0)
//     12. model pass, back faces culled from its start as every renderer leaves them (the
//         interface, drawn into the same GL context between frames, switches culling off),
//         objects 5..ObjectCount-1 read once, each shown one: the per-model draw
//         (no offset, no turn, scale 1, tint 1), set 4 = (100, 0, -1, 1), DrawGLModelSelect;
//         after a voxel, the voxels that can follow it in one draw (voxel_runs.h) at once
//     13. model program off; gVoxelOn: DrawGLVoxelWire; depth test off
//     14. DrawGLParticles (particle_pass.h)
//     15. gizmo: push; translate (centre.x, -centre.y, -centre.z); scale k, then 0.04 (types
//         0, 1) or 0.2; when selected, handles 3, 2, 1 (axis x, y, z): solid DrawGLModel(h, 1)
//         when that component is 2.0, else DrawGLModelWire(h, 0.5); pop
//     16. pivot: DrawGLModelWire(4, 0.5)
//     17. corner axes: viewport (0, 0, 60, 60); scale k, then 0.05 (types 0, 1) or 0.27 (no
//         push); DrawGLModelWire 1, 2, 3 at 0.5
//     18. the kept buffers of objects and voxel runs this frame did not draw are deleted
//         (model_buffers.h)
// Left behind for the next camera set-up: no program, depth test off, alpha test on,
// normalize on, viewport 60 x 60, the camera's projection and a model-view with the scales,
// the particle map (or texture map) on unit 0. The UI drawing sets its own state.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace platform {
class Canvas;
}

int DrawGL3dEdit(int32_t current, platform::Canvas* canvas, int32_t viewType, float zoom, const TVertex& axis,
                 int32_t selected, const TVertex& centre);
