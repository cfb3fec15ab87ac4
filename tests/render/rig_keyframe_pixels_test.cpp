// A posed rig carrying parts on its bones and a key-frame animation between
// two keys, drawn by the 3D view's per-model draw through the real GL layer
// (no program): what reaches the pixels, and a screenshot to look at.
#include <gtest/gtest.h>

#include <memory>

#include "gltoolkit/gl_api.h"
#include "model/bone.h"
#include "model/palette.h"
#include "model/store.h"
#include "render/model_dispatch.h"
#include "support/gl_fixture.h"
#include "support/store_fixture.h"

namespace {

class RigKeyFramePixels : public qvtest::GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ResetModelStore();
    gltk::GLApi& gl = gltk::Gl();
    gl.MatrixMode(gltk::kProjection);
    gl.LoadIdentity();
    gl.Perspective(45, double(kWidth) / kHeight, 0.1, 100);
    gl.MatrixMode(gltk::kModelView);
    gl.LoadIdentity();
    gl.LookAt(0, 0, 3.2, 0, 0, 0, 0, 1, 0);
    gl.Enable(gltk::kDepthTest);
    gl.LineWidth(3);
    Clear(30, 30, 40);
  }
  void TearDown() override {
    if (context_) {
      gltk::GLApi& gl = gltk::Gl();
      gl.Disable(gltk::kDepthTest);
      gl.LineWidth(1);
      for (gltk::GLEnum mode : {gltk::kProjection, gltk::kModelView}) {
        gl.MatrixMode(mode);
        gl.LoadIdentity();
      }
    }
    GLFixture::TearDown();
  }

  // A limb pointing up its bone, two-sided, in one colour.
  static int32_t Limb(int32_t colour, float length) {
    const int32_t m = qvtest::BuildObject("limb", 0, {{-0.06f, 0, 0}, {0.06f, 0, 0}, {0, length, 0}},
                                          {{0, 1, 2, colour}});
    Models[m]->bend = 0;
    Models[m]->is2Sided = 1;
    return m;
  }
  static std::shared_ptr<TBone> Bone(float mx, float my, int32_t ref, int32_t part) {
    auto b = std::make_shared<TBone>();
    b->movex = mx, b->movey = my;
    b->refNumber = ref;
    b->Part = part;
    b->scalex = 1;
    return b;
  }
  static void DrawAt(int32_t model) { DrawGL3dModelGame2Edit(model, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1); }

  // Pixels of the window in a colour class, counted over a box of view pixels.
  template <typename Test>
  int Count(int x0, int y0, int x1, int y1, Test test) const {
    const std::vector<uint8_t> all = ReadAll();
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = &all[(size_t(y) * kWidth + size_t(x)) * 4];
        if (test(p[0], p[1], p[2])) ++n;
      }
    }
    return n;
  }
};

TEST_F(RigKeyFramePixels, APosedRigWithPartsAndAMorphBetweenTwoKeys) {
  const int32_t red = AddColor(230, 40, 40, 255), green = AddColor(40, 200, 60, 255),
                blue = AddColor(60, 90, 240, 255), white = AddColor(255, 255, 255, 255);
  // The rig: root at (-0.7, -0.7), an upper arm and a forearm, each with a limb.
  auto root = Bone(0, 0, 1, Limb(red, 0.5f));
  root->selected = 1;
  auto upper = Bone(0, 0.5f, 2, Limb(green, 0.45f));
  upper->child = Bone(0, 0.45f, 3, Limb(green, 0.35f));
  root->child = upper;
  const int32_t rig = qvtest::BuildObject("rig", 4, {{0, 0, 0}, {-0.7f, -0.7f, 0}}, {});
  Models[rig]->BoneSystem = root;
  const int32_t pose = qvtest::BuildObject("pose", 13, {}, {});
  Models[pose]->Pose = std::make_shared<TPose>();
  Models[pose]->Pose->rig = rig;
  Models[pose]->Pose->zrot[1] = 35;  // the upper arm leans right
  Models[pose]->Pose->zrot[2] = 50;  // the forearm bends further

  // The animation: a small blue key and a large white key, halfway between them.
  const int32_t keyA = qvtest::BuildObject("keyA", 0, {{0.5f, -0.5f, 0}, {0.9f, -0.5f, 0}, {0.7f, 0, 0}},
                                           {{0, 1, 2, blue}});
  const int32_t keyB = qvtest::BuildObject("keyB", 0, {{0.3f, -0.7f, 0}, {1.3f, -0.7f, 0}, {0.8f, 0.8f, 0}},
                                           {{0, 1, 2, white}});
  const int32_t anim = qvtest::BuildObject("anim", 14, {}, {});
  if (!Models[anim]->TimeLine) Models[anim]->TimeLine = std::make_shared<TAnimTimeline>();
  TAnimTimeline& line = *Models[anim]->TimeLine;
  line.Init();
  line.Frame[0] = 0, line.Model[0] = keyA;
  line.Frame[1] = 1000, line.Model[1] = keyB;
  line.Reform();
  line.GetPositions(500);

  DrawAt(pose);
  DrawAt(anim);
  EXPECT_EQ(GLError(), 0u);
  const std::string path = Screenshot("rig_pose_keyframe");
  EXPECT_FALSE(path.empty());

  auto isRed = [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; };
  auto isGreen = [](int r, int g, int b) { return g > 150 && r < 100 && b < 120; };
  auto isBlue = [](int r, int g, int b) { return b > 180 && r < 120 && g < 140; };
  auto isYellow = [](int r, int g, int b) { return r > 200 && g > 200 && b < 80; };
  auto isWhite = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  // Left half: the rig; the forearm leans right, so green reaches past the root's column.
  EXPECT_GT(Count(0, 0, kWidth / 2, kHeight, isRed), 100);
  EXPECT_GT(Count(0, 0, kWidth / 2, kHeight, isGreen), 100);
  EXPECT_GT(Count(0, 0, kWidth / 2, kHeight, isYellow), 0);  // the root's marker
  EXPECT_GT(Count(0, 0, kWidth / 2, kHeight, isWhite), 0);   // the other bones' markers
  // Right half: the morph, in key A's blue, larger than key A, no white of key B.
  EXPECT_GT(Count(kWidth / 2, 0, kWidth, kHeight, isBlue), 1000);
  EXPECT_EQ(Count(kWidth / 2, 0, kWidth, kHeight, isWhite), 0);
  root->child.reset();
}

}  // namespace
