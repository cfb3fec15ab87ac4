// The grid primitive: a flat plane of W by H square cells in the plane of
// the current view, with border rows that narrow toward a point above the
// top and below the bottom edge in the front and back views.
//
//   GridPrimitiveInput              the grid page's six values
//   BuildGridPrimitive(in, view, currentModel)
//     appends "Grid" (kind 0) and makes it current; the previous current
//     object keeps its selection. Returns 0.
//
// Borders are clamped: top and bottom to W / 2, left and right to H / 2
// (whole-number halves). The extents Ew = W + L + R and Eh = H + T + B set
// the cell, 1 / max(Ew, Eh), and the top-left corner (X0, Y0) =
// (-Ew * cell / 2, Eh * cell / 2). Grid point (r, c) has index r * (W + 1) + c:
//   101, 105 front, back   (X0 + c * cell, Y0 - r * cell, 0)
//   102, 106 top, bottom   (X0 + c * cell, 0, Y0 - r * cell)
//   103, 107 left, right   (0, Y0 - c * cell, X0 + r * cell)
// Front and back then add the top border rows k = 1..T and the bottom ones
// k = 1..B, columns k..W-k, at y = Y0 + k * cell and Y0 - (H + k) * cell; they
// belong to no face. Left and right borders only widen the extent.
// The 3D view (104) and any other view build the front-view grid, so every
// face has its corners in its own object. Each cell, A = r * (W + 1) + c,
// gives (A+1, A, A+s) and (A+s+1, A+1, A+s), s = W + 1, colours 0, 1, 2.
// A width or height below 1 (the page never gives one) builds nothing.
#pragma once

#include <cstdint>

struct GridPrimitiveInput {
  int32_t width = 4, height = 4;  // cells across and down
  int32_t top = 0, bottom = 0, left = 0, right = 0;  // border rows and columns
};

int32_t BuildGridPrimitive(const GridPrimitiveInput& in, int32_t view, int32_t& currentModel);
