/*
 * Converts three angles in degrees and passes them to GL as one texture coordinate.
 */
#include "render/rotation_attribute.h"

#include "gltoolkit/gl_api.h"

namespace render {

namespace {

float Radians(float degrees) { return static_cast<float>(double(degrees) * 3.141592653589793 / 180.0); }

}  // namespace

std::array<float, 4> RotationAttribute(float xrot, float yrot, float zrot) {
  // Z goes last, after the constant: (90, 0, 180) gives about (1.571, 0, -1, 3.142).
  return {Radians(xrot), Radians(yrot), -1.0f, Radians(zrot)};
}

void SendRotationAttribute(float xrot, float yrot, float zrot) {
  const std::array<float, 4> a = RotationAttribute(xrot, yrot, zrot);
  gltk::Gl().MultiTexCoord(kRotationSet, a[0], a[1], a[2], a[3]);
}

}  // namespace render
