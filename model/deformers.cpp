/*
 * Reshapes an object by moving its weighted vertices, and moves its pivot. Most entry points hand
 * Deform a lambda: Deform guards the object, marks it changed, works out each vertex's offset from
 * the centre, lets the lambda alter it and writes centre plus offset to Vertexes. The plane
 * deformers pick their two axes through PlaneOf, and the squashes also measure SelectionBox first.
 * VertexMove has its own loop because it needs no centre and treats rigs differently. TVertexes
 * must hold the base positions, and tempAxisX..Z the starting pivot, before a drag calls in here.
 */
#include "model/deformers.h"

#include <array>
#include <cmath>

#include "model/deg_math.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

using Vec = std::array<float, 3>;  // x, y, z
constexpr int X = 0, Y = 1, Z = 2;

// Zero gives 0, so a vertex lying on the centre line gets no push to either side from the terms
// that use this.
float Sign(float u) { return u > 0 ? 1.0f : (u < 0 ? -1.0f : 0.0f); }

// A weight of 1 or more gives the full amount, so it cannot overshoot: Capped(4, 0.25) is 1,
// Capped(4, 2) is 4.
float Capped(float a, float w) { return w < 1 ? a * w : a; }
// Blends from 1 instead of 0: a = 3 with w = 0.5 gives 2. A faint weight therefore still leaves a
// factor near 1.
float FromOne(float a, float w) { return w < 1 ? 1 + (a - 1) * w : a; }

// R(p, q; theta): p towards q.
void Turn(Vec& d, int p, int q, float theta) {
  const double c = CosD(theta), s = SinD(theta);
  // Both results are computed before either is stored, since each needs both old coordinates. At
  // 90 degrees (1, 0) becomes (0, -1).
  const float np = static_cast<float>(d[p] * c + d[q] * s);
  const float nq = static_cast<float>(d[q] * c - d[p] * s);
  d[p] = np;
  d[q] = nq;
}

struct Plane {
  bool ok = false;
  int h = X, v = Y;
};

Plane PlaneOf(int32_t view) {
  switch (view) {
    case 101: return {true, X, Y};
    case 102: return {true, X, Z};
    case 103: return {true, Z, Y};
    // ok stays false and the lambdas return without touching d. Deform still writes the vertex,
    // which puts it back at its base position.
    default: return {};
  }
}

// Walks the weighted vertices of the object: d is the base offset from the
// centre (or the current one for `fromCurrent`); f changes it; the vertex
// becomes centre + d.
template <class F>
void Deform(int32_t model, const Vec& c, bool fromCurrent, F f) {
  // Must come before Models[model] is dereferenced below. The object is then marked even if no
  // vertex turns out to have weight.
  if (!ModelOwnsGeometry(model)) return;
  MarkObjectChanged(model);
  const TModel& m = *Models[model];
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
    TVertexSel& v = Vertexes[i];
    const float w = v.weight;
    // Written as a negated test so that a NaN weight is skipped too.
    if (!(w > 0)) continue;
    const TVertex& b = TVertexes[i];
    Vec d = fromCurrent ? Vec{v.x - c[X], v.y - c[Y], v.z - c[Z]}
                        : Vec{b.x - c[X], b.y - c[Y], b.z - c[Z]};
    // The vertex is passed before it is overwritten, so f can still read its current position and
    // xtra.
    f(i, v, w, d);
    v.x = c[X] + d[X];
    v.y = c[Y] + d[Y];
    v.z = c[Z] + d[Z];
  }
}

struct Box {
  Vec min{0, 0, 0}, extent{0, 0, 0};
};

// The current extent of the selected vertices.
Box SelectionBox(int32_t model) {
  Box box;
  if (!ModelOwnsGeometry(model)) return box;
  const TModel& m = *Models[model];
  // These zeros survive only when nothing is selected; otherwise the first selected vertex
  // replaces them, so the origin does not stretch the box.
  Vec lo{0, 0, 0}, hi{0, 0, 0};
  bool first = true;
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
    const TVertexSel& v = Vertexes[i];
    // The box goes by sel while Deform goes by weight, so a vertex that moves need not have been
    // measured here.
    if (v.sel == 0) continue;
    const Vec p{v.x, v.y, v.z};
    for (int k = 0; k < 3; ++k) {
      if (first || p[k] < lo[k]) lo[k] = p[k];
      if (first || p[k] > hi[k]) hi[k] = p[k];
    }
    first = false;
  }
  box.min = lo;
  for (int k = 0; k < 3; ++k) box.extent[k] = hi[k] - lo[k];
  return box;
}

