// The click hook (click.h): kind stage, number stage, list stage, each one
// switch of one-line cases whose handlers live in the control groups' files.
//
// [SECTION] Index
//   Trace        the test seam
//   Kind stage   KindActionFor: nType -> action, and whether the hook ends
//   Hook         MouseClicked
#include "core/core3d.h"
#include "editor/input/click.h"
#include "editor/input/click_kinds.h"
#include "editor/input/click_object_list.h"
#include "editor/input/input_hooks.h"
#include "framework/control_codes.h"

namespace cmds {

// [SECTION] Trace

namespace {
const ClickTrace* g_trace = nullptr;
}  // namespace

void SetClickTrace(const ClickTrace* trace) { g_trace = trace; }

namespace {

// [SECTION] Kind stage

struct KindAction {
  ClickCommand action = nullptr;
  bool endsHook = false;
};

KindAction KindActionFor(int kind) {
  switch (kind) {
    case ControlCodes::VoxelReferencesToggle: return {VoxelRowsSwitch, false};
    case ControlCodes::StormEditor: return {StormColourBarClick, false};
    case ControlCodes::MainTilePreview: return {TextureAClick, true};
    case ControlCodes::DecalTilePreview: return {TextureBClick, true};
    default: return {};
  }
}

}  // namespace

// [SECTION] Hook

int MouseClicked(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control) {
  if (!control) return 0;
  const Click k{x, y, ctrl, cmd, shift, *control};
  if (const KindAction kind = KindActionFor(control->nType); kind.action) {
    if (g_trace && g_trace->kind) g_trace->kind(control->nType);
    kind.action(core, k);
    if (kind.endsHook) return 0;
  }
  if (const ClickCommand command = ClickCommandFor(control->nID)) {
    command(core, k);
    if (g_trace && g_trace->command) g_trace->command(control->nID);
  }
  if (control->nType == ControlCodes::ObjectList) {
    if (g_trace && g_trace->list) g_trace->list();
    ObjectListClick(core, k);
  }
  return 0;
}

}  // namespace cmds
