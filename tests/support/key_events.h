// The events of keys as a keyboard sends them (and of the pointer among
// them), for tests that queue them behind one another or hand them over
// one at a time.
//
//   KeyEvents().Press(key, mods, times)   each press, then its release
//   KeyEvents().Type(text)                letters and digits: press, the
//                                         character typed, release
//   KeyEvents().MoveTo(x, y, held)        the pointer to window point (x, y),
//                                         the left button held or not
//   KeyEvents().ButtonDown(), ButtonUp()  the left button's press, release
//   KeyEvents().Wheel(steps, times, mods) wheel events of `steps` each (up
//                                         positive); the first after the
//                                         gesture start the platform sends
//                                         before a burst (one burst: the
//                                         events come well within 300 ms)
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/events.h"

namespace qvtest {

class KeyEvents {
 public:
  KeyEvents& Press(int key, int mods = 0, int times = 1) {
    for (int k = 0; k < times; ++k) {
      events.push_back({platform::kEventKeyDown, nullptr, key, mods, 0, 0});
      events.push_back({platform::kEventKeyUp, nullptr, key, mods, 0, 0});
    }
    return *this;
  }
  // The pointer to window point (x, y), with the left button held or not,
  // and the left button's press and release where the pointer is.
  KeyEvents& MoveTo(int x, int y, bool held = false) {
    events.push_back({platform::kEventMouseMove, nullptr, held ? platform::kMouseLeft : 0, 0, x, y});
    return *this;
  }
  KeyEvents& ButtonDown() {
    events.push_back({platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0});
    return *this;
  }
  KeyEvents& ButtonUp() {
    events.push_back({platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0});
    return *this;
  }
  KeyEvents& Wheel(int steps, int times = 1, int mods = 0) {
    const bool begun = std::any_of(events.begin(), events.end(),
                                   [](const platform::Event& e) { return e.id == platform::kEventGestureBegin; });
    if (!begun) events.push_back({platform::kEventGestureBegin, nullptr, 0, 0, 0, 0});
    for (int k = 0; k < times; ++k) events.push_back({platform::kEventMouseWheel, nullptr, steps, mods, 0, 0});
    return *this;
  }
  // Letters and digits, as their keys type them.
  KeyEvents& Type(const std::string& text) {
    for (char ch : text) {
      const int key = ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
      events.push_back({platform::kEventKeyDown, nullptr, key, 0, 0, 0});
      events.push_back({platform::kEventKeyChar, nullptr, ch, 0, 0, 0});
      events.push_back({platform::kEventKeyUp, nullptr, key, 0, 0, 0});
    }
    return *this;
  }
  std::vector<platform::Event> events;
};

}  // namespace qvtest
