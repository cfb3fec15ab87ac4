// T3dEditor: the application object's final class, the editor. It adds the
// settings file and the two settings hooks; its overrides of the framework's
// hooks are one-line forwarders to the views and the input handlers, which
// take the T3dCore part. Hooks it does not override keep the framework's.
//
//   MStartupIni(name)   read the settings file App_SupportDir + name (the
//                       program passes "Quorvel/ProgramSetup.ini"), before
//                       the window exists; without an App_SupportDir one line
//                       says so and the path stays "" (nothing read or
//                       written, never a path relative to the working
//                       folder); always 0
//   MShutdownIni()      write it back after the main loop: "Shutdown ini",
//                       then "Shutdown OK" once the file is saved, one error
//                       line when it could not be, one line saying why and
//                       nothing written when the file existed but could not
//                       be read at start-up, or "Ini File has not been set"
//                       (nothing written) before MStartupIni or after one
//                       with an empty name; always 0
//   MPreDraw(control)   the pre-draw pass (editor/views/pre_draw.h)
//   MCustomDraw(control, focused)  the painters of the editor's own kinds
//                       (editor/views/custom_paint.h); always 0
//   MPaintedState(control)  what those painters work out before they paint,
//                       without painting (PaintedState there); always 0
//   MGLDraw(control), MGLResize(control), MGLFrameSettles(control)   the 3D canvas's
//                       hooks (editor/views/gl_canvas_hooks.h)
//   PaintedOuterState(out)  what the test build's held-picture check reads
//                       beside the object's bytes (PaintedOuterState there)
//   MMouseDown(...)     the press frame (editor/input/press_frame.h)
//   MUnseenBeforeQuit(e, x, y)  the events a quit's wait may leave work unseen
//                       behind (editor/input/quit_unseen.h)
//   the other input hooks   editor/input/input_hooks.h, one function each
#pragma once

#include <memory>
#include <string>

#include "core/core3d.h"
#include "framework/settings_file.h"

class T3dEditor final : public T3dCore {
 public:
  TIni IniFile;                         // the settings file as read at start-up, saved at exit
  std::string IniPath;                  // App_SupportDir + the name MStartupIni got; "" until then

  int MPreDraw(TMControl* control) override;
  int MCustomDraw(TMControl* control, int focused) override;
  int MPaintedState(TMControl* control) override;
  int MGLDraw(TMControl* control) override;
  int MGLResize(TMControl* control) override;
  bool MGLFrameSettles(TMControl* control) override;
  std::span<const unsigned char> ObjectBytes() const override;
  void PaintedOuterState(std::vector<PaintedCheck::Reading>& out) const override;

  int MMouseDown(int x, int y, int ctrl, int cmd, int shift, TMControl* control) override;
  int MMouseUp(int x, int y, int ctrl, int cmd, int shift, TMControl* control) override;
  int MMouseClicked(int x, int y, int ctrl, int cmd, int shift, TMControl* control) override;
  int MMouseMove(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control) override;
  int MMouseCursor(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* control) override;
  int MDoubleClick(int x, int y, TMControl* control) override;
  int MMouseWheel(int direction, int x, int y, int z, TMControl* control) override;
  int MKeyDown(int x, int y, int key, int ctrl, int cmd, int shift, int repeat, TMControl* control) override;
  int MKeyUp(int x, int y, int key, int ctrl, int cmd, int shift, TMControl* control) override;
  int MTimer(int n) override;
  bool MUnseenBeforeQuit(const platform::Event& e, int x, int y) override;
  int MEditChanged(TMControl* control) override;
  int MGestureStart(TMControl* control) override;
  int MTrueMagnify(float m, TMControl* control) override;
  int MMagnify(int direction, TMControl* control) override;
  int MFullSwipe(int dx, TMControl* control) override;
  int MSwipe(int direction, int dx, TMControl* control) override;
  int MRotate(int direction, TMControl* control) override;
  int MPointerGone() override;

  int MStartupIni(const std::string& name);
  int MShutdownIni();
};

// The one application object, made at start-up.
extern std::unique_ptr<T3dEditor> editor3d;
