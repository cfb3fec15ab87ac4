#include "render/wind_bend.h"

#include <cmath>

#include "gltoolkit/clock_random.h"
#include "model/deg_math.h"
#include "model/store.h"
#include "render/position_scratch.h"
#include "render/render_state.h"

namespace render {

void BendInPlace(const TModel& m, const TWind& wind, uint32_t now, std::span<gltk::Vec3> positions) {
  const float bx = wind.x * m.bend, by = wind.y * m.bend, bz = -wind.z * m.bend;
  const bool jitter = m.bendjitter > 0 && m.bendjitterspeed > 0;
  // The phase grows with the clock: in single precision it would move in
  // steps of 2 ms after about 4.7 hours, so it is kept in double.
  double phase = 0;
  float ax = 0, ay = 0, az = 0;
  if (jitter) {
    phase = double(static_cast<int32_t>(now)) * double(wind.strength / m.bendjitterspeed);
    ax = bx * m.bendjitter;
    ay = by * m.bendjitter;
    az = bz * m.bendjitter;
  }
  for (size_t k = 0; k < positions.size(); ++k) {
    const int64_t i = int64_t(m.VertexStart) + int64_t(k);
    const float w = BendVertexes[i];
    float dx = bx, dy = by, dz = bz;
    if (jitter) {
      const float s = static_cast<float>(SinD(phase + double(100 * i)));
      dx = bx + s * ax;
      dy = by + s * ay;
      dz = bz + s * az;
    }
    gltk::Vec3& p = positions[k];
    p.x = p.x + w * dx;
    p.y = p.y + w * dy;
    p.z = p.z + w * dz;
  }
}

namespace {

void BendFilled(const TModel& m, const TWind& wind, std::vector<gltk::Vec3>& out) {
  const bool jitter = m.bendjitter > 0 && m.bendjitterspeed > 0;
  BendInPlace(m, wind, jitter ? gltk::Millisecs() : 0, out);
}

}  // namespace

void BendCopy(const TModel& m, const TWind& wind, std::span<const gltk::Vec3> source) {
  std::vector<gltk::Vec3>& out = BentPositions();
  out.assign(source.begin(), source.end());
  BendFilled(m, wind, out);
}

bool BendMovesNothing(const TModel& m, const TWind& wind) {
  const float bx = wind.x * m.bend, by = wind.y * m.bend, bz = -wind.z * m.bend;
  if (!std::isfinite(bx) || !std::isfinite(by) || !std::isfinite(bz)) return false;
  if (m.bendjitter > 0 && m.bendjitterspeed > 0) {
    // The phase is the clock (below 2^31) times this rate; kept well inside
    // the float range, its sine and so the displacement stay finite.
    const float rate = wind.strength / m.bendjitterspeed;
    const float ax = bx * m.bendjitter, ay = by * m.bendjitter, az = bz * m.bendjitter;
    if (!(std::fabs(rate) < 1e20f) || !std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(az)) return false;
  }
  if (m.VertexEnd < m.VertexStart) return true;
  // A still wind moves a vertex of any finite weight by nothing; any other
  // moves every vertex whose weight is not 0.
  const bool still = bx == 0 && by == 0 && bz == 0;
  auto w = BendVertexes.Walk(m.VertexStart, m.VertexEnd);
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i, ++w) {
    if (still ? !std::isfinite(*w) : *w != 0.0f) return false;
  }
  return true;
}

}  // namespace render

int BendVertex(int32_t model, float wx, float wy, float wz) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  std::vector<gltk::Vec3>& out = render::BentPositions();
  if (!m) {
    out.clear();
    return 0;
  }
  render::CopyStoredRange(*m, out);
  render::BendFilled(*m, {wx, wy, wz, GLWindPower}, out);
  return 0;
}
