// [SECTION] Panel backgrounds: drawn early in their pages, under the controls.
#include "editor/views/painters.h"
#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/kit_background.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "platform/draw2d.h"

namespace views {

void PaintBackground(T3dCore&, const TMControl& c) {
  namespace K = ControlCodes;
  switch (c.nDrawType) {
    case K::ToolbarBackground:  // transparent at the top, darkening downward
      MSetCols(0, 0, 0, 0, 0, 0, 0, 40);
      MRectFade(c.nX, c.nY, c.nWidth, c.nHeight);
      break;
    case K::SidePanelBackground:
      platform::SetColor(50, 50, 50);
      platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
      break;
    case K::BrowserDetailsBackground:  // a shade over the upper 70 percent only
      MSetCols(0, 0, 0, 95, 0, 0, 0, 0);
      MRectFade(c.nX, c.nY, c.nWidth, static_cast<int>(float(c.nHeight) * 0.7f));
      break;
    case K::FooterBackground:
      MBackground(c.nX, c.nY, c.nWidth, c.nHeight, c.nX1, c.nY1, 6, 18, 0, "");
      break;
    default: break;
  }
}

}  // namespace views
