// The tool-page painters under real drawing: each panel opened the way its
// tab opens it, the page redrawn under Xvfb, the window read back, colours
// checked at known points, the pictures kept as PNG files in the working
// folder for a person to look at.
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <memory>
#include <string>
#include <utility>

#include "core/material.h"
#include "core/view_state.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/anim_timeline.h"
#include "model/editor_modes.h"
#include "model/kind_records.h"
#include "model/storm_define.h"
#include "model/store.h"
#include "support/editor_fixture.h"
#include "support/image_fixtures.h"

namespace {

class ToolScreensTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Start();
  }
  void TearDown() override {
    TextureMapImage.reset();
    TextureMapFilename.clear();
    TextureImageName.clear();
    EditorTest::TearDown();
  }

  static uint32_t Rgb(const platform::Pixmap& shot, int x, int y) { return shot.ReadPixel(x, y) >> 8; }
  // The pixel at (x, y) within `tolerance` of (r, g, b) in every channel.
  static testing::AssertionResult PixelNear(const platform::Pixmap& shot, int x, int y, int r, int g, int b,
                                            int tolerance = 3) {
    const uint32_t rgb = Rgb(shot, x, y);
    if (std::abs(int(rgb >> 16) - r) <= tolerance && std::abs(int(rgb >> 8 & 0xFF) - g) <= tolerance &&
        std::abs(int(rgb & 0xFF) - b) <= tolerance) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << rgb;
  }
  // Whether the colour lies anywhere in the column x between rows y0 and y1;
  // lines at fractional places may fall on either neighbouring pixel row.
  static bool InColumn(const platform::Pixmap& shot, int x, int y0, int y1, uint32_t rgb) {
    for (int y = y0; y <= y1; ++y) {
      if (Rgb(shot, x, y) == rgb) return true;
    }
    return false;
  }
  static bool InRow(const platform::Pixmap& shot, int y, int x0, int x1, uint32_t rgb) {
    for (int x = x0; x <= x1; ++x) {
      if (Rgb(shot, x, y) == rgb) return true;
    }
    return false;
  }

  // The first control of a draw kind that is on screen under the given layers.
  TMControl& OfKind(int kind, int layers) {
    for (int i = 0; i <= app().ControlCount; ++i) {
      TMControl* c = app().Control(i);
      if (c && c->nDrawType == kind && (c->bShown & layers) != 0 && c->bXPos > -1) return *c;
    }
    ADD_FAILURE() << "no control of kind " << kind << " on layers " << layers;
    return *app().Control(0);
  }

  // A storm mode selector pressed, as its command does it: the nine entries
  // from 840 on put out, the pressed one lit, the mode its number - 840.
  void ChooseStormMode(int id) {
    const int first = app().FindControl(app().CurrentPage, ID_LIST_STORM_PARTICLE_A);
    ASSERT_GE(first, 0);
    for (int k = 0; k < 9; ++k) app().Control(first + k)->bSelected = 0;
    Ctl(id).bSelected = 1;
    app().StormMode = id - ID_LIST_STORM_PARTICLE_A;
  }

  // A radio tab lit among its group, first..last by number.
  void LightTab(int first, int last, int lit) {
    for (int id = first; id <= last; ++id) Ctl(id).bSelected = id == lit ? 1 : 0;
  }
};

