// Plant tests: a plant object whose four parts name small polygon objects,
// the profile rows set to 1.0, and the plant table seeded as at start-up.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/static_rand.h"
#include "model/kind_records.h"
#include "render/plant_shape.h"
#include "render_fixture.h"

namespace planttest {

class PlantTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    GLRand.Init("tree");
    GLWindDir = GLWindUp = 0;
    green_ = Colour(40, 160, 40);
  }

  // A plant object with no parts.
  static int32_t Plant(int32_t age) {
    const int32_t p = Object(8, {}, {});
    TTree& t = *Models[p]->TreeObject;
    t.age = age;
    for (int row = 0; row < 3; ++row) t.FillProfile(row, 100, 100, 100, 100, 100);
    return p;
  }

  // Gives the plant part k made from `model`; the record starts as a new one.
  static TTreePart& AddPart(int32_t plant, int32_t k, int32_t model) {
    auto part = std::make_shared<TTreePart>();
    part->model = model;
    Models[plant]->TreeObject->Part[size_t(k)] = part;
    return *part;
  }

  // Part models: one face over the given vertices (corners 0, 1, 2), the rest loose.
  int32_t PartModel(const std::vector<std::array<float, 3>>& vertices) const {
    return Object(0, vertices, {{0, 1, 2, green_, green_, green_}});
  }
  int32_t Leaf() const { return PartModel({{0, 0, 0}, {0.3f, 0.2f, 0.1f}, {0, 0.5f, 0}, {-0.3f, 0.2f, -0.1f}}); }

  static TTree& Tree(int32_t plant) { return *Models[plant]->TreeObject; }

  // Grows a part without GL; returns every instance's positions and the result.
  struct Grown {
    std::vector<std::vector<gltk::Vec3>> instances;
    std::vector<render::TPlantInstance> shifts;  // positions left empty
    float height = 0;
    int32_t draws = 0;  // table draws taken, counted from the seed position
  };
  static Grown Grow(int32_t plant, int32_t k, int32_t model, float trunkHeight = 1,
                    render::PlantSide side = render::PlantSide::OneSided, float seedX = 0,
                    const TTreePart* part = nullptr) {
    Grown g;
    std::vector<gltk::Vec3> buffer;
    const TTree& tree = Tree(plant);
    const render::TPlantPartCall call{tree, part ? *part : *tree.Part[size_t(k)], *Models[model], tree.age, k,
                                      trunkHeight, seedX, 0, side};
    g.height = render::GrowPlantPart(call, GLRand, buffer, [&g](const render::TPlantInstance& i) {
      g.instances.emplace_back(i.positions.begin(), i.positions.end());
      render::TPlantInstance s = i;
      s.positions = {};
      g.shifts.push_back(s);
    });
    const int32_t seed = render::PlantSeedPosition(seedX, 0, k, side);
    g.draws = ((GLRand.pos - std::abs(seed) % 1000) % 1000 + 1000) % 1000;
    return g;
  }

  int32_t green_ = 0;
};

}  // namespace planttest
