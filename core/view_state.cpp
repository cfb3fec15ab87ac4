/*
 * Defines the header's shared view variables; both transforms start with y 130.
 */
#include "core/view_state.h"

TTransform nFullrot;
TTransform nFullxy;
std::string ParticleMapName;
platform::ImageRef ParticleMapImage;
