// The selection marks of the object just drawn in a 2D view, and the
// selection box rebuilt from them (core/selection_box.h). Reads the screen
// positions (AVertexes) and transformed positions (RVertexes) the drawing
// left. Yellow (255, 255, 0); by CurrentPick:
//   0 vertex, 4 connected   a 5-pixel square outline about the whole pixel of
//                           every selected vertex and every flagged face
//                           corner, into the box; a vertex with a soft weight
//                           above 0 gets a filled 5 x 5 square instead,
//                           (511 w, 0, 0) up to 0.5 and (255, 511 (w - 0.5), 0)
//                           above, and joins the box above 0.9
//   1 edge                  those marks at alpha 0.5, then at alpha 1 every
//                           edge with both ends selected or both corners flagged
//   2 face                  the edges of every face wholly selected or wholly
//                           flagged; nothing into the box; GLVertexMid = VertexMid
//   3 object                the marks at alpha 0.5, then every edge of the
//                           object at alpha 1 when anything is selected
// The marks of a call go out together (platform::DrawMarks), in vertex order.
// Then the box's midpoints. Alpha 1 and the last colour stay set. An index
// that names no live object draws nothing and leaves the box alone.
#pragma once

#include <cstdint>

namespace views {
int32_t ShowSelection(int32_t model);
}  // namespace views
