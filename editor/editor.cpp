#include "editor/editor.h"

#include <cstdio>

#include "editor/views/custom_paint.h"
#include "editor/views/gl_canvas_hooks.h"
#include "editor/views/pre_draw.h"
#include "editor/views/settings_keys.h"

std::unique_ptr<T3dEditor> editor3d;

int T3dEditor::MPreDraw(TMControl* control) { return control ? views::PreDraw(*this, *control) : 0; }
int T3dEditor::MCustomDraw(TMControl* c, int f) { return c ? views::PaintCustom(*this, *c, f) : 0; }
int T3dEditor::MGLDraw(TMControl*) { return views::GLDraw(*this); }
int T3dEditor::MGLResize(TMControl* control) { return views::GLResize(control); }

int T3dEditor::MStartupIni(const std::string& name) {
  std::printf("Startup system Ini\n");
  IniPath = name.empty() ? "" : App_SupportDir + name;
  IniFile.Init();
  IniFile = IniPath.empty() ? TIni() : TIni::Load(IniPath, 0);
  views::ReadSettingsKeys(*this, IniFile);
  return 0;
}

int T3dEditor::MShutdownIni() {
  std::printf("Shutdown ini\n");
  if (IniPath.empty()) {
    std::printf("Ini File has not been set\n");
    return 0;
  }
  views::WriteSettingsKeys(*this, IniFile);
  if (IniFile.unreadable) {
    // Saving would replace every section the file holds with these few keys.
    std::printf("settings not saved: %s could not be read at start-up\n", IniPath.c_str());
    return 0;
  }
  // Success is reported only when the file was written; the old file stays otherwise.
  if (IniFile.Save(IniPath, 0) != 0) {
    std::printf("Shutdown OK\n");
  } else {
    std::printf("Error saving settings file: %s\n", IniPath.c_str());
  }
  return 0;
}
