// The painters that PaintCustom (custom_paint.h) dispatches to, one line each,
// with the file that holds them. Each paints one control from its fields and
// the editor state. Two work state out first, by a step of their own that
// PaintedState (custom_paint.h) also runs without painting: the swatches'
// (SettleSwatches) and the object list's walk (object_list.h).
#pragma once

#include <functional>

class T3dCore;
class TMControl;

namespace views {

// [SECTION] Buttons (selector_button.cpp, command_button.cpp)
void PaintIconButton(T3dCore& app, const TMControl& c);      // body and picture, or the caption for -1
void PaintTextSelector(T3dCore& app, const TMControl& c);    // body and caption
void PaintCommandButton(T3dCore& app, const TMControl& c);   // text button and its colour extra

// The selector-button body that icon buttons, text selectors and the storm
// previews share: the face (dark with a top shade and a yellow glow when
// selected, mid-grey with a bottom shade when not), the inner outline
// (yellow under the pointer, else grey 144), the content colour (white
// under the pointer, else 230), then `content`, then the dark outer outline.
void DrawSelectorButton(int x, int y, int w, int h, bool selected, bool over, const std::function<void()>& content);

// Frame `frame` of a picture strip (square frames side by side), only when
// the strip has that frame: one past its end would draw a wrapped picture.
void DrawStripFrame(int x, int y, int w, int h, const char* strip, int frame);

// [SECTION] Slider (slider_paint.cpp)
void PaintSlider(T3dCore& app, const TMControl& c);

// [SECTION] Colour panel (color_palette.cpp, color_bars.cpp)
void PaintPalette(T3dCore& app, const TMControl& c);   // hue picture, or the colour groups
void PaintHue(T3dCore& app, const TMControl& c);
void PaintSwatches(T3dCore& app, const TMControl& c);  // SettleSwatches, then the two swatches
// The edited swatch (ColSRGB) brought up to date with the picked colour, and
// a picked user colour written back to its cell: what the swatches' painter
// works out before it paints.
void SettleSwatches(T3dCore& app);
void PaintColorBar(T3dCore& app, const TMControl& c);  // every bar kind

// [SECTION] Object list and information panel (object_list.cpp, object_info.cpp)
void PaintObjectList(T3dCore& app, const TMControl& c);  // DrawObjectList on the control
void PaintObjectInfo(T3dCore& app, const TMControl& c);  // identity, index and counts, by kind
void PaintColorList(T3dCore& app, const TMControl& c);   // the current object's colours

// [SECTION] Level of detail and backgrounds (lod_buttons.cpp, panel_backgrounds.cpp)
void PaintLevelOfDetail(T3dCore& app, const TMControl& c);
void PaintBackground(T3dCore& app, const TMControl& c);  // every background kind

// [SECTION] 2D view frames (draw_view.cpp, rulers_corner.cpp)
void PaintView2D(T3dCore& app, const TMControl& c);       // DrawView
void PaintRulerTop(T3dCore& app, const TMControl& c);     // ridged strip along x
void PaintRulerLeft(T3dCore& app, const TMControl& c);    // ridged strip along y; also the list scroll strips
void PaintViewCorner(T3dCore& app, const TMControl& c);   // reset button of the view tool

}  // namespace views
