/*
 * Turns a scene's animation channels into matrix and tint changes at draw time. A caller takes the
 * elapsed time once, then ApplyAnimChannels runs each active channel through AnimValue, which
 * picks a phase, shapes it by the wave and applies scale and offset. The results go straight into
 * the current GL matrix, so channel order matters: a move after a turn follows the turned axes.
 */
#include "render/anim_channels.h"

#include <cmath>

#include "gltoolkit/clock_random.h"
#include "gltoolkit/gl_api.h"
#include "render/render_state.h"

namespace render {

double DrawElapsed() {
  // Subtracting unsigned and then reading the result as signed survives a clock wrap: a clock of 5
  // against a GlobalTime of -11 gives 16.
  return static_cast<double>(static_cast<int32_t>(gltk::Millisecs() - static_cast<uint32_t>(GlobalTime)));
}

double AnimPhase(const TAnim& c, double elapsed, int32_t animRun, int32_t runTime) {
  if (c.speed > 0 && animRun != 0) {
    double t = std::fmod((elapsed + c.timeoffset) * static_cast<double>(c.fSpeed), 1000.0) / 1000.0;
    // fmod keeps the sign of its dividend, so a negative fSpeed needs this lift: 500 ms at -0.5
    // gives -0.25, then 0.75.
    if (c.reverse != 0) t += 1;
    return t;
  }
  const double t = runTime / 1000.0;
  return c.reverse != 0 ? 1 - t : t;
}

double AnimShape(int32_t wave, double t) {
  switch (wave) {
    case 1:
      // Tested from the highest step down, so the first match is the right one: 0.6 gives 0.5.
      if (t >= 0.75) return 0.75;
      if (t >= 0.5) return 0.5;
      if (t >= 0.25) return 0.25;
      return 0;
    case 2:
      return t >= 0.5 ? 1 - 2 * (t - 0.5) : 2 * t;
    case 3:
      return t >= 0.5 ? 1 : 0;
    default:
      return t;
  }
}

double AnimValue(const TAnim& c, double elapsed, int32_t animRun, int32_t runTime) {
  return AnimShape(c.wave, AnimPhase(c, elapsed, animRun, runTime)) * static_cast<double>(c.scale) +
         static_cast<double>(c.offset);
}

}  // namespace render

void ApplyAnimChannels(const TAnimChannels& channels, double elapsed, float& red, float& green, float& blue,
                       render::TAnimShift* shift) {
  gltk::GLApi& gl = gltk::Gl();
  for (const TAnimRef& channel : channels) {
    if (!channel || channel->send <= 0) continue;
    const double v = render::AnimValue(*channel, elapsed, gAnimRun, gRunTime);
    const float f = static_cast<float>(v);
    const float turn = static_cast<float>(360 * v);
    switch (channel->send) {
      case 1: gl.Rotate(turn, 0, 1, 0); break;
      case 2: gl.Rotate(turn, 0, 0, 1); break;
      case 3:
        gl.Translate(f, 0, 0);
        if (shift) shift->x = static_cast<float>(shift->x + v);
        break;
      case 4:
        gl.Translate(0, f, 0);
        if (shift) shift->y = static_cast<float>(shift->y + v);
        break;
      case 5:
        gl.Translate(0, 0, static_cast<float>(-v));
        // The shift is kept in model coordinates, whose z runs opposite to the drawing's, hence +v
        // here against -v above.
        if (shift) shift->z = static_cast<float>(shift->z + v);
        break;
      case 6: gl.Scale(f, 1, 1); break;
      case 7: gl.Scale(1, f, 1); break;
      case 8: gl.Scale(1, 1, f); break;
      case 9: gl.Scale(f, 1, f); break;
      case 10: gl.Scale(f, f, f); break;
      case 11:
        // Tint channels compound: two with v 0.5 leave a quarter of the colour.
        red = static_cast<float>(red * v);
        green = static_cast<float>(green * v);
        blue = static_cast<float>(blue * v);
        break;
      case 12:
      case 13: gl.Rotate(turn, 1, 0, 0); break;
      case 14: gl.Scale(1, f, f); break;
      default: break;
    }
  }
}
