/*
 * Loads images into numbered slots and draws them whole, by frame or by part of a frame. GetImage
 * finds a loaded name or has SetImage try the candidate paths, then sets the frame size that the
 * frame calls use to find their source rectangle. The drawing methods share the Drawable check, so
 * a bad or empty slot draws nothing and still returns 0. Several of them also stamp the slot with
 * the time of drawing.
 */
#include "framework/image_cache.h"

#include "platform/app_resource_dir.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/filesys.h"
#include "platform/image_decode.h"

// [SECTION] Slots

int TMImages::Init() {
  for (int i = 0; i < kSlots; ++i) {
    nImageRef[i] = -1;
    strFile[i].clear();
    strTrueFile[i].clear();
  }
  return 0;
}

bool TMImages::Drawable(int slot) const {
  // The range test comes first because it guards both array reads.
  return InRange(slot) && nImageRef[slot] != -1 && Image[slot] != nullptr;
}

int TMImages::GetWidth(int slot) const { return Drawable(slot) ? Image[slot]->Width() : 0; }

int TMImages::GetHeight(int slot) const { return Drawable(slot) ? Image[slot]->Height() : 0; }

int TMImages::SetFrameWidth(int slot, int width) {
  if (!InRange(slot)) return -1;
  // Accepted for an empty slot too, but GetImage overwrites the value when it loads an image
  // there.
  nFWidth[slot] = width;
  return 0;
}

int TMImages::SetFrameHeight(int slot, int height) {
  if (!InRange(slot)) return -1;
  nFHeight[slot] = height;
  return 0;
}

std::vector<std::string> TMImages::Candidates(const std::string& name) {
  InitFolderUnit();
  // The name as given (relative to the working folder), then the resource
  // folder beside the executable, then the same folder seen from the working
  // folder and from one level below it.
  return {name, AppResourceDir + name, std::string(kRelativeResources) + name,
          std::string("../") + kRelativeResources + name};
}

void TMImages::PrefetchImages(const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    for (const std::string& path : Candidates(name)) {
      // Takes the first candidate that exists, in the order SetImage tries them, so the prefetched
      // path is normally the one loaded later. Names found nowhere are skipped.
      if (platform::FileType(path) != 1) continue;
      paths.push_back(path);
      break;
    }
  }
  platform::PrefetchPixmaps(std::move(paths));
}

int TMImages::SetImage(const std::string& name) {
  // nCount is the last slot filled. It advances only after a successful load, so a name that fails
  // uses up no slot.
  const int slot = nCount + 1;
  if (!InRange(slot)) return -1;  // every slot is taken
  for (const std::string& path : Candidates(name)) {
    platform::ImageRef image = platform::LoadImage(path);
    if (!image) continue;
    Image[slot] = std::move(image);
    nImageRef[slot] = 1;
    // The name as asked for is the key GetImage searches by; the path that worked is kept apart in
    // strTrueFile.
    strFile[slot] = name;
    strTrueFile[slot] = path;
    nCount = slot;
    return slot;
  }
  return -1;
}

int TMImages::GetImage(const std::string& name, int frameWidth) {
  for (int i = 0; i < kSlots; ++i)
    if (Image[i] && strFile[i] == name) return i;
  // A failure is not remembered: asking again for the same name tries each candidate again.
  const int slot = SetImage(name);
  if (slot == -1) return -1;
  const int height = Image[slot]->Height();
  nFHeight[slot] = height;
  // With -1 the frames are square: a 320 by 32 strip gets frames of 32 by 32, ten in a row.
  nFWidth[slot] = frameWidth == -1 ? height : frameWidth;
  return slot;
}

// Calls that go through MDrawSubImageRect leave the time alone, as that method receives an image
// and no slot.
void TMImages::Stamp(int slot) { time[slot] = static_cast<int>(platform::Millisecs()); }

// [SECTION] Drawing
// "Whole" draws frame 0 stretched; the sub-image calls take a source
// rectangle in image pixels. The drawing layer has no origin shift, so the
// layer's sub-image call and MDrawSubImageRect place images alike.

int TMImages::draw(int x, int y, int w, int h, int slot) {
  if (!Drawable(slot)) return 0;
  platform::DrawImageRect(Image[slot], float(x), float(y), float(w), float(h), 0);
  Stamp(slot);
  return 0;
}

int TMImages::drawCenter(int x, int y, int w, int h, int slot) {
  if (!Drawable(slot)) return 0;
  // The halves are whole numbers: a width of 5 starts 2 to the left of x.
  platform::DrawImageRect(Image[slot], float(x - w / 2), float(y - h / 2), float(w), float(h), 0);
  Stamp(slot);
  return 0;
}

