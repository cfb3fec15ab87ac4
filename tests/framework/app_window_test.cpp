// The window with its menus and titles, and the window menu commands (under
// Xvfb: no window manager, so sizes are what the program asks for).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/control_codes.h"
#include "framework/kit_state.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "framework/ostrel2.h"
#include "platform/events.h"
#include "platform/menu_strip.h"
#include "platform/window.h"

namespace {

class MenuRecorder : public TOstrel2 {
 public:
  int MMenu(int id, int data, void* source) override {
    menus.push_back({id, data});
    last_source = source;
    return 0;
  }
  int MFullScreen() override {
    ++fullscreens;
    return 0;
  }
  int MGLResize(TMControl*) override {
    ++resizes;
    return 0;
  }
  int MGLDraw(TMControl*) override {
    ++gl_draws;
    return 0;
  }
  int EventMouseMove(int x, int y, int, int, int, int) override {
    moves.push_back({x, y});
    return 0;
  }
  std::vector<std::pair<int, int>> moves;
  std::vector<std::pair<int, int>> menus;
  int resizes = 0;
  int gl_draws = 0;
  void* last_source = nullptr;
  int fullscreens = 0;
};

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    app.DestroyGL();
    platform::FreeAppWindow();
    platform::ClearMenus();
    AppTitle.clear();
  }
  // Every event that comes within ms milliseconds handled as the loop does.
  void HandleAllFor(uint32_t ms) {
    for (uint32_t until = platform::Millisecs() + ms; int32_t(until - platform::Millisecs()) > 0;
         platform::Delay(5))
      while (platform::PollEvent() != 0) app.HandleEvent();
  }
  // Opens the window as the start-up does, its progress lines swallowed.
  int Open(int w, int h) {
    testing::internal::CaptureStdout();
    const int r = app.SetGraphicsResize(w, h, 960, 640, -1, -1);
    testing::internal::GetCapturedStdout();
    return r;
  }
  // Opens the window with one page holding a GL view over the right half of
  // the grid, from grid row `row` down 20 rows.
  int OpenWithGLView(float row) {
    if (Open(-1, -1) != 0) return -1;
    app.SetGrid(56, 40);
    app.AddPage(0);
    app.PageLayer[0] = 259;
    app.AddControl(ControlCodes::GLView, ControlCodes::GLView, 0, 0, 1, 56, 28, 28, 40, row, 20, 0, 0, 1, 1, 0, 0,
                   "", "", 0, 0, 0, 0, 0, "");
    return 0;
  }
  std::string Menu(int tag) {
    testing::internal::CaptureStdout();
    app.EventMenu(int(platform::kEventMenuAction), tag, nullptr);
    return testing::internal::GetCapturedStdout();
  }
  MenuRecorder app;
};

TEST_F(WindowTest, SmallStoredSizeOpensAtTheMinimum) {
  app.SetVersion("Version 1.33");
  app.SetTitle("Quorvel 3D");
  ASSERT_EQ(Open(800, 500), 0);
  EXPECT_EQ(platform::WindowWidth(), 960);
  EXPECT_EQ(platform::WindowHeight(), 640);
  EXPECT_EQ(app.AppWidth, 960);
  EXPECT_EQ(app.AppHeight, 640);
  EXPECT_EQ(app.AppMinWidth, 960);
  EXPECT_EQ(app.AppMinHeight, 640);
  EXPECT_EQ(app.AppMaxWidth, 800);
  EXPECT_EQ(app.AppMaxHeight, 500);
  EXPECT_EQ(app.AppDefaultWidth, 800);
  EXPECT_EQ(app.AppDefaultHeight, 500);
  EXPECT_EQ(app.AppStarted, 1);
  EXPECT_NE(app.AppCanvas, nullptr);
  EXPECT_EQ(platform::AppTitleText(), "Quorvel 3D Version 1.33");
}

