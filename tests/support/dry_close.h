// The user closes the window once the program has handled everything
// queued: while a DryClose lives, the system's event source is one that
// queues a window close when the queue has run dry (the queue asks it before
// each event is taken, so a close queued up front would wait behind the
// events, and the loop draws nothing while a quit waits).
//
//   DryClose close;   then run the loop (ProgMain); the source is removed
//                     again when `close` goes
#pragma once

#include "platform/events.h"

namespace qvtest {

class DryClose {
 public:
  DryClose() { platform::SetSystemEventPump({&CloseWhenDry, nullptr}); }
  ~DryClose() { platform::SetSystemEventPump({}); }
  DryClose(const DryClose&) = delete;
  DryClose& operator=(const DryClose&) = delete;

 private:
  static void CloseWhenDry(int) {
    if (platform::PendingEvents() != 0) return;
    platform::Event close;
    close.id = platform::kEventWindowClose;
    platform::PostEvent(close);
  }
};

}  // namespace qvtest
