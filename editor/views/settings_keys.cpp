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

}  // namespace

void ReadSettingsKeys(T3dCore& app, const TIni& ini) {
  app.AppXPos = ToIntOr(ini.GetKey("AppWindow", "XPos", "200"), 200);
  app.AppYPos = ToIntOr(ini.GetKey("AppWindow", "YPos", "100"), 100);
  app.AppWidth = ToIntOr(ini.GetKey("AppWindow", "Width", "-1"), -1);
  app.AppHeight = ToIntOr(ini.GetKey("AppWindow", "Height", "-1"), -1);
  std::printf("w=%d h=%d\n", app.AppWidth, app.AppHeight);
  if (ini.GetKey("AppWindow", "Fullscreen", "0") == "1") app.AppFullScreenPending = 1;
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
  ini.SetKey("AppWindow", "Width", std::to_string(app.AppWidth));
  ini.SetKey("AppWindow", "Height", std::to_string(app.AppHeight));
  if (platform::DesktopWidth() == app.AppWidth && platform::DesktopHeight() == app.AppHeight) {
    ini.SetKey("AppWindow", "Fullscreen", "1");
  } else {
    ini.SetKey("AppWindow", "XPos", std::to_string(app.AppXPos));
    ini.SetKey("AppWindow", "YPos", std::to_string(app.AppYPos));
    ini.SetKey("AppWindow", "Fullscreen", "0");
  }
  WritePaletteKeys(app, ini);
  if (app.Favorite) WriteFavoriteKeys(*app.Favorite, ini);
  WriteMaterialSlotKeys(app, ini);
}

}  // namespace views
