#include "editor/input/press_display.h"

#include "core/core3d.h"

namespace cmds {

// Will vertex tool: add a vertex by click.
Ending AddVertexTool(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will vertex tool: add a face from three vertices.
Ending AddFaceTool(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will Show3dEdges from the toggle, redraw.
Ending FaceOutlinesToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will BackgroundGrid from the toggle, redraw.
Ending BaseGridToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will step BackgroundCol, keep the toggle unlit, redraw.
Ending NextBackgroundColor(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will choose the select tool (CurrentSelector 0), unlight 814, redraw.
Ending SelectToolToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will choose the rotate tool (CurrentSelector 3), unlight 813, redraw.
Ending RotateToolToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will Show3dFade from the toggle, redraw.
Ending FaceFadeToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Return;
}

// Will UseObjectAxis from the toggle.
Ending ObjectAxisToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will GLLightOn from the toggle, redraw.
Ending LightsToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will GLLightShadowOn from the toggle, redraw.
Ending DeferredShadowToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Through;
}

// Will ShowVertexNumbers from the toggle.
Ending VertexNumbersToggle(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

// Will Current3dView := number - 701.
Ending View3dMode(T3dCore& core, const Press& p) {
  NotBuiltYet();
  return Ending::Handled;
}

}  // namespace cmds
