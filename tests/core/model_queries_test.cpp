// Finding another visible object, the face pick's codes, the pointer's
// scene position through the depth buffer, and the cube test.
#include <gtest/gtest.h>

#include <cmath>

#include "core/face_pick.h"
#include "gltoolkit/gl_api.h"
#include "mesh_fixture.h"
#include "model/editor_modes.h"
#include "support/gl_fixture.h"

namespace {

class ModelQueriesTest : public MeshTest {
 protected:
  void TearDown() override {
    // The installed pick is not part of the fixture and would outlive it, so it is removed before
    // the next test runs.
    SetFacePick(nullptr);
    MeshTest::TearDown();
  }
  // Visible by default, as every Build; kinds without geometry get no ranges.
  static int32_t Object(int32_t kind, int32_t visible) {
    if (!KindOwnsGeometry(kind)) return qvtest::BuildRangeless("o", kind, visible);
    const int32_t slot = Build("o", kind, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    Models[slot]->Visible = visible;
    return slot;
  }
};

// Each query answers the lowest visible slot that fits, passing over the current object, and -1
// when there is none. The steps add to one store, so every row of answers also depends on the rows
// before it.
TEST_F(ModelQueriesTest, FirstVisibleOfEachKindClearsTheCurrentSelectionFirst) {
  for (int32_t i = 0; i < 5; ++i) Models[i]->Visible = 1;  // never answered
  const int32_t current = Object(ModelType::Polygon, 1);
  core->CurrentModel = current;
  struct Step {
    const char* what;
    std::function<void()> add;
    int32_t model, object, group, voxel;  // answers after the step
  };
  int32_t group = -1, polygon = -1, voxel = -1;
  // The answers are written as slot numbers: the current object takes 6, the two unseen polygons 7
  // and 8, then the group 9, the voxel 10 and the polygon 11. The checks after the loop confirm
  // these numbers. Adding an object to an early step moves all the later ones.
  const Step steps[] = {
      {"only the current object", [] {}, -1, -1, -1, -1},
      {"a hidden polygon and a deleted one",
       [] {
         Object(ModelType::Polygon, 0);
         Models[Object(ModelType::Polygon, 0)]->Deleted = 1;
       },
       -1, -1, -1, -1},
      {"a visible group", [&] { group = Object(ModelType::Group, 1); }, -1, 9, 9, -1},
      {"a visible voxel and polygon",
       [&] {
         voxel = Object(ModelType::Voxel, 1);
         polygon = Object(ModelType::Polygon, 1);
       },
       11, 9, 9, 10},
      {"slot 5 shown", [] { Models[5]->Visible = 1; }, 5, 5, 9, 10},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.add();
    using Query = std::function<int()>;
    const std::pair<Query, int32_t> queries[] = {
        {[&] { return core->GetFirstVisibleModel(); }, s.model},
        {[&] { return core->GetFirstVisibleObject(); }, s.object},
        {[&] { return core->GetFirstVisibleObjectType(ModelType::Group); }, s.group},
        {[&] { return core->GetFirstVisibleObjectType(ModelType::Voxel); }, s.voxel},
    };
    for (const auto& [query, want] : queries) {
      // Selected again before each query, since the query before it has already cleared both the
      // vertex and the face flags; without this only the first query would be tested for clearing.
      SelectAll(current);
      FaceSelect[Models[current]->FaceStart].v2 = 1;
      EXPECT_EQ(query(), want);
      EXPECT_EQ(VertexSelected(current), 0);
      EXPECT_EQ(FaceSelect[Models[current]->FaceStart].v2, 0);
    }
  }
  EXPECT_EQ(group, 9);
  EXPECT_EQ(voxel, 10);
  EXPECT_EQ(polygon, 11);
}

// The stub pick answers this code and notes what it was asked.
int32_t gCode = 0;
int32_t gAskedModel = -1, gAskedX = -1, gAskedShow = -1;

// Stands in for the real pick, so that no drawing is needed: it notes x, the model and the axis
// switch it was given and returns the code the test has set.
int32_t StubPick(int32_t x, int32_t, int32_t model, platform::Canvas*, int32_t, float, float, float, float, float,
                 const TVertex&, int32_t showAxis, const TVertex&) {
  gAskedX = x;
  gAskedModel = model;
  gAskedShow = showAxis;
  return gCode;
}

TEST_F(ModelQueriesTest, TriangleHitMapsPickCodes) {
  const int32_t cube = Cube();
  core->CurrentModel = cube;
  const int32_t first = Models[cube]->FaceStart;
  EXPECT_EQ(core->TriangleHit(3, 4, 0, 0, 0, 0, 0, 0, 1, {}, 0, {}), -1);  // no pick installed
  SetFacePick(StubPick);
  // Codes from 32 up are 32 plus the face's number within the object, and the answer is that
  // face's index in the store. The cube's 12 faces take 32 to 43, so 44 is already past its end
  // and gives -1. Codes 10, 11 and 12 have negative answers of their own, which callers must keep
  // apart from the -1 of a miss.
  const std::pair<int32_t, int32_t> codes[] = {
      {0, -1}, {10, -2}, {11, -3}, {12, -4}, {32, first}, {33, first + 1}, {32 + 11, first + 11},
      {32 + 12, -1}, {5, -1}, {31, -1}, {-3, -1},  // no face of the object: no hit
  };
  for (const auto& [code, hit] : codes) {
    SCOPED_TRACE(code);
    gCode = code;
    EXPECT_EQ(core->TriangleHit(17, 4, 1, 0, 0, 0, 0, 0, 1, {}, 1, {}), hit);
  }
  EXPECT_EQ(gAskedModel, cube);
  EXPECT_EQ(gAskedX, 17);
  EXPECT_EQ(gAskedShow, 1);
}

TEST_F(ModelQueriesTest, TriangleHitClearsFaceFlagsUnlessAddingOrSubtracting) {
  const int32_t cube = Cube();
  core->CurrentModel = cube;
  SetFacePick(StubPick);
  gCode = 0;  // a miss
  struct Case {
    int32_t add, subtract;
    bool kept;
  };
  // Flags are dropped only when neither adding nor subtracting, and that happens even though the
  // pick misses. The flag sits on the last face, so clearing has to reach the end of the object's
  // range.
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.add << c.subtract);
    SelectAll(cube);
    FaceSelect[Models[cube]->FaceEnd].v3 = 1;
    core->TriangleHit(0, 0, c.add, c.subtract, 0, 0, 0, 0, 1, {}, 0, {});
    EXPECT_EQ(FaceSelect[Models[cube]->FaceEnd].v3, c.kept ? 1 : 0);
    EXPECT_EQ(VertexSelected(cube), 1);  // vertex flags are not the pick's
  }
  core->CurrentModel = -1;
  gAskedModel = -1;
  EXPECT_EQ(core->TriangleHit(0, 0, 0, 0, 0, 0, 0, 0, 1, {}, 0, {}), -1);
  EXPECT_EQ(gAskedModel, -1);  // nothing to pick on
}

