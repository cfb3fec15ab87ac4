// [SECTION] The settings file's window and favourites keys.
#include <cstdio>
#include <string>

#include "editor/input/editor.h"
#include "framework/favorites_ini.h"
#include "platform/window.h"

// Carries the window's place and size and the favourites between runs through the settings file.
// MStartupIni loads the file into IniFile and keeps its path in IniPath; MShutdownIni edits that
// same IniFile and saves it there. Startup therefore has to run first: with IniPath still empty,
// nothing is saved.
std::unique_ptr<T3dEditor> editor3d;

namespace {

// Text that does not start with a number, or overflows an int, gives the fallback; trailing
// characters are ignored, so "12px" gives 12.
int ToInt(const std::string& text, int fallback) {
  try {
    return std::stoi(text);
  } catch (...) {
    return fallback;
  }
}

}  // namespace

int T3dEditor::MStartupIni(const std::string& path) {
  std::printf("Startup system Ini\n");
  IniPath = App_SupportDir + path;
  IniFile = TIni::Load(IniPath, 0);
  AppXPos = ToInt(IniFile.GetKey("AppWindow", "XPos", "200"), 200);
  AppYPos = ToInt(IniFile.GetKey("AppWindow", "YPos", "100"), 100);
  AppWidth = ToInt(IniFile.GetKey("AppWindow", "Width", "-1"), -1);
  AppHeight = ToInt(IniFile.GetKey("AppWindow", "Height", "-1"), -1);
  std::printf("w=%d h=%d\n", AppWidth, AppHeight);
  if (IniFile.GetKey("AppWindow", "Fullscreen", "0") == "1") AppFullScreenPending = 1;
  if (!Favorite) {
    std::printf(" startup setup folders\n");
    SetupFolders();
  }
  // Tested again because SetupFolders has run in between.
  if (Favorite) ReadFavoriteKeys(*Favorite, IniFile);
  return 0;
}

int T3dEditor::MShutdownIni() {
  IniFile.SetKey("AppWindow", "Width", std::to_string(AppWidth));
  IniFile.SetKey("AppWindow", "Height", std::to_string(AppHeight));
  // At desktop size XPos and YPos are not written, so the file keeps the last windowed position.
  if (platform::DesktopWidth() == AppWidth && platform::DesktopHeight() == AppHeight) {
    IniFile.SetKey("AppWindow", "Fullscreen", "1");
  } else {
    IniFile.SetKey("AppWindow", "XPos", std::to_string(AppXPos));
    IniFile.SetKey("AppWindow", "YPos", std::to_string(AppYPos));
    IniFile.SetKey("AppWindow", "Fullscreen", "0");
  }
  if (Favorite) WriteFavoriteKeys(*Favorite, IniFile);
  if (!IniPath.empty()) IniFile.Save(IniPath, 0);
  return 0;
}
