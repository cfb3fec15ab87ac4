/*
 * Each call seeds the random table, draws the colour shifts and hands a shared TGrow to the trunk,
 * branch or leaf path. That path works out sizes from the plant's age, then rebuilds every vertex
 * of the part model in one reused buffer for each instance and emits it. Every variation comes
 * from TGrow::R(), which takes the next number of the table, so the order and number of draws are
 * part of the plant's shape. The trunk path emits one instance; branches and leaves share
 * ForInstances, which moves the height and profile index along between instances.
 */
#include "render/plant_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/static_rand.h"
#include "model/deg_math.h"
#include "model/kind_records.h"
#include "model/store.h"

namespace render {

// [SECTION] Shared arithmetic

namespace {

// (a, b) turned by deg: a' = a cos - b sin, b' = b cos + a sin. (x, y) and
// (x, z) turn as Turn(x, y) and Turn(x, z); (y, z) as Turn(z, y).
void Turn(float& a, float& b, float deg) {
  // Both results are computed from the old a and b before either is written back.
  const float c = static_cast<float>(CosD(deg)), s = static_cast<float>(SinD(deg));
  const float na = a * c - b * s, nb = b * c + a * s;
  a = na;
  b = nb;
}

float SinF(float deg) { return static_cast<float>(SinD(deg)); }

// The lower bound is tested first, so a lower bound above the upper one
// gives the lower bound for small values and the upper one for the rest.
float Limit(float v, int32_t lo, int32_t hi) {
  // Written as a negated comparison so that NaN also ends at the lower bound.
  if (!(v >= float(lo))) return float(lo);
  if (v > float(hi)) return float(hi);
  return v;
}

float Diff(int32_t a, int32_t b) { return static_cast<float>(int64_t(a) - int64_t(b)); }

float AbsF(int32_t v) { return static_cast<float>(std::llabs(int64_t(v))); }

// Converting a float outside the int32 range is undefined, so the ends are caught first. The limit
// 2147483648.0f is exactly 2^31, and the next float below it, 2147483520, still fits.
int32_t SaturatedTrunc(float v) {
  if (std::isnan(v)) return 0;
  if (v <= -2147483648.0f) return INT32_MIN;
  if (v >= 2147483648.0f) return INT32_MAX;
  return static_cast<int32_t>(v);
}

int32_t InstanceCount(int32_t count) { return count < 1 ? 0 : std::min(count, kMaxPlantInstances); }

// The per-part quantities every path starts from.
struct TGrow {
  const TPlantPartCall& c;
  TStaticRand& rand;
  std::vector<gltk::Vec3>& p;
  const std::function<void(const TPlantInstance&)>& emit;
  bool one = true;  // one-sided
  float spread = 0, ageFraction = 0;
  float leanX = 0, leanZ = 0;
  float twistAngle = 0, bendX = 0, bendZ = 0;
  float bendXSpread = 0, bendZSpread = 0, twistSpread = 0;
  float twistStep = 0, turnSpread = 0;
  float red = 0, green = 0, blue = 0;  // the part's colour shifts
  int32_t first = 0;                   // the part model's first vertex

  // Every call uses up one number, so adding, dropping or reordering a call changes all the draws
  // after it.
  float R() { return rand.random() - 0.5f; }
  const TVertexSel& V(size_t k) const { return Vertexes[first + int64_t(k)]; }