TEST_F(ToolScreensTest, StormPageCurveAndPictureViews) {
  ShowMainPage(ID_TOOLBAR_LIST);
  ShowListSection(ID_LIST_PARTICLES);
  app().CurrentModel = AddObject("storm", ModelType::Storm);
  TModel& m = *Models[size_t(app().CurrentModel)];
  if (!m.StormDefs) m.StormDefs = std::make_shared<TStormDefine>();
  TStormDefine& st = *m.StormDefs;
  st.scalekind = 1, st.scaleStart = 0.1f, st.scaleEnd = 0.9f, st.scaleTime = 0.5f;
  st.ParticleA = 17;
  ChooseStormMode(ID_LIST_STORM_SCALE);

  const platform::Pixmap curve = Screenshot("tool_storm_curve");
  ASSERT_FALSE(curve.Empty());
  // The read-back took the scale curve: two cycles of half the width each.
  EXPECT_EQ(app().StormTime, 50.0f);
  EXPECT_EQ(app().StormMix, 1);
  const TMControl& ed = Ctl(ID_LIST_STORM_EDITOR, LAYER_LIST);
  ASSERT_GT(ed.nX, 0) << "the storm panel is on screen";
  // First cycle on light grey, the second on dark grey, under the curve's top.
  EXPECT_EQ(Rgb(curve, ed.nX + 24, ed.nY + 3), 0x8C8C8Cu) << std::hex << Rgb(curve, ed.nX + 24, ed.nY + 3);
  EXPECT_EQ(Rgb(curve, ed.nX1 - 24, ed.nY + 3), 0x505050u) << std::hex << Rgb(curve, ed.nX1 - 24, ed.nY + 3);
  // The curve: bright yellow in the first cycle, darker amber in the second.
  const int quarter = (ed.nWidth - 40) / 4;
  EXPECT_TRUE(InColumn(curve, ed.nX + 20 + quarter, ed.nY, ed.nY1 - 18, 0xFFCD00u));
  EXPECT_TRUE(InColumn(curve, ed.nX + 20 + 3 * quarter, ed.nY, ed.nY1 - 18, 0xBE8C00u));
  // The scale selector is lit, the first picture selector no longer.
  EXPECT_EQ(Ctl(ID_LIST_STORM_SCALE).bSelected, 1);
  EXPECT_EQ(Ctl(ID_LIST_STORM_PARTICLE_A).bSelected, 0);

  ChooseStormMode(ID_LIST_STORM_PARTICLE_A);
  const platform::Pixmap picture = Screenshot("tool_storm_picture");
  ASSERT_FALSE(picture.Empty());
  ASSERT_TRUE(ParticleMapImage) << "the shipped particles.jpg";
  EXPECT_EQ(app().StormParticleA, 17);
  // Picture 17's yellow frame: column 1, row 1 of 16 x 4.
  const float cw = float(ed.nWidth) / 16, ch = float(ed.nHeight) / 4;
  const int left = ed.nX + int(cw), top = ed.nY + int(ch);
  EXPECT_TRUE(InColumn(picture, left + int(cw / 2), top - 1, top + 1, 0xFFFF00u)) << "top edge";
  EXPECT_TRUE(InRow(picture, top + int(ch / 2), left - 1, left + 1, 0xFFFF00u)) << "left edge";
  const int bottom = ed.nY + int(2 * ch) - 1;
  EXPECT_TRUE(InColumn(picture, left + int(cw / 2), bottom - 1, bottom + 1, 0xFFFF00u)) << "bottom edge";
  // Picture 16 next to it is not framed.
  EXPECT_FALSE(InColumn(picture, ed.nX + int(cw / 2), top - 1, top + 1, 0xFFFF00u));
}

