// What sets the front, left and top views apart, as one table row each.
//
//   plane  drawer           right, up   label    handles  circle colour  arrows (up, right)
//   front  DrawModelFront   x, y        "Front"  2, 3     (0, 0, 205)    y green, x red
//   left   DrawModelLeft    z, y        "Left"   1, 2     (205, 0, 0)    y green, z blue
//   top    DrawModelTop     x, z        "Top"    1, 3     (0, 205, 0)    z blue,  x red
//
// Positions hold y counted downward (RVertexes, the gizmo's centre, the
// pivot Axis), so the top view turns its vertical component around.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace views {

using PlaneDrawer = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, float);

struct ViewPlane {
  int id;                           // 101 front, 103 left, 102 top
  PlaneDrawer drawer;
  float TVertex::*right;            // component to screen right
  float TVertex::*up;               // component to screen up (down-y for y)
  bool upTurned;                    // true in the top view: screen y = cy - up x G
  const char* label;
  int firstHandle, secondHandle;    // handle objects of the gizmo
  int circle[3];                    // rotation circle colour
  bool fontGuides, primitivePreview;
  int upArrow[3];
  const char* upLetter;
  int rightArrow[3];
  const char* rightLetter;
};

// The plane of a control number 101, 102 or 103; null for any other.
const ViewPlane* PlaneOf(int id);

}  // namespace views
