#include "render/view_camera.h"

#include "core/view_state.h"
#include "render/render_state.h"

namespace render {

void AimViewCamera(float w, float h, int32_t viewType, float s) {
  // The view type first: the pitch's clamp reads it.
  Camera.SetView(w, h, viewType);
  Camera.LookatXYRotate(-nFullrot.x, -nFullrot.y);
  Camera.SetOffsetY(nFullxy.y * s * 0.2f);
  Camera.SetView(w, h, viewType);
}

}  // namespace render
