// The selection overlay's own GL program: position as the model program
// gives it, colour as the vertex has it, nothing else.
//
// The model program shows a line's vertex colour (it finds no face normal on
// a line) but runs every material step first, on every pixel of every line:
// a big model's overlay (four lines per selected vertex) cost more than the
// model. And the renderer keeps each line's values until it has drawn it,
// one set per value the program reads: the model program reads nine. This
// program computes the same pixels (position by ftransform, the colour
// passed on unchanged) for a fraction of the work and memory.
//
//   TOverlayProgram scope   while it lives, this program is current in place of the
//                           model program (GLShader) when that one is current and this
//                           one could be made for the GL context; otherwise nothing
//                           changes. Its end makes current again what was.
//   SetOverlayProgram(on)   off: the overlay keeps the model program (tests compare the two)
#pragma once

#include <cstdint>

namespace render {

class TOverlayProgram {
 public:
  TOverlayProgram();
  ~TOverlayProgram();
  TOverlayProgram(const TOverlayProgram&) = delete;
  TOverlayProgram& operator=(const TOverlayProgram&) = delete;

 private:
  uint32_t previous_ = 0;
  bool swapped_ = false;
};

void SetOverlayProgram(bool on);

}  // namespace render
