// The 3D view's ground grid: 21 lines each way in the plane y = 0, centred
// on the origin, their spacing stepping by powers of ten with the frame's
// adjusted zoom s. Drawn under the frame's camera and zoom scale.
//
//   GridSpacing(s)   the divisor d and half-extent e (a boundary belongs to the row naming it):
//                      s <= 0.005: d 0.01, e 1000     0.005 < s <= 0.05: d 0.1, e 100
//                      0.05 < s <= 0.5: d 1, e 10     s > 0.5: d 10, e 1
//   GridGrey(i)      0.2 for the centre lines, 0.4 at i = -5 and 5, else 0.325
//   DrawGLGrid(s)    blend on; for i = -10..10, in grey GridGrey(i) at alpha 1, the lines
//                    (i/d, 0, e)-(i/d, 0, -e) and (e, 0, i/d)-(-e, 0, i/d); blend off; 0
#pragma once

namespace render {

struct TGridSpacing {
  float d, e;
};

TGridSpacing GridSpacing(float s);
float GridGrey(int i);

}  // namespace render

int DrawGLGrid(float s);
