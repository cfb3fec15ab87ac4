// [SECTION] Text buttons: the common face, then a colour swatch, an empty
// mark or an amount at the right end, chosen by draw kind.
#include <string>

#include "core/core3d.h"
#include "core/voxel_cells.h"
#include "editor/views/color_palette.h"
#include "editor/views/painters.h"
#include "editor/views/rig_marks.h"
#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace views {

namespace {

// The square of side nHeight at the control's right end holds the extras.
int ExtraLeft(const TMControl& c) { return c.nX1 - c.nHeight; }

// The square keeps a 4-pixel margin: at height 20 and nX1 100 it covers 84 to 96 across.
void Swatch(const TMControl& c, int r, int g, int b, int a) {
  const float side = float(c.nHeight - 8);
  MColorBox(float(ExtraLeft(c) + 4), float(c.nY + 4), side, side, 6, r, g, b, a);
}

void EmptyMark(const TMControl& c) {
  const int left = ExtraLeft(c);
  platform::SetColor(10, 10, 10);
  platform::DrawLine(float(left + 3), float(c.nY + 3), float(c.nX1 - 4), float(c.nY1 - 4));
  platform::DrawLine(float(left + 4), float(c.nY1 - 4), float(c.nX1 - 4), float(c.nY + 3));
  MFrame(float(left + 3), float(c.nY + 3), float(c.nHeight - 6), float(c.nHeight - 6));
}

// Prints ColModify as a signed offset from its neutral 128: 128 shows 0 and 200 shows 72. Widening
// to 64 bits keeps the subtraction from overflowing.
void Amount(const T3dCore& app, const TMControl& c) {
  platform::SetColor(10, 10, 10);
  platform::DrawText(std::to_string(int64_t(app.ColModify) - 128), float(c.nX1 - 30), float(c.nY + 1));
}

// Any selector other than 1 falls back to swatch 0, so the index stays inside the pair.
const TRGBALColor& EditedSwatch(const T3dCore& app) { return app.ColSRGB[app.ColorSelector == 1 ? 1 : 0]; }

// The colour of the voxel on the snap corner, when the corner holds one whose
// face and palette entry exist.
bool VoxelColor(T3dCore& app, SceneColor* out) {
  // The value returned is used as an object index, not a colour; the colour comes from that
  // object's face through the palette. Each lookup can fail, and then out must not be relied on.
  const int v = app.GetVoxelColor(float(gSnapX), float(gSnapY), float(gSnapZ));
  const TModel* m = LiveModel(v);
  const TFaceColor* face = m ? VoxelColourFace(*m) : nullptr;
  if (!face || !SceneColorAt(face->col1, out)) return false;
  out->a = 255;  // the palette's alpha is not shown
  return true;
}

// The frame and the letter are drawn even when the start colour has no entry; only the swatch is
// left out.
void StartColor(const T3dCore& app, const TMControl& c) {
  // The scene group's indices name Colors entries; the user groups' name cells.
  if (app.ColGroup == kSceneGroup) {
    SceneColor s;
    if (SceneColorAt(app.CurrentStartColor, &s)) Swatch(c, s.r, s.g, s.b, s.a);
  } else if (const TRGBALColor* e = GroupEntry(app, app.ColGroup, app.CurrentStartColor)) {
    Swatch(c, e->r, e->g, e->b, e->a);
  }
  const int left = ExtraLeft(c);
  platform::SetColor(10, 10, 10);
  MFrame(float(left + 3), float(c.nY + 3), float(c.nHeight - 6), float(c.nHeight - 6));
  platform::DrawText("s", float(left + 5), float(c.nY + 1));
}

void DrawExtra(T3dCore& app, const TMControl& c) {
  namespace K = ControlCodes;
  // Kinds without a case here, such as PictureButton, stay plain text buttons.
  switch (c.nDrawType) {
    case K::VoxelColorGrabButton: {
      SceneColor s;
      if (VoxelColor(app, &s)) {
        Swatch(c, s.r, s.g, s.b, s.a);
      } else {
        EmptyMark(c);
      }
      break;
    }
    case K::TintButton: {
      const TRGBALColor& e = EditedSwatch(app);
      // The tint amount serves as alpha, so a weaker tint shows more of what MColorBox puts behind
      // the colour.
      Swatch(c, e.r, e.g, e.b, app.ColorTint);
      break;
    }
    case K::ModifyButton: case K::RandomColorButton: case 100163: case 100164:
      Amount(app, c);
      break;
    case K::VertexColorSum:
      if (app.GotVertexColor == 0) {
        EmptyMark(c);
      } else {
        const TRGBAColor& v = app.ColVertexRGBA;
        // These float channels are only truncated, not multiplied by 255 as SceneColorAt does with
        // palette entries, so they have to arrive in byte range.
        Swatch(c, TruncPixel(v.r), TruncPixel(v.g), TruncPixel(v.b), TruncPixel(v.a));
      }
      break;
    case K::ColorAssignButton: {
      const TRGBALColor& e = EditedSwatch(app);
      // Opacity comes from the picked colour, since SettleSwatches updates only r, g and b of the
      // edited swatch.
      Swatch(c, e.r, e.g, e.b, app.ColRGB.a);
      break;
    }
    case K::ColorSpreadButton: StartColor(app, c); break;
    case K::ColorPasteButton: {
      // The copied colour carries its own alpha, independent of the current picker and selector.
      const TRGBALColor& e = app.ColorCopy;
      Swatch(c, e.r, e.g, e.b, e.a);
      break;
    }
    default: break;
  }
}

}  // namespace

// Layers go from back to front: face, faint inner frame, label, then the border, which turns
// yellow under the pointer.
void PaintCommandButton(T3dCore& app, const TMControl& c) {
  if (c.bSelected == 0) {
    MSetCols(124, 124, 124, 255, 104, 104, 104, 255);
  } else {
    MSetCols(64, 64, 64, 255, 84, 84, 84, 255);
  }
  MRoundRect(c.nX + 1, c.nY + 1, c.nWidth - 2, c.nHeight - 2, 1, 1, 1, 1);
  MSetCols(255, 255, 255, 30, 0, 0, 0, 30);
  MRoundFrame(c.nX + 1, c.nY + 1, c.nWidth - 1, c.nHeight - 1, 2, 2, 2, 2);
  MText(c.nX + 5, c.nY, c.nWidth, c.nHeight, c.bTextStyle, c.bAlign, c.strText);
  if (c.bOver != 0) {
    MSetCols(254, 254, 84, 255, 254, 254, 84, 255);
  } else {
    MSetCols(38, 38, 38, 255, 38, 38, 38, 255);
  }
  MRoundFrame(c.nX, c.nY, c.nWidth, c.nHeight, 2, 2, 2, 2);
  // The extra comes last so that it lies over a label long enough to reach the right end; the
  // label is given the full control width.
  DrawExtra(app, c);
}

}  // namespace views
