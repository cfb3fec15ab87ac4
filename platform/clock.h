// Millisecond clock and waits.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the program started. Wraps after about 49 days;
// differences are taken in unsigned 32-bit arithmetic.
uint32_t Millisecs();

// Sleeps the calling thread for ms milliseconds (nothing for ms <= 0).
void Delay(int ms);

}  // namespace platform