TEST_F(ModelQueriesTest, VertexHitIsStrictlyInside) {
  struct Case {
    TVertex p;
    int want;
  };
  // The distance on every axis must be less than the size. With centre 1 and size 0.5, x = 1.49 is
  // inside while 1.5 and 0.5, exactly on the faces, are not. Halves are exact in float, so the
  // border cases do not hang on rounding.
  const Case cases[] = {
      {{1, 2, 3}, 1}, {{1.49f, 2.49f, 2.51f}, 1}, {{1.5f, 2, 3}, 0}, {{1, 1.5f, 3}, 0},
      {{1, 2, 3.5f}, 0}, {{0.5f, 2, 3}, 0}, {{9, 2, 3}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core->VertexHit(c.p.x, c.p.y, c.p.z, 1, 2, 3, 0.5f), c.want) << c.p.x << " " << c.p.y << " " << c.p.z;
  }
}

TEST(FacePickUnProject, InvertsTheProjection) {
  const gltk::Mat4 proj = gltk::PerspectiveMatrix(45, 1.5, 0.1, 100);
  const gltk::Mat4 mv = gltk::Multiply(gltk::TranslateMatrix(0.5f, -1, -3), gltk::RotateMatrix(30, 0, 1, 0));
  const std::array<int, 4> viewport{10, 20, 960, 640};
  const gltk::Vec3 world{0.2f, -0.3f, 0.4f};
  const gltk::Vec3 ndc = gltk::Transform(gltk::Multiply(proj, mv), world.x, world.y, world.z);
  // The forward way done by hand: -1 to 1 becomes a pixel position inside the viewport, including
  // its offset of 10 and 20, and depth becomes 0 to 1. UnProject must lead from there back to the
  // starting point.
  const double wx = viewport[0] + (ndc.x + 1) / 2 * viewport[2], wy = viewport[1] + (ndc.y + 1) / 2 * viewport[3];
  std::array<double, 3> out{};
  ASSERT_TRUE(UnProject(wx, wy, (ndc.z + 1) / 2, mv, proj, viewport, out));
  EXPECT_NEAR(out[0], world.x, 1e-4);
  EXPECT_NEAR(out[1], world.y, 1e-4);
  EXPECT_NEAR(out[2], world.z, 1e-4);
  EXPECT_FALSE(UnProject(0, 0, 0.5, mv, gltk::ScaleMatrix(1, 0, 1), viewport, out));  // flat: no inverse
}

