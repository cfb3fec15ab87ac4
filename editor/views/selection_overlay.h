// The selection marks of the object just drawn in a 2D view. Reads the
// screen positions (AVertexes) the drawing left; paints only (the box of what
// it marks, about which the gizmo stands, is SelectionBoxOf's,
// core/gizmo_centre.h, worked out from the store). Yellow (255, 255, 0); by
// CurrentPick:
//   0 vertex, 4 connected   a 5-pixel square outline about the whole pixel of
//                           every selected vertex and every flagged face
//                           corner; a vertex with a soft weight above 0 gets
//                           a filled 5 x 5 square instead, (511 w, 0, 0) up
//                           to 0.5 and (255, 511 (w - 0.5), 0) above
//   1 edge                  those marks at alpha 0.5, then at alpha 1 every
//                           edge with both ends selected or both corners flagged
//   2 face                  the edges of every face wholly selected or wholly
//                           flagged
//   3 object                the marks at alpha 0.5, then every edge of the
//                           object at alpha 1 when anything is selected
// The marks of a call go out together (platform::DrawMarks), in vertex order.
// Alpha 1 and the last colour stay set. An index that names no live object
// draws nothing.
#pragma once

#include <cstdint>

namespace views {
int32_t ShowSelection(int32_t model);
}  // namespace views
