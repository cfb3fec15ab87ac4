#include "render/wind_bend.h"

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
