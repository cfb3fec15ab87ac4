#include "gltoolkit/gradient.h"

#include <algorithm>
#include <initializer_list>

#include "gltoolkit/gl_api.h"
#include "platform/trunc_int.h"

namespace {

// The ramp position of edit point p: 0, 12, 25, 37, 50, 62, 75, 87, 100.
int PointPosition(int32_t point) { return int(float(point) * 12.5f); }

int32_t ClampPoint(int32_t point) { return std::clamp(point, 0, TGradient::kPoints - 1); }

// The ramp entry a position reads; the ramp's ends for anything beyond it.
size_t RampIndex(float position) {
  return size_t(std::clamp(platform::TruncInt(position), 0, TGradient::kSteps - 1));
}

struct Channel {
  const std::array<int32_t, 10>& edit;
  std::array<float, TGradient::kSteps>& ramp;
};

// One straight-line walk from point 0 to each next point that any of the
// channels sets, filling every channel's ramp from its edit entries. A
// channel's own entry is used even where it is unset (-1) while another
// channel sets the point.
void Spread(std::initializer_list<Channel> channels) {
  const auto is_set = [&](int p) {
    return std::any_of(channels.begin(), channels.end(), [&](const Channel& c) { return c.edit[size_t(p)] > -1; });
  };
  int i = 0;
  while (i < TGradient::kPoints - 1) {
    int next = i + 1;
    while (next < TGradient::kPoints && !is_set(next)) ++next;
    if (next >= TGradient::kPoints) return;
    const float span = float(next - i) * 12.5f;
    for (const Channel& c : channels) {
      float value = float(c.edit[size_t(i)]) / 255.0f;
      const float step = (float(c.edit[size_t(next)]) / 255.0f - value) / span;
      for (int k = PointPosition(i); k <= PointPosition(next); ++k) {
        c.ramp[size_t(k)] = value;
        value += step;
      }
    }
    i = next;
  }
}

}  // namespace

TGradient::TGradient() {
  redEdit.fill(0);
  greenEdit.fill(0);
  blueEdit.fill(0);
  alphaEdit.fill(0);
  for (int p = 0; p < kPoints; ++p) {
    redEdit[size_t(p)] = greenEdit[size_t(p)] = blueEdit[size_t(p)] = alphaEdit[size_t(p)] = -1;
  }
  SetEditCol(0, 1.0f, 1.0f, 0.0f);
  SetEditAlpha(0, 0.0f);
  SetEditCol(4, 0.0f, 1.0f, 0.0f);
  SetEditAlpha(4, 1.0f);
  SetEditCol(8, 1.0f, 0.0f, 1.0f);
  SetEditAlpha(8, 0.0f);
  CalculateSpread();
}

int TGradient::CalculateSpread() {
  CalculateRGBSpread();
  CalculateAlphaSpread();
  return 0;
}

int TGradient::CalculateRGBSpread() {
  Spread({{redEdit, red}, {greenEdit, green}, {blueEdit, blue}});
  return 0;
}

int TGradient::CalculateAlphaSpread() {
  Spread({{alphaEdit, alpha}});
  return 0;
}

int TGradient::SetEditCol(int32_t point, float r, float g, float b) {
  const int32_t p = ClampPoint(point);
  const size_t at = size_t(PointPosition(p));
  red[at] = r;
  green[at] = g;
  blue[at] = b;
  redEdit[size_t(p)] = platform::TruncInt(r * 255.0f);
  greenEdit[size_t(p)] = platform::TruncInt(g * 255.0f);
  blueEdit[size_t(p)] = platform::TruncInt(b * 255.0f);
  return 0;
}

int TGradient::SetEditAlpha(int32_t point, float a) {
  const int32_t p = ClampPoint(point);
  alpha[size_t(PointPosition(p))] = a;
  alphaEdit[size_t(p)] = platform::TruncInt(a * 255.0f);
  return 0;
}

int TGradient::SetGLColor(float position) const {
  const size_t k = RampIndex(position);
  gltk::Gl().Color(red[k], green[k], blue[k], alpha[k]);
  return 0;
}

int TGradient::SetGLRGB(float position) const {
  const size_t k = RampIndex(position);
  gltk::Gl().SecondaryColor(red[k], green[k], blue[k]);
  return 0;
}
