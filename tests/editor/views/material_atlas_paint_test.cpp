// The material browser, preview and labels, and the texture atlas painters.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/material.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control_codes.h"
#include "framework/image_cache.h"
#include "framework/kit_images.h"
#include "model/editor_modes.h"
#include "paint_fixture.h"
#include "support/image_fixtures.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;
namespace K = ControlCodes;

// The loaded atlas and its grid live in globals that outlast a test, so they are reset both before
// and after each one; otherwise the image or chosen cell of one test would leak into the next.
class MaterialPaintTest : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    ResetAtlas();
  }
  void TearDown() override {
    ResetAtlas();
    PaintTest::TearDown();
  }
  static void ResetAtlas() {
    TextureMapImage.reset();
    TextureMapFilename.clear();
    TextureImageName.clear();
    // Width and height of -1 mean that the size is not set yet, in which case the tile painters
    // take it from the image itself.
    TextureMapWidth = TextureMapHeight = -1;
    TextureMapXRes = 42, TextureMapYRes = 27;
    TextureMapX = TextureMapY = 0;
  }
  // Collects whole-image calls first and sub-image calls after them, so the result is in drawing
  // order only within each of the two kinds.
  std::vector<platform::DrawCall> Images() const {
    std::vector<platform::DrawCall> out;
    for (DrawOp op : {DrawOp::DrawImageRect, DrawOp::DrawSubImageRect})
      for (const auto& d : Of(op)) out.push_back(d);
    return out;
  }
  // The two colours differ in every channel, so a test can tell from a recorded call which of them
  // tinted it.
  static std::shared_ptr<TMaterial> Stored(int kind, int shine, const std::string& name) {
    auto m = std::make_shared<TMaterial>();
    m->kind = kind, m->shine = shine, m->name = name;
    m->red = 10, m->green = 20, m->blue = 30;
    m->red2 = 200, m->green2 = 100, m->blue2 = 50;
    return m;
  }
  static bool Is(const platform::DrawCall& d, int r, int g, int b) { return d.red == r && d.green == g && d.blue == b; }
};

TEST_F(MaterialPaintTest, BrowserFoldersAndBlankCells) {
  TMControl c = Make(K::MaterialBrowser, 0, 0, 200, 200);  // cells 50 x 50, five rows walked
  app().materialBrowserFolder = 2;
  // The selected slot is out of view, so any yellow found below belongs to the chosen folder.
  app().materialBrowserPos = 40;  // not on screen
  Paint(c);
  size_t folders = 0;
  // The folders fill the first row, at y 0: 200 / 50 gives four cells.
  for (const auto& d : Images()) folders += d.args[1] == 0 ? 1 : 0;  // first row
  EXPECT_EQ(folders, 4u);
  size_t yellow = 0;
  // Folder 2 starts at 2 * 50 = 100, and its highlight has to be drawn exactly once.
  for (const auto& d : Of(DrawOp::DrawRect))
    if (Is(d, 255, 255, 0) && d.alpha == 0.3f && d.args[0] == 100 && d.args[1] == 0) ++yellow;
  EXPECT_EQ(yellow, 1u);

  // The start counts cells, and the first four cells are the folders, so cell 52 is slot 48. The
  // folder row has scrolled out of view, and with it the folder's highlight.
  app().materialBrowserStart = 52;  // slots 48..59, then cells 64 and up
  Paint(c);
  EXPECT_EQ(Images().size(), 12u * 2);  // empty slots: faint picture and overlay each
  for (const auto& d : Images()) EXPECT_LT(d.args[1], 150) << "a cell from 64 on drew a picture";
  // Slot 40 lies above the first slot shown, 48, so the selection leaves no yellow either.
  for (const auto& d : Of(DrawOp::DrawRect)) EXPECT_FALSE(Is(d, 255, 255, 0));
}

