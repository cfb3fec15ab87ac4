// Commands of the 3D view's display toggles and of the view bar's display
// buttons. The framework has already flipped a toggle (or lit a radio
// member) when these run, so each reads the control's new bSelected.
//
//   number  control                  effect                                    ending
//   465     (none)                   createVertexFace 0                        Through
//   466     (none)                   createVertexFace 1                        Through
//   810     "outline"                Show3dEdges = lit; RedrawUI               Return
//   811     "grid"                   BackgroundGrid = lit; RedrawUI            Return
//   812     "bg"                     BackgroundCol + 1, 0 after 7; the button
//                                    unlit again; RedrawUI                     Return
//   813     "select"                 CurrentSelector 0; lit, the next record
//                                    (814) unlit; toolbar 500 lit, 501 and
//                                    502 unlit; RedrawUI                       Return
//   814     "rotate"                 CurrentSelector 3; lit, the previous
//                                    record (813) unlit; toolbar as for 813;
//                                    RedrawUI                                  Return
//   815     "fade"                   Show3dFade = lit; RedrawUI                Return
//   499     "axis"                   UseObjectAxis = lit                       Handled
//   570     "Light"                  GLLightOn = lit; RedrawUI                 Through
//   571     "DeferredLightShadow"    GLLightShadowOn = lit; RedrawUI           Through
//   700     "numbers"                ShowVertexNumbers = lit                   Handled
//   701..704 (701 none), "Line view", "face view", "UV"
//                                    Current3dView = number - 701              Handled
// Handled presses are redrawn once by the frame's join; the toggles that end
// Through redraw before the frame's common steps clear the previews.
#include "editor/input/press_display.h"

#include "core/core3d.h"
#include "editor/input/control_runs.h"
#include "editor/input/view_tools.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "render/render_state.h"

namespace cmds {

namespace {

constexpr int kBackgrounds = 8;  // presets 0..7

// The toolbar's "select" radio lit, "hand" and "zoom" after it unlit.
void LightToolbarSelect(T3dCore& core) { LightRun(core, ID_VIEWBAR_SELECT, 3, 0); }

// The select and rotate toggles act as a radio pair of neighbouring records.
Ending ChooseViewTool(T3dCore& core, TMControl& pressed, int partnerOffset, int partnerId, int tool) {
  core.CurrentSelector = tool;
  pressed.bSelected = 1;
  TMControl* partner = core.Control(pressed.nArrayPos + partnerOffset);
  if (partner && partner->nID == partnerId) partner->bSelected = 0;
  LightToolbarSelect(core);
  core.RedrawUI();
  return Ending::Return;
}

Ending FlagAndRedraw(T3dCore& core, int32_t& flag, const TMControl& c) {
  flag = c.bSelected;
  core.RedrawUI();
  return Ending::Return;
}

}  // namespace

Ending AddVertexTool(T3dCore& core, const Press&) {
  core.createVertexFace = 0;
  return Ending::Through;
}

Ending AddFaceTool(T3dCore& core, const Press&) {
  core.createVertexFace = 1;
  return Ending::Through;
}

Ending FaceOutlinesToggle(T3dCore& core, const Press& p) { return FlagAndRedraw(core, Show3dEdges, p.control); }

Ending BaseGridToggle(T3dCore& core, const Press& p) { return FlagAndRedraw(core, BackgroundGrid, p.control); }

Ending NextBackgroundColor(T3dCore& core, const Press& p) {
  BackgroundCol = BackgroundCol + 1 >= kBackgrounds ? 0 : BackgroundCol + 1;
  p.control.bSelected = 0;  // a push, not a switch
  core.RedrawUI();
  return Ending::Return;
}

Ending SelectToolToggle(T3dCore& core, const Press& p) { return ChooseViewTool(core, p.control, +1, ID_VIEWS_ROTATE, kSelectTool); }

Ending RotateToolToggle(T3dCore& core, const Press& p) { return ChooseViewTool(core, p.control, -1, ID_VIEWS_SELECT, kRotateTool); }

Ending FaceFadeToggle(T3dCore& core, const Press& p) { return FlagAndRedraw(core, Show3dFade, p.control); }

Ending ObjectAxisToggle(T3dCore& core, const Press& p) {
  core.UseObjectAxis = p.control.bSelected;
  return Ending::Handled;
}

Ending LightsToggle(T3dCore& core, const Press& p) {
  GLLightOn = p.control.bSelected;
  core.RedrawUI();
  return Ending::Through;
}

Ending DeferredShadowToggle(T3dCore& core, const Press& p) {
  GLLightShadowOn = p.control.bSelected;
  core.RedrawUI();
  return Ending::Through;
}

Ending VertexNumbersToggle(T3dCore&, const Press& p) {
  ShowVertexNumbers = p.control.bSelected;
  return Ending::Handled;
}

Ending View3dMode(T3dCore&, const Press& p) {
  Current3dView = p.control.nID - ID_VIEWBAR_VIEW_MODE_0;
  return Ending::Handled;
}

}  // namespace cmds
