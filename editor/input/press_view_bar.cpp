// Commands of the view bar's layout and view-selection buttons. Each lays
// the views out again through SwitchView (which drops the model shader and
// the 3D canvas, remade by the next frame) and ends Handled, so the frame's
// join redraws once and the preview flags stay as they were.
//
//   number  button     effect
//   580     "3view"    SwitchView(0): the four views at their table places
//   581     "1view"    SwitchView(1): the current view enlarged alone
//   582     "13view"   SwitchView(2): the current view large, three small
//   585     "Front"    ShowBack 0,   CurrentView 101, SwitchView(-1)
//   586     "Left"     ShowRight 0,  CurrentView 103, SwitchView(-1)
//   587     "Top"      ShowBottom 0, CurrentView 102, SwitchView(-1)
//   588     "3d"       (no flag)     CurrentView 104, SwitchView(-1)
//   589     "Back"     ShowBack 1,   CurrentView 105, SwitchView(-1)
//   590     "Right"    ShowRight 1,  CurrentView 107, SwitchView(-1)
//   591     "Bottom"   ShowBottom 1, CurrentView 106, SwitchView(-1)
// The framework has already lit the pressed radio and cleared its group;
// SwitchView relights the view radio of CurrentView in layouts 1 and 2.
#include "editor/input/press_view_bar.h"

#include "core/core3d.h"
#include "editor/views/view_layouts.h"
#include "framework/control_ids.h"

namespace cmds {

namespace {
constexpr int kKeepLayout = -1;
}  // namespace

Ending ViewLayout(T3dCore& core, const Press& p) {
  switch (p.control.nID) {
    case ID_VIEWBAR_3VIEW: SwitchView(core, 0); break;
    case ID_VIEWBAR_1VIEW: SwitchView(core, 1); break;
    case ID_VIEWBAR_13VIEW: SwitchView(core, 2); break;
    default: break;
  }
  return Ending::Handled;
}

Ending ChooseView(T3dCore& core, const Press& p) {
  switch (p.control.nID) {
    case ID_VIEWBAR_FRONT: core.ShowBack = 0, core.CurrentView = 101; break;
    case ID_VIEWBAR_LEFT: core.ShowRight = 0, core.CurrentView = 103; break;
    case ID_VIEWBAR_TOP: core.ShowBottom = 0, core.CurrentView = 102; break;
    case ID_VIEWBAR_3D: core.CurrentView = 104; break;
    case ID_VIEWBAR_BACK: core.ShowBack = 1, core.CurrentView = 105; break;
    case ID_VIEWBAR_RIGHT: core.ShowRight = 1, core.CurrentView = 107; break;
    case ID_VIEWBAR_BOTTOM: core.ShowBottom = 1, core.CurrentView = 106; break;
    default: return Ending::Handled;
  }
  SwitchView(core, kKeepLayout);
  return Ending::Handled;
}

}  // namespace cmds