// Draws the band between two fractions of the height, at the place it would have in a full
// drawing. With h 100, from 0.25 and to 0.75, the target starts at y + 25 and is 50 high; in an
// image 32 high the source starts at row 8 and is 16 high.
int TMImages::drawFramePart(int x, int y, int w, int h, int slot, int frame, float from, float to) {
  if (!Drawable(slot)) return 0;
  const float fw = float(nFWidth[slot]);
  const float ih = float(Image[slot]->Height());
  platform::DrawSubImageRect(Image[slot], float(x), float(y) + float(h) * from, float(w),
                             float(h) * (to - from), fw * float(frame), ih * from, fw,
                             ih * (to - from), 0, 0, 0);
  Stamp(slot);
  return 0;
}

int TMImages::drawFrame(int x, int y, int w, int h, int slot, int frame) {
  if (!Drawable(slot)) return 0;
  const float fw = float(nFWidth[slot]), fh = float(nFHeight[slot]);
  // Frames lie side by side in the top row, so frame 3 of width 32 starts at 96.
  return MDrawSubImageRect(Image[slot], float(x), float(y), float(w), float(h), fw * float(frame),
                           0, fw, fh, 0, 0, 0);
}

int TMImages::drawFrameLine(int x, int y, int w, int h, int slot, int column, int row) {
  if (!Drawable(slot)) return 0;
  const float fw = float(nFWidth[slot]), fh = float(nFHeight[slot]);
  // Treats the image as a grid of frames: column 2, row 1 of 32 by 32 frames starts at (64, 32).
  return MDrawSubImageRect(Image[slot], float(x), float(y), float(w), float(h), fw * float(column),
                           fh * float(row), fw, fh, 0, 0, 0);
}

int TMImages::drawFrame2(int x, int y, int w, int h, int slot, int column, int row) {
  return drawFrameLine(x, y, w, h, slot, column, row);
}

int TMImages::drawFrameLinePart(int x, int y, int w, int h, int slot, int column, int row,
                                float f) {
  if (!Drawable(slot)) return 0;
  const float fw = float(nFWidth[slot]), fh = float(nFHeight[slot]);
  // The top edge stays fixed while both heights shrink, the source faster than the target, so the
  // picture stretches as f grows. With f 0.25, a target of 100 becomes 62.5 and a frame height of
  // 32 becomes 16.
  return MDrawSubImageRect(Image[slot], float(x), float(y), float(w), float(h) - float(h) * f * 1.5f,
                           fw * float(column), fh * float(row), fw, fh - fh * f * 2.0f, 0, 0, 0);
}

int TMImages::drawCustomFramePart(int x, int y, int w, int h, int /*a*/, int /*b*/, int slot,
                                  int frame, float from, float to) {
  if (!Drawable(slot)) return 0;
  const float fw = float(nFWidth[slot]);
  const float ih = float(Image[slot]->Height());
  // Unlike drawFramePart, the band fills the whole target rectangle: from 0.5 to 1 stretches the
  // lower half over all of h.
  platform::DrawSubImageRect(Image[slot], float(x), float(y), float(w), float(h),
                             fw * float(frame), ih * from, fw, ih * (to - from), 0, 0, 0);
  Stamp(slot);
  return 0;
}

int TMImages::drawCustomFrame(int x, int y, int w, int h, int /*a*/, int /*b*/, int slot,
                              int frame) {
  if (!Drawable(slot)) return 0;
  const float fw = float(nFWidth[slot]);
  // The source takes the full image height rather than nFHeight, so this suits strips with a
  // single row.
  platform::DrawSubImageRect(Image[slot], float(x), float(y), float(w), float(h),
                             fw * float(frame), 0, fw, float(Image[slot]->Height()), 0, 0, 0);
  Stamp(slot);
  return 0;
}

int TMImages::drawCustom(int x, int y, int w, int h, int slot) {
  if (!Drawable(slot)) return 0;
  // The source is the entire image, so the frame size of the slot plays no part.
  platform::DrawSubImageRect(Image[slot], float(x), float(y), float(w), float(h), 0, 0,
                             float(Image[slot]->Width()), float(Image[slot]->Height()), 0, 0, 0);
  Stamp(slot);
  return 0;
}

int TMImages::drawFrameCenter(int x, int y, int w, int h, int slot, int frame) {
  if (!Drawable(slot)) return 0;
  const float fw = float(nFWidth[slot]);
  // Centred on (x, y) like drawCenter, with the full image height as the source.
  platform::DrawSubImageRect(Image[slot], float(x - w / 2), float(y - h / 2), float(w), float(h),
                             fw * float(frame), 0, fw, float(Image[slot]->Height()), 0, 0, 0);
  Stamp(slot);
  return 0;
}

int TMImages::MDrawSubImageRect(const platform::ImageRef& image, float x, float y, float w, float h,
                                float sx, float sy, float sw, float sh, float hx, float hy,
                                int frame) {
  int fx = 0, fy = 0;
  // FrameRect serves only as a test that the frame exists; the offsets it returns are not used, in
  // keeping with the lack of an origin shift.
  if (!image || !image->FrameRect(frame, &fx, &fy)) return 0;
  platform::DrawSubImageRect(image, x, y, w, h, sx, sy, sw, sh, hx, hy, frame);
  return 0;
}
