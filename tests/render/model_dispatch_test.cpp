// The per-model draw: the entry transform, the kind dispatch with its
// rotation attribute, the tint clamp and the choice of renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/quat.h"
#include "render/model_dispatch.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::RenderTest;
using RenderDispatch = RenderTest;

TEST_F(RenderDispatch, EveryKindRestoresTheMatrixAndSendsItsRotationAttribute) {
  const int32_t white = Colour(255, 255, 255);
  // The draw below turns by 90, 0 and 30 degrees, and set 5 carries these in radians: 90 * pi /
  // 180 = 1.5707964 and 30 * pi / 180 = 0.5235988. Kinds 0 and 11 send 0 in the last place
  // although the same 30 degrees are passed.
  const std::vector<float> withZ = {1.5707964f, 0, -1, 0.5235988f};
  const std::vector<float> zeroZ = {1.5707964f, 0, -1, 0};
  const struct {
    int32_t kind;
    std::vector<std::vector<float>> set5;
  } rows[] = {
      {0, {zeroZ}},  {1, {}},       {2, {}}, {3, {}},      {4, {withZ}},  {5, {}},
      {6, {}},       {7, {}},       {8, {withZ}}, {9, {}}, {10, {}},     {11, {zeroZ}},
      {12, {withZ}}, {13, {}},      {14, {withZ}}, {99, {}},
  };
  for (const auto& row : rows) {
    // Kind 99 is built as a plain triangle and renumbered afterwards, so the record is a valid one
    // and the unknown number meets nothing but the dispatch.
    const int32_t o = Triangle(white, row.kind == 99 ? 0 : row.kind);
    Models[o]->nType = row.kind;
    gl_.MatrixMode(gltk::kModelView);
    gl_.LoadIdentity();
    // A matrix other than the identity, one level up the stack, makes a stray LoadIdentity or an
    // unbalanced push or pop show in the comparisons after the draw.
    gl_.Translate(1, 2, 3);
    gl_.PushMatrix();
    gl_.Rotate(10, 0, 1, 0);
    const gltk::Mat4 before = gl_.Matrix(gltk::kModelView);
    const int depth = gl_.StackDepth(gltk::kModelView);
    gl_.Clear();
    DrawGL3dModelGame2Edit(o, nullptr, 5, 6, 7, 90, 0, 30, 1, 1, 1, 1, 1);
    EXPECT_EQ(gl_.StackDepth(gltk::kModelView), depth) << "kind " << row.kind;
    EXPECT_EQ(gl_.Matrix(gltk::kModelView), before) << "kind " << row.kind;
    EXPECT_EQ(SetSends(5), row.set5) << "kind " << row.kind;
    // Takes back this row's own push, so the next kind starts from the same depth.
    gl_.PopMatrix();
  }
}

TEST_F(RenderDispatch, EntryTurnsThenScalesWithoutTranslating) {
  const int32_t o = Triangle(Colour(255, 255, 255), 12);
  // The offset (5, 5, 5) must leave no Translate. The y angle 30 goes first, then x 20, then z 40.
  // The second scale multiplies the first for the height: 2, 2 * 3 = 6, 2.
  DrawGL3dModelGame2Edit(o, nullptr, 5, 5, 5, 20, 30, 40, 2, 3, 1, 1, 1);
  const std::vector<GLOp> ops = Ops();
  const std::vector<GLOp> head(ops.begin(), ops.begin() + 5);
  EXPECT_EQ(head, (std::vector<GLOp>{GLOp::PushMatrix, GLOp::Rotate, GLOp::Rotate, GLOp::Rotate, GLOp::Scale}));
  EXPECT_EQ(ArgsOf(GLOp::Rotate),
            (std::vector<std::vector<float>>{{30, 0, 1, 0}, {20, 1, 0, 0}, {40, 0, 0, 1}}));
  EXPECT_EQ(ArgsOf(GLOp::Scale), (std::vector<std::vector<float>>{{2, 6, 2}}));
  EXPECT_EQ(gl_.Count(GLOp::Translate), 0u);
  EXPECT_EQ(ops.back(), GLOp::PopMatrix);
}

