// The single pictures: the visibility eye, the status-bar help mark and the
// hue picker.
#include "pictures.h"

#include "bitmap_font.h"
#include "detmath.h"
#include "pen.h"

#include <algorithm>
#include <cmath>

namespace resgen {

Canvas EyeImage() {
  // Drawn white: the object list tints it (white or yellow) and shows it at
  // 12 x 12 opaque and 16 x 16 nearly transparent.
  Canvas c(32, 32);
  Pen p(c);
  std::vector<Vec> lid;
  for (int i = 0; i <= 16; ++i) lid.push_back({2 + 28.0 * i / 16, 16 - 10 * Sin(kPi * i / 16)});
  for (int i = 15; i > 0; --i) lid.push_back({2 + 28.0 * i / 16, 16 + 10 * Sin(kPi * i / 16)});
  p.Fill(lid, Grey(255, 0.25));
  p.Stroke(lid, true, 3.0, Grey(255));
  p.Disc({16, 16}, 7.5, Grey(255));
  p.CutDisc({16, 16}, 3.2);
  p.Disc({18.5, 13.5}, 1.6, Grey(255));
  return c;
}

Canvas InfoMiniImage() {
  // Shown left of "Help:" texts on the grey status bar, at the bar's height.
  Canvas c(32, 32);
  Pen p(c);
  p.Disc({16, 16}, 14.5, Rgb(40, 110, 200));
  p.Ring({16, 16}, 14.5, 2.0, Grey(255));
  p.Disc({16, 9}, 2.6, Grey(255));
  p.RoundRect(13.8, 13, 18.2, 25, 1, Grey(255));
  return c;
}

Canvas HueImage() {
  // Each pixel shows the colour a press there picks: across, six 128-wide
  // hue segments (red, yellow, green, cyan, blue, magenta, back to red);
  // down, white at the top, the pure hue at mid height, black at the bottom.
  constexpr int kW = 768, kH = 256;
  Canvas c(kW, kH);
  c.Shade({0, 0, double(kW), double(kH)}, [](double x, double y) {
    const double h = x;  // pixel centre
    double r, g, b;
    if (h < 128) { r = 255; g = 2 * h; b = 0; }
    else if (h < 256) { r = 255 - 2 * (h - 128); g = 255; b = 0; }
    else if (h < 384) { r = 0; g = 255; b = 2 * (h - 256); }
    else if (h < 512) { r = 0; g = 255 - 2 * (h - 384); b = 255; }
    else if (h < 640) { r = 2 * (h - 512); g = 0; b = 255; }
    else { r = 255; g = 0; b = 255 - 2 * (h - 640); }
    r = std::clamp(r, 0.0, 255.0);
    g = std::clamp(g, 0.0, 255.0);
    b = std::clamp(b, 0.0, 255.0);
    const double v = 2.0 * y / kH;
    if (v < 1.0) {
      const double t = (1 - v) * 255;
      r = r * v + t;
      g = g * v + t;
      b = b * v + t;
    } else {
      const double k = 1 - (v - 1);
      r *= k;
      g *= k;
      b *= k;
    }
    return Rgba{r / 255, g / 255, b / 255, 1};
  });
  return c;
}

}  // namespace resgen
