// The press frame (press_frame.h): head, command stage, join, common steps
// and kind stage. Each stage is one switch whose cases each call one named
// handler of a control group; the handlers' bodies live in their groups'
// files.
//
// [SECTION] Index
//   Trace          the test seam
//   Head           PrevDownCtrl, the selection band, push buttons shown pressed
//   Command stage  CommandFor: nID -> command
//   Common steps   preview flags, undo snapshot and noise factors of the views
//   Kind stage     HandlerFor: nDrawType -> handler
//   Frame          MouseDown
#include "editor/input/press_frame.h"

#include "core/core3d.h"
#include "editor/input/page_tabs.h"
#include "editor/input/press_animation.h"
#include "editor/input/press_bones.h"
#include "editor/input/press_colour.h"
#include "editor/input/press_display.h"
#include "editor/input/press_material.h"
#include "editor/input/press_object_panels.h"
#include "editor/input/press_object_tools.h"
#include "editor/input/press_sliders.h"
#include "editor/input/press_storm.h"
#include "editor/input/press_texture.h"
#include "editor/input/press_tool_radios.h"
#include "editor/input/press_view_bar.h"
#include "editor/input/press_views.h"
#include "editor/input/view_tools.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/undo.h"
#include "platform/random.h"

namespace cmds {

// [SECTION] Trace

namespace {
// Held, not owned: only the pointer is stored, so the PressTrace has to outlive every press made
// while it is set, or be taken out first with nullptr.
const PressTrace* g_trace = nullptr;
}  // namespace

void SetPressTrace(const PressTrace* trace) { g_trace = trace; }

namespace {

using Command = Ending (*)(T3dCore&, const Press&);
using KindHandler = void (*)(T3dCore&, const Press&);

// [SECTION] Head

constexpr int kNoControl = -1;

// Goes by nType, while the kind stage goes by nDrawType, so being shown pressed does not depend on
// which handler the control has.
bool ShowsPressed(const TMControl& c) {
  return c.nType == ControlCodes::PushButton || c.nType == ControlCodes::ColorPasteButton ||
         c.nType == ControlCodes::ColorSpreadButton;
}

// Also by nType, whereas CommonSteps knows a view by its nDrawType; a control with only one of the
// two set gets only that half of a view's treatment.
bool IsView(const TMControl& c) { return c.nType == ControlCodes::View2D || c.nType == ControlCodes::GLView; }

// Runs before the command is looked up, so these resets hold even for a press whose command
// returns at once, such as 810.
void Head(T3dCore& core, TMControl& c) {
  core.PrevDownCtrl = kNoControl;
  if (!IsView(c)) DropViewDrag(core);  // a view's own press makes the record anew
  core.SelectEnd.col = 0;
  PivotDragModel = -1;  // a new drag: the release commits only its own pivot move
  // bSelected is set here and nowhere in this frame cleared again. The redraw comes before the
  // command and the handler, so one that changes what is shown needs a redraw of its own.
  if (ShowsPressed(c)) {
    c.bSelected = 1;
    core.RedrawUI();
  }
}

// [SECTION] Command stage

// The command of a control number, nullptr for a number without one.
Command CommandFor(int id) {
  // Looks only at the number: a control of any draw kind with one of these numbers runs the
  // command. Labels grouped on one command leave it to tell them apart by p.control.nID, as
  // View3dMode does: 703 less 701 gives mode 2, so those four numbers must stay consecutive.
  switch (id) {
    case ID_LIST_STORM_PARTICLE_A:
    case ID_LIST_STORM_PARTICLE_B:
    case ID_LIST_STORM_COLOR:
    case ID_LIST_STORM_AB_MIX:
    case ID_LIST_STORM_ALPHA:
    case ID_LIST_STORM_SCALE:
    case ID_LIST_STORM_ROT:
    case ID_LIST_STORM_XMOV:
    case ID_LIST_STORM_YMOV:
    case ID_LIST_STORM_ZMOV: return StormModeSelect;
    case ID_TEXTURE_COPY: return TextureRectCopy;
    case ID_TEXTURE_PASTE: return TextureRectPaste;
    case ID_COPY: return MaterialCopy;
    case ID_PASTE: return MaterialPaste;
    case ID_TEXTURE_APPLY_COLOR: return ApplyChosenColor;
    case ID_ADD: return BrowserSlotAdd;
    case ID_REMOVE: return BrowserSlotClear;
    case ID_APPLY_MATERIAL: return BrowserSlotLoad;
    // The two creation tools only store 0 or 1 in createVertexFace and end Through, so the common
    // steps and any kind handler still follow.
    case ID_VERTEX_TOOL_ADD_VERTEX: return AddVertexTool;
    case ID_VERTEX_TOOL_ADD_FACE: return AddFaceTool;
    case ID_LIST_ANIM_RUN:
    case ID_TEXTURE_ANIM:
    case ID_LIST_STORM_ANIM:
    case ID_BONE_ANIM_ANIM: return PlaybackToggle;
    case ID_VIEWS_OUTLINE: return FaceOutlinesToggle;
    case ID_VIEWS_GRID: return BaseGridToggle;
    case ID_VIEWS_BG: return NextBackgroundColor;
    case ID_VIEWS_SELECT: return SelectToolToggle;
    case ID_VIEWS_ROTATE: return RotateToolToggle;
    case ID_VIEWS_FADE: return FaceFadeToggle;
    case ID_EDITOR_AXIS: return ObjectAxisToggle;
    case ID_LIST_OBJECTS_HIDE_FACES: return HideFaces;
    case ID_LIST_OBJECTS_SHOW_ALL: return ShowAllFaces;
    case ID_EDITOR_MAXIS: return ObjectAxisMoveTool;
    // Ends Through, so CustomPrimitive and CustomGrid are zeroed between this command and
    // PrimitivePagePress; a value the command put there would not reach the handler.
    case ID_EDITOR_PRIM1:
    case ID_EDITOR_PRIM2:
    case ID_EDITOR_GRID:
    case ID_EDITOR_VERTEX:
    case ID_EDITOR_EXTRAS: return PrimitivePanelPage;
    case ID_VIEWS_LIGHT: return LightsToggle;
    case ID_VIEWS_DEFERREDLIGHTSHADOW: return DeferredShadowToggle;
    case ID_VIEWBAR_3VIEW:
    case ID_VIEWBAR_1VIEW:
    case ID_VIEWBAR_13VIEW: return ViewLayout;
    case ID_VIEWBAR_FRONT:
    case ID_VIEWBAR_LEFT:
    case ID_VIEWBAR_TOP:
    case ID_VIEWBAR_3D:
    case ID_VIEWBAR_BACK:
    case ID_VIEWBAR_RIGHT:
    case ID_VIEWBAR_BOTTOM: return ChooseView;
    case ID_VIEWBAR_NUMBERS: return VertexNumbersToggle;
    case ID_VIEWBAR_VIEW_MODE_0:
    case ID_VIEWBAR_LINE_VIEW:
    case ID_VIEWBAR_FACE_VIEW:
    case ID_VIEWBAR_UV: return View3dMode;
    case ID_TEXTURE_SHOW_MATERIALS: return MaterialPanelShow;
    case ID_TEXTURE_UV_TEXTURE: return UVTexturePanelShow;
    case ID_TEXTURE_OBJECTLIST: return TextureObjectListShow;
    case ID_EDITOR_COLOR_RGB: return ColorPaletteRGB;
    case ID_EDITOR_COLOR_USER: return ColorPaletteUser;
    case ID_EDITOR_COLOR_COPY: return ColorCopyCommand;
    case ID_EDITOR_COLOR_VOXEL: return ColorFromVoxel;
    case ID_EDITOR_COLOR_PASTE: return ColorPasteCommand;
    case ID_EDITOR_COLOR_START: return ColorMarkStart;
    case ID_EDITOR_COLOR_TO_CURRENT: return ColorSpreadToCurrent;
    default: return nullptr;
  }
}

// [SECTION] Common steps

void NoiseFactors(const TModel& m) {
  const int32_t end = m.VertexEnd;  // read once, before the walk
  // Both ends belong to the range, so a range whose end lies before its start draws nothing.
  for (int32_t i = m.VertexStart; i <= end; ++i) {
    TVertexSel& v = Vertexes[i];
    // A draw of 0 gives -1, 50 gives 0, 75 gives 0.5 and 100 gives 1. Vertices of weight 0 take no
    // draw and keep their old xtra, so the weights also decide which random number each later
    // vertex gets.
    if (v.weight > 0) v.xtra = float(double(platform::Rand(0, 100)) / 50.0 - 1.0);
  }
}

// Reached only without a command or after one that ended Through. The flags are cleared before the
// kind handler, so a flag the handler sets stays set.
void CommonSteps(T3dCore& core, const TMControl& c) {
  core.CustomPrimitive = 0;
  core.CustomGrid = 0;
  GroupModifierActive = 0;
  if (c.nDrawType != ControlCodes::GLView && c.nDrawType != ControlCodes::View2D) return;
  // Taken before the noise factors are drawn and before the handler runs, so the snapshot precedes
  // whatever the handler changes. The noise test comes after it, so the modifier has no say in
  // whether it is taken.
  UndoStore(core.CurrentModel);
  constexpr int kNoiseModifier = 6;
  if (core.CurrentModifier != kNoiseModifier) return;
  // Groups, plants and text own no vertices: their ranges name other objects'.
  if (const TModel* m = GeometryModel(core.CurrentModel)) NoiseFactors(*m);
}

// [SECTION] Kind stage

// The handler of a draw kind, nullptr for a kind without one.
KindHandler HandlerFor(int kind) {
  // A kind added here runs after CommonSteps and gets no redraw from the frame, so its handler
  // calls RedrawUI itself, as FontGridPress and GroupToolPress do.
  switch (kind) {
    case ControlCodes::Timeline: return TimelinePress;
    case ControlCodes::FrameStrip: return FrameStripPress;
    case ControlCodes::RigModeButton: return RigTabPress;
    case ControlCodes::FontCharacterGrid: return FontGridPress;
    case ControlCodes::StormEditor: return StormEditorPress;
    case ControlCodes::MainTilePreview: return TileAPress;
    case ControlCodes::DecalTilePreview: return TileBPress;
    case ControlCodes::PoseMap: return PoseBoneMapPress;
    case ControlCodes::BoneMap: return RigBoneMapPress;
    case ControlCodes::BoneReferenceButton: return BoneReferenceToolPress;
    case ControlCodes::BoneTransformButton: return BoneModifierPress;
    case ControlCodes::PlantProfile: return PlantProfilePress;
    case ControlCodes::PlantPartButton: return PlantPartPress;
    case ControlCodes::MaterialBrowser: return MaterialBrowserPress;
    case ControlCodes::TextureMap: return TextureAtlasPress;
    case ControlCodes::ColorList: return UsedColorSwatchPress;
    case ControlCodes::ListSubPanelButton: return ListSectionTabPress;
    case ControlCodes::GroupToolButton: return GroupToolPress;
    case ControlCodes::GLView: return View3dPress;
    case ControlCodes::PageButton: return PageTabPress;
    case ControlCodes::TopStyleButton: return CapTopPress;
    case ControlCodes::BottomStyleButton: return CapBottomPress;
    case ControlCodes::LevelOfDetailToggle: return LevelOfDetailPress;
    case ControlCodes::HorizontalFader: return SliderPress;
    case ControlCodes::View2D: return View2dPress;
    case ControlCodes::TintButton: return ColorTintPress;
    case ControlCodes::ModifyButton: return ColorModifyPress;
    case ControlCodes::RandomColorButton: return ColorRandomPress;
    case ControlCodes::ColorAssignButton: return ColorAssignPress;
    case ControlCodes::VertexColorSum: return ColorFromSelectionPress;
    // The eight bars share one handler, which has the pressed control in its Press to tell them
    // apart.
    case ControlCodes::RedBar:
    case ControlCodes::GreenBar:
    case ControlCodes::BlueBar:
    case ControlCodes::SaturationBar:
    case ControlCodes::ModifyLightnessBar:
    case ControlCodes::AlphaBar:
    case ControlCodes::TintAmountBar:
    case ControlCodes::LightnessBar: return ColorBarPress;
    case ControlCodes::HueBlock: return HueStripPress;
    case ControlCodes::ColorBlock: return ColorBlockPress;
    case ControlCodes::DisplayModeButton: return View3dModePress;
    case ControlCodes::PickModeButton: return PickModePress;
    case ControlCodes::VertexCloudButton: return VertexToolPress;
    case ControlCodes::ExtraObjectButton: return ExtrasToolPress;
    case ControlCodes::PrimitiveShapeButton: return PrimitiveShapePress;
    case ControlCodes::PrimitiveBodyButton: return PrimitiveBodyPress;
    case ControlCodes::CreationModeButton: return PrimitivePagePress;
    case ControlCodes::ModifierButton: return ModifierPress;
    case ControlCodes::ProjectionButton: return ProjectionPress;
    case ControlCodes::ViewToolButton: return ViewToolPress;
    case ControlCodes::ViewCorner: return ViewCornerPress;
    case ControlCodes::ViewRulerLeft: return LeftRulerPress;
    case ControlCodes::ViewRulerTop: return TopRulerPress;
    default: return nullptr;
  }
}

}  // namespace

// [SECTION] Frame

int MouseDown(T3dCore& core, int x, int y, int ctrl, int cmd, int shift, TMControl* control) {
  // x and y count from the control's corner: FontGridPress divides them by its cell size as they
  // stand, and UsedColorSwatchPress adds nX and nY to get window coordinates. Null has to leave
  // here, as Press holds the control by reference.
  if (!control) return 0;
  // const covers the Press, not the control behind it: commands and handlers write through
  // p.control, as NextBackgroundColor does to unlight its button.
  const Press p{x, y, ctrl, cmd, shift, *control};
  Head(core, *control);
  if (const Command command = CommandFor(control->nID)) {
    const Ending ending = command(core, p);
    // Called even when the ending is Return, hence ahead of the tests below. The callback is
    // tested too, because calling an empty std::function throws.
    if (g_trace && g_trace->command) g_trace->command(control->nID, ending);
    if (ending == Ending::Return) return 0;
    if (ending == Ending::Handled) {
      core.RedrawUI();  // the join
      return 0;
    }
  }
  CommonSteps(core, *control);
  // nDrawType is read only now, after a command that ended Through has done its work, so the
  // handler finds that command's changes; 846 runs StormModeSelect, then SliderPress.
  if (const KindHandler handler = HandlerFor(control->nDrawType)) {
    if (g_trace && g_trace->kind) g_trace->kind(control->nDrawType);
    handler(core, p);
  }
  return 0;
}

}  // namespace cmds
