// Test programs that draw ignore SIGPIPE. A socket whose far end went away
// (the X server's, most likely) otherwise kills the process silently in the
// middle of a test; ignored, the write fails instead and the library that
// made it says which connection was lost (Xlib: "XIO: fatal IO error 32").
#include <csignal>

namespace {

[[maybe_unused]] const bool kPipeSignalIgnored = [] {
  std::signal(SIGPIPE, SIG_IGN);
  return true;
}();

}  // namespace
