// The load page's browser drawn through OpenGL: a real folder with its type
// icons in the file list, the places list and the path bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/browser_input.h"
#include "framework/control_codes.h"
#include "framework/kit_images.h"
#include "framework/kit_state.h"
#include "framework/vuidraw2.h"
#include "platform/filesys.h"
#include "platform/font.h"
#include "platform/stream.h"
#include "support/browser_env.h"
#include "support/gl_draw_fixture.h"

namespace {

constexpr int kLoadLayer = 8;

class BrowserPageGLTest : public qvtest::GLDrawFixture {
 protected:
  void SetUp() override {
    GLDrawFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ImageFont = platform::LoadInterfaceFont({}, 12);
    platform::SetImageFont(ImageFont);
    const std::string icons = std::string(QV_SOURCE_DIR) + "/resources/file.png";
    if (platform::FileType(icons) == platform::FILETYPE_FILE) AppFileImage = MGetImage(icons, 28);
    ui_.PageLayer[0] = kLoadLayer;
  }
  void TearDown() override {
    AppFileImage = -1;
    ImageFont.reset();
    GLDrawFixture::TearDown();
  }

  TMControl& Add(int kind, int id, int x, int y, int w, int h, const std::string& text = "") {
    auto c = std::make_unique<TMControl>();
    c->nType = c->nDrawType = kind;
    c->nID = id;
    c->nX = x, c->nY = y, c->nWidth = w, c->nHeight = h;
    c->nX1 = x + w, c->nY1 = y + h;
    c->nThumbX = w / 280, c->nThumbY = h / 22;
    c->bShown = kLoadLayer;
    c->bEnabled = c->bLive = 1;
    c->bAlign = 18;
    c->strText = text;
    c->nArrayPos = int(controls_.size());
    controls_.push_back(std::move(c));
    return *controls_.back();
  }
  void DrawPage() {
    platform::SetViewport(0, 0, kWidth, kHeight);
    platform::SetClsColor(68, 68, 68);
    platform::Cls();
    for (auto& c : controls_) ui_.DrawControl(c.get(), c->nType);
  }

  qvtest::FakeHome env_;
  TVUIDraw2 ui_;
  std::vector<std::unique_ptr<TMControl>> controls_;
};

TEST_F(BrowserPageGLTest, LoadPageShowsARealFolder) {
  const std::string docs = env_.home() + "/Documents/";
  for (const char* f : {"robot.3do", "photo.png", "notes.txt", "song.wav", "disk.imd", "archive.zip"}) {
    platform::StreamPtr s = platform::WriteStream(docs + f);
    s->WriteString("data");
    platform::CloseStream(s);
  }
  platform::CreateDir(docs + "Textures");

  Add(ControlCodes::FolderSlot, 0, 0, 0, 0, 0);
  TMControl& places = Add(ControlCodes::PlacesList, 3, 4, 30, 200, 560);
  TMControl& list = Add(ControlCodes::FileList, 300, 210, 30, 740, 440);
  Add(ControlCodes::PathBar, 2, 210, 480, 740, 24);
  Add(ControlCodes::FileNameLine, 4, 210, 510, 740, 22, "  File: ");
  Add(ControlCodes::FileSizeLine, 5, 210, 534, 740, 22, "  Size: ");
  ui_.PageActive[0] = list.nArrayPos;  // the list has the keyboard focus

  // Start in the home folder, then choose Documents in the places list.
  ui_.Folder[0] = std::make_unique<TMFolder>();
  ui_.Folder[0]->SetDir(env_.home() + "/");
  DrawPage();
  const int docsRow = 1 + 2 + (ui_.Favorite->FavApps.empty() ? 0 : 1);  // Desktop, Home, [Apps], Documents
  PlacesPress(ui_, places, places.nY + 22 * docsRow + 5);
  DrawPage();  // the new listing selects its first entry
  list.nPos = 4;
  DrawPage();
  Screenshot("browser_load_page");

  TMFolder& f = *ui_.Folder[0];
  ASSERT_EQ(f.CurrDir, docs);
  ASSERT_EQ(f.FCount, 8);  // Models, Textures and six files
  EXPECT_EQ(f.CurrFile, f.FName[4]);
  EXPECT_EQ(ui_.Favorite->Locale, 13);

  // The focused selection is filled with the highlight colour.
  const qvtest::Rgba mark = Pixel(list.nX + 200, list.nY + 2 + 4 * 22 + 10);
  EXPECT_EQ(mark.r, AppHL.r);
  EXPECT_EQ(mark.g, AppHL.g);
  // The Documents row of the places list is marked too.
  const qvtest::Rgba place = Pixel(places.nX + 150, places.nY + 22 * docsRow + 10);
  EXPECT_EQ(place.g, AppHL.g);
  // Text shows up light on the dark list background.
  int bright = 0;
  for (int x = list.nX + 60; x < list.nX + 200; ++x)
    for (int y = list.nY + 2; y < list.nY + 22; ++y) bright += Pixel(x, y).r > 150 ? 1 : 0;
  EXPECT_GT(bright, 20);
  if (AppFileImage < 0) GTEST_SKIP() << "file.png not generated yet: icons not checked";
  // Every entry has an icon: the icon cell differs from the plain background.
  for (int i = 0; i < f.FCount; ++i) {
    const int y = list.nY + 2 + 22 * i;
    const qvtest::Rgba back = Pixel(list.nX + 2, y + 10);
    int differing = 0;
    for (int x = list.nX + 6; x < list.nX + 30; ++x)
      for (int yy = y + 2; yy < y + 20; ++yy) {
        const qvtest::Rgba p = Pixel(x, yy);
        differing += (std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b) > 60) ? 1 : 0;
      }
    EXPECT_GT(differing, 10) << "icon of entry " << i;
  }
}

}  // namespace