TEST_F(WindowTest, MenusInTableOrderWithTheHelpItemFromTheTitle) {
  app.SetVersion("Version 1.33");
  app.SetTitle("Quorvel 3D");
  ASSERT_EQ(Open(-1, -1), 0);
  const platform::MenuItem* root = platform::WindowMenu();
  ASSERT_EQ(root->items.size(), 2u);
  const platform::MenuItem& window = *root->items[0];
  EXPECT_EQ(window.text, "Window");
  struct Item {
    std::string text;
    int tag, key, mods;
  } expect[] = {
      {"Minimize", 1000, 77, 8}, {"Maximize", 1001, 0, 0}, {"", 0, 0, 0},
      {"Full Screen", 1003, 70, 10}, {"", 0, 0, 0}, {"Restore To Default", 1002, 0, 0},
  };
  ASSERT_EQ(window.items.size(), std::size(expect));
  for (size_t i = 0; i < std::size(expect); ++i) {
    EXPECT_EQ(window.items[i]->text, expect[i].text) << i;
    EXPECT_EQ(window.items[i]->tag, expect[i].tag) << i;
    EXPECT_EQ(window.items[i]->key, expect[i].key) << i;
    EXPECT_EQ(window.items[i]->mods, expect[i].mods) << i;
  }
  const platform::MenuItem& help = *root->items[1];
  EXPECT_EQ(help.text, "Help");
  ASSERT_EQ(help.items.size(), 1u);
  EXPECT_EQ(help.items[0]->text, "Quorvel 3D Version 1.33 Help");
  EXPECT_EQ(help.items[0]->tag, 1020);
}

TEST_F(WindowTest, HelpGoesToMMenuWindowCommandsNever) {
  ASSERT_EQ(Open(-1, -1), 0);
  Menu(1020);
  Menu(1000);
  EXPECT_EQ(app.menus, (std::vector<std::pair<int, int>>{{32769, 1020}}));
}

TEST_F(WindowTest, FullScreenFromASmallWindowLeavesTheFlagAtZero) {
  ASSERT_EQ(Open(-1, -1), 0);
  const std::string out = Menu(1003);
  EXPECT_EQ(out, "OstrelEventMenu MENU_FULLSCREEN\n");
  EXPECT_EQ(app.AppFullScreen, 0);
  EXPECT_EQ(app.fullscreens, 1);
  EXPECT_TRUE(platform::IsFullScreen());
}

// No window manager runs here: the program gives the window the screen
// itself, and back its size on leaving, so the layout and the size the
// settings keep are the window's own (they were the screen's after both).
TEST_F(WindowTest, FullScreenTwiceGivesTheLayoutTheWindowsSizeBack) {
  ASSERT_EQ(Open(1000, 700), 0);
  Menu(1003);
  HandleAllFor(300);
  EXPECT_EQ(std::make_pair(app.AppWidth, app.AppHeight),
            std::make_pair(platform::DesktopWidth(), platform::DesktopHeight()));
  Menu(1003);
  HandleAllFor(300);
  EXPECT_FALSE(platform::IsFullScreen());
  EXPECT_EQ(std::make_pair(app.AppWidth, app.AppHeight), std::make_pair(1000, 700));
  EXPECT_EQ(std::make_pair(platform::WindowWidth(), platform::WindowHeight()), std::make_pair(1000, 700));
}

// Restore To Default leaves full screen where the window is in it, whatever
// its size: one whose minimum is larger than the screen is larger than the
// screen in it. A window sized to the screen is in no full screen, and
// Restore To Default takes it into none.
TEST_F(WindowTest, RestoreToDefaultLeavesFullScreenWhereTheWindowIsInIt) {
  struct Row {
    const char* what;
    int min_w, min_h;
    bool full_screen;  // by Full Screen, else sized to the screen
  };
  const Row rows[] = {{"full screen, the minimum larger than the screen", 1400, 1100, true},
                      {"sized to the screen", 960, 640, false}};
  for (const Row& r : rows) {
    testing::internal::CaptureStdout();
    ASSERT_EQ(app.SetGraphicsResize(-1, -1, r.min_w, r.min_h, -1, -1), 0) << r.what;
    testing::internal::GetCapturedStdout();
    if (r.full_screen) {
      Menu(1003);
    } else {
      platform::SetWindowShape(0, 0, platform::DesktopWidth(), platform::DesktopHeight());
    }
    HandleAllFor(300);
    ASSERT_EQ(platform::IsFullScreen(), r.full_screen) << r.what;
    const int before = app.fullscreens;
    const std::string out = Menu(1002);
    EXPECT_EQ(out.find("FULLSCREEN\n") != std::string::npos, r.full_screen) << r.what << ": " << out;
    EXPECT_EQ(app.fullscreens - before, r.full_screen ? 1 : 0) << r.what;
    EXPECT_FALSE(platform::IsFullScreen()) << r.what;
  }
}