  TPlantInstance Shifts() {
    TPlantInstance i;
    i.red = red + R() * c.part.red;
    i.green = green + R() * c.part.green;
    i.blue = blue + R() * c.part.blue;
    return i;
  }
  // The emitted span points into p, which the next instance overwrites, so a receiver must use or
  // copy the positions before it returns.
  void Emit(TPlantInstance i) {
    i.positions = p;
    emit(i);
  }
  void TurnAll(float turn) {
    for (gltk::Vec3& v : p) Turn(v.x, v.z, turn);
  }
  // Only the index is clamped. The row must be valid as passed: branches use 0, leaves and flowers
  // 1 and 2.
  float Profile(int32_t row, int32_t index) const {
    return c.tree.profile[row][std::clamp(index, 0, 99)];
  }
};

// The instance loop of the branch and leaf paths: the height and profile
// index advance between instances, never after the last one.
template <typename F>
void ForInstances(const TPlantPartCall& c, float heightStep, float& height, F&& grow) {
  const int32_t n = InstanceCount(c.part.count);
  // With count 5 the step is 24.75 and the index runs 0, 24, 48, 72, 96: the fraction is cut off
  // at every step, so the last instance can stop short of 99.
  const float profileStep = 99.0f / static_cast<float>(int64_t(c.part.count) - 1);
  int32_t index = 0;
  for (int32_t i = 1; i <= n; ++i) {
    grow(index);
    if (i == n) break;
    // The height is the caller's own variable, which its grow lambda also captures, so the next
    // instance sees the raised value.
    height = height + heightStep * 0.75f;
    index = SaturatedTrunc(static_cast<float>(index) + profileStep);
  }
}

// [SECTION] Trunk

float GrowTrunk(TGrow& g) {
  const TTreePart& part = g.c.part;
  const float twice = static_cast<float>(2 * int64_t(g.c.age));
  // The size fields are percentages: age 30 gives 60, which within limits 20 to 100 becomes 0.6.
  // The jitter is added after the limit and may leave that range.
  const float height = Limit(twice, part.ysizefrom, part.ysizeto) * 0.01f + g.R() * g.spread * 0.01f;
  const float girth = Limit(twice, part.xzsizefrom, part.xzsizeto) * 0.01f + g.R() * g.spread * 0.01f;
  // Width follows height: girth 0.4 at height 0.6 gives 0.4 * 0.3 = 0.12.
  const float G = girth * (height * 0.5f);
  TPlantInstance inst = g.Shifts();

  for (size_t k = 0; k < g.p.size(); ++k) {
    const TVertexSel& V = g.V(k);
    g.p[k] = {V.x * G, V.y * height, -V.z * G};
  }
  // The bend angle grows with the vertex's height in the part model and stops growing at 1.5; the
  // stored y is used, so earlier turns do not change it.
  const auto lever = [&g](size_t k) { return g.V(k).y > 1.5f ? 1.5f : g.V(k).y; };
  const auto twist = [&] {
    // A zero angle returns before the loop and so draws nothing, leaving the table where it was
    // for the next rotation.
    if (g.twistAngle == 0) return;
    for (size_t k = 0; k < g.p.size(); ++k) Turn(g.p[k].x, g.p[k].z, g.V(k).y * (g.twistAngle + g.R() * g.twistSpread));
  };
  const auto bendX = [&] {
    if (g.bendX == 0) return;
    for (size_t k = 0; k < g.p.size(); ++k) Turn(g.p[k].x, g.p[k].y, lever(k) * (g.bendX + g.R() * g.bendXSpread));
  };
  const auto bendZ = [&] {
    if (g.bendZ == 0) return;
    const float base = g.one ? -g.bendZ : g.bendZ;
    for (size_t k = 0; k < g.p.size(); ++k) Turn(g.p[k].z, g.p[k].y, lever(k) * (base + g.R() * g.bendZSpread));
  };
  // Rotations about different axes do not commute, and each one takes its draws as it runs, so
  // swapping two changes both the shape and the jitter.
  if (g.one) {
    twist();
    bendX();
    bendZ();
  } else {
    bendX();
    bendZ();
    twist();
  }
  g.Emit(inst);
  return height;
}

// [SECTION] Branch

float GrowBranches(TGrow& g) {
  const TTreePart& part = g.c.part;
  const float trunk = g.c.trunkHeight;
  const float age = static_cast<float>(g.c.age);
  const float effAge = age + g.R() * g.spread * 0.2f;
  const float length = Limit(2.0f * effAge, part.ysizefrom, part.ysizeto) * 0.01f + g.R() * g.spread * 0.01f;
  const float thick =
      (Limit(2.0f * effAge, part.xzsizefrom, part.xzsizeto) * 0.01f + g.R() * g.spread * 0.01f) * (length * 0.5f);
  float height = static_cast<float>(part.ystart) * 0.01f;
  // With ybendstart 20, ybendend 60 and zbend 40, span is 40 and slope is 2. At age 40 the rate is
  // 130 - 20 * 2 = 90; at age 80 it is 130 - 80 - 20 * 0.25 = 45.
  const int64_t span = int64_t(part.ybendend) - part.ybendstart;
  const float slope = static_cast<float>(120 - int64_t(part.zbend)) / static_cast<float>(span == 0 ? 1 : span);
  const float heightStep =
      Diff(part.yEnd, part.ystart) * 0.01f / static_cast<float>(int64_t(part.count) + 1) * thick;
  float rate = 130;
  // The jittered age picks the segment, while the call's own age sets the place on it.
  if (!(effAge < float(part.ybendstart))) {
    if (effAge < float(part.ybendend)) {
      rate = 130 - Diff(g.c.age, part.ybendstart) * slope;
    } else {
      rate = 130 - static_cast<float>(span) * slope - Diff(g.c.age, part.ybendend) * 0.25f;
    }
  }
  const float jitterScale = g.one ? 0.002f : 0.004f;
  float bx = 0, bz = 0, turn = 0;

  ForInstances(g.c, heightStep, height, [&](int32_t index) {
    TPlantInstance inst = g.Shifts();
    if (g.leanX != 0) bx = -(height * SinF(height * g.leanX));
    if (g.leanZ != 0) bz = height * SinF(height * g.leanZ);
    const float size = g.Profile(0, index) * trunk;
    const float lift = g.R() * g.spread * jitterScale;
    for (size_t k = 0; k < g.p.size(); ++k) {
      const TVertexSel& V = g.V(k);
      float x = V.x * length * size, y = height + V.y * thick + lift;
      // The curl angle is proportional to V.x, so a branch bends more the further out a vertex
      // lies.
      Turn(x, y, V.x * (rate + g.R() * g.bendZSpread));
      // A strong curl can carry a vertex behind the trunk axis. It is held at 0 before the tilt,
      // while x still measures the distance from that axis.
      if (x < 0) x = 0;
      Turn(x, y, (static_cast<float>(part.xbend) + g.R() * g.bendXSpread) * g.ageFraction);
      g.p[k] = {x, y, -V.z * thick};
    }
    if (part.twist != 0) {
      // The turn adds up over the instances: twist 90 without spread gives 90, 180, 270, and the
      // first branch is already turned.
      turn = turn + g.twistStep + g.R() * g.turnSpread;
      g.TurnAll(turn);
    }
    // The lean is added after the turn, so branches rotate about the upright axis first and then
    // move sideways as a whole.
    for (gltk::Vec3& v : g.p) v = {v.x * trunk + bx, v.y * trunk, v.z * trunk + bz};
    inst.turn = turn;
    g.Emit(inst);
  });
  return length;
}

// [SECTION] Leaf and flower

float Reach(const TTreePart& part, int32_t age) {
  // Rises from 0 to 0.01 at ybendstart, stays there up to ybendend, then falls to 0 at age 100.
  // With 20 and 80, age 5 gives 0.0025 and so does age 95.
  if (age < part.ybendstart) {
    if (part.ybendstart == 0) return 0;
    return 0.01f * (1.0f / static_cast<float>(part.ybendstart)) * static_cast<float>(age);
  }
  if (age > part.ybendend) {
    const int64_t rest = 100 - int64_t(part.ybendend);
    if (rest == 0) return 0;
    return 0.01f * (1 - Diff(age, part.ybendend) / static_cast<float>(rest));
  }
  return 0.01f;
}

float WidthRamp(const TTreePart& part, float twice) {
  // From 20 to 100, a doubled age of 60 gives 100 * 40 / 80 = 50. Below the start, and for NaN,
  // the width is 0.
  if (!(twice >= float(part.xzsizefrom))) return 0;
  if (twice > float(part.xzsizeto)) return float(part.xzsizeto);
  const float span = Diff(part.xzsizeto, part.xzsizefrom);
  if (span == 0) return float(part.xzsizeto);  // from == to == twice
  return float(part.xzsizeto) * (twice - float(part.xzsizefrom)) / span;
}

float GrowLeaves(TGrow& g) {
  const TTreePart& part = g.c.part;
  const float trunk = g.c.trunkHeight;
  const float effAge = static_cast<float>(g.c.age) + g.R() * g.spread * 0.2f;
  const float height = Limit(2.0f * effAge, part.ysizefrom, part.ysizeto) * 0.01f + g.R() * g.spread * 0.01f;
  float width = WidthRamp(part, 2.0f * effAge) * 0.01f;
  // Heights here include the trunk height from the start, unlike in GrowBranches, which scales y
  // at the end; the last loop therefore only adds the lean.
  float at = static_cast<float>(part.ystart) * 0.01f * trunk;
  width = width + g.R() * g.spread * 0.01f;
  const float heightStep =
      Diff(part.yEnd, part.ystart) * 0.01f / static_cast<float>(int64_t(part.count) + 1) * width * trunk;
  const float reach = Reach(part, g.c.age);
  const int32_t row = g.c.partType - 1;
  float bx = 0, bz = 0, turn = 0;

  ForInstances(g.c, heightStep, at, [&](int32_t index) {
    TPlantInstance inst = g.Shifts();
    // The spread itself wanders: each instance adds to the value left by the one before, so later
    // leaves can vary in tilt more or less than the first.
    g.bendXSpread = g.bendXSpread + g.R() * static_cast<float>(part.xbend) * g.spread * 0.25f;
    if (g.leanX != 0) bx = -(at * SinF(at * g.leanX * 2 + g.R()));
    if (g.leanZ != 0) {
      const float off = at * SinF(at * g.leanZ * 2 + g.R());
      bz = g.one ? off : -off;
    }
    // A leaf sinks by half the combined lean; shifts of opposite sign partly cancel, so -0.3 and
    // 0.1 give a drop of 0.1.
    const float drop = std::fabs(bx + bz) * 0.5f;
    const float size = g.Profile(row, index) * trunk;
    for (size_t k = 0; k < g.p.size(); ++k) {
      const TVertexSel& V = g.V(k);
      float x = V.x, y = V.y;
      Turn(x, y, (static_cast<float>(part.xbend) + g.R() * g.bendXSpread) * g.ageFraction);
      // The z bend is a sideways offset here, not a rotation: bendZ 40 with reach 0.01 moves every
      // vertex by 0.4 before scaling.
      g.p[k] = {x * width * size, at + y * height * size - drop, (g.bendZ * reach - V.z) * width * size};
    }
    if (part.twist != 0) {
      turn = turn + g.twistStep + g.R() * g.turnSpread * 2;
      g.TurnAll(turn);
    }
    for (gltk::Vec3& v : g.p) v = {v.x + bx, v.y, v.z + bz};
    inst.turn = turn;
    g.Emit(inst);
  });
  return height;
}

}  // namespace

// [SECTION] One call

int32_t PlantSeedPosition(float x, float y, int32_t partType, PlantSide side) {
  // Only the sum counts, so copies with equal x + y start a given part at the same position. For x
  // 1, y 2 and a branch it is 92 one-sided, 60 two-sided.
  const float factor = side == PlantSide::OneSided ? 23.0f : 15.0f;
  return SaturatedTrunc((x + y + static_cast<float>(partType)) * factor);
}

float GrowPlantPart(const TPlantPartCall& call, TStaticRand& rand, std::vector<gltk::Vec3>& buffer,
                    const std::function<void(const TPlantInstance&)>& emit) {
  const TTreePart& part = call.part;
  const TTreePart* trunk = call.tree.Part[0].get();
  // VertexEnd is inclusive: 10 to 13 is four vertices, and an end below the start gives an empty
  // buffer.
  const int64_t vertices = std::max<int64_t>(0, int64_t(call.model.VertexEnd) - call.model.VertexStart + 1);
  buffer.resize(size_t(vertices));
  TGrow g{call, rand, buffer, emit};
  g.one = call.side == PlantSide::OneSided;
  g.first = call.model.VertexStart;
  g.spread = static_cast<float>(part.rndFactor);
  g.ageFraction = static_cast<float>(call.age) * 0.01f;
  // The leans come from the trunk's record, not the part's own, so branches and leaves shift along
  // with the trunk that carries them.
  g.leanX = trunk ? static_cast<float>(trunk->xbend) * g.ageFraction : 0.0f;
  g.leanZ = trunk ? static_cast<float>(trunk->zbend) * g.ageFraction : 0.0f;
  g.twistAngle = static_cast<float>(part.twist) * 10.8f * g.ageFraction;
  g.bendX = static_cast<float>(part.xbend) * g.ageFraction;
  g.bendZ = static_cast<float>(part.zbend) * g.ageFraction;
  g.bendXSpread = AbsF(part.xbend) * 0.01f * g.spread;
  g.bendZSpread = AbsF(part.zbend) * 0.01f * g.spread;
  g.twistSpread = AbsF(part.twist) * 0.01f * g.spread;
  // The trunk uses twistAngle, which grows with age; branches and leaves turn by the whole twist
  // per instance at any age.
  g.twistStep = static_cast<float>(part.twist);
  g.turnSpread = g.spread * 3;

  // Must precede the first R(), or the part would depend on whatever was drawn before it.
  rand.SetPos(PlantSeedPosition(call.seedX, call.seedY, call.partType, call.side));
  g.red = g.R() * part.red * 2;
  g.green = g.R() * part.green * 2;
  g.blue = g.R() * part.blue * 2;

  switch (call.partType) {
    case 0:
      return GrowTrunk(g);
    case 1:
      return GrowBranches(g);
    case 2:
    case 3:
      return GrowLeaves(g);
    default:
      return 1.0f;
  }
}

}  // namespace render