TEST_F(MaterialPaintTest, BrowserMaterialsTintsOverlayAndCaptions) {
  TMControl c = Make(K::MaterialBrowser, 0, 0, 200, 100);
  app().materialBrowserFolder = 0;
  app().materialBrowserSlot[0][0] = Stored(5, 40, "lava");    // untinted kind
  app().materialBrowserSlot[0][1] = Stored(3, 99, "velvet");  // tinted, selected
  app().materialBrowserPos = 1;
  Paint(c);
  std::vector<platform::DrawCall> second_row;
  // Pictures of the second row are recorded at y 45, 5 pixels above the cell's top of 50.
  for (const auto& d : Images())
    if (d.args[1] == 50 - 5) second_row.push_back(d);
  // Each cell gives a picture and then its overlay: entries 0 and 1 are lava, 2 and 3 are velvet.
  // The picture takes the first colour unless its kind is untinted, and the overlay takes the
  // second colour at shine / 100, so 40 gives 0.4 and 99 gives 0.99.
  ASSERT_GE(second_row.size(), 4u);
  EXPECT_TRUE(Is(second_row[0], 255, 255, 255));  // kind 5 keeps its own colours
  EXPECT_TRUE(Is(second_row[1], 200, 100, 50));
  EXPECT_FLOAT_EQ(second_row[1].alpha, 0.4f);
  EXPECT_TRUE(Is(second_row[2], 10, 20, 30));
  EXPECT_FLOAT_EQ(second_row[3].alpha, 0.99f);
  // Captions at the bottom of their boxes; the selected one 2 pixels lower.
  float lava_y = -1, velvet_y = -1;
  // The test for red 255 picks the white copy of the lava caption. For velvet the last text
  // recorded with that name counts.
  for (const auto& t : Of(DrawOp::DrawText)) {
    if (t.text == "lava" && t.red == 255) lava_y = t.args[1];
    if (t.text == "velvet") velvet_y = t.args[1];
  }
  EXPECT_FLOAT_EQ(velvet_y - lava_y, 2);
  bool amber = false;
  // The selected caption's box starts 1 pixel in and 33 down from slot 1's cell, whose corner is
  // (50, 50).
  for (const auto& d : Of(DrawOp::DrawRect)) amber |= Is(d, 255, 205, 0) && d.args[0] == 51 && d.args[1] == 83;
  EXPECT_TRUE(amber);
}

// A kind outside the picture strip (from the settings file, or a material
// of 34 to 99) draws no picture, rather than one wrapped round from the
// strip's start; the overlay and folder frames still show.
TEST_F(MaterialPaintTest, KindsPastTheStripDrawNoPicture) {
  // Checks the source rectangle of every sub-image call, where args[4] is its left edge and
  // args[6] its width, and returns how many calls had an image.
  auto insideTheStrip = [this](const char* what) {
    size_t pictures = 0;
    for (const auto& d : Of(DrawOp::DrawSubImageRect)) {
      if (!d.image) {
        // The failure is recorded and the call skipped, because asking a null image for its width
        // below would crash the test instead of reporting it.
        ADD_FAILURE() << what << ": an image call without its image";
        continue;
      }
      EXPECT_GE(d.args[4], 0) << what;
      EXPECT_LE(d.args[4] + d.args[6], float(d.image->Width())) << what << ": a frame past the strip";
      ++pictures;
    }
    return pictures;
  };
  TMControl c = Make(K::MaterialBrowser, 0, 0, 200, 100);  // folders, then slots 0..3
  app().materialBrowserFolder = 0;
  // Only 31 has a picture in the strip; 34 and 99 lie past its end and -1 before its start.
  const int kinds[] = {31, 34, 99, -1};
  for (int k = 0; k < 4; ++k) app().materialBrowserSlot[0][size_t(k)] = Stored(kinds[k], 50, "m");
  Paint(c);
  // Four folders, one picture and four overlays, and the faint picture and
  // overlay of each of the four empty cells of the third row.
  EXPECT_EQ(insideTheStrip("browser"), 4u + 1 + 4 + 4 * 2);

  // The preview beside the labels, for the current object's material.
  Start();
  ShowLayers(LAYER_TEXTURE);
  for (const int kind : {31, 34, 99}) {
    Models[size_t(app().CurrentModel)]->material = kind;
    Redraw();
    // The fader takes the kind as it is, even 99, so the painter itself has to cope with kinds
    // past the strip.
    ASSERT_EQ(Ctl(332).nPos, kind);
    const int slot = MGetImage("materials.png", -1);
    ASSERT_GE(slot, 0);
    // The leading :: is needed because the fixture's own Images() hides the global image list
    // inside the test.
    const platform::Image* strip = ::Images->Image[size_t(slot)].get();
    size_t frames = 0;
    for (const auto& d : drawn().rec.Of(DrawOp::DrawSubImageRect)) {
      // The page draws other images as well, and their source rectangles say nothing about the
      // strip.
      if (d.image != strip) continue;
      EXPECT_LE(d.args[4] + d.args[6], float(strip->Width())) << "kind " << kind << ": a frame past the strip";
      ++frames;
    }
    EXPECT_GT(frames, 0u) << "the overlay still shows";
  }
}

