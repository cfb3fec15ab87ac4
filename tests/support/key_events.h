// The events of keys as a keyboard sends them, for tests that queue keys
// behind one another or hand them over one at a time.
//
//   KeyEvents().Press(key, mods, times)   each press, then its release
//   KeyEvents().Type(text)                letters and digits: press, the
//                                         character typed, release
#pragma once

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
