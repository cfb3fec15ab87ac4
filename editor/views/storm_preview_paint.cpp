// [SECTION] The storm previews: the selector-button face around a particle
// picture, a property's curve or the band of the three life colours.
#include "core/core3d.h"
#include "core/view_state.h"
#include "editor/views/current_storm.h"
#include "editor/views/painters.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "gltoolkit/curve_shapes.h"
#include "model/storm_define.h"
#include "platform/draw2d.h"

namespace views {

namespace {

// Paints small previews of a storm's settings on the face shared with the selector buttons. Each
// painter passes its drawing to Face as a closure, which runs inside DrawSelectorButton before the
// outer frame goes on. The picture comes from the app's particle numbers, while the curve and the
// colour band read the current storm record and must cope with there being none.
constexpr int kPictureSide = 128, kMapColumns = 16;

// The body is called before this returns, so closures may capture the painter's locals by
// reference.
void Face(const TMControl& c, const std::function<void()>& body) {
  DrawSelectorButton(c.nX, c.nY, c.nWidth, c.nHeight, c.bSelected != 0, c.bOver != 0, body);
}

int CurveKind(const TStormDefine& st, int id) {
  switch (id) {
    case 843: return st.ABMix;
    case 819: return st.alphakind;
    case 844: return st.scalekind;
    case 845: return st.rotatekind;
    default: return -1;
  }
}

}  // namespace

void PaintStormPicture(T3dCore& app, const TMControl& c) {
  Face(c, [&] {
    const float x = float(c.nX + 6), y = float(c.nY + 6), w = float(c.nWidth - 12), h = float(c.nHeight - 12);
    if (!ParticleMapImage) {
      platform::SetColor(150, 50, 50);
      platform::DrawRect(x, y, w, h);
      return;
    }
    platform::SetAlpha(1.0f);
    platform::SetColor(0, 0, 0);
    platform::DrawRect(x, y, w, h);
    const int n = c.nDrawType == ControlCodes::StormParticleAPreview ? app.StormParticleA : app.StormParticleB;
    platform::SetColor(255, 255, 255);
    // Cuts one 128-pixel cell out of the map. The integer division must come before the
    // multiplication: n 37 gives column 5 and row 2, so the source starts at 640, 256.
    platform::DrawSubImageRect(ParticleMapImage, x, y, w, h, float(n % kMapColumns * kPictureSide),
                               float(n / kMapColumns * kPictureSide), kPictureSide, kPictureSide, 0, 0, 0);
  });
}

void PaintStormCurve(T3dCore& app, const TMControl& c) {
  Face(c, [&] {
    const TStormDefine* st = CurrentStorm(app);
    const int kind = st ? CurveKind(*st, c.nID) : -1;
    // No storm, or a control of no property: a flat line at the bottom.
    const float range = kind >= 0 ? 1.0f : 0.0f;
    const int shape = kind >= 0 ? kind : 0;
    const float x = float(c.nX), y1 = float(c.nY1), H = float(c.nHeight - 6), step = float(c.nWidth) / 100;
    platform::SetColor(255, 205, 0);
    // Leaves 3 pixels above and below: at height 46, H is 40, so 0 lies at y1 - 3 and 1 at y1 -
    // 43.
    auto point_y = [&](int i) { return y1 - GetRange(0, range, float(i) / 100, shape, 0) * H - 3; };
    for (int i = 1; i <= 100; ++i) {
      platform::DrawLine(x + float(i - 1) * step, point_y(i - 1), x + float(i) * step, point_y(i));
    }
  });
}

void PaintStormColorBand(T3dCore& app, const TMControl& c) {
  Face(c, [&] {
    const TStormDefine* st = CurrentStorm(app);
    // Leaves the bare button face.
    if (!st) return;
    auto byte = [](float unit) { return int(unit * 255); };
    const float x = float(c.nX), y = float(c.nY), w = float(c.nWidth), h = float(c.nHeight), cm = st->colMiddle;
    MSetCols(byte(st->colARed), byte(st->colAGreen), byte(st->colABlue), 255, byte(st->colBRed),
             byte(st->colBGreen), byte(st->colBBlue), 255);
    MFadeHRect(x + 4, y + 4, w * cm, h - 8);
    MSetCols(byte(st->colBRed), byte(st->colBGreen), byte(st->colBBlue), 255, byte(st->colCRed),
             byte(st->colCGreen), byte(st->colCBlue), 255);
    // Starts where the first fade ended, in the same colour B, so no seam shows. With w 108 and cm
    // 0.5 the first runs from 4 to 58 and this one from 58 to 104, 4 pixels short of the edge.
    MFadeHRect(x + w * cm + 4, y + 4, w - w * cm - 8, h - 8);
  });
}

}  // namespace views
