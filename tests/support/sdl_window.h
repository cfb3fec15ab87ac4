// The open application window as SDL holds it, for tests whose folder may
// not include SDL (the layer table keeps it in platform/).
//
//   AppSdlWindow()       the window SDL made for the application (the one the
//                        GL context is current on); null when none is open
//   SdlFrameExtents()    the frame round it SDL last heard of (none without one)
//   SdlWindowSize()      its size as SDL has it, strip included
#pragma once

#include <utility>

#include "platform/window_frame.h"

struct SDL_Window;

namespace qvtest {

SDL_Window* AppSdlWindow();
platform::FrameExtents SdlFrameExtents();
std::pair<int, int> SdlWindowSize();

}  // namespace qvtest
