// The control table walked control by control, once pressed and once
// clicked: every (draw kind, number) that a press can reach is dispatched by
// the press frame (a command or a kind handler) or listed here as
// deliberately inert; likewise every (behaviour kind, number) that a click
// reaches is run by the click hook's kind, number or list stage or listed
// inert. A new control needs an entry of its own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "editor/input/fader_mapping.h"
#include "editor/input/fader_rows.h"
#include "click_log.h"
#include "press_log.h"
#include "support/editor_fixture.h"

namespace {

enum class Dispatch { kRun, kInert };
constexpr int kAny = -100000;  // every number of the kind not listed on its own

const char* Name(Dispatch p) {
  switch (p) {
    case Dispatch::kRun: return "run";
    case Dispatch::kInert: return "inert";
  }
  return "?";
}

namespace cc = ControlCodes;

struct Entry {
  int kind, id;
  Dispatch dispatch;
};

// clang-format off
const Entry kTable[] = {
    // [SECTION] Page tabs, level of detail, caps, tile previews,
    // primitive panel tabs, face visibility
    {cc::PageButton, kAny, Dispatch::kRun},
    {cc::CreationModeButton, kAny, Dispatch::kRun},
    {cc::PictureButton, ID_LIST_OBJECTS_HIDE_FACES, Dispatch::kRun},
    {cc::PictureButton, ID_LIST_OBJECTS_SHOW_ALL, Dispatch::kRun},
    {cc::LevelOfDetailToggle, kAny, Dispatch::kRun},
    {cc::TopStyleButton, kAny, Dispatch::kRun},
    {cc::BottomStyleButton, kAny, Dispatch::kRun},
    {cc::MainTilePreview, kAny, Dispatch::kRun},
    {cc::DecalTilePreview, kAny, Dispatch::kRun},
    // Sliders; 846 to 848 also run the storm-mode command first.
    {cc::HorizontalFader, kAny, Dispatch::kRun},
    {cc::HorizontalFader, ID_LIST_STORM_XMOV, Dispatch::kRun},
    {cc::HorizontalFader, ID_LIST_STORM_YMOV, Dispatch::kRun},
    {cc::HorizontalFader, ID_LIST_STORM_ZMOV, Dispatch::kRun},

    // [SECTION] Views, their rulers and corners, tool and mode radios,
    // section tabs and group tools, and the display and view-bar commands
    {cc::ListSubPanelButton, kAny, Dispatch::kRun},
    {cc::GroupToolButton, kAny, Dispatch::kRun},
    {cc::GLView, kAny, Dispatch::kRun},
    {cc::View2D, kAny, Dispatch::kRun},
    {cc::DisplayModeButton, kAny, Dispatch::kRun},
    {cc::PickModeButton, kAny, Dispatch::kRun},
    {cc::VertexCloudButton, kAny, Dispatch::kRun},
    {cc::ExtraObjectButton, kAny, Dispatch::kRun},
    {cc::PrimitiveShapeButton, kAny, Dispatch::kRun},
    {cc::PrimitiveBodyButton, kAny, Dispatch::kRun},
    {cc::ModifierButton, kAny, Dispatch::kRun},
    {cc::ProjectionButton, kAny, Dispatch::kRun},
    {cc::ViewToolButton, kAny, Dispatch::kRun},
    {cc::ViewCorner, kAny, Dispatch::kRun},
    {cc::ViewRulerLeft, kAny, Dispatch::kRun},
    {cc::ViewRulerTop, kAny, Dispatch::kRun},
    {cc::PictureButton, ID_VIEWBAR_FRONT, Dispatch::kRun},
    {cc::PictureButton, ID_VIEWBAR_BACK, Dispatch::kRun},
    {cc::PictureButton, ID_VIEWBAR_LEFT, Dispatch::kRun},
    {cc::PictureButton, ID_VIEWBAR_RIGHT, Dispatch::kRun},
    {cc::PictureButton, ID_VIEWBAR_TOP, Dispatch::kRun},
    {cc::PictureButton, ID_VIEWBAR_3D, Dispatch::kRun},
    {cc::PictureButton, ID_VIEWBAR_BOTTOM, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWBAR_3VIEW, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWBAR_1VIEW, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWBAR_13VIEW, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWBAR_NUMBERS, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_EDITOR_AXIS, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWS_LIGHT, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWS_DEFERREDLIGHTSHADOW, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWS_OUTLINE, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWS_GRID, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWS_BG, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWS_SELECT, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWS_ROTATE, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_VIEWS_FADE, Dispatch::kRun},

    // [SECTION] Colours, materials and texture tiles
    {cc::MaterialBrowser, kAny, Dispatch::kRun},
    {cc::TextureMap, kAny, Dispatch::kRun},
    {cc::ColorList, kAny, Dispatch::kRun},
    {cc::TintButton, kAny, Dispatch::kRun},
    {cc::ModifyButton, kAny, Dispatch::kRun},
    {cc::RandomColorButton, kAny, Dispatch::kRun},
    {cc::ColorAssignButton, kAny, Dispatch::kRun},
    {cc::VertexColorSum, kAny, Dispatch::kRun},
    {cc::RedBar, kAny, Dispatch::kRun},
    {cc::GreenBar, kAny, Dispatch::kRun},
    {cc::BlueBar, kAny, Dispatch::kRun},
    {cc::SaturationBar, kAny, Dispatch::kRun},
    {cc::ModifyLightnessBar, kAny, Dispatch::kRun},
    {cc::AlphaBar, kAny, Dispatch::kRun},
    {cc::TintAmountBar, kAny, Dispatch::kRun},
    {cc::LightnessBar, kAny, Dispatch::kRun},
    {cc::HueBlock, kAny, Dispatch::kRun},
    {cc::ColorBlock, kAny, Dispatch::kRun},
    {cc::PictureButton, ID_TEXTURE_COPY, Dispatch::kRun},
    {cc::PictureButton, ID_TEXTURE_PASTE, Dispatch::kRun},
    {cc::PictureButton, ID_COPY, Dispatch::kRun},
    {cc::PictureButton, ID_PASTE, Dispatch::kRun},
    {cc::PictureButton, ID_TEXTURE_APPLY_COLOR, Dispatch::kRun},
    {cc::PictureButton, ID_ADD, Dispatch::kRun},
    {cc::PictureButton, ID_REMOVE, Dispatch::kRun},
    {cc::PictureButton, ID_APPLY_MATERIAL, Dispatch::kRun},
    {cc::PictureButton, ID_TEXTURE_SHOW_MATERIALS, Dispatch::kRun},
    {cc::PictureButton, ID_TEXTURE_UV_TEXTURE, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_TEXTURE_OBJECTLIST, Dispatch::kRun},
    {cc::PictureButton, ID_EDITOR_COLOR_RGB, Dispatch::kRun},
    {cc::PictureButton, ID_EDITOR_COLOR_USER, Dispatch::kRun},
    {cc::PictureButton, ID_EDITOR_COLOR_COPY, Dispatch::kRun},
    {cc::PictureButton, ID_EDITOR_COLOR_TO_CURRENT, Dispatch::kRun},
    {cc::ColorPasteButton, ID_EDITOR_COLOR_PASTE, Dispatch::kRun},
    {cc::ColorSpreadButton, ID_EDITOR_COLOR_START, Dispatch::kRun},
    {cc::VoxelColorGrabButton, ID_EDITOR_COLOR_VOXEL, Dispatch::kRun},

    // [SECTION] Playback, the timeline, frame strip and rig tabs, the
    // bone maps and bone tools
    {cc::ViewLayoutButton, ID_LIST_ANIM_RUN, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_TEXTURE_ANIM, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_LIST_STORM_ANIM, Dispatch::kRun},
    {cc::ViewLayoutButton, ID_BONE_ANIM_ANIM, Dispatch::kRun},
    {cc::Timeline, kAny, Dispatch::kRun},
    {cc::FrameStrip, kAny, Dispatch::kRun},
    {cc::RigModeButton, kAny, Dispatch::kRun},
    {cc::PoseMap, kAny, Dispatch::kRun},
    {cc::BoneMap, kAny, Dispatch::kRun},
    {cc::BoneReferenceButton, kAny, Dispatch::kRun},
    {cc::BoneTransformButton, kAny, Dispatch::kRun},
    {cc::FontCharacterGrid, kAny, Dispatch::kRun},

    // [SECTION] The storm editor, its mode selector (a command on
    // kinds without a handler) and the plant panel's part selector and
    // profile editor
    {cc::StormEditor, kAny, Dispatch::kRun},
    {cc::StormParticleAPreview, ID_LIST_STORM_PARTICLE_A, Dispatch::kRun},
    {cc::StormParticleBPreview, ID_LIST_STORM_PARTICLE_B, Dispatch::kRun},
    {cc::StormColorStrip, ID_LIST_STORM_COLOR, Dispatch::kRun},
    {cc::StormCurveStrip, kAny, Dispatch::kRun},  // 843, 819, 844, 845
    {cc::PlantProfile, kAny, Dispatch::kRun},
    {cc::PlantPartButton, kAny, Dispatch::kRun},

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
    if (e.id == id) return listed = true, e.dispatch;
    if (e.id == kAny) any = &e;
  }
  listed = any != nullptr;
  return any ? any->dispatch : Dispatch::kInert;
}

