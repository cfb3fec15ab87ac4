// A recording event-loop object for the input translators' tests: every hook
// and every redraw request is logged as one line, controls by their text, and
// presses are timed by a clock the test sets. No window is needed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ostrel2.h"

namespace qvtest {

class TInputRecorder : public TOstrel2 {
 public:
  TInputRecorder() {
    AddPage(0);
    PageLayer[0] = 1;
    PageActive[0] = -1;
  }

  // A control of the given kind at a pixel rectangle on the current page,
  // shown, enabled and live; its second text names it in the log (the first
  // may be edited).
  TMControl& Add(int type, const std::string& name, int x, int y, int w, int h, int id = 0) {
    AddControl(type, type, 0, 0, id, 56, 0, 1, 40, 0, 1, 0, 0, 1, 1, 1, 0, name, "", 0, 0, 0, 0, 0, name);
    TMControl& c = *Control(ControlCount);
    c.nX = x, c.nY = y, c.nWidth = w, c.nHeight = h;
    c.nX1 = x + w, c.nY1 = y + h;
    c.nXMid = x + w / 2, c.nYMid = y + h / 2;
    return c;
  }

  std::vector<std::string> log;
  uint32_t now = 1000;    // the press clock
  int returnDown = 0;     // what MReturnDown answers
  int doubleClick = 0;    // what MDoubleClick answers
  TMControl* watch = nullptr;  // its bSelected is logged with each redraw
  bool logReturnDown = false;  // MReturnDown runs on most presses; log it only when asked
  bool logPointerGone = false;  // MPointerGone, after every move over no control: when asked

  std::string Take() {
    std::string all;
    for (const std::string& s : log) all += (all.empty() ? "" : "; ") + s;
    log.clear();
    return all;
  }

  uint32_t ClickClock() override { return now; }
  int RedrawUI() override {
    log.push_back(watch ? "draw sel=" + std::to_string(watch->bSelected) : "draw");
    return 0;
  }

  int MMouseDown(int x, int y, int ctrl, int cmd, int shift, TMControl* c) override {
    return Hook("MMouseDown", c, {x, y, ctrl, cmd, shift});
  }
  int MMouseClicked(int x, int y, int ctrl, int cmd, int shift, TMControl* c) override {
    return Hook("MMouseClicked", c, {x, y, ctrl, cmd, shift}, Selected());
  }
  int MMouseDragClicked(int x, int y, int ctrl, int cmd, int shift, TMControl* c) override {
    return Hook("MMouseDragClicked", c, {x, y, ctrl, cmd, shift}, Selected());
  }
  int MMouseUp(int x, int y, int ctrl, int cmd, int shift, TMControl* c) override {
    return Hook("MMouseUp", c, {x, y, ctrl, cmd, shift});
  }
  int MDoubleClick(int x, int y, TMControl* c) override {
    Hook("MDoubleClick", c, {x, y});
    return doubleClick;
  }
  int MReturnDown(int x, int y, int ctrl, int cmd, int shift, TMControl* c) override {
    if (logReturnDown) Hook("MReturnDown", c, {x, y, ctrl, cmd, shift});
    return returnDown;
  }
  int MMouseMove(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* c) override {
    return Hook("MMouseMove", c, {x, y, ctrl, cmd, shift, down});
  }
  int MMouseCursor(int x, int y, int ctrl, int cmd, int shift, int down, TMControl* c) override {
    return Hook("MMouseCursor", c, {x, y, ctrl, cmd, shift, down});
  }
  int MMouseWheel(int direction, int x, int y, int z, TMControl* c) override {
    return Hook("MMouseWheel", c, {direction, x, y, z});
  }
  int MKeyDown(int x, int y, int key, int ctrl, int cmd, int shift, int repeat, TMControl* c) override {
    return Hook("MKeyDown", c, {x, y, key, ctrl, cmd, shift, repeat});
  }
  int MKeyUp(int x, int y, int key, int ctrl, int cmd, int shift, TMControl* c) override {
    return Hook("MKeyUp", c, {x, y, key, ctrl, cmd, shift});
  }
  int MKeyPlusMinus(int x, int y, int ctrl, int cmd, int shift, int extra, TMControl* c) override {
    return Hook("MKeyPlusMinus", c, {x, y, ctrl, cmd, shift, extra});
  }
  int MEditChanged(TMControl* c) override { return Hook("MEditChanged", c, {}); }
  int MGestureStart(TMControl* c) override { return Hook("MGestureStart", c, {}); }
  int MTrueMagnify(float m, TMControl* c) override {
    std::ostringstream s;
    s << "MTrueMagnify " << m << " " << Name(c);
    log.push_back(s.str());
    return 0;
  }
  int MMagnify(int code, TMControl* c) override { return Hook("MMagnify", c, {code}); }
  int MFullSwipe(int dx, TMControl* c) override { return Hook("MFullSwipe", c, {dx}); }
  int MSwipe(int code, int dx, TMControl* c) override { return Hook("MSwipe", c, {code, dx}); }
  int MRotate(int code, TMControl* c) override { return Hook("MRotate", c, {code}); }
  int MPointerGone() override {
    if (logPointerGone) log.push_back("MPointerGone");
    return 0;
  }

 private:
  static std::string Name(const TMControl* c) { return c ? c->strText2 : "none"; }
  int Selected() const { return watch ? watch->bSelected : -1; }
  int Hook(const char* name, const TMControl* c, std::initializer_list<int> args, int sel = -1) {
    // "MMouseDown B 5,5,0,0,0": hook, control, then the arguments in order.
    std::string s = std::string(name) + " " + Name(c);
    const char* sep = " ";
    for (int a : args) s += sep + std::to_string(a), sep = ",";
    if (sel >= 0) s += " sel=" + std::to_string(sel);
    log.push_back(s);
    return 0;
  }
};

}  // namespace qvtest
