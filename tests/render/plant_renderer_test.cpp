// The plant part renderers on the recorder: the stream of one call, corner
// orders and z signs per side, colours, wind, repeatability and the calls
// that draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/deg_math.h"
#include "render/material_pack.h"
#include "render/plant_renderers.h"
#include "plant_fixture.h"

namespace {

using gltk::GLOp;
using planttest::PlantTest;
using render::PlantSide;
using rendertest::Line;
using PlantRenderer = PlantTest;

// Fills the arguments for one part of one copy. The part pointer is borrowed from the plant, so
// replacing that part makes it stale. Without a part record the model is -1 and no material is
// looked up. The tests set a model's fields before calling this, because the material is taken
// here.
render::TPlantArgs Args(int32_t plant, int32_t k, float trunkHeight = 1, float copyX = 0, float turn = 0) {
  render::TPlantArgs a;
  a.plant = plant;
  a.trunkHeight = trunkHeight;
  a.age = Models[plant]->TreeObject->age;
  a.partType = k;
  a.part = Models[plant]->TreeObject->Part[size_t(k)].get();
  a.base.model = a.part ? a.part->model : -1;
  a.base.x = copyX;
  a.base.yrot = turn;
  if (a.base.model >= 0) a.base.mat = render::MaterialOf(*Models[a.base.model]);
  return a;
}

// Keeps instance order, so with a three-vertex model entry i belongs to instance i / 3.
std::vector<gltk::Vec3> Flatten(const std::vector<std::vector<gltk::Vec3>>& instances) {
  std::vector<gltk::Vec3> out;
  for (const auto& i : instances) out.insert(out.end(), i.begin(), i.end());
  return out;
}

// Compares the complete list of GL calls, so an extra, missing or reordered call fails. The
// expected positions and colour shifts come from the generator run without GL, with the same trunk
// height, seed position and side as the draw.
TEST_F(PlantRenderer, OneCallsStream) {
  const int32_t plant = Plant(30);
  const int32_t leaf = Leaf();
  Models[leaf]->SSBounce = 3, Models[leaf]->smooth = 5;
  // The values show up in the expected normal: x is red2 + 256 * green2 = 10 + 512 = 522, and z is
  // blue2 = 7.
  Models[leaf]->red2 = 10, Models[leaf]->green2 = 2, Models[leaf]->blue2 = 7;
  TTreePart& part = AddPart(plant, 2, leaf);
  part.count = 2, part.red = 0.5f;
  render::TPlantArgs a = Args(plant, 2);
  a.base.red = 0.5f, a.base.alpha = 0.5f;  // an alpha multiplier never blends
  const float height = DrawGLPlantGame(a);

  const Grown g = Grow(plant, 2, leaf);
  EXPECT_EQ(height, g.height);
  const TRGBAColor& c = Colors[green_];
  std::vector<std::string> want = {
      Line(GLOp::Enable, {float(gltk::kNormalize)}),
      Line(GLOp::Begin, {float(gltk::kTriangles)}),
      Line(GLOp::MultiTexCoord, {1, 0, 0, -1, 0}),
      Line(GLOp::MultiTexCoord, {4, 10000, 10000, -1, 0}),
      Line(GLOp::MultiTexCoord, {6, 10000, 10000, -1, 10000}),
      Line(GLOp::MultiTexCoord, {7, 10000, 10000, -1, render::PackMaterial(3, 5)}),
      Line(GLOp::FogCoord, {10000}),
      Line(GLOp::Normal, {522, 0, 7}),
  };
  const float uv[3][2] = {{0, 0}, {1, 0}, {0, 1}};
  for (size_t i = 0; i < 2; ++i) {
    const render::TPlantInstance& s = g.shifts[i];
    // Leaf() has a fourth vertex that no face uses. It is grown with the others but must not be
    // sent.
    for (size_t k = 0; k < 3; ++k) {
      const gltk::Vec3& v = g.instances[i][k];
      want.push_back(Line(GLOp::TexCoord, {uv[k][0], uv[k][1]}));
      // The instance's shift is added to the face colour before the call's multiplier applies.
      // Only red and alpha carry a multiplier of 0.5 here.
      want.push_back(Line(GLOp::Color, {(c.r + s.red) * 0.5f, (c.g + s.green) * 1, (c.b + s.blue) * 1, c.a * 0.5f}));
      want.push_back(Line(GLOp::Vertex, {v.x, v.y, v.z}));
    }
  }
  want.push_back(Line(GLOp::End, {}));
  want.push_back(Line(GLOp::Enable, {float(gltk::kCullFace)}));
  want.push_back(Line(GLOp::CullFace, {float(gltk::kBack)}));
  want.push_back(Line(GLOp::Disable, {float(gltk::kBlend)}));
  EXPECT_EQ(gl_.Lines(), want);
  // With a shift of zero the colour lines above would match even if the renderer ignored it.
  EXPECT_NE(g.shifts[0].red, 0.0f) << "the colour shift reached the corners";
  EXPECT_EQ(GLModelCount, 1);
}

// Corner orders and z signs: the recorded vertices against the grown ones.
TEST_F(PlantRenderer, CornerOrdersAndZSignsPerSide) {
  const int32_t plant = Plant(50);
  // No vertex has z = 0 and the three differ on every axis, so a wrong sign or a swapped corner
  // shows.
  const int32_t model = PartModel({{0.1f, 0.5f, 0.2f}, {0.4f, 1.2f, -0.3f}, {-0.2f, 0.9f, 0.5f}});
  for (int32_t k = 0; k < 4; ++k) {
    TTreePart& p = AddPart(plant, k, model);
    p.xbend = 15, p.zbend = 10, p.twist = 20, p.rndFactor = 30, p.count = 1;
  }
  // Two-sided calls send each face twice, the second time with the winding reversed. 0, 2, 1 and
  // 1, 0, 2 are the same reversed triangle begun at different corners, and the order of sending is
  // checked too. For types 1 to 3 the z sign flips on both triangles, while the trunk keeps its
  // own.
  const struct {
    int32_t type;
    PlantSide side;
    std::vector<int> corners;
    float zSign;
  } rows[] = {
      {0, PlantSide::OneSided, {0, 1, 2}, 1},          {1, PlantSide::OneSided, {0, 1, 2}, 1},
      {2, PlantSide::OneSided, {0, 1, 2}, 1},          {3, PlantSide::OneSided, {0, 1, 2}, 1},
      {0, PlantSide::TwoSided, {0, 1, 2, 0, 2, 1}, 1}, {1, PlantSide::TwoSided, {0, 1, 2, 1, 0, 2}, -1},
      {2, PlantSide::TwoSided, {0, 1, 2, 1, 0, 2}, -1}, {3, PlantSide::TwoSided, {0, 1, 2, 1, 0, 2}, -1},
  };
  for (const auto& row : rows) {
    gl_.Clear();
    const render::TPlantArgs a = Args(plant, row.type, 1, -1);
    const bool one = row.side == PlantSide::OneSided;
    one ? DrawGLPlantGame(a) : DrawGLPlantGameInv(a);
    // The side and the seed x of -1 must match the draw, because both go into the seed position:
    // for the trunk it is -23 one-sided and -15 two-sided. With a count of 1 there is a single
    // instance to compare.
    const std::vector<gltk::Vec3> grown = Grow(plant, row.type, model, 1, row.side, -1).instances.at(0);
    std::vector<gltk::Vec3> want;
    for (int k : row.corners) want.push_back({grown[size_t(k)].x, grown[size_t(k)].y, row.zSign * grown[size_t(k)].z});
    EXPECT_EQ(gl_.Vertices(), want) << "part type " << row.type << (one ? " one-sided" : " two-sided");
    EXPECT_EQ(SetSends(7).at(0).at(3), render::PackMaterial(0, 0)) << "set 7 q is pack(SSBounce, smooth)";
  }
}

TEST_F(PlantRenderer, IdenticalCallsRecordIdenticalStreams) {
  const int32_t plant = Plant(70);
  const int32_t model = Leaf();
  Models[model]->bend = 1;  // wind without jitter: steady
  for (int32_t i = Models[model]->VertexStart; i <= Models[model]->VertexEnd; ++i) BendVertexes[i] = 1;
  GLWindPower = 2, GLWindDir = 40;
  for (int32_t k = 0; k < 4; ++k) {
    TTreePart& p = AddPart(plant, k, model);
    // Nonzero jitter makes the stream depend on the table draws, so a draw that carried on from
    // the old cursor would differ the second time.
    p.rndFactor = 50, p.twist = 25, p.xbend = 12, p.count = 4, p.red = 0.2f;
  }
  for (const auto draw : {&DrawGLPlantGame, &DrawGLPlantGameInv}) {
    for (int32_t k = 0; k < 4; ++k) {
      gl_.Clear();
      draw(Args(plant, k, 0.8f, 1, 60));
      const std::vector<std::string> first = gl_.Lines();
      GLRand.random();  // whatever the cursor was left at
      gl_.Clear();
      draw(Args(plant, k, 0.8f, 1, 60));
      EXPECT_EQ(gl_.Lines(), first) << "part " << k;
    }
  }
}

// The wind heading is GLWindDir minus the copy's turn and the instance's
// turn; a part without `bend` ignores the wind.
TEST_F(PlantRenderer, WindTurnsWithTheCopyAndTheInstance) {
  const int32_t plant = Plant(40);
  const int32_t model = PartModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  Models[model]->bend = 0.5f;
  for (int32_t i = Models[model]->VertexStart; i <= Models[model]->VertexEnd; ++i) BendVertexes[i] = 1;
  AddPart(plant, 0, model);
  TTreePart& leaf = AddPart(plant, 2, model);
  // Without jitter, leaf i turns by (i + 1) times the twist, which gives the 20 and 40 in the
  // rows.
  leaf.count = 2, leaf.twist = 20;
  GLWindPower = 2, GLWindDir = 90, GLWindUp = 30;
  const float copyTurn = 30;
  const struct {
    int32_t type;
    std::vector<float> turns;  // per instance
  } rows[] = {{0, {0}}, {2, {20, 40}}};
  for (const auto& row : rows) {
    gl_.Clear();
    DrawGLPlantGame(Args(plant, row.type, 1, 0, copyTurn));
    const std::vector<gltk::Vec3> drawn = gl_.Vertices();
    const std::vector<gltk::Vec3> grown = Flatten(Grow(plant, row.type, model).instances);
    ASSERT_EQ(drawn.size(), grown.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      // For the trunk d is 90 - 30 - 0 = 60, for the two leaves 40 and 20. Integer division by 3
      // finds the instance of a corner. Weight 1 times bend 0.5 times power 2 is 1, so the offsets
      // below are the bare sines and cosines.
      const double d = 90 - copyTurn - row.turns[i / 3];
      // weight 1 * bend 0.5 * (P sin d, P sin up, P cos d)
      EXPECT_NEAR(drawn[i].x - grown[i].x, SinD(d), 1e-5) << "type " << row.type << " corner " << i;
      EXPECT_NEAR(drawn[i].y - grown[i].y, SinD(30), 1e-5);
      EXPECT_NEAR(drawn[i].z - grown[i].z, CosD(d), 1e-5);
    }
  }
  // The wind is still set, so only the zero bend can stop it, and the positions must then match
  // exactly.
  Models[model]->bend = 0;
  gl_.Clear();
  DrawGLPlantGame(Args(plant, 2, 1, 0, copyTurn));
  EXPECT_EQ(gl_.Vertices(), Flatten(Grow(plant, 2, model).instances));
}

TEST_F(PlantRenderer, BlendingAndTheStateLeft) {
  const int32_t plant = Plant(40);
  const int32_t model = Leaf();
  AddPart(plant, 0, model);
  const std::string blend = Line(GLOp::Enable, {float(gltk::kBlend)});
  const std::string noCull = Line(GLOp::Disable, {float(gltk::kCullFace)});
  const std::string alpha = Line(GLOp::BlendFunc, {float(gltk::kSrcAlpha), float(gltk::kOneMinusSrcAlpha)});
  const std::string add = Line(GLOp::BlendFunc, {float(gltk::kOne), float(gltk::kOne)});
  const std::string glass = Line(GLOp::BlendFunc, {float(gltk::kSrcColor), float(gltk::kDstColor)});
  // Faux light wins over glass: with both set, only the additive function is sent. Alpha does not
  // exclude glass: both blocks are sent, and the glass function comes last and stays in force. The
  // first row has no blending although the call's alpha is 0.25.
  const struct {
    int alphaOn, faux, glass;
    std::vector<std::string> before;  // between GL_NORMALIZE and the batch
  } rows[] = {
      {0, 0, 0, {}},
      {1, 0, 0, {blend, alpha}},
      {0, 1, 1, {blend, noCull, add}},
      {1, 0, 1, {blend, alpha, blend, noCull, glass}},
  };
  for (const auto& row : rows) {
    Models[model]->alphaOn = row.alphaOn, Models[model]->isFauxLight = row.faux, Models[model]->isGlass = row.glass;
    for (const auto draw : {&DrawGLPlantGame, &DrawGLPlantGameInv}) {
      gl_.Clear();
      render::TPlantArgs a = Args(plant, 0);
      a.base.alpha = 0.25f;
      draw(a);
      const std::vector<std::string> lines = gl_.Lines();
      const auto begin = std::find(lines.begin(), lines.end(), Line(GLOp::Begin, {float(gltk::kTriangles)}));
      EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, begin), row.before) << row.alphaOn << row.faux << row.glass;
      // The closing calls are the same in all rows, so culling is on again and blending off even
      // after a row that changed them.
      EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
                (std::vector<std::string>{Line(GLOp::Enable, {float(gltk::kCullFace)}),
                                          Line(GLOp::CullFace, {float(gltk::kBack)}),
                                          Line(GLOp::Disable, {float(gltk::kBlend)})}));
    }
  }
}