TEST_F(RenderDispatch, PolygonTurnedAboutZSendsZeroButIsTurned) {
  const int32_t o = Triangle(Colour(255, 255, 255));
  // The z turn reaches the matrix but not the attribute: set 5 ends in 0, while the corner (1, 0,
  // 0) lands at about (0.866, 0.5).
  DrawGL3dModelGame2Edit(o, nullptr, 0, 0, 0, 0, 0, 30, 1, 1, 1, 1, 1);
  EXPECT_EQ(SetSends(5), (std::vector<std::vector<float>>{{0, 0, -1, 0}}));
  const gltk::Vec3 corner = gl_.EyeVertices().at(1);  // (1, 0, 0) turned 30 degrees
  EXPECT_NEAR(corner.x, std::cos(M_PI / 6), 1e-6);
  EXPECT_NEAR(corner.y, std::sin(M_PI / 6), 1e-6);
}

TEST_F(RenderDispatch, TintIsLimitedToOneFromAbove) {
  const int32_t white = Colour(255, 255, 255);
  for (const int32_t kind : {0, 12}) {
    const int32_t o = Triangle(white, kind);
    gl_.Clear();
    DrawGL3dModelGame2Edit(o, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0.5f, -1);
    // Red 2 comes down to 1, but blue -1 passes through, as there is no lower limit.
    for (const auto& c : ArgsOf(GLOp::Color)) EXPECT_EQ(c, (std::vector<float>{1, 0.5f, -1, 1})) << kind;
  }
}

TEST_F(RenderDispatch, Is2SidedChoosesTheRenderer) {
  const int32_t o = Object(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 1, 1, 1}});
  Models[o]->smooth = 3;
  Models[o]->SSBounce = 7;
  const gltk::Vec3 c1{0, 0, 0}, c2{1, 0, 0}, c3{0, 1, 0};
  const struct {
    int32_t is2Sided;
    std::vector<gltk::Vec3> corners;
    // One-sided draws pack both values, SSBounce + (smooth + 100) * 100 = 7 + 10300 = 10307, and
    // two-sided draws send smooth alone, 3. The two-sided corners are the face in reversed winding
    // first, then in its own. The row with -1 shows that the test is for nonzero, not for 1.
    float set7q;
  } rows[] = {
      {0, {c1, c2, c3}, 10307},
      {1, {c2, c1, c3, c1, c2, c3}, 3},
      {-1, {c2, c1, c3, c1, c2, c3}, 3},
  };
  for (const auto& row : rows) {
    Models[o]->is2Sided = row.is2Sided;
    gl_.Clear();
    Draw(o);
    EXPECT_EQ(gl_.Vertices(), row.corners) << row.is2Sided;
    EXPECT_EQ(SetSends(7).at(0)[3], row.set7q) << row.is2Sided;
  }
}

TEST_F(RenderDispatch, OffsetMovesNothingAndAMissingRecordDrawsNothing) {
  const int32_t o = Triangle(Colour(255, 255, 255));
  DrawGL3dModelGame2Edit(o, nullptr, 5, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(gl_.EyeVertices().at(1), (gltk::Vec3{1, 0, 0}));
  gl_.Clear();
  DrawGL3dModelGame2Edit(-1, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  // An index far past the records must be turned away like a negative one, before even the
  // PushMatrix.
  DrawGL3dModelGame2Edit(1 << 30, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  EXPECT_TRUE(gl_.Calls().empty());
}

TEST_F(RenderDispatch, UncalledEntryPoints) {
  // DrawGL3dModelGame turns by its y rotation alone.
  const int32_t o = Triangle(Colour(255, 255, 255), 12);
  DrawGL3dModelGame(o, nullptr, 1, 2, 3, 45, 2, 1, 1, 1, 1);
  // The x and z turns are still issued, with angle 0, so the sequence of calls is that of the full
  // entry.
  EXPECT_EQ(ArgsOf(GLOp::Rotate), (std::vector<std::vector<float>>{{45, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}));
  vector3d a, b;
  b.x = 1, b.y = -2, b.z = 3.5;
  XYZRotateGame(a, b);
  EXPECT_EQ(std::vector<double>({a.x, a.y, a.z}), std::vector<double>({1, -2, 3.5}));
}

}  // namespace
