// UV projection: new texture coordinates for the fully selected faces of one
// object (all three FaceSelect flags set), from their corners' positions.
// Only in face pick mode (CurrentPick 2); nothing but the texture
// coordinates of those faces changes.
//
//   ProjectUVPlanar(model, view, window)       the view's plane fitted into the UV window
//   ProjectUVQuarterTurn(model, view, window)  the same turned a quarter turn counter-clockwise
//   ProjectUVSphere(model, window)             u round the vertical axis through the origin,
//                                              v from the height in the window's rows
//
// The window counts grid lines of a 10 x 10 division of the texture from 1:
// u from (xStart - 1) / 10 to (xEnd - 1) / 10. The selection's lowest
// horizontal value lands on the start column, its highest vertical value on
// the start row. A start above its end mirrors that axis. When the selection
// has no extent along a projected axis, every corner takes fraction 0 there
// (for v that is the end row, (yEnd - 1) / 10); the sphere gives v 0 to a
// selection all at one height.
//
// Planes: 101 front (x, y), 102 top (x, z), 103 left (z, y); any other view
// writes nothing. The sphere keeps faces across its seam continuous (u up to
// 1.3) and holds v within 0 .. 0.999.
#pragma once

#include <cstdint>

struct UVWindow {
  int32_t xStart = 1, xEnd = 11, yStart = 1, yEnd = 11;
};

int32_t ProjectUVPlanar(int32_t model, int32_t view, const UVWindow& window);
int32_t ProjectUVQuarterTurn(int32_t model, int32_t view, const UVWindow& window);
int32_t ProjectUVSphere(int32_t model, const UVWindow& window);
