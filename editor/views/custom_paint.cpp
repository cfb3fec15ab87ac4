// [SECTION] Dispatch from draw kind to painter.
#include "editor/views/custom_paint.h"

#include "editor/views/draw_view.h"
#include "editor/views/object_list.h"
#include "editor/views/painters.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/control_codes.h"

namespace views {

// A pure lookup that neither draws nor changes state. Each kind may appear under one case only, as
// the compiler rejects duplicates. A new kind needs a case here; without one it reaches the
// default and silently draws nothing.
Painter FindPainter(int drawKind) {
  namespace K = ControlCodes;
  switch (drawKind) {
    // Icon buttons, also the kinds no control holds at run time.
    case K::ModifierButton: case K::SpareRedrawRadio: case K::PrimitiveShapeButton:
    case K::PrimitiveBodyButton: case K::CreationModeButton: case K::PickModeButton:
    case K::ViewLayoutButton: case K::PageButton: case K::DisplayModeButton: case K::ViewToolButton:
    case K::ProjectionButton: case K::PicturePushButton: case K::OperatorRadio: case K::TopStyleButton:
    case K::BottomStyleButton: case K::SavePageButton: case K::SpareInertRadio: case K::GroupToolButton:
    case K::ListSubPanelButton: case K::ModifierPanelRadio: case K::WaveButton: case 100182:
    case 100183: case 100184: case 100185: case K::VertexCloudButton: case K::ExtraObjectButton:
    case K::PlantPartButton: case K::PlantHeightSizeRadio: case K::PlantWidthSizeRadio:
    case K::BoneReferenceButton: case K::BoneTransformButton: case K::SkeletonLockToggle:
    case K::RigModeButton: case K::LoopToggle: case K::RescaleToggle:
      // Every kind above shares this painter, so any difference between them has to come from the
      // control or the app, the only things a painter receives.
      return PaintIconButton;
    case K::TextRadioButton: return PaintTextSelector;
    // Text buttons and the colour command buttons.
    case K::PictureButton: case K::ColorPasteButton: case K::ColorSpreadButton: case K::VertexColorSum:
    case K::ColorAssignButton: case K::ModifyButton: case K::TintButton: case K::RandomColorButton:
    case 100163: case 100164: case K::VoxelColorGrabButton:
      // PaintCommandButton draws the same face for all of these and then switches on nDrawType
      // again for the extra at the right end. A kind added here without a case there shows only
      // its text.
      return PaintCommandButton;
    case K::HorizontalFader: return PaintSlider;
    // PaintPalette draws the cell grid only while ColType is 1 and otherwise calls PaintHue
    // itself, so this kind can show the hue picture as well.
    case K::ColorBlock: return PaintPalette;
    case K::HueBlock: return PaintHue;
    // This painter also changes state: it settles the edited swatch and may write the picked
    // colour back into its group cell before drawing.
    case K::ColorSwatch: return PaintSwatches;
    case K::RedBar: case K::GreenBar: case K::BlueBar: case K::LightnessBar: case K::AlphaBar:
    case K::ModifyLightnessBar: case K::TintAmountBar: case K::SaturationBar:
      // PaintColorBar looks the kind up again in BarOf, whose default is the tint bar. A new bar
      // kind routed here needs its own case there, or it would show ColorTint.
      return PaintColorBar;
    case K::LevelOfDetailToggle: return PaintLevelOfDetail;
    case K::View2D: return PaintView2D;
    case K::ViewRulerTop: return PaintRulerTop;
    case K::ViewCorner: return PaintViewCorner;
    case K::ViewRulerLeft: return PaintRulerLeft;
    case K::ObjectList: return PaintObjectList;
    case K::IdentityText: case K::CurrentObjectNumber: case K::ColorCount: case K::VertexCount:
    case K::FaceCount:
      return PaintObjectInfo;
    case K::ColorList: return PaintColorList;
    case K::ToolbarBackground: case K::SidePanelBackground: case K::FooterBackground:
    case K::BrowserDetailsBackground:
      return PaintBackground;
    case K::FrameDisplay: return PaintPlayheadTime;
    case K::Timeline: return PaintTimeline;
    case K::FrameStrip: return PaintFrameSlots;
    case K::FontCharacterGrid: return PaintFontGrid;
    case K::GlyphObjectName: case K::BoldGlyphObjectName: return PaintGlyphName;
    case K::BoneMap: return PaintBoneMap;
    case K::PoseMap: return PaintPoseMap;
    case K::PlantPartLabel: return PaintPlantTitle;
    case K::PlantProfile: return PaintPlantProfile;
    case K::MaterialBrowser: return PaintMaterialBrowser;
    case K::MaterialPreview: return PaintMaterialPreview;
    case K::EyeBox: return PaintEyePicture;
    case K::MaterialTypeName: case K::MaterialDataLabel1: case K::MaterialDataLabel2: case K::MaterialDataLabel3:
    case K::MaterialDataLabel4:
      return PaintMaterialLabel;
    case K::StormEditor: return PaintStormEditor;
    // Both previews share one painter, which can tell A from B only by the control it is given.
    case K::StormParticleAPreview: case K::StormParticleBPreview: return PaintStormPicture;
    case K::StormCurveStrip: return PaintStormCurve;
    case K::StormColorStrip: return PaintStormColorBand;
    case K::TextureMap: return PaintAtlas;
    case K::MainTilePreview: return PaintMainTile;
    case K::DecalTilePreview: return PaintDecalTile;
    case K::UVTextureGrid: return PaintUVGrid;
    default: return nullptr;
  }
}

// Kinds of the control table still waiting for a painter: none now; the
// dispatch test keeps asking, so a kind added to the table without one shows.
bool UnpaintedKind(int /*drawKind*/) { return false; }

// The painter is tested before the call, so an unknown kind never calls through a null pointer.
// The result is 0 whether or not anything was painted.
int PaintCustom(T3dCore& app, const TMControl& control, int /*focused*/) {
  if (const Painter paint = FindPainter(control.nDrawType)) paint(app, control);
  return 0;
}

// Keeps app state in step for a control that is not painted. A painter that starts changing state
// others depend on needs its state step split out and added here, as SettleSwatches is split from
// PaintSwatches.
int PaintedState(T3dCore& app, const TMControl& control) {
  switch (control.nDrawType) {
    case ControlCodes::ObjectList: WalkObjectList(app, control); break;
    case ControlCodes::ColorSwatch: SettleSwatches(app); break;
    case ControlCodes::View2D: SettleView(app, control); break;
    default: break;
  }
  return 0;
}

}  // namespace views
