// The 3D view's camera as its rotation and pan stand now, loaded into GL's
// projection and model-view matrices for a frame or a pick render.
//
//   AimViewCamera(w, h, viewType, s)
//      SetView(w, h, viewType), LookatXYRotate(-nFullrot.x, -nFullrot.y),
//      SetOffsetY(nFullxy.y * s * 0.2), then SetView(w, h, viewType) again
//      (s the frame's zoom, FrameZoom). SetView loads the eye and offset
//      the camera holds; loaded only before they move, a frame showed the
//      rotation and pan of the frame before it, and a pick looked through
//      what the last frame left: moves handled as a run and drawn once
//      showed the view as it was before them, and the last move of a drag
//      that no later redraw followed showed nowhere. Loaded again, the
//      picture and the picks follow the view's state alone.
#pragma once

#include <cstdint>

namespace render {

void AimViewCamera(float w, float h, int32_t viewType, float s);

}  // namespace render
