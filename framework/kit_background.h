// Panel backgrounds.
//
//   MBackground(x, y, w, h, x1, y1, kind, unused1, unused2, name)
// x1 and y1 are the panel's right and bottom edges. A kind of 2048 or more
// carries a palette colour in bits 11..18 (the panel colour) and the panel
// kind in its low 9 bits; otherwise the panel colour is grey 100. Picture
// kinds use name + ".png"; a picture that cannot be found draws nothing.
//   0 dark veil with top and bottom shadows   1 top shadow      2 grey 51 + top shadow
//   3 toolbar blocks                          4 picture at its own size
//   5 faint veil + top shadow                 6 bevelled panel  7 dark panel, side shadows
//   8 flat fill       9 left shadow          10 right shadow   11 tiled picture
//  12 stretched picture  13 grey 51 framed   14..17 tiled picture with shadows
//   other: dark veil
#pragma once

#include <string>

int MBackground(int x, int y, int w, int h, int x1, int y1, int kind, int unused1, int unused2,
                const std::string& name);