// The material page with its "Material" tab: the browser's open folder
// holding four stored materials, the second of them selected.
TEST_F(ToolScreensTest, MaterialPageWithStoredMaterials) {
  ShowMainPage(ID_TOOLBAR_TEXTURE);
  app().CurrentModel = AddObject("box", ModelType::Polygon);
  app().materialBrowserFolder = 1;
  const char* names[] = {"red", "velvet", "lava", "ice"};
  const int kinds[] = {0, 3, 6, 31};
  for (int i = 0; i < 4; ++i) {
    auto mat = std::make_shared<TMaterial>();
    mat->kind = kinds[i], mat->name = names[i], mat->shine = 30 * i;
    mat->red = 200, mat->green = 40 * i, mat->blue = 60;
    app().materialBrowserSlot[1][size_t(i)] = mat;
  }
  app().materialBrowserPos = 1;
  const platform::Pixmap shot = Screenshot("tool_material_page");
  ASSERT_FALSE(shot.Empty());
  const TMControl& browser = OfKind(ControlCodes::MaterialBrowser, LAYER_VIEWS);
  const float side = float(browser.nWidth) * 0.25f;
  // The selected slot (cell 5: second row, second column) has its amber caption
  // bar; its left end, clear of the caption text.
  const uint32_t bar = Rgb(shot, browser.nX + int(side) + 4, browser.nY + int(side * 2) - 4);
  EXPECT_EQ(bar, 0xFFCD00u) << std::hex << bar;
  // Cell 4 ("red") is not selected: no bar at the same place.
  EXPECT_NE(Rgb(shot, browser.nX + 4, browser.nY + int(side * 2) - 4), 0xFFCD00u);
  // The selected slot's yellow outline: its left edge beside the bar (the
  // picture, drawn 5 pixels higher, covers the rest of it).
  EXPECT_TRUE(InRow(shot, browser.nY + int(side * 2) - 4, browser.nX + int(side) - 1, browser.nX + int(side) + 1,
                    0xFFFF00u));
}

// The material page with its "UV Texture" tab: a gradient atlas loaded, the
// main and the decal tile, and the UV grid with a chosen range.
TEST_F(ToolScreensTest, UVTexturePanelWithALoadedAtlas) {
  ShowMainPage(ID_TOOLBAR_TEXTURE);
  // An opaque gradient, red growing to the right and green downwards.
  platform::Pixmap atlas = platform::CreatePixmap(96, 48, platform::PF_RGBA8888);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 96; ++x) {
      uint8_t* px = atlas.Row(y) + x * 4;
      px[0] = uint8_t(x * 255 / 95), px[1] = uint8_t(y * 255 / 47), px[2] = 160, px[3] = 255;
    }
  }
  const std::string path = qvtest::WriteTemp("screens-atlas.png", qvtest::EncodePng(atlas));
  app().TextureDir = "";
  app().TextureMap = path;
  TextureMapXRes = 6, TextureMapYRes = 3;
  // The object's main tile: 2 x 1 cells from (1, 1); its decal: 1 x 2 cells from (4, 0).
  app().CurrentModel = AddObject("box", ModelType::Polygon);
  TModel& m = *Models[size_t(app().CurrentModel)];
  m.image1x = 1, m.image1y = 1, m.image1width = 2, m.image1height = 1;
  m.image2x = 4, m.image2y = 0, m.image2width = 1, m.image2height = 2;
  // The UV range as its four faders leave it.
  const std::pair<int, int T3dCore::*> range[] = {{ID_TEXTURE_UV_X, &T3dCore::UVXStart},
                                                  {ID_TEXTURE_UV_X_END, &T3dCore::UVXEnd},
                                                  {ID_TEXTURE_UV_Y, &T3dCore::UVYStart},
                                                  {ID_TEXTURE_UV_Y_END, &T3dCore::UVYEnd}};
  const int ends[] = {2, 8, 3, 9};
  for (int k = 0; k < 4; ++k) Ctl(range[k].first).nPos = app().*range[k].second = ends[k];
  // What the "UV Texture" tab does: it lit and "Material" out, the material
  // panel hidden and the UV texture panel shown, the controls laid out.
  Ctl(ID_TEXTURE_UV_TEXTURE).bSelected = 1;
  Ctl(ID_TEXTURE_SHOW_MATERIALS).bSelected = 0;
  app().materialBroswer = 0;
  app().ShowPrimitiveUI(ID_TEXTURE_MATERIAL_LABEL, ID_APPLY_MATERIAL, 0);
  app().ShowPrimitiveUI(ID_TEXTURE_TEXTUREMAP, ID_APPLY_UV, LAYER_VIEWS);
  app().ResetControlPositions(-1, -1, 0);

  const platform::Pixmap shot = Screenshot("tool_uv_texture_page");
  ASSERT_FALSE(shot.Empty());
  EXPECT_EQ(TextureMapFilename, path);
  ASSERT_TRUE(TextureMapImage);

  const TMControl& view = OfKind(ControlCodes::TextureMap, LAYER_VIEWS);
  const TMControl& tile = OfKind(ControlCodes::MainTilePreview, LAYER_VIEWS);
  const TMControl& decal = OfKind(ControlCodes::DecalTilePreview, LAYER_VIEWS);
  const TMControl& grid = OfKind(ControlCodes::UVTextureGrid, LAYER_VIEWS);
  // The atlas is stretched over the view: its top-left corner nearly black
  // red and green, its bottom-right corner red and green near full.
  EXPECT_TRUE(PixelNear(shot, view.nX + 2, view.nY + 2, 3, 5, 160, 12));
  EXPECT_TRUE(PixelNear(shot, view.nX1 - 3, view.nY1 - 3, 250, 248, 160, 12));
  // The main tile's yellow frame in the atlas starts at cell (1, 1).
  const float cw = float(view.nWidth) / 6, ch = float(view.nHeight) / 3;
  EXPECT_TRUE(InColumn(shot, view.nX + int(cw * 2), view.nY + int(ch) - 1, view.nY + int(ch) + 1, 0xFFFF00u));
  // The main tile shows cells (1, 1) and (2, 1): its left edge redder than
  // the atlas's left edge, green about half way.
  EXPECT_TRUE(PixelNear(shot, tile.nX + 3, tile.nYMid, 45, 128, 160, 20));
  // The decal tile shows column 4, rows 0 and 1: red about 70%, green from 0.
  EXPECT_TRUE(PixelNear(shot, decal.nXMid, decal.nY + 3, 191, 10, 160, 20));
  // UV cell (2, 3) is in the range: 3 steps from white. Cell (1, 1) lies
  // outside and is darkened to a quarter.
  const int gw = grid.nWidth / 10, gh = grid.nHeight / 10;
  EXPECT_TRUE(PixelNear(shot, grid.nX + gw + gw / 2, grid.nY + 2 * gh + gh / 2, 150, 90, 30));
  EXPECT_TRUE(PixelNear(shot, grid.nX + gw / 2, grid.nY + gh / 2, 64, 64, 64));
}

