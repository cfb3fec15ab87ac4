// The pointer images in resources/ and their hot spots (pixels from the
// image's top-left corner). The nine the editor names itself come first; the
// open and closed hand stand in for system pointers that SDL does not have.
#pragma once

namespace resgen {

struct PointerSpec {
  const char* file;  // relative to the working folder
  int hot_x, hot_y;
};

inline constexpr int kPointerSize = 32;  // every pointer image is 32 x 32

inline constexpr PointerSpec kPointerImages[] = {
    {"resources/zoom.png", 2, 2},        {"resources/add.png", 2, 2},
    {"resources/minus.png", 2, 2},       {"resources/cross.png", 8, 8},
    {"resources/crossadd.png", 8, 8},    {"resources/crossminus.png", 8, 8},
    {"resources/rotate.png", 15, 15},    {"resources/rotate2.png", 15, 15},
    {"resources/rotate3.png", 15, 15},   {"resources/hand.png", 15, 15},
    {"resources/handclosed.png", 15, 15},
};

inline constexpr PointerSpec kOpenHandPointer = {"resources/hand.png", 15, 15};
inline constexpr PointerSpec kClosedHandPointer = {"resources/handclosed.png", 15, 15};

}  // namespace resgen