// Normalised position along one axis; an axis with no extent gives 0.
float Norm(float value, const Box& box, int axis) {
  // Avoids dividing by zero. With min 2 and extent 4, a value of 5 gives 0.75; values outside the
  // box are not clamped to 0..1.
  if (!(box.extent[axis] != 0)) return 0.0f;
  return (value - box.min[axis]) / box.extent[axis];
}

int32_t Squash(int32_t model, const Vec& c, const Vec& a, int32_t view, bool right) {
  const Plane pl = PlaneOf(view);
  // Measured once, before Deform moves anything, so every vertex is compared with the same box.
  const Box box = SelectionBox(model);
  Deform(model, c, false, [&](int32_t, const TVertexSel& v, float w, Vec& d) {
    if (!pl.ok) return;
    const float aH = Capped(a[pl.h], w), aV = Capped(a[pl.v], w);
    const float dH = d[pl.h], dV = d[pl.v];
    const float tH = Norm(dH, box, pl.h);
    float tV = Norm(dV, box, pl.v);
    if (right) {
      // The left view's depth line measures the vertex's height as it stands.
      if (view == 103) tV = Norm(v.y, box, Y);
      // The right squash grows with tH and the left one with 1 - tH. For dV = 5, aV = 2 and tH =
      // 0.25 this gives 5.5, the left branch 6.5.
      d[pl.v] = dV + Sign(dV) * aV * tH;
      d[pl.h] = dH + Sign(dH) * aH * (1 - tV);
    } else {
      d[pl.v] = dV + Sign(dV) * aV * (1 - tH);
      d[pl.h] = dH + Sign(dH) * aH * tV;
    }
  });
  return 0;
}

}  // namespace

int32_t VertexNoise(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                    int32_t /*view*/) {
  const Vec a{ax, ay, az};
  // One xtra value serves all three axes, so a vertex shifts along the direction of a. Base 1, w
  // 0.5, a 2 and xtra 0.3 give 1.3.
  Deform(model, {cx, cy, cz}, false, [&](int32_t, const TVertexSel& v, float w, Vec& d) {
    for (int k = 0; k < 3; ++k)
      if (a[k] != 0) d[k] = d[k] + w * a[k] * v.xtra;
  });
  return 0;
}

int32_t VertexBend(int32_t model, float cx, float cy, float cz, float ax, float ay, float az) {
  Deform(model, {cx, cy, cz}, false, [&](int32_t, const TVertexSel&, float w, Vec& d) {
    // The driving coordinate lies in the plane being turned, which curls a straight line. With az
    // = 3, w = 0.5 and y = 10 the angle is 2 * 10 = 20 degrees. Only the first non-zero amount
    // acts, in the order z, x, y.
    if (az != 0) Turn(d, X, Y, FromOne(az, w) * d[Y]);
    else if (ax != 0) Turn(d, Y, Z, FromOne(ax, w) * d[Y]);
    else if (ay != 0) Turn(d, X, Z, FromOne(ay, w) * d[Z]);
  });
  return 0;
}

int32_t VertexTwist(int32_t model, float cx, float cy, float cz, float ax, float ay, float az) {
  Deform(model, {cx, cy, cz}, false, [&](int32_t, const TVertexSel&, float w, Vec& d) {
    // Here the driving coordinate is the one along the axis, which Turn leaves alone, so each
    // slice across the axis turns as a whole when its weights are equal.
    if (az != 0) Turn(d, X, Y, FromOne(az, w) * d[Z]);
    else if (ay != 0) Turn(d, X, Z, FromOne(ay, w) * d[Y]);
    else if (ax != 0) Turn(d, Y, Z, FromOne(ax, w) * d[X]);
  });
  return 0;
}

int32_t VertexRotate(int32_t model, float cx, float cy, float cz, float rx, float ry, float rz) {
  Deform(model, {cx, cy, cz}, false, [&](int32_t, const TVertexSel&, float w, Vec& d) {
    if (rz != 0) Turn(d, X, Y, rz * w);
    else if (ry != 0) Turn(d, X, Z, ry * w);
    else if (rx != 0) Turn(d, Y, Z, rx * w);
  });
  return 0;
}

