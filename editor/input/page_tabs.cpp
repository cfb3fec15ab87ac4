#include "editor/input/page_tabs.h"

#include <string>

#include "core/core3d.h"
#include "editor/input/texture_panels.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/store.h"
#include "platform/paths.h"

namespace cmds {

namespace {

constexpr ControlRun kPrimitivePanel{ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_PRIM_CREATE};
constexpr ControlRun kModifierButtons{ID_EDITOR_MOVE, ID_EDITOR_NOISE};

constexpr int kHideSubPages = -1;

enum Page : int { kLoad = 0, kSave = 1, kEditor = 2, kList = 3, kBone = 4, kTexture = 5 };

constexpr int kLoadMask = LAYER_TOOLBAR | LAYER_LOAD;
constexpr int kSaveMask = LAYER_TOOLBAR | LAYER_SAVE;
constexpr int kEditorMask = LAYER_TOOLBAR | LAYER_EDITOR | LAYER_VIEWS;
constexpr int kListMask = LAYER_TOOLBAR | LAYER_LIST | LAYER_VIEWS;
constexpr int kBoneMask = LAYER_TOOLBAR | LAYER_BONE | LAYER_VIEWS;
constexpr int kTextureMask = LAYER_TOOLBAR | LAYER_TEXTURE | LAYER_VIEWS;

// The 3D view makes its canvas again at the next redraw, at the size the
// page gives it; its programs stay linked (only the viewport depends on the
// size, and the frame sets that from the canvas).
void ResetGL(T3dCore& core) { core.ResetGLWindow(); }

// The panels of the texture page off, and the object list with them.
void LeaveTexturePanels(T3dCore& core) {
  ShowRun(core, kMaterialPanel, false);
  ShowRun(core, kTextureMapPanel, false);
  CloseTextureObjectList(core);
}

void Enter(T3dCore& core, int page) {
  core.MainSectionPage = page;
  ResetGL(core);
  if (page != kBone) core.ShowAnimationUI(kHideSubPages);
}

void Layout(T3dCore& core, int mask) {
  core.ResetControlPositions(-1, -1, 0);
  core.PageLayer[size_t(core.CurrentPage)] = mask;
}

// The save page's name field takes the last model file's bare name.
void FillSaveName(T3dCore& core) {
  if (TMControl* field = core.Control(core.FindControl(core.CurrentPage, ID_SAVE_TEXT_FIELD))) {
    field->strText = core.CurrentModelFileName.empty() ? std::string() : platform::StripAll(core.CurrentModelFileName);
  }
}

int LoadTab(T3dCore& core) {
  Enter(core, kLoad);
  LeaveTexturePanels(core);
  ShowRun(core, kPrimitivePanel, false);
  return kLoadMask;
}

int SaveTab(T3dCore& core) {
  Enter(core, kSave);
  LeaveTexturePanels(core);
  ShowRun(core, kPrimitivePanel, false);
  FillSaveName(core);
  return kSaveMask;
}

int EditorTab(T3dCore& core) {
  Enter(core, kEditor);
  LeaveTexturePanels(core);
  core.SetPrimitiveUI(core.CurrentSize);
  ShowRun(core, kModifierButtons, true);
  return kEditorMask;
}

int ListTab(T3dCore& core) {
  Enter(core, kList);
  LeaveTexturePanels(core);
  ShowRun(core, kPrimitivePanel, false);
  ShowRun(core, kModifierButtons, false);
  return kListMask;
}

int BoneTab(T3dCore& core) {
  Enter(core, kBone);
  LeaveTexturePanels(core);
  core.BoneEditing = 1;
  ShowRun(core, kPrimitivePanel, false);
  ShowRun(core, kModifierButtons, false);
  core.ShowAnimationUI(core.AnimationPage);
  return kBoneMask;
}

int TextureTab(T3dCore& core) {
  Enter(core, kTexture);
  // The open object list covers the panel area: neither panel shows under it.
  ShowChosenPanel(core);
  ShowRun(core, kPrimitivePanel, false);
  ShowRun(core, kModifierButtons, false);
  return kTextureMask;
}

// The tab's page, its layer mask; -1 for a number no tab carries.
int OpenPage(T3dCore& core, int id) {
  switch (id) {
    case ID_TOOLBAR_LOAD: return LoadTab(core);
    case ID_TOOLBAR_SAVE: return SaveTab(core);
    case ID_TOOLBAR_OBJECT_EDITOR: return EditorTab(core);
    case ID_TOOLBAR_LIST: return ListTab(core);
    case ID_TOOLBAR_BONE: return BoneTab(core);
    case ID_TOOLBAR_TEXTURE: return TextureTab(core);
    default: return -1;
  }
}

}  // namespace

void PageTabPress(T3dCore& core, const Press& p) {
  core.BoneEditing = 0;
  core.ResetGroupModifier();
  const int mask = OpenPage(core, p.control.nID);
  if (mask < 0) return;
  Layout(core, mask);
  core.RedrawUI();
  core.RedrawUI();
}

void LevelOfDetailPress(T3dCore& core, const Press& p) {
  constexpr int kGroups = 7, kAllGroups = (1 << kGroups) - 1;
  const int k = p.control.nID - ID_LIST_OBJECTS_LOD_1;
  TModel* m = LiveModel(core.CurrentModel);
  if (!m || k < 0 || k >= kGroups) return;
  const int bit = 1 << k;
  m->LOD = (m->LOD & bit) != 0 ? (m->LOD & (kAllGroups - bit)) : (m->LOD | bit);
  core.RedrawUI();
}

void CapTopPress(T3dCore& core, const Press& p) {
  core.CustomTop = p.control.nID - ID_EDITOR_CUSTOM_NO_TOP;
  core.CustomPrimitive = 1;
  core.RedrawUI();
}

void CapBottomPress(T3dCore& core, const Press& p) {
  core.CustomBottom = p.control.nID - ID_EDITOR_CUSTOM_NO_BOTTOM;
  core.CustomPrimitive = 1;
  core.RedrawUI();
}

}  // namespace cmds
