// The drawing kit: free functions beginning with M that paint the interface
// in window pixel rectangles. One include for all of it.
//
//   kit_state.h       alpha multiplier, gradient colours, fonts, kit-wide settings
//   kit_gl.h          the few primitives the kit sends to OpenGL itself
//   kit_shapes.h      gradients, frames, bevels, checkerboards, circles, arrows
//   kit_text.h        MText with its style and alignment words
//   kit_images.h      image lookup and drawing by name or slot
//   kit_background.h  panel backgrounds
//   kit_slider.h      slider mapping, fixed-point text, check box
//   kit_button.h      button painter, effect pedal, focus highlight
#pragma once

#include "framework/kit_background.h"
#include "framework/kit_button.h"
#include "framework/kit_gl.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_slider.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
