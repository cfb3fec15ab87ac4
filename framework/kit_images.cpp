// Lookup and drawing of interface images by name or by cache slot.
#include "framework/kit_images.h"

// Null until the first call that needs the cache, so code reading it directly has to test it
// first.
TMImages* Images = nullptr;

namespace {

// Creates the cache on first use and runs Init once, before anyone can ask it for an image. The
// functions below reach the cache through here and so need no setup call.
TMImages& Cache() {
  if (!Images) {
    Images = new TMImages;  // lives for the rest of the run
    Images->Init();
  }
  return *Images;
}

}  // namespace

// Looks for the name as given, then one directory up. The result is -1 when both fail. The name
// must carry its extension, as nothing is appended here.
int MGetImage(const std::string& name, int frameWidth) {
  TMImages& cache = Cache();
  const int slot = cache.GetImage(name, frameWidth);
  if (slot != -1) return slot;
  return cache.GetImage("../" + name, frameWidth);
}

// A name that cannot be found has no height; 0 keeps a caller's text box empty.
int MGetImageHeight(const std::string& name, int slot) {
  // Here the name comes without an extension. A slot other than -1 is used as it is, and the name
  // is then ignored.
  if (slot == -1) slot = MGetImage(name + ".png", -1);
  return Cache().GetHeight(slot);
}

int MSetFrameWidth(int slot, int width) {
  Cache().SetFrameWidth(slot, width);
  return 0;
}

// Looks the name up on each call; callers that redraw often can keep the slot and use
// MDrawImageNum.
int MDrawImage(int x, int y, int w, int h, const std::string& name) {
  return MDrawImageNum(x, y, w, h, MGetImage(name, -1));
}

int MDrawImageNum(int x, int y, int w, int h, int slot) { return Cache().draw(x, y, w, h, slot); }

int MDrawCustomImageNum(int x, int y, int w, int h, int slot) { return Cache().drawCustom(x, y, w, h, slot); }

int MDrawImageFrame(int x, int y, int w, int h, const std::string& name, int frame) {
  return MDrawImageNumFrame(x, y, w, h, MGetImage(name, -1), frame);
}

int MDrawImageNumFrame(int x, int y, int w, int h, int slot, int frame) {
  return Cache().drawFrame(x, y, w, h, slot, frame);
}

int MDrawImageFrameWidth(int x, int y, int w, int h, const std::string& name, int frame, int frameWidth) {
  const int slot = MGetImage(name, -1);
  // A missing picture ends here, before a frame width is set on an invalid slot.
  if (slot < 0) return 0;
  // The frame width belongs to the slot and is not an argument of drawFrame, so it has to be set
  // first. The size-taking variants below follow the same order.
  Cache().SetFrameWidth(slot, frameWidth);
  return Cache().drawFrame(x, y, w, h, slot, frame);
}

int MDrawImageFrameWidthHeight(int x, int y, int w, int h, const std::string& name, int frame, int frameWidth,
                               int frameHeight) {
  return MDrawImageNumFrameWidthHeight(x, y, w, h, MGetImage(name, -1), frame, frameWidth, frameHeight);
}

int MDrawImageNumFrameWidthHeight(int x, int y, int w, int h, int slot, int frame, int frameWidth,
                                  int frameHeight) {
  Cache().SetFrameWidth(slot, frameWidth);
  Cache().SetFrameHeight(slot, frameHeight);
  return Cache().drawFrame(x, y, w, h, slot, frame);
}

// Picks a cell by two numbers, frame along the row and line for the row, from a picture divided
// into cells of the given size.
int MDrawImageNumFrameLineWidthHeight(int x, int y, int w, int h, int slot, int frame, int line, int frameWidth,
                                      int frameHeight) {
  Cache().SetFrameWidth(slot, frameWidth);
  Cache().SetFrameHeight(slot, frameHeight);
  return Cache().drawFrameLine(x, y, w, h, slot, frame, line);
}

// A grid of no columns or rows has no cells: nothing to draw, nothing to divide by.
int MDrawImageFrameXCYC(int x, int y, int w, int h, const std::string& name, int column, int row, int columns,
                        int rows) {
  const int slot = MGetImage(name, -1);
  TMImages& cache = Cache();
  if (!cache.Drawable(slot) || columns <= 0 || rows <= 0) return 0;
  // The cell size is the picture's size divided by the grid, rounded down: 192 pixels in 4 columns
  // give 48 each, 200 in 3 give 66. Column and row are passed on without a range check here.
  cache.SetFrameWidth(slot, cache.GetWidth(slot) / columns);
  cache.SetFrameHeight(slot, cache.GetHeight(slot) / rows);
  return cache.drawFrameLine(x, y, w, h, slot, column, row);
}

// Like MDrawImageNumFrameLineWidthHeight, with part handed on to limit how much of the cell is
// drawn.
int MDrawImageNumFrameLineWidthHeightPart(int x, int y, int w, int h, int slot, int frame, int line,
                                          int frameWidth, int frameHeight, float part) {
  Cache().SetFrameWidth(slot, frameWidth);
  Cache().SetFrameHeight(slot, frameHeight);
  return Cache().drawFrameLinePart(x, y, w, h, slot, frame, line, part);
}

// Sets no frame size, so the slot must already have the right one.
int MDrawImageNumFramePart(int x, int y, int w, int h, int slot, int frame, float from, float to) {
  return Cache().drawFramePart(x, y, w, h, slot, frame, from, to);
}

int MDrawCustomImageNumFrame(int x, int y, int w, int h, int a5, int a6, int slot, int frame) {
  return Cache().drawCustomFrame(x, y, w, h, a5, a6, slot, frame);
}

int MDrawCustomImageNumFramePart(int x, int y, int w, int h, int a5, int a6, int slot, int frame, float from,
                                 float to) {
  return Cache().drawCustomFramePart(x, y, w, h, a5, a6, slot, frame, from, to);
}

int MDrawCImageNumFrame(int x, int y, int w, int h, int slot, int frame) {
  return Cache().drawFrameCenter(x, y, w, h, slot, frame);
}
