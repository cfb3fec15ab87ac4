// Key-frame animation objects: one key drawn alone through the nested draw,
// or two keys morphed corner by corner by the timeline's mix.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gltoolkit/gl_enums.h"
#include "render/keyframe_draw.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using gltk::Vec3;
using rendertest::Face;
using rendertest::RenderTest;

class RenderKeyFrames : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    white_ = Colour(255, 255, 255);
    red_ = Colour(255, 0, 0);
    // Two one-face keys of one layout, and a key with two faces.
    keyA_ = Object(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, red_, red_, red_}});
    keyB_ = Object(0, {{0, 0, 2}, {3, 0, 0}, {0, 5, 0}}, {{0, 1, 2, white_, white_, white_}});
    Models[keyA_]->smooth = 3;
    Models[keyB_]->smooth = 5;
    anim_ = Object(14, {}, {});
    if (!Models[anim_]->TimeLine) Models[anim_]->TimeLine = std::make_shared<TAnimTimeline>();
    Line().Init();
  }

  TAnimTimeline& Line() { return *Models[anim_]->TimeLine; }
  void Keys(std::initializer_list<std::pair<int32_t, int32_t>> frameAndModel) {
    int32_t k = 0;
    for (const auto& [frame, model] : frameAndModel) {
      Line().Frame[size_t(k)] = frame;
      Line().Model[size_t(k)] = model;
      ++k;
    }
    Line().Reform();
  }
  static void Move(int32_t model, float red = 1) {
    DrawGL3dModelAnimMove(model, 1, 2, 3, 10, 20, 30, 2, 0.5f, red, 1, 1, 1);
  }
  std::vector<Vec3> Positions() const { return gl_.Vertices(); }

  int32_t white_ = 0, red_ = 0, keyA_ = 0, keyB_ = 0, anim_ = 0;
};

TEST_F(RenderKeyFrames, WithoutKeysNothingIsDrawn) {
  Move(anim_);
  Models[anim_]->Deleted = 1;
  Keys({{0, keyA_}});
  Line().GetPositions(0);
  Move(anim_);
  Models[anim_]->Deleted = 0;
  Models[anim_]->TimeLine.reset();
  Move(anim_);
  Move(keyA_);
  EXPECT_TRUE(gl_.Calls().empty());
}

// One key goes through the nested draw with the same twelve values, so the
// placement is recorded twice; two keys morph with key A's material.
TEST_F(RenderKeyFrames, OneKeyIsDrawnNestedAndTwoKeysMorph) {
  Keys({{0, keyA_}, {1000, keyB_}});
  Line().ARef = Line().BRef = 0;
  Move(anim_, 3);
  const std::vector<float> place = {1, 2, 3};
  const auto translates = ArgsOf(GLOp::Translate);
  ASSERT_EQ(translates.size(), 2u);
  EXPECT_EQ(translates[0], place);
  EXPECT_EQ(translates[1], place);
  EXPECT_EQ(ArgsOf(GLOp::Scale), (std::vector<std::vector<float>>{{2, 1, 2}, {2, 1, 2}}));
  EXPECT_EQ(gl_.Count(GLOp::Begin), 1u);
  EXPECT_EQ(ArgsOf(GLOp::Color).at(0), (std::vector<float>{Colors[red_].r, 0, 0, Colors[red_].a}));

  gl_.Clear();
  Line().BRef = 1;
  Line().ABMix = 0.5f;
  Move(anim_, 3);
  EXPECT_EQ(ArgsOf(GLOp::Translate).size(), 1u);
  ASSERT_EQ(SetSends(7).size(), 1u);
  EXPECT_EQ(SetSends(7)[0][3], 3.0f);  // key A's smooth alone
  // Set 7 goes before the batch; key A's colours, the tint limited to 1 and levels of 255.
  const auto ops = Ops();
  EXPECT_LT(std::find(ops.begin(), ops.end(), GLOp::MultiTexCoord), std::find(ops.begin(), ops.end(), GLOp::Begin));
  EXPECT_EQ(ArgsOf(GLOp::Color).at(0), (std::vector<float>{Colors[red_].r, 0, 0, Colors[red_].a}));
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
}

