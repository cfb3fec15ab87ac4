// The X server's own pointer, driven through XTEST as a hand would drive it
// (xdotool without --window does the same): the server delivers what it
// makes as it delivers a user's input, grabs, crossings and XInput2 motions
// included. Events sent with XSendEvent skip all of that. X11 only; a test
// that uses it moves the one pointer of its display, so it runs on a display
// of its own.
//
//   RealPointer p;           the open application window, on its display
//   p.Ready()                false without an X11 window (the test skips)
//   p.MoveTo(x, y)           the pointer to window pixel (x, y), menu strip included
//   p.MoveToScreen(x, y)     the pointer to a point of the screen
//   p.Press(), p.Release()   button 1 down or up where the pointer is
//   p.BreakGrab()            the application's grab of the pointer goes, as SDL lets it
//                            go when another window takes the focus
//   p.Unmap(), p.Map()       the application window leaves the screen, and comes back
//   p.Focus()                the application window takes the keyboard focus
//   p.KeyDown(sym), p.KeyUp(sym)  a key (an X keysym, e.g. XK_space) down or up: the
//                            server repeats a key held down, as it repeats a user's
//   p.Sync()                 everything asked reached the server
//
//   OtherWindow w(x, y, w, h)  another program's window at a point of the screen
//                            (its own connection), shown at once
//   w.TakeFocus()            it takes the keyboard focus
#pragma once

namespace qvtest {

// The open application window's X display (Xlib's Display) and window;
// false when there is none, or it is not on X11.
bool AppX11Window(void** display, unsigned long* window);

class RealPointer {
 public:
  RealPointer();
  bool Ready() const { return display_ != nullptr && xtest_; }
  void MoveTo(int x, int y) const;
  void MoveToScreen(int x, int y) const;
  void Press() const;
  void Release() const;
  // A click of the X button that is the wheel's notch: 4 up, 5 down, 6 left,
  // 7 right.
  void WheelNotch(unsigned button) const;
  void BreakGrab() const;
  void Unmap() const;
  void Map() const;
  void Focus() const;
  void KeyDown(unsigned long keysym) const;
  void KeyUp(unsigned long keysym) const;
  void Sync() const;

 private:
  void* display_ = nullptr;  // Xlib's Display, the application's connection
  unsigned long window_ = 0;
  bool xtest_ = false;
};

class OtherWindow {
 public:
  OtherWindow(int x, int y, int w, int h);
  ~OtherWindow();
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;
  bool Ready() const { return display_ != nullptr; }
  void TakeFocus() const;

 private:
  void* display_ = nullptr;  // a connection of its own, as another program's
  unsigned long window_ = 0;
};

}  // namespace qvtest
