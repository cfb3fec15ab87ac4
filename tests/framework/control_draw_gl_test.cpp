// The drawing kit and the control painter on real pixels (Mesa under Xvfb).
#include <memory>
#include <string>
#include <vector>

#include "framework/control_table_reader.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/filesys.h"
#include "platform/font.h"
#include "platform/safe_save.h"
#include "support/gl_draw_fixture.h"
#include "support/image_fixtures.h"

namespace {

// Starts each test with full alpha on a black surface, so a pixel that nothing painted reads as 0,
// 0, 0.
class KitGLTest : public qvtest::GLDrawFixture {
 protected:
  void SetUp() override {
    GLDrawFixture::SetUp();
    // The base SetUp may skip or fail the test, and a return there does not stop this function, so
    // drawing must not go on without checking.
    if (IsSkipped() || HasFatalFailure()) return;
    MAlpha(1);
    Clear(0, 0, 0);
  }
  // Compares channel by channel with a tolerance, since blended and interpolated colours need not
  // land on exact values. Pass 0 to ask for an exact match.
  static bool Near(qvtest::Rgba p, int r, int g, int b, int tol = 10) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
  }
};

TEST_F(KitGLTest, GradientFirstAndLastRowsTakeTheTwoColours) {
  // The first four values are the starting colour, red, and the last four the end colour, blue.
  // MRectFade and MRoundRect run from top to bottom, MRectH from left to right. A box at 10 with
  // size 40 covers pixels 10 to 49, so 49 must already show the end colour.
  MSetCols(255, 0, 0, 255, 0, 0, 255, 255);
  MRectFade(10, 10, 40, 40);
  MRectH(100, 10, 40, 40);
  MRoundRect(200, 10, 40, 40, 0, 0, 0, 0);
  EXPECT_TRUE(Near(Pixel(20, 10), 255, 0, 0));
  EXPECT_TRUE(Near(Pixel(20, 49), 0, 0, 255));
  EXPECT_TRUE(Near(Pixel(20, 50), 0, 0, 0));  // nothing below the rectangle
  EXPECT_TRUE(Near(Pixel(100, 20), 255, 0, 0));
  EXPECT_TRUE(Near(Pixel(139, 20), 0, 0, 255));
  EXPECT_TRUE(Near(Pixel(220, 10), 255, 0, 0));
  EXPECT_TRUE(Near(Pixel(220, 49), 0, 0, 255));
}

TEST_F(KitGLTest, LayerColourIsBackAfterADirectShape) {
  platform::SetColor(0, 255, 0);
  MSetCols(255, 0, 0, 255, 255, 0, 0, 255);
  MRectFade(10, 10, 10, 10);
  // MRectFade has just painted in red. If its colour stayed current, this rectangle would come out
  // red and not in the green set before, hence the zero tolerance below.
  platform::DrawRect(30, 10, 10, 10);  // no colour call in between
  EXPECT_TRUE(Near(Pixel(35, 15), 0, 255, 0, 0));
}

TEST_F(KitGLTest, FrameSetsExactlyItsOutline) {
  platform::SetColor(255, 255, 255);
  MFrame(10, 10, 4, 3);
  std::vector<std::pair<int, int>> lit;
  // The scan reaches past the 4 x 3 frame on every side, so stray pixels outside it are caught as
  // well as a filled middle at (11, 11) and (12, 11). Going row by row gives the same order as the
  // expected list.
  for (int y = 8; y < 16; ++y)
    for (int x = 8; x < 17; ++x)
      if (Pixel(x, y).r > 128) lit.emplace_back(x, y);
  const std::vector<std::pair<int, int>> want = {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {10, 11},
                                                 {13, 11}, {10, 12}, {11, 12}, {12, 12}, {13, 12}};
  EXPECT_EQ(lit, want);
}

