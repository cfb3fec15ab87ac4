// [SECTION] The framework's other draw kinds: buttons, images, text lines,
// sliders, knobs, faders, the level meter and the transport bar. No record
// of this program's control table selects them.
#include <cmath>

#include "framework/control_draw_parts.h"
#include "framework/date_texts.h"
#include "framework/kit_background.h"
#include "framework/kit_button.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_slider.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "platform/datetime.h"
#include "platform/draw2d.h"

namespace {

// Paints the remaining control kinds: DrawOtherKind picks a helper by kind number, and the helper
// turns the control's rectangle, range and state into drawing calls. Many helpers store the image
// number a call returns in the control and pass it in again at the next draw, so painting changes
// the control. A control reports hover to its button only while it is enabled. The fader and knob
// methods work from plain numbers instead of a control, and empty ranges are caught before any
// division by max - min.
int Hover(const TMControl& c) { return c.bOver != 0 ? c.bEnabled : 0; }

void ButtonCall(TMControl& c, const std::string& caption, int selected, int focused) {
  c.nImage = MButton(c.nX, c.nY, c.nWidth, c.nHeight, c.bIndent, c.bStyle, c.bAlign, c.nImage, c.bTextStyle,
                     caption, selected, Hover(c), focused, 0);
}

void TextLine(TMControl& c, const std::string& text) {
  MText(c.nX, c.nY, c.nWidth, c.nHeight, c.bTextStyle, c.bAlign, text);
}

// The last argument is the control's place within its set, counted from nMin: id 12 with nMin 10
// gives 2.
void CheckBox(TMControl& c, int focused) {
  c.nImage = MCheckButton(c.nX, c.nY, c.nWidth, c.nHeight, c.bIndent, c.bStyle, c.bAlign, c.nImage, c.bTextStyle,
                          c.strText, c.bSelected, Hover(c), focused, c.nID - c.nMin);
}

// Ids count from 0 but captions from 1, so id 0 reads "Page F1". An id outside the page table
// still gets its button, with an empty name, because the check keeps it from indexing strMainPage.
void MainPageButton(TVUIDraw2& ui, TMControl& c, int focused) {
  const bool known = c.nID >= 0 && c.nID < TOstrelControl::kMainPages;
  const std::string name = known ? ui.strMainPage[size_t(c.nID)] : std::string();
  ButtonCall(c, "Page F" + std::to_string(c.nID + 1) + "\u2026\u2026 " + name, c.bSelected, focused);
}

// The tab is lit when its id equals the sub page remembered for the current main page; if no valid
// main page is current, it is drawn unlit.
void SubPageTab(TVUIDraw2& ui, TMControl& c, int focused) {
  const int main = ui.CurrentMainPage;
  const bool known = main >= 0 && main < TOstrelControl::kMainPages;
  ButtonCall(c, c.strText, known && ui.CurrentSubPage[size_t(main)] == c.nID ? 1 : 0, focused);
}

// Draws the button first and the picture over it. What strText2 means depends on the style: a
// caption for most, the name of a second image for style 143.
void ImageButton(TMControl& c, int focused) {
  ButtonCall(c, c.strText2, c.bSelected, focused);
  // Masks out bit 256 so that a style with or without it takes the same branch: 271 is handled as
  // 15.
  const int style = c.bStyle & ~256;
  if (style == 15 || style == 143 || style == 14) {
    platform::SetAlpha(1);
    int ih = MGetImageHeight(c.strText, c.nImage);
    int dy = (c.nHeight - ih) / 2;
    // A picture taller than the control is limited to the control's height and starts at its top.
    // In a control 40 high, a picture of 24 gets dy = 8, one of 60 gets ih = 40 and dy = 0.
    if (ih > c.nHeight) {
      ih = c.nHeight;
      dy = 0;
    }
    if (style == 15) {
      // Frame 0 is the disabled look. Otherwise nPos is the base frame and selection adds one, so
      // nPos 2 shows frame 2 or 3.
      const int frame = c.bEnabled == 0 ? 0 : c.nPos + (c.bSelected != 0 ? 1 : 0);
      c.nImage = MImageFrame(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText, c.nRange, frame);
      MText(c.nX, c.nY + dy, c.nWidth, ih, c.bTextStyle, c.bAlign, c.strText2);
      MCheckOver(c.nX, c.nY, c.nWidth, c.nHeight, focused);
    } else if (style == 143) {
      const int frame = c.bEnabled == 0 ? 0 : (c.bSelected != 0 ? 1 : 0);
      c.nImage = MImageFrame(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText, c.nRange, frame);
      // The second layer takes frame nPos of strText2. It passes -1 and drops the result, so
      // c.nImage keeps belonging to the state picture below it.
      MImageFrame(c.nX, c.nY, c.nWidth, c.nHeight, -1, c.strText2, c.nRange, c.nPos);
      MCheckOver(c.nX, c.nY, c.nWidth, c.nHeight, focused);
    } else {
      const int frame = c.bEnabled == 0 ? 0 : c.nPos + (c.bSelected != 0 ? 1 : 0);
      // nRange serves as the frame width here: a 32-wide frame in a control 100 wide starts 34
      // pixels in.
      c.nImage = MImageFrame(c.nX + (c.nWidth - c.nRange) / 2, c.nY + dy, c.nRange, ih, c.nImage, c.strText,
                             c.nRange, frame);
    }
    return;
  }
  platform::SetAlpha(g_fAlpha);
  // A range below 4 is too small to be a frame width and means one whole picture; otherwise nRange
  // is the frame width and nPos the frame.
  if (c.nRange < 4) {
    c.nImage = MImage(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText);
  } else {
    // Insets the picture 10 pixels at the left, top and right, which leaves 26 free below it.
    c.nImage = MImageFrame(c.nX + 10, c.nY + 10, c.nWidth - 20, c.nHeight - 36, c.nImage, c.strText, c.nRange, c.nPos);
  }
}

void Picture(TMControl& c) {
  if (c.nRange < 4) {
    c.nImage = MImage(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText);
  } else {
    c.nImage = MImageFrame(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText, c.nRange, c.nPos);
  }
}

void PromptLine(TVUIDraw2& ui, TMControl& c, int focused) {
  platform::SetAlpha(1);
  const std::string text = ui.strCursorPreText + " " + ui.strCursorText;
  MText(c.nX + 8, c.nY, c.nWidth, c.nHeight, c.bTextStyle, c.bAlign, text);
  const int cx = c.nX + 8 + platform::TextWidth(text);
  // The cursor block is drawn only while an overlay page is up; without one the line takes part in
  // the hover and focus check instead. nCursorOn switches between bright and dark green, so the
  // block dims but does not vanish.
  if (ui.PageOverlay != 0) {
    if (ui.nCursorOn != 0) {
      platform::SetColor(155, 255, 55);
    } else {
      platform::SetColor(15, 105, 15);
    }
    platform::DrawRect(float(cx), float(c.nY + 5), float(c.nHeight - 20), float(c.nHeight - 10));
  } else {
    MCheckOver(c.nX, c.nY, c.nWidth, c.nHeight, focused);
  }
}

// An empty range has no scale; the meter then stands at its bottom.
void LevelMeter(TMControl& c) {
  // The marker is a square of side nWidth, so its travel is nHeight - nWidth. With height 220,
  // width 20 and range 0 to 100 the scale is 2; at nY1 = 300 and nPos = 50 the marker's top is 280
  // - 100 = 180.
  const float s = c.nMax != c.nMin ? float(c.nHeight - c.nWidth) / float(c.nMax - c.nMin) : 0.0f;
  const int top = static_cast<int>(float(c.nY1 - c.nWidth) - float(c.nPos) * s);
  platform::SetColor(75, 10, 10);
  // The groove runs between the marker's centre positions at both ends of its travel, hence half a
  // width off the top and a full width off the height.
  platform::DrawRect(float(c.nXMid - 5), float(c.nY + c.nWidth / 2), 10, float(c.nHeight - c.nWidth));
  platform::SetColor(255, 10, 10);
  platform::DrawRect(float(c.nX), float(top), float(c.nWidth), float(c.nWidth));
  platform::SetColor(0, 0, 0);
  platform::DrawRect(float(c.nX + 2), float(top + 2), float(c.nWidth - 4), float(c.nWidth - 4));
  platform::SetColor(255, 255, 255);
  const std::string n = std::to_string(c.nPos);
  platform::DrawText(n, float(c.nXMid - platform::TextWidth(n) / 2),
                     float(top + c.nWidth / 2 - platform::TextHeight(n) / 2));
}

void ValueTile(TMControl& c, int focused) {
  c.nImage = MImage(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText);
  platform::SetScale(1, 1);
  MText(c.nX + 1, c.nY + 5, c.nWidth, c.nHeight / 2, 2048, 18, std::to_string(c.nPos));
  platform::SetScale(0.8f, 0.8f);
  MText(c.nX, c.nY + 7, c.nWidth + 10, c.nHeight, 55296, 18, c.strText2);
  // Scale is drawing state that outlives this call, so it goes back to 1 before anything else is
  // drawn.
  platform::SetScale(1, 1);
  MCheckOver(c.nX, c.nY, c.nWidth, c.nHeight, focused);
}

void ArrowSlider(TMControl& c, int focused) {
  // The fraction is measured from nMin: range 10 to 20 at position 15 gives 0.5. An empty range
  // puts the thumb at the left end.
  const float f = c.nMax != c.nMin ? float(c.nPos - c.nMin) / float(c.nMax - c.nMin) : 0.0f;
  const int yy = c.nHeight / 2 - 8;
  MSetCols(0, 0, 0, 30, 255, 255, 255, 50);
  MRoundFrame(c.nX, c.nY, c.nWidth, c.nHeight - 1, 6, 6, 6, 6);
  MSetCols(0, 0, 0, 150, 0, 0, 0, 100);
  MRoundFrame(c.nX, c.nY + 1, c.nWidth, c.nHeight - 3, 6, 6, 6, 6);
  MSetCols(0, 0, 0, 35, 0, 0, 0, 35);
  MRoundRect(c.nX + 1, c.nY + 2, c.nWidth - 2, c.nHeight - 5, 6, 6, 6, 6);
  const int arrow = c.bOver != 0 ? 200 : 0;
  platform::SetColor(arrow, arrow, arrow);
  platform::SetAlpha(0.35f);
  MDrawImageFrame(c.nX + 8, c.nY + yy, 16, 16, c.strText, 0);
  MDrawImageFrame(c.nX1 - 24, c.nY + yy, 16, 16, c.strText, 1);
  MSetCols(0, 0, 0, 90, 255, 255, 255, 50);
  MRoundFrame(c.nX + 34, c.nYMid - 4, c.nWidth - 68, 8, 4, 4, 4, 4);
  MSetCols(0, 0, 0, 65, 0, 0, 0, 15);
  MRoundRect(c.nX + 34, c.nYMid - 4, c.nWidth - 68, 9, 4, 4, 4, 4);
  const int thumb = c.bOver != 0 ? 220 : 185;
  platform::SetColor(thumb, thumb, thumb);
  platform::SetAlpha(0.9f);
  // Keeps the 25-pixel thumb 23 pixels clear of both edges. For nX = 0 and nX1 = 300 the travel is
  // 229, so tx runs from 23 to 252 and is 137 at the middle.
  const int tx = c.nX + 23 + static_cast<int>(float(c.nX1 - 43 - (c.nX + 28)) * f);
  MDrawImageFrame(tx, c.nY + yy - 7, 25, 28, c.strText, 2);
  MCheckOver(c.nX, c.nY, c.nWidth, c.nHeight, focused);
}

// Holds one transport button's look and the two TransportCommand values that light it; a button
// with a single command repeats the value.
struct TransportButton {
  const char* caption;
  int indent, style, align;
  int selected_a, selected_b;
};

// Command 5 lights both "play" and "record", while command 4 lights "play" alone.
constexpr TransportButton kTransport[5] = {
    {"backward", 4, 21639, 2066, 1, 1}, {"forward", 4, 21639, 3090, 2, 2}, {"stop", 2, 97415, 3090, 3, 3},
    {"play", 2, 25735, 3090, 4, 5},     {"record", 6, 11399, 1042, 5, 5},
};

void TransportBar(TMControl& c) {
  const float cell = float(c.nWidth) / 5.0f;
  for (int i = 0; i < 5; ++i) {
    // Each start is computed from i * cell and truncated once, so rounding does not add up: a
    // width of 203 gives cells of 40.6 and offsets 2, 42, 83, 123 and 164.
    const TransportButton& t = kTransport[i];
    const int selected = TransportCommand == t.selected_a || TransportCommand == t.selected_b ? 1 : 0;
    // For this control bOver holds the number of the hovered button, 1 to 5, rather than a plain
    // flag.
    MButton(c.nX + 2 + static_cast<int>(float(i) * cell), c.nY + 2, static_cast<int>(cell - 4), c.nHeight - 4,
            t.indent, t.style, t.align, 0, 0, t.caption, selected, c.bOver == i + 1 ? 1 : 0, 0, 0);
  }
}

}  // namespace

