// The colour operations that reach the drawing layer's current colour.
#include "framework/color.h"
#include "platform/draw2d.h"

// The casts cut toward zero: 255 at factor 0.5 gives 127.
int TMColor::SetFGDark(float factor) const {
  platform::SetColor(static_cast<int>(r * factor), static_cast<int>(g * factor),
                     static_cast<int>(b * factor));
  return 0;
}

int TMColor::SetFG() const {
  platform::SetColor(r, g, b);
  return 0;
}

namespace {

// Scales first and clamps after: 200 at factor 1.5 comes to 300 and is held at 255.
int ScaleClamp(int component, float factor) {
  const int v = static_cast<int>(component * factor);
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

int ShiftClamp(int component, int delta) {
  const int v = component + delta;
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

}  // namespace

// Reads the current colour and writes it back, so calls compound: halving 255 twice gives 127,
// then 63.
int MultiplyColor(float factor) {
  int r, g, b;
  platform::GetColor(&r, &g, &b);
  platform::SetColor(ScaleClamp(r, factor), ScaleClamp(g, factor), ScaleClamp(b, factor));
  return 0;
}

int ModifyColor(int delta) {
  int r, g, b;
  platform::GetColor(&r, &g, &b);
  platform::SetColor(ShiftClamp(r, delta), ShiftClamp(g, delta), ShiftClamp(b, delta));
  return 0;
}
