#include "editor/editor.h"

#include <cstdio>

#include "editor/views/settings_keys.h"

std::unique_ptr<T3dEditor> editor3d;

int T3dEditor::MStartupIni(const std::string& path) {
  std::printf("Startup system Ini\n");
  IniPath = App_SupportDir + path;
  IniFile = TIni::Load(IniPath, 0);
  views::ReadSettingsKeys(*this, IniFile);
  return 0;
}

int T3dEditor::MShutdownIni() {
  views::WriteSettingsKeys(*this, IniFile);
  if (!IniPath.empty()) IniFile.Save(IniPath, 0);
  return 0;
}
