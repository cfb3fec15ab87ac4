// State of the 3D view that the editor core, the renderer and the views
// share: its two transforms, the particle atlas, and the transform record
// the 2D views and reference images use too.
//
//   TTransform         scale and a pan or rotation triple; new: scale 1, (0, 130, 0)
//   TBlueprint         a reference image of a 2D view (file, picture, transform)
//   nFullrot           3D view rotation: x and y in degrees
//   nFullxy            3D view pan in x and y, zoom in scale
//   ParticleMapName    particle atlas file: a bare name at start-up, a full path after InitData
//   ParticleMapImage   the particle atlas, null until InitData loads it (or when it is missing)
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

class TTransform {
 public:
  float scale = 1.0f;
  float x = 0.0f;
  float y = 130.0f;
  float z = 0.0f;
};

class TBlueprint {
 public:
  std::string file;
  platform::ImageRef image;               // null: no picture
  std::shared_ptr<TTransform> Transform;  // null until InitData gives it one
};

extern TTransform nFullrot;
extern TTransform nFullxy;
extern std::string ParticleMapName;
extern platform::ImageRef ParticleMapImage;