// [SECTION] Depth buffer, through the real GL layer under Xvfb.

class MouseToGLTest : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    // A skip or failure in the base SetUp returns here as usual, so it has to be asked for; the GL
    // calls below need the context it would have made.
    if (IsSkipped() || HasFatalFailure()) return;
    InitFolderUnit();
    ResetModelStore();
    core_ = std::make_unique<TestCore>();
    gltk::GLApi& gl = gltk::Gl();
    gl.Viewport(0, 0, kWidth, kHeight);
    gl.MatrixMode(gltk::kProjection);
    gl.LoadIdentity();
    gl.Perspective(45, double(kWidth) / kHeight, 0.1, 100);
    gl.MatrixMode(gltk::kModelView);
    gl.LoadIdentity();
    gl.Enable(gltk::kDepthTest);
    gl.DepthFunc(gltk::kLess);
    // Pixels that nothing is drawn on keep depth 1, the far end, which is how the background can
    // be told from the square.
    gl.ClearDepth(1.0);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(gltk::kColorBufferBit | gltk::kDepthBufferBit);
  }
  void TearDown() override {
    // TearDown also runs after a skipped or failed SetUp, when there may be no context to restore.
    if (context_) {
      gltk::GLApi& gl = gltk::Gl();
      gl.Disable(gltk::kDepthTest);
      for (gltk::GLEnum mode : {gltk::kProjection, gltk::kModelView}) {
        gl.MatrixMode(mode);
        gl.LoadIdentity();
      }
    }
    core_.reset();
    // The scene position is global, so it is set back for later tests.
    MGLx = MGLy = MGLz = 0;
    GLFixture::TearDown();
  }
  // A square facing the camera at depth z, 2 units on a side.
  static void Square(float z) {
    gltk::GLApi& gl = gltk::Gl();
    gl.Color(1, 1, 1, 1);
    gl.Begin(gltk::kQuads);
    gl.Vertex(-1, -1, z);
    gl.Vertex(1, -1, z);
    gl.Vertex(1, 1, z);
    gl.Vertex(-1, 1, z);
    gl.End();
  }
  std::unique_ptr<TestCore> core_;
};

TEST_F(MouseToGLTest, FindsTheDrawnPointAndKeepsTheLastOverTheBackground) {
  Square(-5);
  MGLx = 7, MGLy = 8, MGLz = 9;
  EXPECT_EQ(core_->MouseToGL(10, 10), 0);  // corner: background
  EXPECT_EQ(MGLx, 7);
  EXPECT_EQ(MGLy, 8);
  EXPECT_EQ(MGLz, 9);

  struct Case {
    int x, y;
    float wx, wy;
  };
  // With a view angle of 45 degrees this is 5 * tan(22.5), about 2.07. Pixel (600, 200) lies 120
  // right of the centre and, as y counts downwards, 120 above it, so x is 120/480 * 2.07 * 1.5 and
  // y is 120/320 * 2.07, both about 0.78 and inside the square.
  const float half = float(std::tan(22.5 * M_PI / 180)) * 5;  // half the view's height at depth 5
  const Case cases[] = {
      {kWidth / 2, kHeight / 2, 0, 0},
      {600, 200, 120.0f / 480 * half * 1.5f, 120.0f / 320 * half},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(core_->MouseToGL(c.x, c.y), 1);
    EXPECT_NEAR(MGLx, c.wx, 1e-3);
    EXPECT_NEAR(MGLy, c.wy, 1e-3);
    EXPECT_NEAR(MGLz, -5, 1e-3);
  }
  // Set to a wrong value first, so that the 0 read afterwards shows VertexBoxHit looked the
  // position up itself, although it returns 0.
  MGLx = 7;
  EXPECT_EQ(core_->VertexBoxHit(kWidth / 2, kHeight / 2, 99), 0);  // a hit all the same
  EXPECT_NEAR(MGLx, 0, 1e-3);
}

}  // namespace
