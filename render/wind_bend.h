// Wind bend: objects sway in the frame's wind. Each vertex moves by its
// weight (BendVertexes) times the object's `bend` times the wind, plus, with
// `bendjitter` above 0, an oscillation that runs with the millisecond clock
// and is 100 degrees further on from one vertex index to the next.
//
//   TWind                      wind vector (x, y, z as the frame computed it) and strength
//   BendInPlace(m, w, now, p)  p[k] (vertex VertexStart + k) displaced; no GL, no shared array
//   BendVertex(model, wx, wy, wz)  the stored positions of the object, bent by (wx, wy, wz)
//                              and GLWindPower at the clock's reading, into BentPositions()
//   BendCopy(m, w, src)        src (vertex VertexStart + k) bent by w at the clock's reading,
//                              into BentPositions(); the plant parts bend their grown positions
//   BendMovesNothing(m, w)     BendVertex would leave every position as stored: the displacement
//                              is finite (a non-finite one turns even a 0 weight's position into
//                              NaN), and either it is 0 and every weight finite, or every weight is
//                              0; the kept buffers draw such an object from its stored positions
//
// Per vertex i with weight w and base = (wx, wy, -wz) * bend (z negated: the
// renderers send (x, y, -z), so the drawn displacement is w * bend * wind):
//   bendjitter <= 0                      p += w * base
//   bendjitter > 0, bendjitterspeed > 0  phase = now * (strength / bendjitterspeed) degrees,
//                                        s = sin(phase + 100 * i), p += w * (base + s * base * bendjitter)
//   bendjitter > 0, bendjitterspeed <= 0 p += w * base (a file can carry the value; the
//                                        rate would divide by zero)
// The clock is read once per call and only in the jitter case.
#pragma once

#include <cstdint>
#include <span>

#include "gltoolkit/gl_matrix.h"

class TModel;

namespace render {

struct TWind {
  float x = 0, y = 0, z = 0;
  float strength = 0;  // GLWindPower: scales the sway's rate
};

void BendInPlace(const TModel& m, const TWind& wind, uint32_t now, std::span<gltk::Vec3> positions);
void BendCopy(const TModel& m, const TWind& wind, std::span<const gltk::Vec3> source);
bool BendMovesNothing(const TModel& m, const TWind& wind);

}  // namespace render

int BendVertex(int32_t model, float wx, float wy, float wz);