TEST_F(WindowTest, StoredFullScreenFlagOpensFullScreen) {
  app.AppFullScreenPending = 1;
  ASSERT_EQ(Open(-1, -1), 0);
  EXPECT_TRUE(platform::IsFullScreen());
}

TEST_F(WindowTest, RestoreToDefaultReturnsToTheStartSize) {
  ASSERT_EQ(Open(1000, 700), 0);
  platform::SetWindowShape(300, 300, 1100, 800);
  HandleAllFor(300);  // the server's answers to that move and resize go first
  const std::string out = Menu(1002);
  EXPECT_EQ(out.rfind("OstrelEventMenu MENU_RESTOREDEFAULT\n", 0), 0u) << out;
  EXPECT_EQ(platform::WindowWidth(), 1000);
  EXPECT_EQ(platform::WindowHeight(), 700);
  EXPECT_EQ(app.AppWidth, 1000);
  EXPECT_EQ(app.AppHeight, 700);
  EXPECT_EQ(app.AppResize, 1);
  // Its move reaches the loop as any window move does, so the settings
  // file keeps the new place at exit.
  testing::internal::CaptureStdout();
  HandleAllFor(300);
  const std::string moved = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::make_pair(app.AppXPos, app.AppYPos), std::make_pair(200, 100));
  EXPECT_NE(moved.find("app move x=200 y=100"), std::string::npos) << moved;
}

TEST_F(WindowTest, RestoreToDefaultWithoutStoredSizeUsesTheMinimum) {
  ASSERT_EQ(Open(-1, -1), 0);
  platform::SetWindowShape(300, 300, 1100, 800);
  Menu(1002);
  EXPECT_EQ(platform::WindowWidth(), 960);
  EXPECT_EQ(platform::WindowHeight(), 640);
  EXPECT_EQ(app.AppWidth, 960);
  EXPECT_EQ(app.AppHeight, 640);
}

// The start's size at 200, 100, where the window fits the 1280 x 1024 screen
// (no window manager, so no frame); else cut and moved just far enough.
TEST_F(WindowTest, RestoreToDefaultFitsTheDesktop) {
  struct Row {
    int w, h;       // the start's size
    int x, y;       // where Restore To Default puts the drawing area
    int fw, fh;     // and its size then
  };
  const Row rows[] = {
      {1000, 700, 200, 100, 1000, 700},   // fits
      {1200, 900, 80, 100, 1200, 900},    // moved left
      {1100, 1000, 180, 4, 1100, 1000},   // moved up: the strip's 20 rows above
      {1400, 1100, 0, 0, 1280, 1004},    // larger than the screen: cut, at its corner
  };
  for (const Row& r : rows) {
    ASSERT_EQ(Open(r.w, r.h), 0);
    platform::SetWindowShape(300, 300, 960, 640);
    Menu(1002);
    EXPECT_EQ(std::make_pair(platform::WindowX(), platform::WindowY()), std::make_pair(r.x, r.y)) << r.w;
    EXPECT_EQ(std::make_pair(platform::WindowWidth(), platform::WindowHeight()), std::make_pair(r.fw, r.fh)) << r.w;
    EXPECT_EQ(std::make_pair(app.AppWidth, app.AppHeight), std::make_pair(r.fw, r.fh)) << r.w;
    EXPECT_EQ(std::make_pair(app.AppDefaultWidth, app.AppDefaultHeight), std::make_pair(r.w, r.h)) << r.w;
  }
}

TEST_F(WindowTest, ChildCanvasFollowsTheGLViewThroughResets) {
  ASSERT_EQ(OpenWithGLView(0), 0);
  testing::internal::CaptureStdout();
  app.ResetGraphics();
  app.AppRedrawingUI = 0;
  app.RedrawUI();
  ASSERT_NE(app.AppGlCanvas, nullptr);
  EXPECT_EQ(app.AppGLDraw, 0);
  EXPECT_EQ(app.resizes, 1);
  EXPECT_EQ(app.gl_draws, 1);
  const TMControl& view = *app.Control(0);
  EXPECT_EQ(app.AppGlCanvas->X(), view.nX);
  EXPECT_EQ(app.AppGlCanvas->Width(), view.nWidth);

  platform::SetWindowShape(100, 100, 1200, 900);
  app.ResetGraphics();  // drops the child canvas and redraws: a new one at the new place
  testing::internal::GetCapturedStdout();
  ASSERT_NE(app.AppGlCanvas, nullptr);
  EXPECT_EQ(app.resizes, 2);
  EXPECT_EQ(app.AppGlCanvas->Width(), app.Control(0)->nWidth);
  EXPECT_EQ(app.AppGlCanvas->Height(), app.Control(0)->nHeight);

  app.RedrawGL();
  EXPECT_EQ(app.gl_draws, 3);
  app.Control(0)->bXPos = 57;  // beyond the grid's right edge
  app.RedrawGL();
  EXPECT_EQ(app.gl_draws, 3);
  app.DestroyGL();
  EXPECT_EQ(app.AppGlCanvas, nullptr);
  EXPECT_EQ(app.AppGLDraw, -1);
  EXPECT_TRUE(platform::ChildCanvases().empty());
}