void DrawOtherKind(TVUIDraw2& ui, TMControl& c, int kind, int focused) {
  switch (kind) {
    case 1: case 6: case 8: case 11: case 12:
    case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58: case 59: case 60:
    case 62: case 63: case 64: case 65: case 66: case 67: case 68: case 69:
      ButtonCall(c, c.strText, c.bSelected, focused); break;
    case 2: c.nImage = MImage(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText); break;
    case 3: case 28: case 37: case 38: case 39: ImageButton(c, focused); break;
    case 4: case 5: case 44: CheckBox(c, focused); break;
    case 16: MBackground(c.nX, c.nY, c.nWidth, c.nHeight, c.nX1, c.nY1, c.bStyle, c.bAlign, c.bTextStyle, c.strText); break;
    case 17: MainPageButton(ui, c, focused); break;
    case 18: SubPageTab(ui, c, focused); break;
    // Lit by comparing the id with the current main page, whereas kind 17 relies on bSelected.
    case 19: ButtonCall(c, c.strText, ui.CurrentMainPage == c.nID ? 1 : 0, focused); break;
    case 20: TextLine(c, ui.App_Version); break;
    // Without a folder slot the count reads 0.
    case 21: TextLine(c, c.strText + std::to_string(ui.CurrentFolderSlot() ? ui.CurrentFolderSlot()->FCount : 0)); break;
    case 22: TextLine(c, platform::CurrentTime()); break;
    case 23: TextLine(c, GetDate()); break;
    case 24: TextLine(c, Get24Day()); break;
    case 25: PromptLine(ui, c, focused); break;
    case 26: TextLine(c, ui.strMainSubTitle); break;
    case 27: Picture(c); break;
    case 29: LevelMeter(c); break;
    case 30:
      // The track comes from nImage and the moving knob from nImage2, so the track has to be drawn
      // first.
      c.nImage = MImage(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText);
      ui.DrawImageFader(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage2, c.nMin, c.nMax, c.nPos);
      MCheckOver(c.nX, c.nY, c.nWidth, c.nHeight, focused);
      break;
    case 33: case 61:
      c.nImage = ui.DrawKnob(c.nX, c.nY, c.nWidth, c.nHeight, c.nImage, c.strText, c.bAlign, c.nRange, c.nMin, c.nMax, c.nPos);
      MCheckOver(c.nX, c.nY, c.nWidth, c.nHeight, focused);
      break;
    case 36: ValueTile(c, focused); break;
    case 40: ArrowSlider(c, focused); break;
    case 41: DrawRightAlignedPath(ui, c); break;
    case 47: TransportBar(c); break;
    default: break;  // 35 and every kind not named: nothing
  }
}

