// The plant branch of the per-model draw: twelve copies, the parts each copy
// draws and with which renderer, the trunk result handed on, and what the
// field leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plant_fixture.h"

namespace {

using gltk::GLOp;
using planttest::PlantTest;
using render::PlantSide;
using PlantField = PlantTest;

TEST_F(PlantField, TwelveCopiesTurnedThenMoved) {
  const int32_t plant = Plant(40);
  AddPart(plant, 0, Leaf());
  Draw(plant);
  const auto rotates = ArgsOf(GLOp::Rotate);
  const auto translates = ArgsOf(GLOp::Translate);
  ASSERT_EQ(rotates.size(), 3u + 12u);  // the entry's three turns, then one per copy
  ASSERT_EQ(translates.size(), 12u);
  size_t n = 0;
  for (int xi = -2; xi <= 1; ++xi) {
    for (int zi = -1; zi <= 1; ++zi, ++n) {
      EXPECT_EQ(rotates[3 + n], (std::vector<float>{30.0f + 10.0f * float(n), 0, 1, 0})) << "copy " << n;
      EXPECT_EQ(translates[n], (std::vector<float>{float(xi), 0, float(zi)})) << "copy " << n;
    }
  }
  // Each copy: push, turn, move, its parts, pop; set 5 once before them.
  std::vector<GLOp> ops = Ops();
  const auto firstCopy = std::find(ops.begin() + 5, ops.end(), GLOp::PushMatrix);
  EXPECT_EQ(std::vector<GLOp>(firstCopy, firstCopy + 3),
            (std::vector<GLOp>{GLOp::PushMatrix, GLOp::Rotate, GLOp::Translate}));
  EXPECT_EQ(SetSends(5).size(), 1u);
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 13u);
  EXPECT_EQ(gl_.Count(GLOp::PopMatrix), 13u);

  // Copy 6 (x index 0, z index -1) stands at (-1, 0, 0), turned 90 degrees:
  // its trunk's first vertex in eye space.
  const std::vector<gltk::Vec3> eye = gl_.EyeVertices();
  const std::vector<gltk::Vec3> given = gl_.Vertices();
  ASSERT_EQ(eye.size(), 12u * 3u);
  const gltk::Vec3 v = given[6 * 3], e = eye[6 * 3];
  EXPECT_NEAR(e.x, -1 + v.z, 1e-5f);
  EXPECT_NEAR(e.y, v.y, 1e-5f);
  EXPECT_NEAR(e.z, -v.x, 1e-5f);
}

// Which parts each copy draws, with which renderer, and the trunk height
// parts 1 to 3 receive.
TEST_F(PlantField, PartsTheirRenderersAndTheTrunkHeight) {
  const int32_t plant = Plant(45);
  const int32_t trunk = PartModel({{0.1f, 0, 0}, {0, 1, 0}, {-0.1f, 0, 0.1f}});
  const int32_t leaf = Leaf();
  const int32_t twoSided = Leaf();
  Models[twoSided]->is2Sided = 1;
  TTreePart& t = AddPart(plant, 0, trunk);
  t.rndFactor = 40;  // a trunk height other than a round number
  AddPart(plant, 1, leaf).count = 2;
  AddPart(plant, 2, twoSided).count = 3;
  AddPart(plant, 3, leaf).count = 1;

  // One copy's vertices, in part order: what the renderers would grow.
  const auto copyWant = [&](float seedX, float trunkHeight, bool withTrunk) {
    std::vector<gltk::Vec3> want;
    if (withTrunk) {
      const Grown g = Grow(plant, 0, trunk, 1, PlantSide::OneSided, seedX);
      for (const auto& v : g.instances[0]) want.push_back(v);
    }
    for (int32_t k = 1; k <= 3; ++k) {
      const bool two = k == 2;
      const int32_t model = two ? twoSided : leaf;
      const Grown g = Grow(plant, k, model, trunkHeight, two ? PlantSide::TwoSided : PlantSide::OneSided, seedX);
      for (const auto& inst : g.instances) {
        if (two) {
          for (int c : {0, 1, 2, 1, 0, 2}) want.push_back({inst[size_t(c)].x, inst[size_t(c)].y, -inst[size_t(c)].z});
        } else {
          for (int c : {0, 1, 2}) want.push_back(inst[size_t(c)]);
        }
      }
    }
    return want;
  };
  const auto fieldWant = [&](bool withTrunk) {
    std::vector<gltk::Vec3> want;
    for (int xi = -2; xi <= 1; ++xi) {
      const float h = withTrunk ? Grow(plant, 0, trunk, 1, PlantSide::OneSided, float(xi)).height : 1.0f;
      for (int zi = -1; zi <= 1; ++zi) {
        const auto copy = copyWant(float(xi), h, withTrunk);
        want.insert(want.end(), copy.begin(), copy.end());
      }
    }
    return want;
  };

  Draw(plant);
  EXPECT_EQ(gl_.Vertices(), fieldWant(true));
  EXPECT_NE(Grow(plant, 0, trunk, 1, PlantSide::OneSided, -2).height, 1.0f);
  EXPECT_EQ(SetSends(5).size(), 1u);

  // A hidden or missing trunk: parts 1 to 3 get 1.0.
  t.visible = 0;
  gl_.Clear();
  Draw(plant);
  EXPECT_EQ(gl_.Vertices(), fieldWant(false));
  Tree(plant).Part[0] = nullptr;
  gl_.Clear();
  Draw(plant);
  EXPECT_EQ(gl_.Vertices(), fieldWant(false)) << "a plant with leaves and no trunk draws";

  // The plant's own sidedness and material change nothing.
  const std::vector<std::string> before = gl_.Lines();
  Models[plant]->is2Sided = 1;
  Models[plant]->shine = 77;
  gl_.Clear();
  Draw(plant);
  EXPECT_EQ(gl_.Lines(), before);
}

