// Every file the generator writes into resources/, with its size and frame
// layout, and how to make its bytes.
//
//   AllResources()           the list, in writing order
//   RenderResource(spec)     draws the picture
//   EncodeResource(spec, c)  the file's bytes (PNG, or JPEG for the particle map)
#pragma once

#include "canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace resgen {

struct ResourceSpec {
  std::string file;   // name inside resources/
  int width, height;  // pixels
  int frame_width;    // frames side by side, each frame_width wide; 0: one picture
  int frames;
  bool jpeg;
  std::function<Canvas()> make;
};

const std::vector<ResourceSpec>& AllResources();
std::vector<uint8_t> EncodeResource(const ResourceSpec& spec, const Canvas& canvas);

}  // namespace resgen