TEST_F(MaterialPaintTest, LabelsByKind) {
  struct Case {
    int kind;
    Strings texts;
  };
  // Column 0 is the material's name and columns 1 to 4 caption its settings, which change from
  // kind to kind. Kinds without an entry, here 40 and -1, give Not Available and four blanks.
  const Case cases[] = {{0, {"UV Default", "Mono 0", "Fade 1", "Bump 0", "Shine 0"}},
                        {18, {"Cloud (animated)", "-", "Speed", "Flat/UV", "UV Lock"}},
                        {2, {"UV Checker", "Size", "Decal", "Color", ""}},
                        {31, {"Ice", "Base", "Movement", "Snow", "UV Lock"}},
                        {40, {"Not Available", "", "", "", ""}},
                        {-1, {"Not Available", "", "", "", ""}}};
  for (const Case& c : cases) {
    Strings got;
    for (int column = 0; column < 5; ++column) got.push_back(views::MaterialLabel(c.kind, column));
    EXPECT_EQ(got, c.texts) << c.kind;
  }
  EXPECT_TRUE(views::UntintedMaterial(31) && views::UntintedMaterial(4) && !views::UntintedMaterial(3));
}

TEST_F(MaterialPaintTest, PreviewAndLabelsWithoutTheirFaders) {
  // No control list: no kind fader, so the preview shows its fade only and
  // the labels draw nothing.
  TMControl preview = Make(K::MaterialPreview, 0, 0, 80, 80);
  Paint(preview);
  EXPECT_EQ(recorder_.shapes.size(), 1u);
  EXPECT_TRUE(Images().empty());
  TMControl label = Make(K::MaterialTypeName, 0, 0, 80, 12);
  Paint(label);
  EXPECT_TRUE(Of(DrawOp::DrawText).empty());
}

TEST_F(MaterialPaintTest, PreviewFollowsTheFadersOnThePage) {
  Start();
  ShowLayers(LAYER_TEXTURE);
  // The pre-draw pass copies the object's kind and shine into the faders.
  TModel& m = *Models[size_t(app().CurrentModel)];
  // Kind and shine are set on the object and not on the faders, so the preview is right only if
  // the redraw copies them across before it paints.
  m.material = 7;
  m.shine = 50;
  app().ColSRGB[0] = {10, 20, 30, 255, 255, 255};
  app().ColSRGB[1] = {90, 80, 70, 255, 255, 255};
  Redraw();
  EXPECT_EQ(Ctl(332).nPos, 7);
  // The preview beside the labels: picture in the first colour, overlay at shine / 100.
  bool picture = false, overlay = false, name = false;
  for (DrawOp op : {DrawOp::DrawImageRect, DrawOp::DrawSubImageRect}) {
    for (const auto& d : drawn().rec.Of(op)) {
      // The first colour is read back after the redraw, so this holds for whatever the page has by
      // then; the second colour is compared with the numbers set above.
      picture |= Is(d, app().ColSRGB[0].r, app().ColSRGB[0].g, app().ColSRGB[0].b) && d.alpha == 1.0f;
      overlay |= Is(d, 90, 80, 70) && d.alpha == 0.5f;
    }
  }
  for (const auto& t : drawn().rec.Of(DrawOp::DrawText)) name |= t.text == "UV Distress";
  EXPECT_TRUE(picture);
  EXPECT_TRUE(overlay);
  EXPECT_TRUE(name);
}

// [SECTION] Atlas

TEST_F(MaterialPaintTest, NoAtlasChosen) {
  // Without an atlas all three painters show the same red fill, but only the large atlas view adds
  // its three lines of text; the tiles stay blank.
  TMControl atlas = Make(K::TextureMap, 0, 0, 420, 270);
  Paint(atlas);
  ASSERT_EQ(Of(DrawOp::DrawRect).size(), 1u);
  EXPECT_TRUE(Is(Of(DrawOp::DrawRect)[0], 150, 50, 50));
  EXPECT_EQ(Texts().size(), 3u);
  for (int kind : {K::MainTilePreview, K::DecalTilePreview}) {
    TMControl tile = Make(kind, 0, 0, 60, 60);
    Paint(tile);
    ASSERT_EQ(Of(DrawOp::DrawRect).size(), 1u);
    EXPECT_TRUE(Is(Of(DrawOp::DrawRect)[0], 150, 50, 50));
    EXPECT_TRUE(Of(DrawOp::DrawText).empty());
  }
  // Painting with no atlas chosen must not record a name as loaded.
  EXPECT_EQ(TextureMapFilename, "");
}

