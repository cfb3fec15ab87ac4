// Millisecond clock and waits.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the program started. Wraps after about 49 days;
// differences are taken in unsigned 32-bit arithmetic.
uint32_t Millisecs();

// The clock Millisecs reads: a test's own in place of the program's (the
// presses' double-click timing, playback and identities all follow it);
// nullptr puts the program's clock back. Main thread only.
using ClockSource = uint32_t (*)();
void SetClockSource(ClockSource fn);

// Sleeps the calling thread for ms milliseconds (nothing for ms <= 0).
void Delay(int ms);

}  // namespace platform
