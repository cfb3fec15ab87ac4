/*
 * Measures boxes by scanning stored vertices and leaves the result in process-wide variables. A
 * polygon is measured directly and a group by joining its members' boxes; GetGLModelBounds then
 * reads the variables back, widens flat axes and stores them again. CalculateSurfaceNormal stands
 * apart and writes its own three results.
 */
#include "render/model_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/editor_modes.h"
#include "model/store.h"
#include "render/group_walk.h"
#include "render/render_state.h"

namespace {

struct TBox {
  std::array<float, 3> lo{}, hi{};
};

TBox Current() { return {{CollideXMin, CollideyMin, CollidezMin}, {CollideXMax, CollideyMax, CollidezMax}}; }

void Store(const TBox& b) {
  CollideXMin = b.lo[0], CollideyMin = b.lo[1], CollidezMin = b.lo[2];
  CollideXMax = b.hi[0], CollideyMax = b.hi[1], CollidezMax = b.hi[2];
}

// The box of an object's own vertices, or nothing for an object without any.
bool MeasureObject(int32_t model, float scale, TBox& box) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  // VertexEnd is inclusive, so equal start and end mean one vertex and only a smaller end means
  // none.
  if (!m || m->VertexEnd < m->VertexStart) return false;
  const auto at = [scale](const TVertexSel& v) { return std::array<float, 3>{v.x * scale, v.y * scale, v.z * scale}; };
  // Starting both corners at the first vertex keeps lo <= hi, so a coordinate below lo cannot also
  // be above hi and the else below loses nothing.
  box.lo = box.hi = at(Vertexes[m->VertexStart]);
  for (int32_t i = m->VertexStart; i <= m->VertexEnd; ++i) {
    const std::array<float, 3> p = at(Vertexes[i]);
    for (size_t k = 0; k < 3; ++k) {
      if (p[k] < box.lo[k]) {
        box.lo[k] = p[k];
      } else if (p[k] > box.hi[k]) {
        box.hi[k] = p[k];
      }
    }
  }
  return true;
}

TBox GroupBox(const TModel& group, float scale) {
  TBox running;
  for (int32_t s = 0; s <= render::kLastGroupSlot; ++s) {
    const TGroup* slot = group.GroupObjects[size_t(s)].get();
    TBox member;
    if (!slot || slot->Deleted != 0 || slot->Visible == 0 || !MeasureObject(slot->Model, scale, member)) continue;
    const std::array<float, 3> move = {slot->Move.x, slot->Move.y, slot->Move.z};
    // The move is added after scaling: a vertex at 2 with scale 3 and Move 1 ends at 7.
    for (size_t k = 0; k < 3; ++k) member.lo[k] += move[k], member.hi[k] += move[k];
    // Only slot 0 replaces the starting zeros. If it is skipped and the first measured member
    // spans 5..8, the result spans 0..8.
    if (s == 0) running = member;
    for (size_t k = 0; k < 3; ++k) {
      running.lo[k] = std::min(running.lo[k], member.lo[k]);
      running.hi[k] = std::max(running.hi[k], member.hi[k]);
    }
  }
  return running;
}

}  // namespace

int GetGLModelBoundsPure(int32_t model, float scale) {
  TBox box;
  if (MeasureObject(model, scale, box)) Store(box);
  return 0;
}

int GetGLModelBounds(int32_t model, float scale) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  if (m && m->nType == ModelType::Polygon) GetGLModelBoundsPure(model, scale);
  if (m && m->nType == ModelType::Group) Store(GroupBox(*m, scale));
  // Reads whatever the variables hold now, so when nothing was measured above, the earlier box is
  // the one widened and stored.
  TBox box = Current();
  for (size_t k = 0; k < 3; ++k) {
    // A flat axis at 5 becomes 4.99..5. A reversed one with lo 7 and hi 3 becomes 2.99..3, keeping
    // hi.
    if (box.lo[k] >= box.hi[k]) box.lo[k] = box.hi[k] - 0.01f;
    if (!(box.hi[k] > box.lo[k])) box.hi[k] = box.lo[k] + 0.01f;
  }
  Store(box);
  return 0;
}

// Corner order decides the side: (0,0,0), (1,0,0), (0,1,0) give (0, 0, 1), and swapping the last
// two gives (0, 0, -1).
int CalculateSurfaceNormal(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                           float z3) {
  const float ax = x2 - x1, ay = y2 - y1, az = z2 - z1;
  const float bx = x3 - x1, by = y3 - y1, bz = z3 - z1;
  const float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  const double length = std::sqrt(double(nx) * nx + double(ny) * ny + double(nz) * nz);
  surfaceNormalX = static_cast<float>(nx / length);
  surfaceNormalY = static_cast<float>(ny / length);
  surfaceNormalZ = static_cast<float>(nz / length);
  return 0;
}