TEST_F(PlantField, SkippedPartsAndEmptyPlants) {
  const int32_t plant = Plant(40);
  const int32_t leaf = Leaf();
  const int32_t text = Object(11, {}, {});
  AddPart(plant, 0, 1 << 28);   // names no object
  AddPart(plant, 1, -1);        // none
  AddPart(plant, 2, text);      // an object without geometry of its own
  AddPart(plant, 3, leaf).visible = 0;
  Draw(plant);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 0u);
  EXPECT_EQ(GLModelCount, 0) << "skipped parts never reach a renderer";
  EXPECT_EQ(SetSends(5).size(), 1u);
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 13u);

  // A deleted part object keeps its geometry and draws.
  Tree(plant).Part[3]->visible = 1;
  Models[leaf]->Deleted = 1, Models[leaf]->Visible = 0;
  gl_.Clear();
  Draw(plant);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 12u);

  // A plant object without its plant record pushes and pops its copies only.
  Models[plant]->TreeObject = nullptr;
  gl_.Clear();
  Draw(plant);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 0u);
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 13u);
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
  Models[plant]->TreeObject = std::make_shared<TTree>();
}

// A whole field in the wind, with a file's count of 10^9: it grows no more
// than the instances it may draw, and leaves every shared vertex array as it was, byte for byte.
TEST_F(PlantField, AFrameLeavesTheSharedArraysAloneAndEnds) {
  const int32_t plant = Plant(60);
  const int32_t trunk = PartModel({{0.1f, 0, 0}, {0, 1, 0}, {-0.1f, 0, 0.1f}});
  const int32_t leaf = Leaf();
  for (const int32_t m : {trunk, leaf}) {
    Models[m]->bend = 1, Models[m]->bendjitter = 0.5f;
    for (int32_t i = Models[m]->VertexStart; i <= Models[m]->VertexEnd; ++i) BendVertexes[i] = 0.5f;
  }
  GLWindPower = 1, GLWindDir = 30;
  AddPart(plant, 0, trunk).xbend = 20;
  AddPart(plant, 1, leaf).count = 5;
  AddPart(plant, 2, leaf).count = 1000000000;
  for (int32_t i = 0; i < VertexCount; ++i) {
    AVertexes[i] = TVertex(float(i), 2.0f * float(i), -1);
    TVertexes[i] = TVertex(-float(i), 5, 7);
    RVertexes[i] = TVertex(3, float(i), 9);
  }
  const auto bytes = [](auto& array) {
    std::vector<unsigned char> out(size_t(VertexCount) * sizeof(array[0]));
    for (int32_t i = 0; i < VertexCount; ++i) std::memcpy(&out[size_t(i) * sizeof(array[0])], &array[i], sizeof(array[0]));
    return out;
  };
  const auto a = bytes(AVertexes), t = bytes(TVertexes), r = bytes(RVertexes), v = bytes(Vertexes);
  Draw(plant);
  // Every turn of the grower's instance loops hands on an instance, and
  // each is drawn: the vertices drawn count the work, which a loop over
  // the file's count would have made a million times larger.
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 12u * 3u * (1 + 5 + size_t(render::kMaxPlantInstances)));
  EXPECT_EQ(bytes(AVertexes), a);
  EXPECT_EQ(bytes(TVertexes), t);
  EXPECT_EQ(bytes(RVertexes), r);
  EXPECT_EQ(bytes(Vertexes), v);
}

}  // namespace
