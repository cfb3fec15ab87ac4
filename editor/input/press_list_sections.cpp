// The list page's section tabs (100146) and group tools (100145). Both are
// radio members: the framework has lit the pressed one when these run.
//
// [SECTION] A section tab, in order (sections: list_sections.h)
//   1. the current object's selection cleared (VertexSelectOff)
//   2. CurrentList = the tab's number - 415
//   3. every one of the 257 controls after the "Info" tab whose column is
//      above -1 moved 500 columns left (off the screen)
//   4. ResetGroupModifier: "arrow" lit, CurrentGroupModifier 0
//   5. the tab's block moved 500 columns right again; "Animation" first
//      loads the channel controls (RedrawAnimControl); "Fonts" afterwards
//      sets ShowFontGrid 1 (nothing here clears it)
//   6. every control laid out again, RedrawUI
// The tab already shown thus moves nothing but still clears the selection
// and resets the group tool.
//
// [SECTION] A group tool: the selection cleared, CurrentGroupModifier =
// number - 405 (0 arrow, 1 move, 2 scale, 3 rotate, 4 rotate about the
// group's centre), RedrawUI.
#include "core/core3d.h"
#include "editor/input/list_sections.h"
#include "editor/input/press_object_panels.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"

namespace cmds {

namespace {

constexpr float kOffScreen = 500;  // columns a hidden control stands left of its place

void ClearSelection(const T3dCore& core) {
  if (LiveModel(core.CurrentModel)) VertexSelectOff(core.CurrentModel, 0);
}

void HideSections(T3dCore& core) {
  const int info = core.FindControl(core.CurrentPage, ID_LIST_INFO);
  if (info < 0) return;
  for (int i = info + 1; i <= info + kListSectionControls; ++i) {
    TMControl* c = core.Control(i);
    if (c && c->bXPos > -1.0f) c->bXPos -= kOffScreen;
  }
}

void ShowSection(T3dCore& core, const ListSection& s) {
  const int anchor = core.FindControl(core.CurrentPage, s.anchor);
  if (anchor < 0) return;
  for (int i = anchor + s.offset; i < anchor + s.offset + s.count; ++i) {
    if (TMControl* c = core.Control(i)) c->bXPos += kOffScreen;
  }
}

}  // namespace

const ListSection* ListSectionOf(int tab) {
  for (const ListSection& s : kListSections) {
    if (s.tab == tab) return &s;
  }
  return nullptr;
}

void ListSectionTabPress(T3dCore& core, const Press& p) {
  const int tab = p.control.nID;
  ClearSelection(core);
  core.CurrentList = tab - ID_LIST_OBJECTS;
  HideSections(core);
  core.ResetGroupModifier();
  if (const ListSection* s = ListSectionOf(tab)) {
    if (tab == ID_LIST_ANIMATION) core.RedrawAnimControl();
    ShowSection(core, *s);
    if (tab == ID_LIST_FONTS) core.ShowFontGrid = 1;
  }
  core.ResetControlPositions(-1, -1, 0);
  core.RedrawUI();
}

void GroupToolPress(T3dCore& core, const Press& p) {
  ClearSelection(core);
  CurrentGroupModifier = p.control.nID - ID_LIST_GROUPS_ARROW;
  core.RedrawUI();
}

}  // namespace cmds
