// Key-frame animation objects (kind 14) in the 3D view: the key object at
// the timeline's current place, or a morph between two key objects.
//
//   DrawGL3dModelAnimMove(model, x, y, z, xrot, yrot, zrot, scale, yscale, red, green, blue, alpha)
//     1. nothing (no GL call) unless the object is of kind 14, has a timeline and is not deleted
//     2. A = ARef, B = BRef; -1 in one takes the other; both -1 (or a key number outside
//        0..11): nothing
//     3. each tint value above 1 becomes 1
//     4. push; Translate(x, y, z); Rotate(yrot, y), (xrot, x), (zrot, z);
//        Scale(scale, scale * yscale, scale); push
//     5. A == B: the nested draw (nested_draw.h) of key A's object with the same twelve values;
//        else, key objects Model[A] and Model[B] both naming object records:
//          either of a kind without faces of its own (group, plant, text): the nested draw of
//          key A alone, as for one key
//          else DrawGLModelSmoothFrame by ABMix, with key A's material and colour levels 255
//        a key naming no object: nothing
//     6. pop twice
//
//   DrawGLModelSmoothFrame(args)   the morph renderer: as DrawGLModelGame, but
//     - sets 1, 4, 6, 7, fog and normal are sent before the batch begins, set 7's q = smooth
//     - the tint is multiplied by level / 255 per colour, once
//     - face k of the first object (from its FaceStart) pairs with face k of the second, over
//       the faces both have; each corner at (1 - t) first + t second, t unclamped; texture
//       coordinates and colours from the first object; no wind bend
//     - draws nothing when either index names no object with geometry
#pragma once

#include <cstdint>

#include "render/render_family.h"

namespace render {

struct TMorphArgs {
  TRenderArgs base;  // the first key object, tint, alpha and material
  int32_t second = -1;
  float mix = 0;
  float yrotUnread = 0, xrotUnread = 0, zrotUnread = 0;
  float redLevel = 255, greenLevel = 255, blueLevel = 255;
};

}  // namespace render

int DrawGL3dModelAnimMove(int32_t model, float x, float y, float z, float xrot, float yrot, float zrot, float scale,
                          float yscale, float red, float green, float blue, float alpha);
int DrawGLModelSmoothFrame(const render::TMorphArgs& a);
