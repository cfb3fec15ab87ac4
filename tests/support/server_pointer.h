// Pointer events sent to the application window as the X server's own, with
// the server times a test chooses: for input that waits while the program is
// busy and then reaches it all at once. X11 only.
//
//   ServerPointer p;             the open application window's display and window
//   p.Ready()                    false without an X11 window (the test skips)
//   p.Move(x, y, time, held)     the pointer to window pixel (x, y), menu strip included,
//                                button 1 held or not as the server says of it
//   p.Button(down, x, y, time)   button 1 pressed (down) or released there
//   p.Flush()                    everything sent reaches the server
#pragma once

#include <cstdint>

namespace qvtest {

class ServerPointer {
 public:
  ServerPointer();
  bool Ready() const { return display_ != nullptr; }
  void Move(int x, int y, uint32_t time, bool held = false) const;
  void Button(bool down, int x, int y, uint32_t time) const;
  void Flush() const;

 private:
  void* display_ = nullptr;  // Xlib's Display
  unsigned long window_ = 0;
};

}  // namespace qvtest
