/*
 * Keeps the constant table of the three 2D planes and finds a row by control number; the pointers
 * handed out stay valid throughout the program.
 */
#include "editor/views/view_plane.h"

#include "editor/views/draw_by_kind.h"

namespace views {

namespace {
// Values are matched by position, so a new ViewPlane field needs its value at the same place in
// each row.
const ViewPlane kPlanes[] = {
    {101, DrawModelFront, &TVertex::x, &TVertex::y, false, "Front", 2, 3, {0, 0, 205}, true, true,
     {0, 255, 0}, "y", {255, 0, 0}, "x"},
    {103, DrawModelLeft, &TVertex::z, &TVertex::y, false, "Left", 1, 2, {205, 0, 0}, true, false,
     {0, 255, 0}, "y", {0, 0, 255}, "z"},
    {102, DrawModelTop, &TVertex::x, &TVertex::z, true, "Top", 1, 3, {0, 205, 0}, false, true,
     {0, 0, 255}, "z", {255, 0, 0}, "x"},
};
}  // namespace

const ViewPlane* PlaneOf(int id) {
  for (const ViewPlane& p : kPlanes)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace views
