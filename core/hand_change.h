// The last few times keys turned the temporary hand (bit 16 of
// CurrentSelector) on or off, as the display server stamped the keys.
#pragma once

#include <array>
#include <cstdint>

struct HandChange {
  bool timed = false;  // the key carried the server's stamp
  bool on = false;     // the key turned the hand on (Space), else off (a release)
  uint32_t at = 0;     // Millisecs' clock
};

struct HandChanges {
  static constexpr int kKept = 8;
  std::array<HandChange, kKept> last{};  // last[0] the latest
  int count = 0;
};