// Moves over the 3D view come from its canvas in the canvas's own pixels,
// with the canvas's place (as the platform's translator makes them); the
// loop adds that place, so the translator, and the one-pixel jitter test,
// work in window pixels: a step of one pixel is dropped over the view as
// over the UI canvas (compared in the canvas's pixels, a move over the view
// passed it, and left the loop's point, where the next press lands, in the
// wrong pixels).
TEST_F(WindowTest, MovesFromTheGLCanvasReachTheTranslatorInWindowPixels) {
  ASSERT_EQ(OpenWithGLView(5), 0);
  testing::internal::CaptureStdout();
  app.ProgMainBegin();
  platform::Canvas* view = app.AppGlCanvas;
  ASSERT_NE(view, nullptr);
  const int vx = view->X(), vy = view->Y();
  ASSERT_GT(vx, 0);
  ASSERT_GT(vy, 0);
  // Only the moves below: the desktop's own pointer events stay in SDL.
  platform::SetSystemEventPump(platform::SystemEventPump{});
  auto move = [view](void* source, int x, int y) {
    platform::Event e;
    e.id = platform::kEventMouseMove;
    e.source = source;
    e.x = x;
    e.y = y;
    if (source == view) e.origin_x = view->X(), e.origin_y = view->Y();
    platform::PostEvent(e);
  };
  move(platform::MainCanvas(), 10, 10);
  move(view, 50, 40);
  move(view, 51, 40);  // one pixel on over the view: dropped
  move(platform::MainCanvas(), vx + 60, vy + 40);
  move(platform::MainCanvas(), vx + 61, vy + 40);  // one pixel on the UI canvas: dropped
  while (platform::PollEvent() != 0) app.HandleEvent();
  testing::internal::GetCapturedStdout();
  const std::vector<std::pair<int, int>> want = {{10, 10}, {vx + 50, vy + 40}, {vx + 60, vy + 40}};
  EXPECT_EQ(app.moves, want);
  EXPECT_EQ(app.nOldMX, vx + 60);
  EXPECT_EQ(app.AppMouseX, vx + 60);
  move(view, 7, 9);
  while (platform::PollEvent() != 0) app.HandleEvent();
  EXPECT_EQ(app.AppMouseX, 7);  // as the canvas reported it
  EXPECT_EQ(app.AppMouseY, 9);
  EXPECT_EQ(app.nOldMX, vx + 7);
  EXPECT_EQ(app.nOldMY, vy + 9);
}

TEST(Titles, VersionTitleAndDocument) {
  TOstrel2 app;
  app.SetVersion("Version 1.33");
  app.SetTitle("Quorvel 3D");
  EXPECT_EQ(app.App_Name, "Quorvel 3D");
  EXPECT_EQ(app.App_Title, "Quorvel 3D Version 1.33");
  EXPECT_EQ(AppTitle, "Quorvel 3D Version 1.33");
  app.SetDocumentTitle("/home/me/models/chair.3do");
  EXPECT_EQ(app.App_Document, "chair.3do");
  EXPECT_EQ(AppTitle, "Quorvel 3D Version 1.33, Current song is 'chair.3do'");
  AppTitle.clear();
}

TEST(Titles, BackgroundAndPositionSetters) {
  TOstrel2 app;
  const int saved[4] = {AppBG, AppBGRed, AppBGGreen, AppBGBlue};
  app.SetBG(68, 68, 68);
  EXPECT_EQ(AppBG, 1);
  EXPECT_EQ(AppBGRed, 68);
  app.SetWindowPos(12, 34);
  EXPECT_EQ(app.AppXPos, 12);
  EXPECT_EQ(app.AppYPos, 34);
  AppBG = saved[0], AppBGRed = saved[1], AppBGGreen = saved[2], AppBGBlue = saved[3];
}

}  // namespace
