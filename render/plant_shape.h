// Plants are grown while drawing: one part (trunk, branches, leaves or
// flowers) of one plant copy is made afresh from its part model on every
// call, instance by instance, with all variation drawn from a seeded fixed
// table (GLRand), so a copy looks the same in every frame. No GL here: the
// plant renderers (plant_renderers.h) send what this hands them.
//
//   PlantSide                     one-sided (DrawGLPlantGame) or two-sided (DrawGLPlantGameInv)
//   TPlantPartCall                what one part of one copy is grown from
//   TPlantInstance                one grown instance: positions of the part model's vertices
//                                 (VertexStart + k), already in GL orientation (z negated),
//                                 its colour shift and its turn about the vertical axis
//   PlantSeedPosition(x, y, type, side)  trunc((x + y + type) * 23), * 15 two-sided;
//                                 a sum that is not a finite int32 saturates (NaN: 0)
//   GrowPlantPart(call, rand, buffer, emit)  seeds rand, draws, grows every instance into
//                                 buffer and hands each to emit before growing the next;
//                                 returns the part height (1.0 for a part type outside 0..3)
//
// One call, in this order (r: the next number of the table):
//   seed; red, green, blue shift = (r - 0.5) * red/green/blue * 2
//   trunk (0): H, G, three instance shifts, then one draw per vertex for
//              each rotation that runs: twist, x bend, z bend one-sided;
//              x bend, z bend, twist two-sided (z bend leans -zbend one-sided, +zbend two-sided)
//   branch (1): effective age, length, thickness; per branch: three shifts,
//              height jitter, two per vertex (curl, tilt), the turn when twist != 0
//   leaf (2), flower (3): effective age, height, width; per instance: three
//              shifts, the tilt spread's step, one per trunk lean != 0, one per
//              vertex (tilt), the turn when twist != 0
//   any other type: nothing more
//
// Guards where the plain arithmetic would fail:
//   - no trunk record: the trunk leans are 0 for every part (never read)
//   - instances: count below 1 makes none; at most kMaxPlantInstances are grown (a file
//     can carry any count; the editor sets 1 to 16); the steps still use the count as given
//   - the profile index is not advanced after the last instance (count 1: 99 / 0)
//   - leaf width ramp with xzsizefrom == xzsizeto at that age: xzsizeto * 0.01
//   - leaf reach divisor 0 (ybendstart 0 below it, 100 - ybendend 0 above it): the reach
//     at that outer end of its ramp, age 0 or age 100, which is 0
//   - integer sums and products of record fields in 64 bits
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "gltoolkit/gl_matrix.h"

class TModel;
class TStaticRand;
class TTree;
class TTreePart;

namespace render {

inline constexpr int32_t kMaxPlantInstances = 1000;

enum class PlantSide { OneSided, TwoSided };

struct TPlantPartCall {
  const TTree& tree;       // the plant's record: trunk leans and profile rows
  const TTreePart& part;   // the part's record
  const TModel& model;     // the part model whose vertices are grown
  int32_t age = 0;         // the plant's age
  int32_t partType = 0;    // 0 trunk, 1 branch, 2 leaf, 3 flower
  float trunkHeight = 1;   // this copy's trunk result (1.0 for the trunk itself)
  float seedX = 0, seedY = 0;  // copy x and y: enter the seed position
  PlantSide side = PlantSide::OneSided;
};

struct TPlantInstance {
  std::span<const gltk::Vec3> positions;
  float red = 0, green = 0, blue = 0;  // added to every corner's palette colour
  float turn = 0;                      // degrees; taken off the wind heading
};

int32_t PlantSeedPosition(float x, float y, int32_t partType, PlantSide side);

float GrowPlantPart(const TPlantPartCall& call, TStaticRand& rand, std::vector<gltk::Vec3>& buffer,
                    const std::function<void(const TPlantInstance&)>& emit);

}  // namespace render
