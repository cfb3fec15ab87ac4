/*
 * Stores and reads the nine send levels, ignoring writes to an index outside 0..8 and answering 0
 * for reads there.
 */
#include "audio/output.h"

namespace audio {

void output::setfxmixvalues(const int (&values)[kSends]) {
  for (int i = 0; i < kSends; ++i) fxmixvalue[i] = values[i];
}

void output::setfxmixvalue(int index, int value) {
  if (index >= 0 && index < kSends) fxmixvalue[index] = value;
}

int output::getfxmixvalue(int index) { return index >= 0 && index < kSends ? int(fxmixvalue[index]) : 0; }

}  // namespace audio
