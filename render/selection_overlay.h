// The selection of one object in the 3D view, as lines over the object:
// stars at the shown face corners, the edges between selected vertices, or
// the outlines of selected faces, by the pick mode CurrentPick. Drawn at
// the stored Vertexes positions sent as (x, y, -z), with no transform of
// its own; only the current colour changes.
//
//   DrawGLModelSelect(model, size, unused)   one line batch for the whole object:
//     colour (1, 1, 0, 0.75); through the overlay's own program (overlay_program.h) when
//     the model program is current; per face f in FaceStart..FaceEnd:
//       1. CurrentPick below 3: for corners 1, 2, 3 that are shown (vertex sel, the face's
//          corner flag, or weight > 0): weight > 0 sets WeightColour(weight); a star of the
//          cube's four space diagonals, half-edge 0.005 / size, the first time the vertex is
//          met (a vertex of the object shared by six faces would draw the same lines six
//          times, which the frame's depth test rejects). Then colour back to yellow.
//       2. lines by CurrentPick:
//            1 edge, 3 object   edges v1-v2, v3-v2, v1-v3 whose two vertices have sel set
//            2 face             outline v1-v2, v2-v3, v3-v1 when all three corner flags are set
//            0, 4, other        none
//     An object that owns no geometry (group, plant, text) draws nothing: its ranges name
//     no faces of its own. Returns 0.
//     With nothing selected (NothingSelected) it sets the colour and returns at once: the
//     walk of every face drew nothing and cost a vertex-bound frame an eighth of its time.
//
//   NothingSelected(model)   no corner flag, no selected or weighted vertex among the object's
//     own vertices, and every corner one of them: the overlay would draw no line. Kept per
//     object until its change mark or the selection mark (store_marks.h) moves; an object
//     whose corners name other objects' vertices is never kept, and debug builds check a kept
//     answer against the store each time they use it.
//
//   WeightColour(w)   0 < w <= 0.5: (2w, 0, 0, 0.75); w > 0.5: (1, 2(w - 0.5), 0, 0.75)
//
//   CurrentPick   markers   lines
//   0 vertex      yes       none
//   1 edge        yes       edges between selected vertices
//   2 face        yes       outlines of selected faces
//   3 object      no        edges between selected vertices
//   4 connected   no        none
#pragma once

#include <array>
#include <cstdint>

namespace render {

std::array<float, 4> WeightColour(float w);
bool NothingSelected(int32_t model);

}  // namespace render

int DrawGLModelSelect(int32_t model, float size, int32_t unused);
