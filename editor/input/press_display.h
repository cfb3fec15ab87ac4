// Presses of the 3D view's display toggles and the creation tools: outline,
// grid, background, select and rotate tools, fade, the object axis, the
// lights, vertex numbers and the 3D drawing mode.
//
// Commands return how they end (press.h); kind handlers end the press.
// Number or kind of the controls served beside each.
#pragma once

#include "editor/input/press.h"

class T3dCore;

namespace cmds {

Ending AddVertexTool(T3dCore& core, const Press& p);  // 465 (no control)
Ending AddFaceTool(T3dCore& core, const Press& p);  // 466 (no control)
Ending FaceOutlinesToggle(T3dCore& core, const Press& p);  // 810 "outline"
Ending BaseGridToggle(T3dCore& core, const Press& p);  // 811 "grid"
Ending NextBackgroundColor(T3dCore& core, const Press& p);  // 812 "bg"
Ending SelectToolToggle(T3dCore& core, const Press& p);  // 813 "select"
Ending RotateToolToggle(T3dCore& core, const Press& p);  // 814 "rotate"
Ending FaceFadeToggle(T3dCore& core, const Press& p);  // 815 "fade"
Ending ObjectAxisToggle(T3dCore& core, const Press& p);  // 499 "axis"
Ending LightsToggle(T3dCore& core, const Press& p);  // 570 "Light"
Ending DeferredShadowToggle(T3dCore& core, const Press& p);  // 571 "DeferredLightShadow"
Ending VertexNumbersToggle(T3dCore& core, const Press& p);  // 700 "numbers"
Ending View3dMode(T3dCore& core, const Press& p);  // 701..704

}  // namespace cmds