// [SECTION] Distance, faders and knob

float TVUIDraw2::GetDistance(float x1, float y1, float z1, float x2, float y2, float z2) {
  const float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

namespace {

// Knob placement along a fader's travel, measured from 0 (not from min); an
// empty range leaves the knob at the bottom.
int FaderOffset(int travel, int min, int max, int pos) {
  if (max == min) return 0;
  // A travel of 200 over the range 0 to 100 at position 25 gives 50 pixels.
  return static_cast<int>(float(travel) / float(max - min) * float(pos));
}

}  // namespace

// Leaves a margin of a sixth of the knob's height at both ends. With h = 240 and a knob 60 high
// the margin is 10, the lowest top is y + 170 and the travel 160; halfway up, the knob is drawn at
// y + 90. Without a slot or an image table nothing is drawn.
int TVUIDraw2::DrawImageFader(int x, int y, int w, int h, int slot, int min, int max, int pos) {
  if (slot <= -1 || !Images) return 0;
  const int ih = Images->GetHeight(slot);
  const int d = ih / 6;
  const int bottom = y + h - ih - d;
  const int off = FaderOffset(bottom - (y + d), min, max, pos);
  MImage(x, bottom - off, w, ih, slot, "");
  return 0;
}

int TVUIDraw2::DrawImageFaderCol(int x, int y, int w, int h, int slot, int min, int max, int pos) {
  if (slot <= -1 || !Images) return 0;
  const int ih = Images->GetHeight(slot);
  const int d = ih / 6;
  const int bottom = y + h - ih - d;
  const int off = FaderOffset(bottom - (y + d), min, max, pos);
  // Uses the same placement as DrawImageFader, but passes half the image's width as the frame
  // width and draws frame 0.
  MImageFrameCol(x, bottom - off, w, ih, slot, "", Images->GetWidth(slot) / 2, 0);
  return 0;
}

int TVUIDraw2::DrawKnob(int x, int y, int w, int h, int slot, const std::string& name, int align, int size,
                        int min, int max, int pos) {
  int dx = 0;
  // Bit 1 is tested last and so wins over bit 2. For w = 100 and size = 40, align 2 centres at 30,
  // align 1 or 3 gives 60, and neither bit gives 0.
  if (align & 2) dx = (w - size) / 2;
  if (align & 1) dx = w - size;
  platform::SetViewport(x + dx, y, size, h);
  // Frame 1 is the fixed base and frame 0 the turning pointer. The slot returned here is reused
  // for the pointer and handed back for the caller to keep.
  slot = MImageFrame(x + dx, y, size, size, slot, name, size, 1);
  // An empty range has no angle: the pointer stays at 0 degrees.
  const int a = max != min ? static_cast<int>(360.0f / float(max - min) * float(pos)) : 0;
  const double c = CosDeg(a) * size, s = SinDeg(a) * size;
  platform::SetRotation(float(a));
  // The image turns about its top-left corner, so that corner is moved to keep the centre still.
  // At 0 degrees it lies half a size left of and above the centre; at 90 degrees with size 40 it
  // lies 20 right and 20 above.
  MImageFrame(x + dx + size / 2 + static_cast<int>((s - c) / 2), y + size / 2 - static_cast<int>((c + s) / 2), size,
              size, slot, name, size, 0);
  // Rotation is shared drawing state; left set, it would tilt whatever is drawn next.
  platform::SetRotation(0);
  return slot;
}
