// The interface image cache: up to 256 images, each loaded once by name and
// then addressed by its slot number. Slots fill in rising order and are never
// emptied. An image may be loaded before the GL context exists.
//
//   Init()                       mark every slot empty
//   GetWidth/GetHeight(slot)     size of the slot's image (0 when none)
//   SetFrameWidth/Height(slot,n) frame size used to cut the image into frames
//   SetImage(name)               load into the next slot; the slot or -1
//   GetImage(name, frameWidth)   slot holding name, loading it if needed; -1 when
//                                it cannot be loaded (frameWidth -1: square frames)
//   draw*(x, y, w, h, slot, ...) stretch the image, a frame or part of one into
//                                the rectangle; nothing for an unusable slot
//   MDrawSubImageRect(...)       part of any image, placed at x, y
//   PrefetchImages(names)        the file each name would load from, decoded now on a
//                                thread of its own (see platform::PrefetchPixmaps)
// Every slot argument is checked: outside 0..255 it is refused (setters -1,
// getters 0, drawing nothing).
#pragma once

#include <string>
#include <vector>

#include "platform/image.h"

class TMImages {
 public:
  static constexpr int kSlots = 256;

  int MaxImages = kSlots - 1;  // highest slot number
  int nCount = -1;             // highest slot filled so far
  int nFWidth[kSlots] = {};    // frame width in image pixels
  int nFHeight[kSlots] = {};   // frame height in image pixels
  int nImageRef[kSlots] = {};  // -1 empty (after Init), 1 filled
  std::string strFile[kSlots];      // the name asked for: the lookup key
  std::string strTrueFile[kSlots];  // the path it loaded from
  platform::ImageRef Image[kSlots];
  int time[kSlots] = {};  // clock of the slot's last stamped draw

  int Init();
  int GetWidth(int slot) const;
  int GetHeight(int slot) const;
  int SetFrameWidth(int slot, int width);
  int SetFrameHeight(int slot, int height);
  int SetImage(const std::string& name);
  int GetImage(const std::string& name, int frameWidth);

  int draw(int x, int y, int w, int h, int slot);
  int drawCenter(int x, int y, int w, int h, int slot);
  int drawFramePart(int x, int y, int w, int h, int slot, int frame, float from, float to);
  int drawFrame(int x, int y, int w, int h, int slot, int frame);
  int drawFrameLine(int x, int y, int w, int h, int slot, int column, int row);
  int drawFrame2(int x, int y, int w, int h, int slot, int column, int row);
  int drawFrameLinePart(int x, int y, int w, int h, int slot, int column, int row, float f);
  int drawCustomFramePart(int x, int y, int w, int h, int a, int b, int slot, int frame, float from,
                          float to);
  int drawCustomFrame(int x, int y, int w, int h, int a, int b, int slot, int frame);
  int drawCustom(int x, int y, int w, int h, int slot);
  int drawFrameCenter(int x, int y, int w, int h, int slot, int frame);

  static void PrefetchImages(const std::vector<std::string>& names);

  int MDrawSubImageRect(const platform::ImageRef& image, float x, float y, float w, float h,
                        float sx, float sy, float sw, float sh, float hx, float hy, int frame);

  // True for a slot in 0..255 that holds a loaded image.
  bool Drawable(int slot) const;

 private:
  static bool InRange(int slot) { return slot >= 0 && slot < kSlots; }
  // Where a name is looked for, in order.
  static std::vector<std::string> Candidates(const std::string& name);
  void Stamp(int slot);
};
