// Every test program shuts SDL down after its last test, so that none of
// SDL's threads (timers, events) is still running when the leak checker
// stops the process to look at its memory.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

class SdlShutdown : public ::testing::Environment {
 public:
  void TearDown() override { SDL_Quit(); }
};

[[maybe_unused]] ::testing::Environment* const kSdlShutdown =
    ::testing::AddGlobalTestEnvironment(new SdlShutdown);

}  // namespace
