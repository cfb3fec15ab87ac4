#include "editor/views/settings_keys.h"

#include <cstdio>
#include <string>

#include "core/core3d.h"
#include "framework/favorites_ini.h"
#include "platform/window.h"

namespace views {
namespace {

// The window keys: a text that is no number gives the key's default.
int ToIntOr(const std::string& text, int fallback) {
  try {
    return std::stoi(text);
  } catch (...) {
    return fallback;
  }
}

constexpr const char* kNormal = "normal";
constexpr const char* kMaximized = "maximized";
constexpr const char* kFullScreen = "fullscreen";

void ReadWindowKeys(T3dCore& app, const TIni& ini) {
  app.AppXPos = ToIntOr(ini.GetKey("AppWindow", "XPos", "200"), 200);
  app.AppYPos = ToIntOr(ini.GetKey("AppWindow", "YPos", "100"), 100);
  app.AppWidth = ToIntOr(ini.GetKey("AppWindow", "Width", "-1"), -1);
  app.AppHeight = ToIntOr(ini.GetKey("AppWindow", "Height", "-1"), -1);
  std::printf("w=%d h=%d\n", app.AppWidth, app.AppHeight);
  const std::string state = ini.GetKey("AppWindow", "WindowState", "");
  const bool full_flag = ini.GetKey("AppWindow", "Fullscreen", "0") == "1";
  // An earlier version keeps the state, which it does not know, as it found
  // it, and writes Fullscreen by the window's size: a state that disagrees
  // with Fullscreen is one it left behind, and the file is its own.
  const bool trusted = (state == kFullScreen || state == kMaximized || state == kNormal) &&
                       (state == kFullScreen) == full_flag;
  if (trusted && state == kFullScreen) {
    app.AppFullScreenPending = 1;
  } else if (trusted && state == kMaximized) {
    app.AppMaximizedPending = 1;
  } else if (!trusted && full_flag) {
    // An earlier version's full screen: its size was the desktop's, not one
    // of the window's own, which would keep it screen-sized out of full screen.
    app.AppFullScreenPending = 1;
    app.AppWidth = -1;
    app.AppHeight = -1;
  }
}

// The window's place and size outside full screen and maximize, and its
// state; without a window, the fields as they stand.
void WriteWindowKeys(const T3dCore& app, TIni& ini) {
  platform::ScreenRect normal{app.AppXPos, app.AppYPos, app.AppWidth, app.AppHeight};
  platform::WindowMode mode = platform::WindowMode::kNormal;
  if (app.AppWindow != 0 && platform::AppWindowOpen()) {
    normal = platform::NormalWindowShape();
    mode = platform::CurrentWindowMode();
  }
  ini.SetKey("AppWindow", "Width", std::to_string(normal.w));
  ini.SetKey("AppWindow", "Height", std::to_string(normal.h));
  ini.SetKey("AppWindow", "XPos", std::to_string(normal.x));
  ini.SetKey("AppWindow", "YPos", std::to_string(normal.y));
  const bool full = mode == platform::WindowMode::kFullScreen;
  ini.SetKey("AppWindow", "WindowState",
             full ? kFullScreen : mode == platform::WindowMode::kMaximized ? kMaximized : kNormal);
  ini.SetKey("AppWindow", "Fullscreen", full ? "1" : "0");
}

}  // namespace

void ReadSettingsKeys(T3dCore& app, const TIni& ini) {
  ReadWindowKeys(app, ini);
  app.InitColors();
  ReadPaletteKeys(app, ini);
  if (!app.Favorite) {
    std::printf(" startup setup folders\n");
    app.SetupFolders();
  }
  if (app.Favorite) ReadFavoriteKeys(*app.Favorite, ini);
  app.materialStore = TMaterial();
  ReadMaterialSlotKeys(app, ini);
}

void WriteSettingsKeys(const T3dCore& app, TIni& ini) {
  WriteWindowKeys(app, ini);
  WritePaletteKeys(app, ini);
  if (app.Favorite) WriteFavoriteKeys(*app.Favorite, ini);
  WriteMaterialSlotKeys(app, ini);
}

}  // namespace views