// The bone page on its "animate" sub-page: a key-frame animation with three
// keys, two of them holding an object, the playhead at one second.
TEST_F(ToolScreensTest, BonePageWithATimelineThatHasKeys) {
  ShowMainPage(ID_TOOLBAR_BONE);
  const int walk = AddObject("walk", ModelType::Animation);
  TModel& m = *Models[size_t(walk)];
  if (!m.TimeLine) m.TimeLine = std::make_shared<TAnimTimeline>();
  TAnimTimeline& tl = *m.TimeLine;
  tl.Time = 2000;
  tl.Frame.fill(-1);
  tl.Model.fill(-1);
  tl.Frame[0] = 0, tl.Frame[1] = 700, tl.Frame[2] = 1500;
  tl.Model[0] = 2, tl.Model[1] = 3;
  app().TimeLinePlayhead = 1000;
  app().currentTimelineFrame = 2;
  // What the "animate" tab does: the sub-page shown and its last animation
  // made current, the controls laid out again.
  app().PreviousAnimation = walk;
  app().ShowAnimationUI(ID_BONE_ANIMATE - ID_BONE_RIG);
  app().ResetControlPositions(-1, -1, 0);
  LightTab(ID_BONE_RIG, ID_BONE_BLEND, ID_BONE_ANIMATE);
  EXPECT_EQ(app().CurrentModel, walk);

  const platform::Pixmap shot = Screenshot("tool_bone_timeline");
  ASSERT_FALSE(shot.Empty());
  const TMControl& line = OfKind(ControlCodes::Timeline, LAYER_VIEWS);
  const TMControl& slots = OfKind(ControlCodes::FrameStrip, LAYER_VIEWS);
  ASSERT_GT(line.nWidth, 0);
  // The playhead at 1000 of 2000 ms: yellow, its dark twin to the right.
  const int X = line.nX + line.nWidth / 2;
  EXPECT_TRUE(InRow(shot, line.nY + 2, X - 1, X + 1, 0xFFFF00u));
  EXPECT_TRUE(InRow(shot, line.nY + 2, X, X + 2, 0x373700u));
  // Key 1 at 0 ms: its red line on the upper track at the left edge.
  const int u = line.nHeight / 6;
  EXPECT_TRUE(InRow(shot, line.nY + 3 * u, line.nX, line.nX + 3, 0xFF6464u));
  // Key 2 at 700 ms on the lower track, green.
  const int x2 = line.nX + int(float(line.nWidth) * 0.35f);
  EXPECT_TRUE(InRow(shot, line.nY + 3 * u, x2 - 2, x2 + 3, 0x64FF64u));
  // The chosen slot 3 (column 1, row 0) is filled (150, 150, 0).
  EXPECT_EQ(Rgb(shot, slots.nX + slots.nWidth / 6 + 3, slots.nY + 3), 0x969600u);
}

