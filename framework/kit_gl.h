// The few shapes of the drawing kit with a colour per vertex: polygons,
// line strips and fans (the gradients and discs).
//
// They go to the drawing layer's DrawShape, which batches them with the
// layer's own shapes; while a recorder is set with SetKitGLRecorder (tests)
// they go to it instead. After each shape the GL current colour is the
// drawing layer's again and 2D texturing is off, as the layer's own
// primitives leave it, so a layer call that follows draws in the layer's
// colour, not the shape's.
//
//   KitPrimitive(mode, vertices, smooth, texture)   one primitive; smooth: line
//                                          smoothing; with a texture each vertex's
//                                          (u, v) reads it (0..1 spans the picture),
//                                          multiplied by the vertex colour, clamped
//                                          to its edges; the texture stays bound
//   KitGradientVertex(x, y, colour)         vertex in gradient colour 1 or 2
//   SetKitGLRecorder(sink)                  nullptr: stop recording
//   KitEnableAlphaTest()                    GL only: fragments of alpha 0 are dropped
//
// DrawQuad (kit_shapes.h) also lives here: it sends four vertices into a
// primitive its caller has opened, and does nothing without GL.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw2d.h"
#include "platform/image.h"

using KitPrim = platform::ShapeKind;
using KitVertex = platform::ShapeVertex;

struct KitShape {
  KitPrim mode = KitPrim::Polygon;
  bool smooth = false;
  std::vector<KitVertex> vertices;
  platform::ImageRef texture;  // null: untextured
};

void KitPrimitive(KitPrim mode, const std::vector<KitVertex>& vertices, bool smooth = false,
                  const platform::ImageRef& texture = nullptr);

// Gradient colour 1 or 2 of the kit's state, each channel's low 8 bits.
KitVertex KitGradientVertex(float x, float y, int colour);
// The drawing layer's colour with its alpha as a truncated byte.
KitVertex KitLayerVertex(float x, float y);

void SetKitGLRecorder(std::vector<KitShape>* sink);

// True while the drawing layer draws with OpenGL.
bool KitDrawsWithGL();

void KitEnableAlphaTest();