// What a trace heard: a command, handler or list click, or nothing.
Dispatch Observed(const qvtest::PressLog& log) {
  return log.entries.empty() ? Dispatch::kInert : Dispatch::kRun;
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
      pressed = Observed(log);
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

// [SECTION] The click walk
// Clicks are told by behaviour kind (nType) in the kind and list stages and
// by number alone in the number stage, so an entry names a kind, a number or
// both. Lookup: kind and number, then the kind alone, then the number alone,
// then the last row (every other control: its click does nothing).
// clang-format off
const Entry kClicks[] = {
    // [SECTION] Kind stage and list stage
    {cc::MainTilePreview, kAny, Dispatch::kRun},  // " TextureA"
    {cc::DecalTilePreview, kAny, Dispatch::kRun},  // " TextureB"
    {cc::StormEditor, kAny, Dispatch::kRun},  // the storm colour bar
    {cc::VoxelReferencesToggle, kAny, Dispatch::kRun},  // "Show"
    {cc::ObjectList, kAny, Dispatch::kRun},

    // [SECTION] Colour: desaturate, swatch swap
    {kAny, ID_EDITOR_COLOR_DESATURATE, Dispatch::kRun},
    {kAny, ID_SEL, Dispatch::kRun},

    // [SECTION] Key-frame animations and poses (the Delete buttons below)
    {kAny, ID_BONE_ANIM_NEW, Dispatch::kRun},
    {kAny, ID_BONE_ANIM_DUPLICATE, Dispatch::kRun},
    {kAny, ID_BONE_ANIM_VISIBLE, Dispatch::kRun},
    {kAny, ID_BONE_ANIM_POSE, Dispatch::kInert},  // "Pose": no command
    {kAny, ID_BONE_ANIM_REMOVE_FROM_FRAME, Dispatch::kRun},
    {kAny, ID_BONE_ANIM_ADDFRAME, Dispatch::kRun},
    {kAny, ID_BONE_ANIM_REMOVE_FRAME, Dispatch::kRun},
    {kAny, ID_BONE_ANIM_LOOP, Dispatch::kRun},
    {kAny, ID_BONE_ANIM_RESCALE, Dispatch::kRun},
    {kAny, ID_BONE_POSE_NEW, Dispatch::kRun},
    {kAny, ID_BONE_POSE_DUPLICATE, Dispatch::kRun},
    {kAny, ID_BONE_POSE_LINK_VISIBLE_RIG, Dispatch::kRun},
    {kAny, ID_BONE_POSE_UNLINK, Dispatch::kRun},

    // [SECTION] Animation channels
    {kAny, ID_LIST_ANIM_COPY, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_PASTE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_COPY_ALL, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_PASTE_ALL, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_CHANNEL_1, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_CHANNEL_2, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_CHANNEL_3, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_CHANNEL_4, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_CHANNEL_5, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_SAWUP, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_SAWDOWN, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_TRIANGLE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_SQUARE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_REVERSE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_OFF, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_Y_ROT, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_Z_ROT, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_X_POS, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_Y_POS, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_Z_POS, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_XSIZE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_YSIZE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_ZSIZE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_XZSIZE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_SIZE, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_COLOR_LIGHT, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_LIGHT, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_X_ROT, Dispatch::kRun},
    {kAny, ID_LIST_ANIM_YZSIZE, Dispatch::kRun},

    // [SECTION] Texture tiles and UV mapping
    {kAny, ID_TEXTURE_APPLY_TILE, Dispatch::kRun},
    {kAny, ID_TEXTURE_CLEAR_TILE, Dispatch::kRun},
    {kAny, ID_TEXTURE_CLEAR_DECAL, Dispatch::kRun},
    {kAny, ID_TEXTURE_APPLY_DECAL, Dispatch::kRun},
    {kAny, ID_APPLY_UV, Dispatch::kRun},
    {kAny, ID_TEXTURE_SPHERE_UV, Dispatch::kRun},
    {kAny, ID_TEXTURE_APPLY_UV_TURNED, Dispatch::kRun},

    // [SECTION] Material switches
    {kAny, ID_TEXTURE_ALPHA_ON, Dispatch::kRun},
    {kAny, ID_TEXTURE_ISLIGHT, Dispatch::kRun},
    {kAny, ID_TEXTURE_ISFAUX, Dispatch::kRun},
    {kAny, ID_TEXTURE_ISGLASS, Dispatch::kRun},
    {kAny, ID_TEXTURE_IS2SIDED, Dispatch::kRun},
    {kAny, ID_TEXTURE_CASTSHADOW, Dispatch::kRun},

    // [SECTION] Rig and bones
    {kAny, ID_BONE_RIG_DELETE_BONE, Dispatch::kRun},
    {kAny, ID_BONE_PART_ADD_VISIBLE, Dispatch::kRun},
    {kAny, ID_BONE_PART_REMOVE, Dispatch::kRun},
    {kAny, ID_BONE_RIG_NEW, Dispatch::kRun},
    {kAny, ID_BONE_RIG_HUB, Dispatch::kRun},
    {kAny, ID_BONE_RIG_ADD_LEG_BONE, Dispatch::kRun},
    {kAny, ID_BONE_RIG_ADD_ARM_BONE, Dispatch::kRun},
    {kAny, ID_BONE_RIG_ADD_SPINE_BONE, Dispatch::kRun},

    // [SECTION] Text objects
    {kAny, ID_LIST_FONT_NEW, Dispatch::kRun},
    {kAny, ID_LIST_FONT_DUPLICATE, Dispatch::kRun},
    {kAny, ID_LIST_FONT_ADD_VISIBLE_CHAR, Dispatch::kRun},
    {kAny, ID_LIST_FONT_REMOVE_CHAR, Dispatch::kRun},
    {kAny, ID_LIST_FONT_ADD_VISIBLE_BOLD, Dispatch::kRun},
    {kAny, ID_LIST_FONT_REMOVE_BOLD, Dispatch::kRun},

    // [SECTION] Storms and plants
    {kAny, ID_LIST_STORM_NEW, Dispatch::kRun},
    {kAny, ID_LIST_STORM_DUPLICATE, Dispatch::kRun},
    {kAny, ID_LIST_STORM_ADD, Dispatch::kRun},
    {kAny, ID_LIST_STORM_FACING, Dispatch::kRun},
    {kAny, ID_LIST_STORM_FLAT, Dispatch::kRun},
    {kAny, ID_LIST_PLANT_NEW, Dispatch::kRun},
    {kAny, ID_LIST_PLANT_ADD_VISIBLE, Dispatch::kRun},
    {kAny, ID_LIST_PLANT_REMOVE, Dispatch::kRun},
    {kAny, ID_LIST_PLANT_DUPLICATE, Dispatch::kInert},  // the plant's "Duplicate": no command
    {kAny, ID_LIST_PLANT_DELETE, Dispatch::kInert},     // the plant's "Delete": no command

    // [SECTION] Groups and members
    {kAny, ID_LIST_GROUPS_NEW, Dispatch::kRun},
    {kAny, ID_LIST_GROUPS_DUPLICATE_GROUP, Dispatch::kRun},
    {kAny, ID_LIST_GROUPS_ADD_VISIBLE, Dispatch::kRun},
    {kAny, ID_LIST_GROUPS_DUPLICATE_MEMBER, Dispatch::kRun},
    {kAny, ID_LIST_GROUPS_REMOVE, Dispatch::kRun},
    {kAny, ID_LIST_GROUPS_COPY, Dispatch::kRun},
    {kAny, ID_LIST_GROUPS_PASTE, Dispatch::kRun},

    // [SECTION] Files, undo, lock, merges, duplicate
    {kAny, ID_VIEWBAR_UNDO, Dispatch::kRun},
    {kAny, ID_BONE_RIG_LOCK, Dispatch::kRun},
    {kAny, ID_SAVE_SAVE_OBJECT, Dispatch::kRun},
    {kAny, ID_LOAD_LOAD, Dispatch::kRun},
    {kAny, ID_LIST_OBJECTS_MERGE_VISIBLE, Dispatch::kRun},
    {kAny, ID_LIST_OBJECTS_MERGE_VOXELS_SHADED, Dispatch::kRun},
    {kAny, ID_LIST_OBJECTS_FRONT_MERGE, Dispatch::kRun},
    {kAny, ID_LIST_OBJECTS_DUPLICATE, Dispatch::kRun},

    // [SECTION] The Delete family
    {kAny, ID_LIST_OBJECTS_DELETE, Dispatch::kRun},
    {kAny, ID_LIST_GROUPS_DELETE, Dispatch::kRun},
    {kAny, ID_LIST_STORM_DELETE, Dispatch::kRun},
    {kAny, ID_LIST_FONT_DELETE, Dispatch::kRun},
    {kAny, ID_BONE_ANIM_DELETE, Dispatch::kRun},
    {kAny, ID_BONE_POSE_DELETE, Dispatch::kRun},
    {kAny, ID_BONE_RIG_DELETE_RIG, Dispatch::kRun},

    // [SECTION] Primitive panel: creations, grid presets, extras choice, list strips
    {kAny, ID_EDITOR_PRIM_CREATE, Dispatch::kRun},
    {kAny, ID_EDITOR_CUSTOM_CREATE, Dispatch::kRun},
    {kAny, ID_EDITOR_GRID_CREATE, Dispatch::kRun},
    {kAny, ID_EDITOR_VERTEX_CREATE, Dispatch::kRun},
    {kAny, ID_LIST_SCROLL, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRAS_QUOR, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRAS_LIGHT, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRAS_WIND, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRAS_CREATE, Dispatch::kRun},
    {kAny, ID_EDITOR_GRID_2X2, Dispatch::kRun},
    {kAny, ID_EDITOR_GRID_10X10, Dispatch::kRun},
    {kAny, ID_EDITOR_GRID_2X1_BOTH_POINTS, Dispatch::kRun},
    {kAny, ID_EDITOR_GRID_2X2_BOTH_POINTS, Dispatch::kRun},
    {kAny, ID_EDITOR_GRID_2X3_TOP_POINT, Dispatch::kRun},
    {kAny, ID_EDITOR_GRID_3X2_BOTH_POINTS, Dispatch::kRun},

    // [SECTION] Mesh operations
    {kAny, ID_SWAPFACE, Dispatch::kRun},
    {kAny, ID_EDITOR_CSUBDIVIDE, Dispatch::kRun},
    {kAny, ID_EDITOR_H_MIRROR, Dispatch::kRun},
    {kAny, ID_EDITOR_SUBDIVIDE, Dispatch::kRun},
    {kAny, ID_EDITOR_TDUPLICATE, Dispatch::kRun},
    {kAny, ID_DUPLICATE, Dispatch::kRun},
    {kAny, ID_EDITOR_V_MIRROR, Dispatch::kRun},
    {kAny, ID_EDITOR_LINEDIVIDE, Dispatch::kRun},
    {kAny, ID_INVERT_VERTEX_SELECTION, Dispatch::kRun},
    {kAny, ID_INVERT_FACE_NORMALS, Dispatch::kRun},
    {kAny, ID_EDITOR_BEND_SELECTION, Dispatch::kRun},
    {kAny, ID_CLOSE, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRUDE1, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRUDE2, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRUDE3, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRUDE4, Dispatch::kRun},
    {kAny, ID_EDITOR_EXTRUDE5, Dispatch::kRun},
    {kAny, ID_EDITOR_CLOSE2, Dispatch::kRun},

    // [SECTION] Every other control: a click does nothing (the tabs and the
    // face buttons act on the press)
    {kAny, kAny, Dispatch::kInert},
};
// clang-format on

Dispatch ExpectedClick(int kind, int id) {
  const Entry* byKind = nullptr;
  const Entry* byNumber = nullptr;
  const Entry* other = nullptr;
  for (const Entry& e : kClicks) {
    if (e.kind == kind && e.id == id) return e.dispatch;
    if (e.kind == kind && e.id == kAny) byKind = &e;
    if (e.kind == kAny && e.id == id) byNumber = &e;
    if (e.kind == kAny && e.id == kAny) other = &e;
  }
  if (byKind) return byKind->dispatch;
  if (byNumber) return byNumber->dispatch;
  return other ? other->dispatch : Dispatch::kInert;
}

TEST_F(ControlWalkTest, EveryClickIsRunOrListedInert) {
  StartAt(1120, 760);
  std::set<std::pair<int, int>> seen;
  std::set<int> numbers;
  for (int i = 0; i <= app().ControlCount; ++i) {
    TMControl& c = *app().Control(i);
    numbers.insert(c.nID);
    if (!seen.insert({c.nType, c.nID}).second) continue;
    Dispatch clicked = Dispatch::kInert;
    {
      qvtest::ClickLog log(app());
      Output([&] { app().MMouseClicked(c.nWidth / 2, c.nHeight / 2, 0, 0, 0, &c); });
      clicked = Observed(log);
    }
    EXPECT_EQ(Name(clicked), std::string(Name(ExpectedClick(c.nType, c.nID))))
        << "control " << c.nID << " \"" << c.strText << "\" of behaviour kind " << c.nType;
  }
  // A listed number that no control carries is a slip in the list.
  for (const Entry& e : kClicks) {
    if (e.id != kAny) {
      EXPECT_TRUE(numbers.count(e.id)) << "no control carries " << e.id;
    }
  }
}

}  // namespace