TEST_F(ToolScreensTest, FontGridOfATextObject) {
  ShowMainPage(ID_TOOLBAR_LIST);
  ShowListSection(ID_LIST_FONTS);
  const int plain = AddObject("H plain", ModelType::Polygon), bold = AddObject("H bold", ModelType::Polygon);
  app().CurrentModel = AddObject("font", ModelType::Text);
  TModel& m = *Models[size_t(app().CurrentModel)];
  if (!m.FontDefs) m.FontDefs = std::make_shared<TFontDefine>();
  TFontDefine& f = *m.FontDefs;
  f.model.fill(-1);
  f.boldModel.fill(-1);
  f.selection.fill(0);
  for (int i = 33; i < 59; ++i) f.model[size_t(i)] = 2;  // 'A' to 'Z'
  f.model[40] = plain, f.boldModel[40] = bold;              // 'H'
  f.selection[45] = 1, f.selection[16] = 1;                 // 'M', and '0' that has no glyph
  TMControl& grid = Ctl(ID_LIST_FONT_FONT, LAYER_LIST);
  grid.nPos = 40;

  const platform::Pixmap shot = Screenshot("tool_font_grid");
  ASSERT_FALSE(shot.Empty());
  ASSERT_GT(grid.nX, 0) << "the font panel is on screen";
  EXPECT_EQ(app().ShowFontGrid, 1);
  const float cw = float(grid.nWidth) / 12, ch = float(grid.nHeight) / 8;
  auto corner = [&](int cell) {
    return Rgb(shot, grid.nX + int(cw * float(cell % 12)) + 3, grid.nY + int(ch * float(cell / 12)) + 3);
  };
  EXPECT_EQ(corner(33), 0x5A5A5Au) << "'A' has a glyph";
  EXPECT_EQ(corner(45), 0x96965Au) << "'M' has a glyph and is selected";
  EXPECT_EQ(corner(16), 0x6E6E3Cu) << "'0' is selected without a glyph";
  EXPECT_EQ(corner(1), 0x3C3C3Cu) << "'!' has neither";
  // The chosen 'H' stands 3 pixels out of its cell on every side.
  const int hx = grid.nX + int(cw * 4), hy = grid.nY + int(ch * 3);
  EXPECT_EQ(Rgb(shot, hx - 2, hy - 2), 0xFFFF96u) << std::hex << Rgb(shot, hx - 2, hy - 2);
}

}  // namespace
