// The translucent cyan previews of the custom primitive and the custom grid,
// placed by the control alone (the pans play no part).
//
//   DrawCustomPrimitive(core, c, plane, G)
//     front: one line per ring (rings h = trunc(nHeight / 1.7 / (CustomHeight
//     + 1)) apart from nY1 - nHeight / 5 upward), the side edges to the next
//     ring and the fans of pointed caps (nHeight / 10 beyond the end ring);
//     top: the outline of the bottom ring around the midpoint. Widths follow
//     G. The angle step is 360 / CustomSides in floating point, as the builder
//     has it (360.6 / (sides + 1) below three sides). Other planes: nothing.
//   DrawCustomGrid(core, c)
//     "(Custom Grid Preview)", then the main block of W x H cells with its four
//     gabled points, centred, the larger count spanning nHeight / 1.7, by
//     the clamped point sizes SettleCustomGrid leaves.
//   SettleCustomGrid(core)
//     stores the clamped point sizes in GridTop, GridBottom, GridLeft,
//     GridRight: the grid's painter, and SettleView (draw_view.h) for the
//     view that shows the preview, which the pass standing in for a held
//     redraw runs too.
// Both leave alpha 0.4 and colour (0, 255, 255) set.
#pragma once

class T3dCore;
class TMControl;

namespace views {

struct ViewPlane;

void DrawCustomPrimitive(T3dCore& core, const TMControl& control, const ViewPlane& plane, float G);
int DrawCustomGrid(T3dCore& core, const TMControl& control);
void SettleCustomGrid(T3dCore& core);

}  // namespace views
