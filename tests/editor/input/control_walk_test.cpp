// The control table walked control by control: every (draw kind, number)
// that a press can reach is dispatched by the press frame (a command or a
// kind handler, built or not yet built) or listed here as deliberately
// inert. When a later piece of work builds a handler, its entries move
// from kStub to kBuilt; a new control needs an entry of its own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "editor/input/fader_mapping.h"
#include "editor/input/fader_rows.h"
#include "press_log.h"
#include "support/editor_fixture.h"

namespace {

enum class Dispatch { kBuilt, kStub, kInert };
constexpr int kAny = -100000;  // every number of the kind not listed on its own

const char* Name(Dispatch p) {
  switch (p) {
    case Dispatch::kBuilt: return "built";
    case Dispatch::kStub: return "not built yet";
    case Dispatch::kInert: return "inert";
  }
  return "?";
}

namespace cc = ControlCodes;

struct Entry {
  int kind, id;
  Dispatch press;
};

// clang-format off
const Entry kTable[] = {
    // [SECTION] Built: page tabs, level of detail, caps, tile previews
    {cc::PageButton, kAny, Dispatch::kBuilt},
    {cc::LevelOfDetailToggle, kAny, Dispatch::kBuilt},
    {cc::TopStyleButton, kAny, Dispatch::kBuilt},
    {cc::BottomStyleButton, kAny, Dispatch::kBuilt},
    {cc::MainTilePreview, kAny, Dispatch::kBuilt},
    {cc::DecalTilePreview, kAny, Dispatch::kBuilt},
    // Sliders; 846 to 848 also run the storm-mode command, not built yet.
    {cc::HorizontalFader, kAny, Dispatch::kBuilt},
    {cc::HorizontalFader, ID_LIST_STORM_XMOV, Dispatch::kStub},
    {cc::HorizontalFader, ID_LIST_STORM_YMOV, Dispatch::kStub},
    {cc::HorizontalFader, ID_LIST_STORM_ZMOV, Dispatch::kStub},

    // [SECTION] Kind handlers not built yet
    {cc::Timeline, kAny, Dispatch::kStub},
    {cc::FrameStrip, kAny, Dispatch::kStub},
    {cc::RigModeButton, kAny, Dispatch::kStub},
    {cc::FontCharacterGrid, kAny, Dispatch::kStub},
    {cc::StormEditor, kAny, Dispatch::kStub},
    {cc::PoseMap, kAny, Dispatch::kStub},
    {cc::BoneMap, kAny, Dispatch::kStub},
    {cc::BoneReferenceButton, kAny, Dispatch::kStub},
    {cc::BoneTransformButton, kAny, Dispatch::kStub},
    {cc::PlantProfile, kAny, Dispatch::kStub},
    {cc::PlantPartButton, kAny, Dispatch::kStub},
    {cc::MaterialBrowser, kAny, Dispatch::kStub},
    {cc::TextureMap, kAny, Dispatch::kStub},
    {cc::ColorList, kAny, Dispatch::kStub},
    {cc::ListSubPanelButton, kAny, Dispatch::kStub},
    {cc::GroupToolButton, kAny, Dispatch::kStub},
    {cc::GLView, kAny, Dispatch::kStub},
    {cc::View2D, kAny, Dispatch::kStub},
    {cc::TintButton, kAny, Dispatch::kStub},
    {cc::ModifyButton, kAny, Dispatch::kStub},
    {cc::RandomColorButton, kAny, Dispatch::kStub},
    {cc::ColorAssignButton, kAny, Dispatch::kStub},
    {cc::VertexColorSum, kAny, Dispatch::kStub},
    {cc::RedBar, kAny, Dispatch::kStub},
    {cc::GreenBar, kAny, Dispatch::kStub},
    {cc::BlueBar, kAny, Dispatch::kStub},
    {cc::SaturationBar, kAny, Dispatch::kStub},
    {cc::ModifyLightnessBar, kAny, Dispatch::kStub},
    {cc::AlphaBar, kAny, Dispatch::kStub},
    {cc::TintAmountBar, kAny, Dispatch::kStub},
    {cc::LightnessBar, kAny, Dispatch::kStub},
    {cc::HueBlock, kAny, Dispatch::kStub},
    {cc::ColorBlock, kAny, Dispatch::kStub},
    {cc::DisplayModeButton, kAny, Dispatch::kStub},  // its controls end in their command
    {cc::PickModeButton, kAny, Dispatch::kStub},
    {cc::VertexCloudButton, kAny, Dispatch::kStub},
    {cc::ExtraObjectButton, kAny, Dispatch::kStub},
    {cc::PrimitiveShapeButton, kAny, Dispatch::kStub},
    {cc::PrimitiveBodyButton, kAny, Dispatch::kStub},
    {cc::CreationModeButton, kAny, Dispatch::kStub},
    {cc::ModifierButton, kAny, Dispatch::kStub},
    {cc::ProjectionButton, kAny, Dispatch::kStub},
    {cc::ViewToolButton, kAny, Dispatch::kStub},
    {cc::ViewCorner, kAny, Dispatch::kStub},
    {cc::ViewRulerLeft, kAny, Dispatch::kStub},
    {cc::ViewRulerTop, kAny, Dispatch::kStub},

    // [SECTION] Press commands not built yet, on kinds without a handler
    {cc::StormParticleAPreview, ID_LIST_STORM_PARTICLE_A, Dispatch::kStub},
    {cc::StormParticleBPreview, ID_LIST_STORM_PARTICLE_B, Dispatch::kStub},
    {cc::StormColorStrip, ID_LIST_STORM_COLOR, Dispatch::kStub},
    {cc::StormCurveStrip, kAny, Dispatch::kStub},  // 843, 819, 844, 845
    {cc::PictureButton, ID_TEXTURE_COPY, Dispatch::kStub},
    {cc::PictureButton, ID_TEXTURE_PASTE, Dispatch::kStub},
    {cc::PictureButton, ID_COPY, Dispatch::kStub},
    {cc::PictureButton, ID_PASTE, Dispatch::kStub},
    {cc::PictureButton, ID_TEXTURE_APPLY_COLOR, Dispatch::kStub},
    {cc::PictureButton, ID_ADD, Dispatch::kStub},
    {cc::PictureButton, ID_REMOVE, Dispatch::kStub},
    {cc::PictureButton, ID_APPLY_MATERIAL, Dispatch::kStub},
    {cc::PictureButton, ID_TEXTURE_SHOW_MATERIALS, Dispatch::kStub},
    {cc::PictureButton, ID_TEXTURE_UV_TEXTURE, Dispatch::kStub},
    {cc::PictureButton, ID_LIST_OBJECTS_HIDE_FACES, Dispatch::kStub},
    {cc::PictureButton, ID_LIST_OBJECTS_SHOW_ALL, Dispatch::kStub},
    {cc::PictureButton, ID_EDITOR_COLOR_RGB, Dispatch::kStub},
    {cc::PictureButton, ID_EDITOR_COLOR_USER, Dispatch::kStub},
    {cc::PictureButton, ID_EDITOR_COLOR_COPY, Dispatch::kStub},
    {cc::PictureButton, ID_EDITOR_COLOR_TO_CURRENT, Dispatch::kStub},
    {cc::PictureButton, ID_VIEWBAR_FRONT, Dispatch::kStub},
    {cc::PictureButton, ID_VIEWBAR_BACK, Dispatch::kStub},
    {cc::PictureButton, ID_VIEWBAR_LEFT, Dispatch::kStub},
    {cc::PictureButton, ID_VIEWBAR_RIGHT, Dispatch::kStub},
    {cc::PictureButton, ID_VIEWBAR_TOP, Dispatch::kStub},
    {cc::PictureButton, ID_VIEWBAR_3D, Dispatch::kStub},
    {cc::PictureButton, ID_VIEWBAR_BOTTOM, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWBAR_3VIEW, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWBAR_1VIEW, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWBAR_13VIEW, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWBAR_NUMBERS, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_EDITOR_AXIS, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWS_LIGHT, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWS_DEFERREDLIGHTSHADOW, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWS_OUTLINE, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWS_GRID, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWS_BG, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWS_SELECT, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWS_ROTATE, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_VIEWS_FADE, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_LIST_ANIM_RUN, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_TEXTURE_ANIM, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_LIST_STORM_ANIM, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_BONE_ANIM_ANIM, Dispatch::kStub},
    {cc::ViewLayoutButton, ID_TEXTURE_OBJECTLIST, Dispatch::kStub},
    {cc::ColorPasteButton, ID_EDITOR_COLOR_PASTE, Dispatch::kStub},
    {cc::ColorSpreadButton, ID_EDITOR_COLOR_START, Dispatch::kStub},
    {cc::VoxelColorGrabButton, ID_EDITOR_COLOR_VOXEL, Dispatch::kStub},

    // [SECTION] Inert: kinds whose press does nothing of the editor's own
    // (labels, backgrounds, read-outs, the framework's controls, and the
    // buttons whose work is done by the click hook)
    {cc::Label, kAny, Dispatch::kInert},
    {cc::PictureButton, kAny, Dispatch::kInert},
    {cc::ViewLayoutButton, kAny, Dispatch::kInert},
    {cc::SavePageButton, kAny, Dispatch::kInert},
    {cc::WaveButton, kAny, Dispatch::kInert},       // the animation channel's wave, on click
    {cc::TextRadioButton, kAny, Dispatch::kInert},  // its channel and target, on click
    {cc::ToolbarBackground, kAny, Dispatch::kInert},
    {cc::SidePanelBackground, kAny, Dispatch::kInert},
    {cc::BrowserDetailsBackground, kAny, Dispatch::kInert},
    {cc::FooterBackground, kAny, Dispatch::kInert},
    {cc::ObjectList, kAny, Dispatch::kInert},  // its rows are clicked, not pressed
    {cc::FrameDisplay, kAny, Dispatch::kInert},
    {cc::GlyphObjectName, kAny, Dispatch::kInert},
    {cc::BoldGlyphObjectName, kAny, Dispatch::kInert},
    {cc::PlantPartLabel, kAny, Dispatch::kInert},
    {cc::IdentityText, kAny, Dispatch::kInert},
    {cc::CurrentObjectNumber, kAny, Dispatch::kInert},
    {cc::VertexCount, kAny, Dispatch::kInert},
    {cc::FaceCount, kAny, Dispatch::kInert},
    {cc::ColorCount, kAny, Dispatch::kInert},
    {cc::MaterialPreview, kAny, Dispatch::kInert},
    {cc::EyeBox, kAny, Dispatch::kInert},
    {cc::ColorSwatch, kAny, Dispatch::kInert},  // "sel": the click swaps the colours
    {cc::MaterialTypeName, kAny, Dispatch::kInert},
    {cc::MaterialDataLabel1, kAny, Dispatch::kInert},
    {cc::MaterialDataLabel2, kAny, Dispatch::kInert},
    {cc::MaterialDataLabel3, kAny, Dispatch::kInert},
    {cc::MaterialDataLabel4, kAny, Dispatch::kInert},
    {cc::UVTextureGrid, kAny, Dispatch::kInert},
    // The framework's own: the browser's parts (their presses are the
    // framework's and never reach the hook) and the text fields.
    {cc::FolderSlot, kAny, Dispatch::kInert},
    {cc::PlacesList, kAny, Dispatch::kInert},
    {cc::FileList, kAny, Dispatch::kInert},
    {cc::FileNameLine, kAny, Dispatch::kInert},
    {cc::FileSizeLine, kAny, Dispatch::kInert},
    {cc::PreviewReflection, kAny, Dispatch::kInert},
    {cc::FilePreview, kAny, Dispatch::kInert},
    {cc::PathBar, kAny, Dispatch::kInert},
    {cc::TextField, kAny, Dispatch::kInert},
};
// clang-format on

Dispatch Expected(int kind, int id, bool& listed) {
  const Entry* any = nullptr;
  for (const Entry& e : kTable) {
    if (e.kind != kind) continue;
    if (e.id == id) return listed = true, e.press;
    if (e.id == kAny) any = &e;
  }
  listed = any != nullptr;
  return any ? any->press : Dispatch::kInert;
}

using ControlWalkTest = qvtest::EditorTest;

TEST_F(ControlWalkTest, EveryControlIsDispatchedOrListedInert) {
  StartAt(1120, 760);
  std::set<std::pair<int, int>> seen;
  std::string unlisted;
  for (int i = 0; i <= app().ControlCount; ++i) {
    TMControl& c = *app().Control(i);
    if (!seen.insert({c.nDrawType, c.nID}).second) continue;
    Dispatch pressed = Dispatch::kInert;
    {
      qvtest::PressLog log(app());
      Output([&] { app().MMouseDown(c.nWidth / 2, c.nHeight / 2, 0, 0, 0, &c); });
      if (log.Has("stub")) {
        pressed = Dispatch::kStub;
      } else if (!log.entries.empty()) {
        pressed = Dispatch::kBuilt;
      }
    }
    bool listed = false;
    const Dispatch expected = Expected(c.nDrawType, c.nID, listed);
    if (!listed) {
      unlisted += "\n  {" + std::to_string(c.nDrawType) + ", " + std::to_string(c.nID) + "} \"" + c.strText +
                  "\": " + Name(pressed);
      continue;
    }
    EXPECT_EQ(Name(pressed), std::string(Name(expected)))
        << "control " << c.nID << " \"" << c.strText << "\" of kind " << c.nDrawType;
  }
  EXPECT_EQ(unlisted, "") << "neither dispatched nor listed as inert";
}

// Every slider edits its parameter through a row of the slider table, and
// every row belongs to a slider.
TEST_F(ControlWalkTest, EverySliderHasAFaderRowAndEveryRowASlider) {
  StartAt(1120, 760);
  std::set<int> sliders;
  for (int i = 0; i <= app().ControlCount; ++i) {
    const TMControl& c = *app().Control(i);
    if (c.nType != cc::HorizontalFader) continue;
    sliders.insert(c.nID);
    EXPECT_TRUE(cmds::HasFaderRow(c.nID)) << "slider " << c.nID << " \"" << c.strText << "\" has no row";
  }
  EXPECT_EQ(sliders.size(), 93u);
  const cmds::fader::Rows rows = cmds::fader::AllRows();
  EXPECT_EQ(rows.count, 93);
  for (int k = 0; k < rows.count; ++k) {
    EXPECT_EQ(sliders.count(rows.first[k].id), 1u) << "row " << rows.first[k].id << " has no slider";
  }
}

}  // namespace
