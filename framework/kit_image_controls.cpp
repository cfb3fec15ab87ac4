// Image helpers for controls: the caller keeps the slot between redraws.
#include "framework/kit_images.h"
#include "platform/draw2d.h"

namespace {

// Differs from -1, which means not looked up yet. A caller that keeps the returned slot therefore
// does not search for a missing picture on each redraw; it has to go back to -1 to try another
// name.
constexpr int kNotFound = -2;

// Looks a not-yet-looked-up slot up once; a failed lookup is remembered as -2.
int Resolve(int slot, const std::string& name) {
  if (slot == -1) {
    slot = MGetImage(name + ".png", -1);
    if (slot == -1) slot = kNotFound;
  }
  return slot;
}

// Without a slot and a name there is nothing to look up. Returning early keeps -1 as it is, where
// Resolve would search for ".png" and could mark the slot as not found.
bool Guarded(int slot, const std::string& name) { return slot < 0 && name.empty(); }

int DrawFrame(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth, int frame,
              bool white) {
  slot = Resolve(slot, name);
  // The slot is returned even when it cannot be drawn now, so the next redraw tries again without
  // a lookup.
  if (slot < 0 || !(Images && Images->Drawable(slot))) return slot;
  // When white is not requested, the caller's current colour stays in force for the picture.
  if (white) platform::SetColor(255, 255, 255);
  MSetFrameWidth(slot, frameWidth);
  MDrawCustomImageNumFrame(x, y, w, h, frameWidth, 10, slot, frame);
  return slot;
}

}  // namespace

// Without a shadow the picture gets the whole box; with one it becomes a square icon.
int MDrawImageControl(int x, int y, int w, int h, int slot, const std::string& name, int shadow, int compact) {
  slot = Resolve(slot, name);
  if (slot < 0) return slot;
  if (shadow == 0) {
    platform::SetColor(255, 255, 255);
    MDrawCustomImageNum(x, y, w, h, slot);
    return slot;
  }
  // The icon stands in the upper part with a black copy 2 pixels below; a
  // box too low to hold one draws none.
  const int side = h - 18;
  if (side <= 0) return slot;
  // With w 60 and h 50 the icon is 32 pixels square and starts at x + 20, or x + 14 when compact.
  // The black copy is drawn first so that the white one covers it.
  const int left = x + (compact != 0 ? 12 : 18) + ((w - 20) - (h - 14)) / 2;
  platform::SetColor(0, 0, 0);
  MDrawImageNum(left, y + 5, side, side, slot);
  platform::SetColor(255, 255, 255);
  MDrawImageNum(left, y + 3, side, side, slot);
  return slot;
}

int MImage(int x, int y, int w, int h, int slot, const std::string& name) {
  if (Guarded(slot, name)) return slot;
  return MDrawImageControl(x, y, w, h, slot, name, 0, 0);
}

int MDrawImageControlFrame(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth,
                           int frame) {
  return DrawFrame(x, y, w, h, slot, name, frameWidth, frame, true);
}

int MDrawImageControlFrameCol(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth,
                              int frame) {
  return DrawFrame(x, y, w, h, slot, name, frameWidth, frame, false);
}

int MImageFrame(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth, int frame) {
  if (Guarded(slot, name)) return slot;
  return MDrawImageControlFrame(x, y, w, h, slot, name, frameWidth, frame);
}

int MImageFrameCol(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth, int frame) {
  if (Guarded(slot, name)) return slot;
  return MDrawImageControlFrameCol(x, y, w, h, slot, name, frameWidth, frame);
}

// Same steps as DrawFrame in white, but top and bottom go along to draw a part of the frame.
int MImageFramePart(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth, int frame,
                    float top, float bottom) {
  if (Guarded(slot, name)) return slot;
  slot = Resolve(slot, name);
  if (slot < 0 || !(Images && Images->Drawable(slot))) return slot;
  platform::SetColor(255, 255, 255);
  MSetFrameWidth(slot, frameWidth);
  MDrawCustomImageNumFramePart(x, y, w, h, frameWidth, 10, slot, frame, top, bottom);
  return slot;
}
