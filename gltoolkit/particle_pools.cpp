#include "gltoolkit/particle_pools.h"

std::shared_ptr<TStorm> Storm[3];