int32_t VertexPinch(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                    int32_t view) {
  const Vec a{ax, ay, az};
  const Plane pl = PlaneOf(view);
  Deform(model, {cx, cy, cz}, false, [&](int32_t, const TVertexSel&, float w, Vec& d) {
    if (!pl.ok) return;
    // Old values are kept because each axis moves by the other's offset. With dH = 2, dV = 3 and
    // an amount of 0.1, h becomes 1.7.
    const float dH = d[pl.h], dV = d[pl.v];
    d[pl.h] = dH - Sign(dH) * Capped(a[pl.h], w) * dV;
    d[pl.v] = dV - Sign(dV) * Capped(a[pl.v], w) * dH;
  });
  return 0;
}

int32_t VertexLSquash(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                      int32_t view) {
  return Squash(model, {cx, cy, cz}, {ax, ay, az}, view, false);
}

int32_t VertexRSquash(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                      int32_t view) {
  return Squash(model, {cx, cy, cz}, {ax, ay, az}, view, true);
}

int32_t VertexSheer(int32_t model, float cx, float cy, float cz, float ax, float ay, float az,
                    int32_t view) {
  const Vec a{ax, ay, az};
  const Plane pl = PlaneOf(view);
  Deform(model, {cx, cy, cz}, false, [&](int32_t, const TVertexSel&, float w, Vec& d) {
    if (!pl.ok) return;
    const float dH = d[pl.h], dV = d[pl.v];
    // No Sign here, so points on opposite sides of the centre slide in opposite directions: dH =
    // 2, dV = 3 and amount 0.5 give 3.5.
    d[pl.h] = dH + Capped(a[pl.h], w) * dV;
    d[pl.v] = dV + Capped(a[pl.v], w) * dH;
  });
  return 0;
}

int32_t VertexScale(int32_t model, float cx, float cy, float cz, float sx, float sy, float sz) {
  const Vec s{sx, sy, sz};
  Deform(model, {cx, cy, cz}, true, [&](int32_t, const TVertexSel&, float w, Vec& d) {
    // s = 1 changes nothing. At full weight s = 0.5 gives a factor of 1.5, and a second call makes
    // it 2.25 because d starts from the current position.
    for (int k = 0; k < 3; ++k) d[k] = (1 + (1 - s[k]) * w) * d[k];
  });
  return 0;
}

int32_t VertexMove(int32_t model, float dx, float dy, float dz) {
  // Tested before snapping: a small move that snaps to zero still marks the object and writes base
  // positions.
  if (dx == 0 && dy == 0 && dz == 0) return 0;
  if (!ModelOwnsGeometry(model)) return 0;
  MarkObjectChanged(model);
  if (gSnapOn > 0) {
    const float g = static_cast<float>(gSnapOn) * 0.1f;
    // Rounds the move towards zero, not the resulting position, so off-grid vertices keep their
    // offset. With gSnapOn = 5 the step is 0.5, and 1.3 becomes 1.0, -1.3 becomes -1.0.
    dx = std::trunc(dx / g) * g;
    dy = std::trunc(dy / g) * g;
    dz = std::trunc(dz / g) * g;
  }
  const TModel& m = *Models[model];
  auto moveTo = [&](int32_t i, float w) {
    const TVertex& b = TVertexes[i];
    Vertexes[i].x = b.x + w * dx;
    Vertexes[i].y = b.y + w * dy;
    Vertexes[i].z = b.z + w * dz;
  };
  if (m.nType == ModelType::Rig) {
    // A rig's two root points: the first follows only while selected.
    const int32_t v = m.VertexStart;
    if (v <= m.VertexEnd && Vertexes[v].sel != 0) moveTo(v, 1.0f);
    // Moves by the full amount whatever the point's selection or weight; the range check covers a
    // rig with fewer than two points.
    if (v + 1 <= m.VertexEnd) moveTo(v + 1, 1.0f);
    return 0;
  }
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i)
    if (Vertexes[i].weight > 0) moveTo(i, Vertexes[i].weight);
  return 0;
}

int32_t AxisMove(int32_t model, float dx, float dy, float dz) {
  TModel* m = LiveModel(model);
  if (!m) return 0;
  // Built from the pivot saved at the start, so repeated calls in one drag replace each other. No
  // vertex is touched.
  m->Axis = TVertex(tempAxisX + dx, tempAxisY + dy, tempAxisZ + dz);
  tempAxisX2 = m->Axis.x;
  tempAxisY2 = m->Axis.y;
  tempAxisZ2 = m->Axis.z;
  PivotDragModel = model;
  return 0;
}
