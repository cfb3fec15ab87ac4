// Debug prints, state set-ups and panels of the camera unit. Nothing in the
// editor calls them. Each returns 0.
//
//   DebugModes()                  five lines: "backbuffer=", "depthbuffer=", "alphabuffer=",
//                                 "stencilbuffer=", "accumbuffer=", each with the drawing canvas's
//                                 buffer flags masked by 2, 8, 4, 16, 32 (every canvas has alpha and
//                                 depth; no canvas: all 0)
//   DebugGLVersion()              one line: the highest of "GL_VERSION_3_0" down to
//                                 "GL_VERSION_1_1" that the context offers, or an empty line
//   DebugInitText()               blending on (alpha), unit 0 active and client-active, no 2D texture
//   RenderScreenQuad(s)           identity projection (left so) and model-view (restored after): a
//                                 white quad of alpha 0.8 over -s..s
//   InitDebugFlatRendering()      alpha blending, adding; the 3D canvas's frame buffer bound (the
//                                 window's target), colour writes on, colour and depth cleared,
//                                 depth test on
//   InitDebugBuffer(w, h, -)      alpha blending; projection glOrtho(-w/2, w/2, -h/2, h/2, 1, 20) in
//                                 whole pixels; model-view moved to z -1; no 2D texture
//   showDebugBuffer(w, h, panel, -, pass)   InitDebugBuffer, then panel 0..3 as a quad at x w/4..w/2
//                                 in the quarters of the height from the bottom; no 2D texture after
#pragma once

#include <cstdint>

int DebugModes();
int DebugGLVersion();
int DebugInitText();
int RenderScreenQuad(float size);
int InitDebugFlatRendering();
int InitDebugBuffer(int32_t width, int32_t height, int32_t unused);
int showDebugBuffer(int32_t width, int32_t height, int32_t panel, int32_t unused, int32_t pass);
