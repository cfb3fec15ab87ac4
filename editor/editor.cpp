/*
 * Connects the framework's hooks to the editor's views and input handlers, and carries the
 * settings from file to editor and back. A hook passes this object on where its handler needs it
 * and returns the handler's result unchanged, so behaviour belongs in the handlers. MStartupIni
 * fills IniPath and IniFile, and MShutdownIni relies on both: the path decides whether there is a
 * file to write, and the loaded contents are what the current settings are put into before saving.
 */
#include "editor/editor.h"

#include <cstdio>

#include "editor/input/hand_at_press.h"
#include "editor/input/input_hooks.h"
#include "editor/input/press_frame.h"
#include "editor/input/quit_unseen.h"
#include "editor/views/custom_paint.h"
#include "editor/views/gl_canvas_hooks.h"
#include "editor/views/pre_draw.h"
#include "editor/views/settings_keys.h"

// Null until start-up fills it, so code that runs during static initialisation must not
// dereference it.
std::unique_ptr<T3dEditor> editor3d;

// The view takes a reference, so a null control has to be answered here, with 0, before it is
// dereferenced. The next two hooks do the same.
int T3dEditor::MPreDraw(TMControl* control) { return control ? views::PreDraw(*this, *control) : 0; }
int T3dEditor::MCustomDraw(TMControl* c, int f) { return c ? views::PaintCustom(*this, *c, f) : 0; }
int T3dEditor::MPaintedState(TMControl* c) { return c ? views::PaintedState(*this, *c) : 0; }
int T3dEditor::MGLDraw(TMControl*) { return views::GLDraw(*this); }
int T3dEditor::MGLResize(TMControl* control) { return views::GLResize(control); }
bool T3dEditor::MGLFrameSettles(TMControl*) { return views::GLFrameSettles(*this); }
// Covers only the object's own storage. What its strings, vectors and pointers refer to lies
// outside these bytes, so a change there can leave the span the same.
std::span<const unsigned char> T3dEditor::ObjectBytes() const { return {reinterpret_cast<const unsigned char*>(this), sizeof(*this)}; }
void T3dEditor::PaintedOuterState(std::vector<PaintedCheck::Reading>& out) const {
  // The core's readings go into the list first and the editor's views then get the same list;
  // dropping this call would lose the core's part.
  T3dCore::PaintedOuterState(out);
  views::PaintedOuterState(*this, out);
}

int T3dEditor::MMouseDown(int x, int y, int ctrl, int cmd, int shift, TMControl* c) {
  // Must stay ahead of MouseDown, which then works with whatever this call has set on the editor.
  cmds::HandAsAtPress(*this);
  return cmds::MouseDown(*this, x, y, ctrl, cmd, shift, c);
}
// From here on the input hooks hand over the control pointer itself, unchecked, so a handler has
// to allow for null wherever the framework can send it.
int T3dEditor::MMouseUp(int x, int y, int ctrl, int cmd, int shift, TMControl* c) { return cmds::MouseUp(*this, x, y, ctrl, cmd, shift, c); }
int T3dEditor::MMouseClicked(int x, int y, int ctrl, int cmd, int shift, TMControl* c) { return cmds::MouseClicked(*this, x, y, ctrl, cmd, shift, c); }
int T3dEditor::MMouseMove(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* c) { return cmds::MouseMove(*this, x, y, ctrl, cmd, shift, down, c); }
int T3dEditor::MMouseCursor(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* c) { return cmds::MouseCursor(*this, x, y, ctrl, cmd, shift, down, c); }
int T3dEditor::MDoubleClick(int x, int y, TMControl* c) { return cmds::DoubleClick(*this, x, y, c); }
int T3dEditor::MMouseWheel(int direction, int x, int y, int z, TMControl* c) { return cmds::MouseWheel(*this, direction, x, y, z, c); }
int T3dEditor::MKeyDown(int x, int y, int key, int ctrl, int cmd, int shift, int repeat, TMControl* c) { return cmds::KeyDown(*this, x, y, key, ctrl, cmd, shift, repeat, c); }
int T3dEditor::MKeyUp(int x, int y, int key, int ctrl, int cmd, int shift, TMControl* c) { return cmds::KeyUp(*this, x, y, key, ctrl, cmd, shift, c); }
int T3dEditor::MTimer(int n) { return cmds::Timer(*this, n); }
bool T3dEditor::MUnseenBeforeQuit(const platform::Event& e, int x, int y) { return cmds::UnseenBeforeQuit(*this, e, x, y); }
int T3dEditor::MEditChanged(TMControl* c) { return cmds::EditChanged(*this, c); }
int T3dEditor::MGestureStart(TMControl* c) { return cmds::GestureStart(*this, c); }
int T3dEditor::MTrueMagnify(float m, TMControl* c) { return cmds::TrueMagnify(*this, m, c); }
int T3dEditor::MMagnify(int direction, TMControl* c) { return cmds::Magnify(*this, direction, c); }
int T3dEditor::MFullSwipe(int dx, TMControl* c) { return cmds::FullSwipe(*this, dx, c); }
int T3dEditor::MSwipe(int direction, int dx, TMControl* c) { return cmds::Swipe(*this, direction, dx, c); }
int T3dEditor::MRotate(int direction, TMControl* c) { return cmds::Rotate(*this, direction, c); }
int T3dEditor::MPointerGone() { return cmds::PointerGone(*this); }

// The result is 0 on every path, so a caller cannot tell from it whether settings were loaded; an
// empty IniPath or IniFile.unreadable shows that they were not.
int T3dEditor::MStartupIni(const std::string& name) {
  std::printf("Startup system Ini\n");
  // Without the user's settings folder the name would be relative to the
  // folder the program was started from: run without settings instead.
  if (!name.empty() && App_SupportDir.empty())
    std::printf("No folder for the settings file: settings are neither read nor saved\n");
  // The two parts are joined as they stand, so App_SupportDir must end with its own separator.
  IniPath = name.empty() || App_SupportDir.empty() ? "" : App_SupportDir + name;
  IniFile.Init();
  IniFile = IniPath.empty() ? TIni() : TIni::Load(IniPath, 0);
  // Runs even without a path, on a default-made TIni. EditorStartup needs this done before it fits
  // the stored window place and opens the window.
  views::ReadSettingsKeys(*this, IniFile);
  return 0;
}

int T3dEditor::MShutdownIni() {
  std::printf("Shutdown ini\n");
  if (IniPath.empty()) {
    std::printf("Ini File has not been set\n");
    return 0;
  }
  // Changes only the copy in memory; the file is untouched until Save, so the early return below
  // still leaves it as it was.
  views::WriteSettingsKeys(*this, IniFile);
  if (IniFile.unreadable) {
    // Saving would replace every section the file holds with these few keys.
    std::printf("settings not saved: %s could not be read at start-up\n", IniPath.c_str());
    return 0;
  }
  // Success is reported only when the file was written; the old file stays otherwise.
  if (IniFile.Save(IniPath, 0) != 0) {
    // Save reports success with a nonzero value, unlike the hooks here that end in a plain 0.
    std::printf("Shutdown OK\n");
  } else {
    std::printf("Error saving settings file: %s\n", IniPath.c_str());
  }
  return 0;
}
