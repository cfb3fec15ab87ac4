// The extras page's objects: the reference figure, a light and a wind.
//
//   BuildExtraObject(which, currentModel)
//     prints "createextrasprimitive = <which>", then appends
//       0 "Quor"  kind 2: two rectangles' corner triangles, front (z = 0) and
//                 side (x = 0), the views take the figure image's frames from
//                 them; palette index 0 on every corner
//       1 "Light" kind 7: source (1.5, 1.5, -1.5), target at the origin, one
//                 face (0, 1, 0) in opaque white (AddColor, before the object)
//       2 "Wind"  kind 9: the light's geometry in (255, 155, 0)
//     and makes it current. Nothing else is set: reflect 0, GUID empty,
//     Visible 0. Any other value prints its line and builds nothing.
//     Returns 0.
#pragma once

#include <cstdint>

int32_t BuildExtraObject(int32_t which, int32_t& currentModel);