TEST_F(KitGLTest, NegativeHeightDrawsAnImageUpsideDown) {
  const std::string dir = ::testing::TempDir() + "qv_kit_gl_" + std::to_string(platform::Millisecs());
  platform::CreateDir(dir, true);
  // A 24-bit BMP, its top half red and bottom half blue.
  platform::SaveBytes(dir + "/bands.bmp", qvtest::EncodeBmp(qvtest::RedOverBlue(8, 8), 24));
  const int slot = MGetImage(dir + "/bands.bmp", -1);
  ASSERT_GE(slot, 0);
  platform::SetColor(255, 255, 255);
  MDrawImageNum(10, 10, 40, 40, slot);
  // With a negative height, y names the bottom edge: 50 - 40 puts the top at row 10, where blue
  // now shows.
  MDrawImageNum(100, 50, 40, -40, slot);  // fills (100, 10)..(140, 50) flipped
  EXPECT_TRUE(Near(Pixel(30, 15), 255, 0, 0));
  EXPECT_TRUE(Near(Pixel(30, 45), 0, 0, 255));
  EXPECT_TRUE(Near(Pixel(120, 15), 0, 0, 255));
  EXPECT_TRUE(Near(Pixel(120, 45), 255, 0, 0));
  platform::DeleteDir(dir, true);
}

// The editor's surface as the control table lays it out at 1280 x 800,
// every shown control painted in table order (the editor's own kinds from
// 100000 up have no painter yet and stay empty).
TEST_F(KitGLTest, EditorSurfaceScreenshot) {
  constexpr int kW = 1280, kH = 800, kStatus = 20;
  platform::Canvas canvas(0, 0, kW, kH, platform::kGraphicsAlphaBuffer);
  ASSERT_TRUE(canvas.Valid());
  // Drawing goes to this canvas from here on. It is a local object, so it has to be detached again
  // before the test ends.
  platform::SetGraphics(&canvas);

  const std::string res = QV_RESOURCES_DIR;
  ImageFont = platform::LoadInterfaceFont({}, 12);
  ImageFont2 = platform::LoadInterfaceFont({}, 24);
  platform::SetImageFont(ImageFont);
  AppFileImage = MGetImage(res + "/file.png", -1);
  AppBigFileImage = MGetImage(res + "/filebig.png", -1);

  T3dData app;
  app.SetGrid(56, 40);
  app.AppWidth = kW;
  app.AppHeight = kH;
  app.AppStatusHeight = kStatus;
  app.ReadControls();
  // Turns the grid cells read from the table into pixel boxes. The size check in the loop below
  // relies on these widths and heights.
  app.ResetControlPositions(kW, kH, kStatus);
  app.PageActive[0] = 0;

  // The start page (views, editor panel, toolbar), then the load page.
  for (const int layer : {259, 264}) {
    app.PageLayer[0] = layer;
    platform::SetClsColor(68, 68, 68);
    platform::SetViewport(0, 0, kW, kH);
    platform::Cls();
    int drawn = 0;
    for (const auto& c : app.PageData) {
      // The layout can leave a control with a zero or negative size, and such a box is passed
      // over. The count covers every control handed to the painter, including those hidden on this
      // layer.
      if (!c || c->nWidth <= 0 || c->nHeight <= 0) continue;
      app.DrawControl(c.get(), c->nDrawType);
      ++drawn;
    }
    // Painting a control sets the viewport to its own box, so the full canvas is restored before
    // the pixels are read.
    platform::SetViewport(0, 0, kW, kH);
    EXPECT_GT(drawn, 100);

    const platform::Pixmap shot = platform::GrabPixmap(0, 0, kW, kH);
    ASSERT_EQ(shot.width, kW);
    EXPECT_TRUE(qvtest::WritePng("editor_surface_" + std::to_string(layer) + ".png", shot));
    // Labels put light text on the grey background somewhere.
    int light = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) light += (shot.ReadPixel(x, y) >> 24) > 200;
    EXPECT_GT(light, 200) << layer;
  }

  if (app.AppGlCanvas) platform::FreeGLCanvas(app.AppGlCanvas);
  platform::SetGraphics(nullptr);
  ImageFont.reset();
  ImageFont2.reset();
  // The image slots and fonts are globals that outlive the test, so they are put back to their
  // empty state.
  AppFileImage = AppBigFileImage = -1;
}

}  // namespace
