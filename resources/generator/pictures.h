// Every picture the program reads, each drawn onto its own canvas.
//
//   the icon strips ........ IconStrip(first, count)  (icons.png, icons2.png)
//   file-type strips ....... FileStrip(side, count, mono, big)
//   pointers ............... PointerImage(name)        (32 x 32, see pointer_images.h)
//   small pictures ......... EyeImage, InfoMiniImage, HueImage
//   MaterialStrip, ParticleMap, ReferenceFigure
#pragma once

#include "canvas.h"

#include <string>

namespace resgen {

Canvas IconStrip(int first, int count, int side);
Canvas FileStrip(int side, int count, bool mono, bool big);
Canvas PointerImage(const std::string& name);
Canvas EyeImage();
Canvas InfoMiniImage();
Canvas HueImage();
Canvas MaterialStrip();
Canvas ParticleMap();
Canvas ReferenceFigure();

}  // namespace resgen
