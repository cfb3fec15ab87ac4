// The particle pools the renderer draws storms from. The renderer makes them
// on first use; the pool class itself lives with the particle code.
//
//   Storm[0]   flat particles
//   Storm[1]   camera-facing particles
//   Storm[2]   unused
#pragma once

#include <memory>

class TStorm;

extern std::shared_ptr<TStorm> Storm[3];