// Timelines set by GetPositions: which keys show, and the corners of a morph.
TEST_F(RenderKeyFrames, ThePlayheadPicksTheKeysAndTheMix) {
  const std::vector<Vec3> a = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const std::vector<Vec3> b = {{0, 0, -2}, {3, 0, 0}, {0, 5, 0}};
  const std::vector<Vec3> half = {{0, 0, -1}, {2, 0, 0}, {0, 3, 0}};
  const std::vector<Vec3> backToA = {{0, 0, -1.5f}, {2.5f, 0, 0}, {0, 4, 0}};  // a quarter from B to A
  struct Row {
    const char* what;
    int32_t loop;
    float t;
    std::vector<Vec3> corners;
  } rows[] = {
      {"before the first key", 0, 100, a},
      {"after the last key", 0, 1900, b},
      {"halfway", 0, 1000, half},
      {"looping after the last key", 1, 1750, backToA},
  };
  for (const Row& r : rows) {
    Line().Init();
    Line().Time = 2000;
    Line().loop = r.loop;
    Keys({{500, keyA_}, {1500, keyB_}});
    Line().GetPositions(r.t);
    gl_.Clear();
    DrawGL3dModelAnimMove(anim_, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1);
    const std::vector<Vec3> got = Positions();
    ASSERT_EQ(got.size(), 3u) << r.what;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(got[i].x, r.corners[i].x, 1e-5) << r.what;
      EXPECT_NEAR(got[i].y, r.corners[i].y, 1e-5) << r.what;
      EXPECT_NEAR(got[i].z, r.corners[i].z, 1e-5) << r.what;
    }
  }
}

TEST_F(RenderKeyFrames, TheMorphRunsAlongTheStraightLine) {
  for (const float t : {0.0f, 0.25f, 1.0f, 1.5f}) {
    gl_.Clear();
    render::TMorphArgs m;
    m.base.model = keyA_;
    m.second = keyB_;
    m.mix = t;
    m.base.mat.smooth = 7;
    DrawGLModelSmoothFrame(m);
    const std::vector<Vec3> got = Positions();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[1].x, 1 + 2 * t, 1e-5) << t;
    EXPECT_NEAR(got[2].y, 1 + 4 * t, 1e-5) << t;
    EXPECT_NEAR(got[0].z, -2 * t, 1e-5) << t;
    EXPECT_EQ(SetSends(7).at(0)[3], 7.0f);
  }
}

// Faces pair over what both keys have; a key naming nothing draws nothing; a
// key without faces of its own leaves key A drawn alone.
TEST_F(RenderKeyFrames, MismatchedKeysStayInsideTheirObjects) {
  const int32_t twoFaces = Object(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                                  {Face{0, 1, 2, red_, red_, red_}, Face{1, 3, 2, red_, red_, red_}});
  const int32_t group = Group();
  Slot(group, 0, keyB_);
  struct Row {
    const char* what;
    int32_t a, b;
    size_t corners;
    size_t translates;  // 2: key A drawn alone through the nested draw
  } rows[] = {
      {"key B with fewer faces", twoFaces, keyB_, 3, 1},
      {"key B names nothing", keyA_, -1, 0, 1},
      {"key A names nothing", 99999, keyB_, 0, 1},
      {"a group key", keyA_, group, 3, 2},
  };
  for (const Row& r : rows) {
    Line().Init();
    Line().Model[0] = r.a;
    Line().Model[1] = r.b;
    Line().ARef = 0;
    Line().BRef = 1;
    Line().ABMix = 0.5f;
    gl_.Clear();
    DrawGL3dModelAnimMove(anim_, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(Positions().size(), r.corners) << r.what;
    EXPECT_EQ(ArgsOf(GLOp::Translate).size(), r.translates) << r.what;
    EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1) << r.what;
  }
}

// The 3D view's per-model draw hands a key-frame object on after set 5.
TEST_F(RenderKeyFrames, TheViewsDrawSendsTheRotationThenDrawsTheKey) {
  Keys({{0, keyA_}});
  Line().GetPositions(0);
  Draw(anim_);
  EXPECT_EQ(SetSends(5).size(), 2u);  // the animation's, then the key's own
  EXPECT_EQ(gl_.Count(GLOp::Begin), 1u);
}

}  // namespace