// A painter joins TextureDir and TextureMap and compares the result with TextureMapFilename; only
// a difference makes it load. Whichever painter comes first does the loading for all of them.
TEST_F(MaterialPaintTest, ChangedPathLoadsOnceAndOnlyTheAtlasViewPrints) {
  const std::string path = qvtest::WriteTemp("atlas-84x54.png", qvtest::EncodePng(qvtest::Solid(84, 54, 0, 200, 0)));
  const std::filesystem::path p(path);
  // The slash has to be part of TextureDir, because the two strings are joined as they are and the
  // result must equal path.
  app().TextureDir = p.parent_path().string() + "/";
  app().TextureMap = p.filename().string();
  TMControl atlas = Make(K::TextureMap, 0, 0, 420, 270);
  TMControl tile = Make(K::MainTilePreview, 0, 0, 60, 60);

  std::string out = Output([&] { Paint(tile); });  // a tile first: loads quietly
  EXPECT_EQ(out, "");
  ASSERT_TRUE(TextureMapImage);
  EXPECT_EQ(TextureMapFilename, path);
  EXPECT_EQ(TextureImageName, path);
  // Holding the first image keeps its address in use, so the comparison after the reload cannot be
  // fooled by a new image placed at the same address.
  const auto loaded = TextureMapImage;
  out = Output([&] { Paint(atlas); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(TextureMapImage, loaded);

  // A name that differs from the wanted path forces a reload. The first of the three paints loads
  // and sets the name again, so the message is printed once.
  TextureMapFilename = "other";
  out = Output([&] { Paint(atlas); Paint(atlas); Paint(tile); });
  EXPECT_EQ(out, "LOAD TEXTURE " + path + "\n");
  EXPECT_NE(TextureMapImage, loaded);
}

// The name is recorded even when the load fails. That is what stops the painters from trying the
// same bad file again on every frame.
TEST_F(MaterialPaintTest, UnreadableAtlasIsNotReadAgain) {
  const std::string path = qvtest::WriteTemp("not-an-atlas.png", qvtest::Bytes{'n', 'o', 'p', 'e'});
  app().TextureDir = "";
  app().TextureMap = path;
  app().TextureMapX2 = 1, app().TextureMapY2 = 1;
  TMControl atlas = Make(K::TextureMap, 0, 0, 420, 270);
  TMControl tile = Make(K::MainTilePreview, 0, 0, 60, 60);
  TMControl decal = Make(K::DecalTilePreview, 0, 0, 60, 60);
  // Output is used here only to catch what the failed load prints; the text itself is not checked.
  Output([&] { Paint(atlas); });
  EXPECT_FALSE(TextureMapImage);
  EXPECT_EQ(TextureMapFilename, path);
  EXPECT_TRUE(recorder_.rec.Calls().empty() || Of(DrawOp::DrawRect).empty());
  // The file becomes readable, but the name has not changed: no second read.
  qvtest::WriteTemp("not-an-atlas.png", qvtest::EncodePng(qvtest::Solid(8, 8, 1, 2, 3)));
  std::string out = Output([&] { Paint(atlas); });
  // The atlas view prints when it loads, so silence shows that the file was not opened again.
  EXPECT_EQ(out, "");
  Paint(tile);
  EXPECT_TRUE(Of(DrawOp::DrawRect).empty());
  Paint(decal);
  EXPECT_EQ(Texts(), Strings{"No Decal@5,5 150,150,150"});
  EXPECT_FALSE(TextureMapImage);
}

TEST_F(MaterialPaintTest, TilesTakeTheAtlasSizeFromTheImageWhenUnset) {
  TextureMapImage = platform::LoadImage(qvtest::Solid(84, 54, 0, 0, 0));
  // The loaded name matches the wanted one, so the painter uses the image made in memory and reads
  // no file.
  TextureMapFilename = "atlas.png";
  app().TextureMap = "atlas.png";
  TextureMapXRes = 42, TextureMapYRes = 27;  // cells of 2 x 2 pixels
  // With the size unset, a cell is 84 / 42 = 2 by 54 / 27 = 2 pixels. Cell (3, 4) therefore starts
  // at (6, 8), and a tile of 2 x 1 cells is 4 x 2 pixels, which is the source rectangle expected
  // below.
  TextureMapX = 3, TextureMapY = 4;
  app().TextureTileWidth = 2, app().TextureTileHeight = 1;
  app().TextureAB = 1;  // no decal: the main tile resets it
  TMControl tile = Make(K::MainTilePreview, 0, 0, 60, 60);
  Paint(tile);
  const auto subs = Of(DrawOp::DrawSubImageRect);
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_EQ(std::vector<float>(subs[0].args.begin() + 4, subs[0].args.begin() + 8), (std::vector<float>{6, 8, 4, 2}));
  EXPECT_EQ(app().TextureAB, 0);
  // A grid of no cells: no sub-picture, no grid lines, nothing undefined.
  TextureMapXRes = 0;
  Paint(tile);
  EXPECT_TRUE(Of(DrawOp::DrawSubImageRect).empty());
  TMControl atlas = Make(K::TextureMap, 0, 0, 420, 270);
  Paint(atlas);
  EXPECT_TRUE(Of(DrawOp::DrawLine).empty());
}

TEST_F(MaterialPaintTest, AtlasFrameOnlyWhenItsCornerIsInsideTheGrid) {
  TextureMapImage = platform::LoadImage(qvtest::Solid(84, 54, 0, 0, 0));
  TextureMapFilename = "atlas.png";
  app().TextureMap = "atlas.png";
  TextureMapXRes = 42, TextureMapYRes = 27;
  TMControl atlas = Make(K::TextureMap, 0, 0, 420, 270);  // cells 10 x 10
  // Paints the atlas and returns the start of the first yellow line, which is the frame's corner,
  // or none when no frame was drawn.
  auto frame_at = [&]() -> std::string {
    Paint(atlas);
    for (const auto& d : Of(DrawOp::DrawLine))
      if (Is(d, 255, 255, 0)) return std::to_string(int(d.args[0])) + "," + std::to_string(int(d.args[1]));
    return "none";
  };
  // The grid has columns 0 to 41 and rows 0 to 26. Cell (41, 26) is the last one, at (410, 260),
  // while 42 and 27 are one past the end.
  const std::pair<std::pair<int, int>, const char*> cases[] = {
      {{0, 0}, "0,0"}, {{41, 26}, "410,260"}, {{42, 0}, "none"}, {{0, 27}, "none"}, {{-1, 0}, "none"}};
  for (const auto& [cell, expect] : cases) {
    TextureMapX = cell.first, TextureMapY = cell.second;
    EXPECT_EQ(frame_at(), expect) << cell.first << "," << cell.second;
  }
  // With TextureAB at 1 the frame follows TextureMapX2 and TextureMapY2. The main cell was left at
  // (-1, 0), which has no frame, so 50,60 can only come from the decal's cell.
  app().TextureAB = 1;
  app().TextureMapX2 = 5, app().TextureMapY2 = 6;
  EXPECT_EQ(frame_at(), "50,60");
  app().TextureMapX2 = 99;
  EXPECT_EQ(frame_at(), "none");
}

TEST_F(MaterialPaintTest, UVGridColoursAndRange) {
  TMControl grid = Make(K::UVTextureGrid, 0, 0, 100, 100);
  app().UVXStart = 1, app().UVXEnd = 10, app().UVYStart = 1, app().UVYEnd = 10;
  Paint(grid);
  auto rects = Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 100u);
  // The expected colour after a number of steps from white. The channels wrap at 255 and not 256,
  // so the first step gives 305 % 255 = 50, 285 % 255 = 30 and 265 % 255 = 10.
  auto colour_after = [](int steps) {
    int r = 255, g = 255, b = 255;
    for (int s = 0; s < steps; ++s) r = (r + 50) % 255, g = (g + 30) % 255, b = (b + 10) % 255;
    return std::vector<int>{r, g, b};
  };
  for (const auto& d : rects) {
    // Turns a rectangle's position back into its cell, counted from 1. The colour depends only on
    // i + j, so cells along a diagonal match and cell (1, 1) is plain white.
    const int i = int(d.args[0]) / 10 + 1, j = int(d.args[1]) / 10 + 1;
    EXPECT_EQ((std::vector<int>{d.red, d.green, d.blue}), colour_after(i + j - 2)) << i << "," << j;
  }
  EXPECT_TRUE(Is(rects[0], 255, 255, 255));
  // A start past the end selects nothing: the two are not swapped, and all 100 cells get the dark
  // cover.
  app().UVXStart = 6, app().UVXEnd = 3;
  Paint(grid);
  size_t dark = 0;
  for (const auto& d : Of(DrawOp::DrawRect)) dark += Is(d, 0, 0, 0) && d.alpha == 0.75f ? 1 : 0;
  EXPECT_EQ(dark, 100u);
  // An end of 11 lies past the last column and adds nothing. Only column 1 is left outside the
  // range, which makes 10 dark cells, one for each row.
  app().UVXStart = 2, app().UVXEnd = 11;
  Paint(grid);
  dark = 0;
  for (const auto& d : Of(DrawOp::DrawRect)) dark += Is(d, 0, 0, 0) ? 1 : 0;
  EXPECT_EQ(dark, 10u);  // column 1 only
}

}  // namespace
