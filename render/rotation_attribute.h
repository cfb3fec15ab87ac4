// The rotation attribute: texture-coordinate set 5 = (x rotation, y rotation,
// -1, z rotation) in radians, sent once per drawn object or group member
// before its vertices; it stays current until the next send. Each angle is
// degrees * pi / 180 worked in double and sent as a float.
//
//   RotationAttribute(x, y, z)       the four values (no GL)
//   SendRotationAttribute(x, y, z)   sends them
#pragma once

#include <array>

namespace render {

constexpr int kRotationSet = 5;

std::array<float, 4> RotationAttribute(float xrot, float yrot, float zrot);
void SendRotationAttribute(float xrot, float yrot, float zrot);

}  // namespace render
