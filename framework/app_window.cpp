// [SECTION] The window with its canvas and menus, the window commands of the
// menu bar, and the titles.
#include <cstdio>

#include "framework/app_functions.h"
#include "framework/kit_state.h"
#include "framework/ostrel2.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/menu_strip.h"
#include "platform/paths.h"
#include "platform/window.h"

std::string AppTitle;

namespace {

enum MenuTag : int {
  MENU_MINIMIZE = 1000,
  MENU_MAXIMIZE = 1001,
  MENU_RESTOREDEFAULT = 1002,
  MENU_FULLSCREEN = 1003,
  MENU_HELP = 1020,
};

void CreateWindowMenus() {
  using platform::CreateMenu;
  platform::ClearMenus();
  platform::MenuItem* window = CreateMenu("Window", 0, platform::WindowMenu());
  CreateMenu("Minimize", MENU_MINIMIZE, window, 77, platform::kModCommand);
  CreateMenu("Maximize", MENU_MAXIMIZE, window);
  CreateMenu("", 0, window);
  CreateMenu("Full Screen", MENU_FULLSCREEN, window, 70, platform::kModControl | platform::kModCommand);
  CreateMenu("", 0, window);
  CreateMenu("Restore To Default", MENU_RESTOREDEFAULT, window);
  platform::MenuItem* help = CreateMenu("Help", 0, platform::WindowMenu());
  CreateMenu(AppTitle + " Help", MENU_HELP, help);
}

}  // namespace

int TVUIDraw2::SetGraphicsResize(int width, int height, int minWidth, int minHeight, int maxWidth,
                                 int maxHeight) {
  AppWidth = width;
  AppHeight = height;
  if (minWidth == -1 || minHeight == -1) {
    AppMinWidth = width;
    AppMinHeight = height;
  } else {
    AppMinWidth = minWidth;
    AppMinHeight = minHeight;
  }
  if (maxWidth == -1 || maxHeight == -1) {
    AppMaxWidth = width;
    AppMaxHeight = height;
  } else {
    AppMaxWidth = maxWidth;
    AppMaxHeight = maxHeight;
  }
  if (AppWidth < AppMinWidth) AppWidth = AppMinWidth;
  if (AppHeight < AppMinHeight) AppHeight = AppMinHeight;
  AppDefaultWidth = width;
  AppDefaultHeight = height;

  if (AppWindow != 0) {
    DestroyGL();  // the child canvas goes with the window
    platform::FreeAppWindow();
    AppWindow = 0;
    AppCanvas = nullptr;
  }
  if (!platform::CreateAppWindow(AppTitle, AppXPos, AppYPos, AppWidth, AppHeight, AppFlags)) {
    // Nothing can be shown without a window; the caller ends the program.
    return -1;
  }
  AppWindow = 1;
  platform::SetMinWindowSize(AppMinWidth, AppMinHeight);
  AppCanvas = platform::MainCanvas();
  platform::SetGraphics(AppCanvas);
  CreateWindowMenus();
  // The window opened at its normal place and size, which leaving the state
  // gives back.
  if (AppStarted == 0 && AppFullScreenPending == 1) {
    platform::ToggleFullScreen();
  } else if (AppStarted == 0 && AppMaximizedPending == 1) {
    platform::MaximizeWindow();
  }
  AppStarted = 1;
  ResetGraphics();
  SetShowGrid(GridShow);
  return 0;
}

// [SECTION] Window menu commands

namespace {

int CoversDesktop(const TVUIDraw2& ui) {
  return platform::DesktopWidth() == ui.AppWidth && platform::DesktopHeight() == ui.AppHeight ? 1 : 0;
}

}  // namespace

int TOstrel2::EventMenu(int id, int data, void* source) {
  switch (data) {
    case MENU_FULLSCREEN:
      platform::ToggleFullScreen();
      std::printf("OstrelEventMenu MENU_FULLSCREEN\n");
      AppFullScreen = CoversDesktop(*this);
      MFullScreen();
      break;
    case MENU_MINIMIZE:
      platform::MinimizeWindow();
      break;
    case MENU_MAXIMIZE:
      platform::MaximizeWindow();
      AppFullScreen = CoversDesktop(*this);
      break;
    case MENU_RESTOREDEFAULT: {
      std::printf("OstrelEventMenu MENU_RESTOREDEFAULT\n");
      // Full screen as the server says it is held: the window may be larger
      // than a small screen in it, and a window the user sized to the
      // desktop is in no full screen.
      if (platform::IsFullScreen()) {
        std::printf("FULLSCREEN\n");
        platform::ToggleFullScreen();
        std::printf("OstrelEventMenu MENU_FULLSCREEN\n");
        AppFullScreen = CoversDesktop(*this);
        MFullScreen();
      }
      AppResize = 1;
      // With no stored size (-1) or one under the minimum, the minimum size
      // is the default the window returns to.
      const int w = AppDefaultWidth < AppMinWidth ? AppMinWidth : AppDefaultWidth;
      const int h = AppDefaultHeight < AppMinHeight ? AppMinHeight : AppDefaultHeight;
      // The default place and size, where the window with its frame fits
      // the desktop; cut and moved no further than needed where it does not.
      platform::FitWindowShape(200, 100, w, h);
      SetShowStatus(AppShowStatus);
      SetShowGrid(GridShow);
      ResetGraphics();
      AppFullScreen = CoversDesktop(*this);
      RedrawUI();
      break;
    }
    default:
      MMenu(id, data, source);
      break;
  }
  std::fflush(stdout);
  return 0;
}

// [SECTION] Titles and window settings

int TOstrel2::SetVersion(const std::string& text) {
  App_Version = text;
  return 0;
}

namespace {

void ComposeAppTitle(const TVUIDraw2& ui) {
  AppTitle = ui.App_Document.empty() ? ui.App_Title
                                     : ui.App_Title + ", Current song is '" + ui.App_Document + "'";
}

}  // namespace

int TOstrel2::SetTitle(const std::string& name) {
  App_Name = name;
  App_Title = name + " " + App_Version;
  ComposeAppTitle(*this);
  return 0;
}

int TOstrel2::SetDocumentTitle(const std::string& path) {
  App_Document = platform::StripDir(path);
  ComposeAppTitle(*this);
  SetAppTitle(AppTitle);
  return 0;
}

int TVUIDraw2::SetBG(int red, int green, int blue) {
  AppBG = 1;
  AppBGRed = red;
  AppBGGreen = green;
  AppBGBlue = blue;
  return 0;
}

int TVUIDraw2::SetWindowPos(int x, int y) {
  AppXPos = x;
  AppYPos = y;
  return 0;
}