TEST_F(PlantRenderer, CallsThatDrawNothing) {
  const int32_t plant = Plant(40);
  const int32_t model = Leaf();
  AddPart(plant, 0, model);

  // Part type 4: the state and the attributes, an empty batch, result 1.0.
  render::TPlantArgs a = Args(plant, 0);
  // The type is changed only after Args has run, because Args uses it as an index into the plant's
  // parts.
  a.partType = 4;
  EXPECT_EQ(DrawGLPlantGame(a), 1.0f);
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 0u);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 1u);
  EXPECT_EQ(gl_.Count(GLOp::End), 1u);

  // No object with geometry, no plant record, no part record: no GL call at all.
  const int32_t group = Object(1, {}, {});
  const struct {
    const char* what;
    int32_t plant, model;
    bool part;
  } rows[] = {
      {"part model -1", plant, -1, true},          {"part model beyond the store", plant, 1 << 28, true},
      {"part model a group", plant, group, true},  {"plant index a polygon", model, model, true},
      {"plant index -7", -7, model, true},         {"no part record", plant, model, false},
  };
  for (const auto& row : rows) {
    gl_.Clear();
    // Args reads the plant's record, so it gets the valid plant first and the bad values are put
    // in afterwards. An index of -7 passed straight to Args would fail before the renderer was
    // reached.
    render::TPlantArgs b = Args(plant, 0);
    b.plant = row.plant;
    b.base.model = row.model;
    if (!row.part) b.part = nullptr;
    const int32_t count = GLModelCount;
    EXPECT_EQ(DrawGLPlantGame(b), 1.0f) << row.what;
    EXPECT_EQ(DrawGLPlantGameInv(b), 1.0f) << row.what;
    EXPECT_TRUE(gl_.Calls().empty()) << row.what;
    // The two draws above each add one, even though they return early without a GL call.
    EXPECT_EQ(GLModelCount, count + 2) << "every call counts: " << row.what;
  }
}

}  // namespace
