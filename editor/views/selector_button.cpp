// [SECTION] Icon buttons and text selectors: one body around a picture or a caption.
#include "editor/views/painters.h"
#include "framework/control.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "platform/draw2d.h"

namespace views {

namespace {

// Paints one shared button face and lets the caller fill its inside. The icon and text painters
// each pass DrawSelectorButton a closure, which runs after the body and the inner frame but before
// the outer frame. For icons, nPos chooses the strip and the frame DrawStripFrame takes from it,
// or the caption at -1; values below -1 leave the face bare.
constexpr int kFirstStripTwo = 77;  // icon numbers from here are frames of "icons2.png"

}  // namespace

// The strip's width over its frame width bounds the frame number: 640 pixels of 64-pixel frames
// admit 0 to 9. A negative slot, a frame width of 0 or a number past the end draws nothing, and
// the width is tested before it divides.
void DrawStripFrame(int x, int y, int w, int h, const char* strip, int frame) {
  const int slot = MGetImage(strip, -1);
  if (slot < 0 || !Images || frame < 0) return;
  const int side = Images->nFWidth[slot];
  if (side <= 0 || frame >= Images->GetWidth(slot) / side) return;
  MDrawImageNumFrame(x, y, w, h, slot, frame);
}

void DrawSelectorButton(int x, int y, int w, int h, bool selected, bool over,
                        const std::function<void()>& content) {
  if (selected) {
    MSetCols(30, 30, 30, 255, 50, 50, 50, 250);
    MRoundRect(x + 1, y + 1, w - 2, h - 2, 1, 1, 1, 1);
    MSetCols(0, 0, 0, 40, 0, 0, 0, 0);
    MRoundRect(x + 1, y + 1, w - 2, 10, 1, 1, 0, 0);
    MSetCols(240, 240, 0, 0, 240, 240, 0, 240);
    MRoundRect(x + 1, y + h - 7, w - 2, 5, 0, 0, 1, 1);
  } else {
    MSetCols(100, 100, 100, 255, 80, 80, 80, 250);
    MRoundRect(x + 1, y + 1, w - 2, h - 2, 1, 1, 1, 1);
    MSetCols(0, 0, 0, 0, 0, 0, 0, 45);
    MRoundRect(x + 1, y + h - 15, w - 2, 15, 0, 0, 1, 1);
  }
  if (over) {
    MSetCols(254, 254, 84, 255, 254, 254, 84, 255);
  } else {
    MSetCols(144, 144, 144, 255, 144, 144, 144, 255);
  }
  MRoundFrame(x + 1, y + 1, w - 2, h - 2, 1, 1, 1, 1);
  const int grey = over ? 255 : 230;
  platform::SetColor(grey, grey, grey);
  // Runs with the grey already set, so a caption brightens under the pointer. An empty
  // std::function would throw if called.
  if (content) content();
  MSetCols(38, 38, 38, 255, 38, 38, 38, 255);
  MRoundFrame(x, y, w, h, 2, 2, 2, 2);
}

void PaintIconButton(T3dCore&, const TMControl& c) {
  DrawSelectorButton(c.nX, c.nY, c.nWidth, c.nHeight, c.bSelected != 0, c.bOver != 0, [&] {
    const int x = c.nX + 4, y = c.nY + 4, w = c.nWidth - 8, h = c.nHeight - 8;
    if (c.nPos == -1) {
      platform::DrawText(c.strText, float(c.nX + 4), float(c.nY));
    } else if (c.nPos >= 0 && c.nPos < kFirstStripTwo) {
      DrawStripFrame(x, y, w, h, "icons.png", c.nPos);
    } else if (c.nPos >= kFirstStripTwo) {
      // Frames restart at 0 here: nPos 76 is frame 76 of the first strip, 77 is frame 0 of this
      // one.
      DrawStripFrame(x, y, w, h, "icons2.png", c.nPos - kFirstStripTwo);
    }
  });
}

void PaintTextSelector(T3dCore&, const TMControl& c) {
  DrawSelectorButton(c.nX, c.nY, c.nWidth, c.nHeight, c.bSelected != 0, c.bOver != 0,
                     [&] { platform::DrawText(c.strText, float(c.nX + 4), float(c.nY)); });
}

}  // namespace views
