// CopyObjectParams(source, target): what an object made from another takes
// over from it, in this order:
//   1  the five animation channels, each by TAnim::copy (a channel the source
//      lacks leaves the target's as it was)
//   2  bend, bendjitter, bendjitterspeed
//   3  isLight, isFauxLight, isGlass, is2Sided, castShadow, reflect, shine
//   4  image1x, image1y, image1width, image1height,
//      image2x, image2y, image2width, image2height
//   5  alphaOn
//   6  material, data1..data4, smooth, Invert, raise, SAlpha, SSS, SSScatter,
//      SSBounce, bump, fade
//   7  surface, red2, green2, blue2
// Nothing else: not alpha, LOD, Axis, Visible, ListOpen, Deleted, locked,
// name, kind, ranges, identities or kind records. The target keeps channel
// records of its own (values are copied, never shared). Returns 0; does
// nothing when either object is missing or deleted, or both are the same.
#pragma once

#include <cstdint>

int32_t CopyObjectParams(int32_t source, int32_t target);
