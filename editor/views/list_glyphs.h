// The small pictures the object list builds its 17-pixel rows from. Each is
// placed by the top-left corner of its cell, draws in the colour and alpha in
// effect (DrawEye excepted) and returns 0.
//
//   DrawEye(x, y, on, faceRow)    visibility eye: on, frame 0 of "eye.png" 12 x 12 at
//                                 (x + 2, y + 4) at alpha 1; off, 16 x 16 at (x, y + 3) at
//                                 alpha 0.1; faceRow first sets (235, 235, 235); leaves alpha 1
//   DrawLink(x, y, size, code)    a tree mark of the size x size cell, by LinkCode
//   DrawFace(x, y)                the face triangle (x + 4, y), (x, y + 3), (x + 7, y + 5)
//   DrawVertex(x, y)              the three corner dots of that triangle
//
// [SECTION] LinkCode (h = size div 2, box radius size div 9, marker radius size div 5)
//   0 box, stem down        1 through line           2 upper half and branch (an L)
//   3 through line, branch  4 box, lead-in and stem  5 box and lead-in
//   7 box alone             10 open marker (down)    11 closed marker (right)
//   any other code draws nothing
#pragma once

namespace views {

enum LinkCode : int {
  LINK_BOX_STEM = 0,
  LINK_THROUGH = 1,
  LINK_LAST = 2,
  LINK_BRANCH = 3,
  LINK_BOX_LEAD_STEM = 4,
  LINK_BOX_LEAD = 5,
  LINK_BOX = 7,
  LINK_OPEN = 10,
  LINK_CLOSED = 11,
};

int DrawEye(int x, int y, int on, int faceRow);
int DrawLink(int x, int y, int size, int code);
int DrawFace(int x, int y);
int DrawVertex(int x, int y);

}  // namespace views
