/*
 * Turns a phase into a shaped value chosen by curve kind. GetRange01 and GetRange go through
 * Shape01, which tries Wave first and then its own switch. GetRange360 calls Wave with a centre of
 * 180 but keeps its own switch, as its lines and steps are not one multiple of the 0..1 shapes.
 * Kind 17 ignores the phase and clamps a caller's value, so each public function handles it
 * separately.
 */
#include "gltoolkit/curve_shapes.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.017453292519943295;

double SinDeg(double a) { return std::sin(a * kDegToRad); }
double CosDeg(double a) { return std::cos(a * kDegToRad); }

// The wave of kinds 6, 7 and 10..16, centred on `mid` with amplitude `mid`.
// Returns false for a kind that is no wave.
bool Wave(double x, int32_t kind, double mid, double& out) {
  switch (kind) {
    case 6: out = mid + mid * SinDeg(359 * x); return true;
    case 7: out = mid + mid * CosDeg(359 * x); return true;
    case 10: out = mid + mid * CosDeg(359 * (0.5 * x + 0.5)); return true;
    case 11: out = mid + mid * SinDeg(359 * 0.25 * x); return true;
    case 12: out = mid + mid * CosDeg(359 * (0.25 * x + 0.5)); return true;
    case 13: out = mid + mid * CosDeg(359 * 0.5 * x); return true;
    case 14: out = mid + mid * SinDeg(359 * (0.25 * x + 0.5)); return true;
    case 15: out = mid + mid * CosDeg(359 * 0.25 * x); return true;
    // The 180 is added to the phase, not the angle: 359 * 180 = 64620 degrees is 179.5 turns, so x
    // = 0 starts at the wave's low point, 0.
    case 16: out = mid + mid * CosDeg(359 * (x + 180)); return true;
    default: return false;
  }
}

// The 0..1 shape of every kind but 17; false for kind 17 and unknown kinds.
bool Shape01(double x, int32_t kind, double& out) {
  if (Wave(x, kind, 0.5, out)) return true;
  switch (kind) {
    case 1: out = 1 - x; return true;
    case 2: out = x; return true;
    case 3: out = 0; return true;
    case 4: out = 1; return true;
    case 5: out = 0.5; return true;
    // Rises to 1 at x = 0.5 and falls again: 0.75 gives 1 - 2 * 0.25 = 0.5. The phase is not
    // limited here, so 1.5 gives -1.
    case 8: out = x >= 0.5 ? 1 - 2 * (x - 0.5) : 2 * x; return true;
    case 9: out = x >= 0.5 ? 2 * (x - 0.5) : 1 - 2 * x; return true;
    case 18: out = x >= 0.5 ? 0 : 1 - 2 * x; return true;
    case 19: out = x >= 0.5 ? 1 : 2 * x; return true;
    case 20: out = x >= 0.5 ? 1 - 2 * (x - 0.5) : 1; return true;
    case 21: out = x >= 0.5 ? 2 * (x - 0.5) : 0; return true;
    case 22: out = x >= 0.5 ? 1 : 0; return true;
    case 23: out = x >= 0.25 ? 1 : 0; return true;
    default: return false;
  }
}

// extra limited to 0..top; below 0 or NaN gives 0.
double Clamp(double extra, double top) {
  // Negated because a NaN would slip past a plain extra < 0 test.
  if (!(extra >= 0)) return 0;
  return extra > top ? top : extra;
}

}  // namespace

float GetRange01(float x, int32_t kind, float extra) {
  if (kind == 17) return static_cast<float>(Clamp(extra, 1));
  double v = 0;
  return Shape01(x, kind, v) ? static_cast<float>(v) : 0.0f;
}

float GetRange360(float xf, int32_t kind, float extra) {
  const double x = xf;
  double v = 0;
  if (Wave(x, kind, 180, v)) return static_cast<float>(v);
  switch (kind) {
    case 1: v = 180 - 180 * x; break;
    case 2: v = 180 * x; break;
    case 3: v = 0; break;
    case 4: v = 359; break;
    case 5: v = 180; break;
    case 8: v = x >= 0.5 ? 360 - 360 * 2 * (x - 0.5) : 360 * 2 * x; break;
    case 9: v = x >= 0.5 ? 360 * 2 * (x - 0.5) : 360 - 360 * 2 * x; break;
    case 17: v = Clamp(extra, 360); break;
    case 18: v = x >= 0.5 ? 0 : 360 - 360 * 2 * x; break;
    // The ramp nears 360 just below x = 0.5, then holds 359, a drop of about one degree.
    case 19: v = x >= 0.5 ? 359 : 360 * 2 * x; break;
    case 20: v = x >= 0.5 ? 360 - 360 * 2 * (x - 0.5) : 359; break;
    case 21: v = x >= 0.5 ? 360 * 2 * (x - 0.5) : 0; break;
    case 22: v = x >= 0.5 ? 359 : 0; break;
    case 23: v = x >= 0.25 ? 359 : 0; break;
    default: v = 0; break;
  }
  return static_cast<float>(v);
}

float GetRange(float base, float range, float t, int32_t kind, float limit) {
  const double lo = base;
  const double hi = lo + static_cast<double>(range);
  // With base 10 and range 5, a limit of 12 stays 12, 20 becomes 15, and 3 or NaN gives 10.
  if (kind == 17) {
    if (!(limit >= lo)) return base;
    return static_cast<float>(limit > hi ? hi : static_cast<double>(limit));
  }
  double v = 0;
  if (!Shape01(t, kind, v)) return 0.0f;
  return static_cast<float>(lo + static_cast<double>(range) * v);
}
