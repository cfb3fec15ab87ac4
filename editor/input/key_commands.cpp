// Keys that change the tool, the modes and the selection (key_commands.h).
#include "editor/input/key_commands.h"

#include <array>

#include "core/core3d.h"
#include "editor/input/control_runs.h"
#include "editor/input/hand_at_press.h"
#include "editor/input/press_colour.h"
#include "editor/input/view_tools.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/undo.h"

namespace cmds {

namespace {

constexpr int kScaleModifier = 1;
constexpr int kPickMembers = 5;        // Vertex, edge, face, unique, Object
constexpr int kToolbarModifiers = 3;   // Move, Scale, Rotate
constexpr int kPanelModifiers = 10;    // Move .. noise; "maxis" after them keeps its light
constexpr int kToolbarTools = 3;       // select, hand, zoom
constexpr std::array<int, 8> kSnapSteps = {0, 1, 2, 4, 5, 10, 15, 20};

void NextSnapStep() {
  for (size_t i = 0; i < kSnapSteps.size(); ++i) {
    if (gSnapOn == kSnapSteps[i]) {
      gSnapOn = kSnapSteps[(i + 1) % kSnapSteps.size()];
      return;
    }
  }
}

// Groups, plants and text own no vertices: their ranges are not followed.
void SelectAll(T3dCore& core) {
  const TModel* m = GeometryModel(core.CurrentModel);
  if (!m) return;
  VertexSelectOff(core.CurrentModel, 1);  // every sel 1, face flags off, the selection marked
  for (int v = m->VertexStart; v <= m->VertexEnd; ++v) Vertexes[v].weight = 1.0f;
  KeepSelectionColour(core, VertexSelected(core.CurrentModel) != 0);  // for "Current", as a band leaves it
}

// "select" and "rotate" are neighbouring records and act as a pair.
void SwapSelectAndRotate(T3dCore& core) {
  const TMControl* select = core.Control(core.FindControl(core.CurrentPage, ID_VIEWS_SELECT));
  const bool toRotate = select && select->bSelected != 0;
  core.CurrentSelector = toRotate ? kRotateTool : kSelectTool;
  LightRun(core, ID_VIEWS_SELECT, 2, toRotate ? 1 : 0);
  LightRun(core, ID_VIEWBAR_SELECT, kToolbarTools, 0);
}

}  // namespace

void TemporaryHandKey(T3dCore& core) {
  if ((core.CurrentSelector & kTemporaryHandBit) == 0) NoteHandKey(core, true);
  core.CurrentSelector |= kTemporaryHandBit;
}

void EscapeKey(T3dCore& core) {
  core.SelectEnd.col = 0;
  // The weights go too (VertexSelectOff keeps them for its other callers):
  // the marks, the gizmo's box and the deformers read them, so after Ctrl+A
  // the object would still look and act selected.
  if (LiveModel(core.CurrentModel)) VertexSelectOff2(core.CurrentModel);
  core.GotVertexColor = 0;
}

void PickKey(T3dCore& core, int pick) {
  CurrentPick = pick;
  LightRun(core, ID_VIEWBAR_VERTEX, kPickMembers, pick);
  if (LiveModel(core.CurrentModel)) CheckSelect(core.CurrentModel);
}

void ModifierKey(T3dCore& core, int modifier) {
  core.CurrentModifier = modifier;
  LightRun(core, ID_VIEWBAR_MOVE, kToolbarModifiers, modifier);
  LightRun(core, ID_EDITOR_MOVE, kPanelModifiers, modifier);
}

void SKey(T3dCore& core, const KeyPress& k) {
  if (k.ctrl != 0) {
    NextSnapStep();
  } else {
    ModifierKey(core, kScaleModifier);
  }
}

void AKey(T3dCore& core, const KeyPress& k) {
  if (k.cmd != 0) {
    SelectAll(core);
  } else {
    SwapSelectAndRotate(core);
  }
}

bool ZKey(T3dCore& core, const KeyPress& k) {
  if (k.cmd == 0) return true;
  if (LiveModel(core.CurrentModel)) {
    UndoCol(core.CurrentModel);
    Undo(core.CurrentModel);
  }
  core.RedrawUI();
  return false;
}

void InvertKey(T3dCore& core) {
  if (LiveModel(core.CurrentModel)) core.ObjectVertexInvert(core.CurrentModel);
}

void NKey(T3dCore& core, const KeyPress& k) {
  if (k.ctrl != 0) core.ObjectNormalInvert(core.CurrentModel);
}

}  // namespace cmds
