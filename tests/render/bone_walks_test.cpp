// Rigs and poses in the 3D view: bone markers, the parts hung on the bones,
// and where the rig and pose walks place every bone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "gltoolkit/gl_enums.h"
#include "model/bone.h"
#include "render/bone_walks.h"
#include "render/nested_draw.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using gltk::Vec3;
using rendertest::RenderTest;

struct Marker {
  Vec3 centre;
  Vec3 first;  // the first vertex less the centre: the cross's axes and size
  std::vector<float> colour;
};

std::shared_ptr<TBone> Bone(float mx, float my, float mz, int32_t ref = 1) {
  auto b = std::make_shared<TBone>();
  b->movex = mx, b->movey = my, b->movez = mz;
  b->refNumber = ref;
  return b;
}

void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

class RenderBones : public RenderTest {
 protected:
  // A rig whose root point (its second vertex) is `second`, in model coordinates.
  static int32_t Rig(const std::array<float, 3>& second, std::shared_ptr<TBone> root) {
    const int32_t rig = Object(4, {{0, 0, 0}, second}, {});
    Models[rig]->BoneSystem = std::move(root);
    return rig;
  }
  static int32_t Pose(int32_t rig) {
    const int32_t pose = Object(13, {}, {});
    Models[pose]->Pose = std::make_shared<TPose>();
    Models[pose]->Pose->rig = rig;
    return pose;
  }

  // Every bone marker drawn, in drawing order, in eye coordinates.
  std::vector<Marker> Markers() const {
    std::vector<Marker> out;
    std::vector<float> colour;
    const auto& calls = gl_.Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].op == GLOp::Color) colour = calls[i].args;
      if (calls[i].op != GLOp::Begin || calls[i].args[0] != float(gltk::kLines)) continue;
      std::vector<Vec3> v;
      for (++i; calls[i].op != GLOp::End; ++i) {
        if (calls[i].op == GLOp::Vertex) {
          v.push_back(gltk::Transform(gl_.ModelViewAt(calls[i]), calls[i].args[0], calls[i].args[1], calls[i].args[2]));
        }
      }
      EXPECT_EQ(v.size(), 8u);
      Vec3 c;
      for (const Vec3& p : v) c = {c.x + p.x / 8, c.y + p.y / 8, c.z + p.z / 8};
      out.push_back({c, {v[0].x - c.x, v[0].y - c.y, v[0].z - c.z}, colour});
    }
    return out;
  }
  // The eye positions of the triangles' corners, in order.
  std::vector<Vec3> Corners() const {
    std::vector<Vec3> out;
    bool triangles = false;
    for (const auto& c : gl_.Calls()) {
      if (c.op == GLOp::Begin) triangles = c.args[0] == float(gltk::kTriangles);
      if (c.op == GLOp::Vertex && triangles) {
        out.push_back(gltk::Transform(gl_.ModelViewAt(c), c.args[0], c.args[1], c.args[2]));
      }
    }
    return out;
  }
  int Depth() const { return gl_.StackDepth(gltk::kModelView); }
};

TEST_F(RenderBones, TheRootStandsAtTheSecondVertexPlusItsMoveAndMarkersShowTheCurrentBone) {
  auto root = Bone(0.1f, 0, 0);
  root->selected = 1;
  root->child = Bone(0, 0.5f, 0, 2);
  const int32_t rig = Rig({0, 0.34f, -0.03f}, root);
  const int depth = Depth();
  Draw(rig);
  EXPECT_EQ(Depth(), depth);
  const std::vector<Marker> m = Markers();
  ASSERT_EQ(m.size(), 2u);
  ExpectNear(m[0].centre, {0.1f, 0.34f, 0.03f}, "root");
  ExpectNear(m[0].first, {-0.02f, -0.02f, -0.02f}, "selected size");
  EXPECT_EQ(m[0].colour, (std::vector<float>{1, 1, 0, 1}));
  ExpectNear(m[1].centre, {0.1f, 0.84f, 0.03f}, "child");
  ExpectNear(m[1].first, {-0.01f, -0.01f, -0.01f}, "other size");
  EXPECT_EQ(m[1].colour, (std::vector<float>{1, 1, 1, 1}));
  EXPECT_EQ(SetSends(5).size(), 1u);
  root->child.reset();
}

// The part hangs at the bone, sized by (sx*sy, sx*sz, sx*sy*sz), in both walks.
TEST_F(RenderBones, BoneScaleFieldsSizeThePartInBothWalks) {
  const int32_t part = Object(0, {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {{0, 1, 2, 0, 0, 0}});
  struct Row {
    float sx, sy, sz;
    Vec3 size;
  } rows[] = {{1, 2, 3, {2, 3, 6}}, {0.5f, 1, 1, {0.5f, 0.5f, 0.5f}}};
  for (const Row& r : rows) {
    for (const bool posed : {false, true}) {
      auto root = Bone(0, 0, 0);
      root->Part = part;
      root->scalex = r.sx, root->scaley = r.sy, root->scalez = r.sz;
      const int32_t rig = Rig({1, 1, 0}, root);
      gl_.Clear();
      Draw(posed ? Pose(rig) : rig);
      const std::vector<Vec3> c = Corners();
      ASSERT_EQ(c.size(), 3u);
      ExpectNear(c[0], {1 + r.size.x, 1, 0}, "x corner");
      ExpectNear(c[1], {1, 1 + r.size.y, 0}, "y corner");
      ExpectNear(c[2], {1, 1, r.size.z}, "z corner");
    }
  }
}

// Hub H (the root) heads the list A then B; C is a hub on B, D a hub on the root.
TEST_F(RenderBones, ListsAndHubsStandWhereEachWalkPutsThem) {
  auto root = Bone(0, 0, 0, 1), a = Bone(0.1f, 0, 0, 2), b = Bone(0, 0.2f, 0, 3), c = Bone(0, 0, 0.3f, 4),
       d = Bone(0.5f, 0, 0, 5);
  root->nxtBone = a;
  a->nxtBone = b;
  b->nxtHub = c;
  root->nxtHub = d;
  const int32_t rig = Rig({1, 2, -3}, root);
  const Vec3 h{1, 2, 3};
  auto at = [&](float x, float y, float z) { return Vec3{h.x + x, h.y + y, h.z + z}; };
  struct Row {
    const char* bone;
    Vec3 rest, posed;
  } rows[] = {
      {"root", at(0, 0, 0), at(0, 0, 0)},
      {"A", at(0.1f, 0, 0), at(0.1f, 0, 0)},
      {"B", at(0, 0.2f, 0), at(0.1f, 0.2f, 0)},
      {"hub on B", at(0, 0, 0.3f), at(0.1f, 0.2f, 0.3f)},
      {"hub on root", at(0.5f, 0, 0), at(0.5f, 0, 0)},
  };
  Draw(rig);
  const std::vector<Marker> rest = Markers();
  gl_.Clear();
  Draw(Pose(rig));
  const std::vector<Marker> posed = Markers();
  ASSERT_EQ(rest.size(), 5u);
  ASSERT_EQ(posed.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    ExpectNear(rest[i].centre, rows[i].rest, rows[i].bone);
    ExpectNear(posed[i].centre, rows[i].posed, rows[i].bone);
  }
}

TEST_F(RenderBones, APoseWithoutARigDrawsNothingAndSendsNoRotation) {
  const int32_t rig = Rig({0, 0, 0}, Bone(0, 0, 0));
  const int32_t noRecord = Object(13, {}, {});
  const int32_t notARig = Pose(Object(0, {}, {}));
  for (const int32_t r : {0, -1}) {
    const int32_t pose = Pose(rig);
    Models[pose]->Pose->rig = r;
    Draw(pose);
  }
  Draw(noRecord);
  Draw(notARig);
  EXPECT_TRUE(gl_.Of(GLOp::Begin).empty());
  EXPECT_TRUE(SetSends(5).empty());
}

// A root turned 90 degrees about y turns its part and the bones below it
// (x goes to +z in drawing terms); its own marker keeps its axes.
TEST_F(RenderBones, APoseRotationTurnsThePartAndTheBonesBelowButNotTheMarker) {
  const int32_t part = Object(0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {{0, 1, 2, 0, 0, 0}});
  struct Row {
    int32_t rootNumber;
    Vec3 child, partCorner;
  } rows[] = {{1, {0, 0, 1}, {0, 0, 1}}, {51, {1, 0, 0}, {1, 0, 0}}, {0, {1, 0, 0}, {1, 0, 0}}};
  for (const Row& r : rows) {
    auto root = Bone(0, 0, 0, r.rootNumber);
    root->Part = part;
    root->scalex = 1;
    root->child = Bone(1, 0, 0, 2);
    const int32_t pose = Pose(Rig({0, 0, 0}, root));
    Models[pose]->Pose->yrot.fill(90);
    Models[pose]->Pose->yrot[1] = 0;
    gl_.Clear();
    Draw(pose);
    const std::vector<Marker> m = Markers();
    ASSERT_EQ(m.size(), 2u);
    ExpectNear(m[0].first, {-0.01f, -0.01f, -0.01f}, "root marker axes");
    ExpectNear(m[1].centre, r.child, "child");
    ExpectNear(Corners().at(0), r.partCorner, "part");
    root->child.reset();
  }
}

TEST_F(RenderBones, LongChainsAndListsAddTheirOffsetsUp) {
  constexpr int kBones = 40;
  for (const bool list : {false, true}) {
    auto root = Bone(0.1f, 0, 0);
    TBone* last = root.get();
    for (int i = 2; i <= kBones; ++i) {
      auto next = Bone(0.1f, 0, 0, i);
      (list ? last->nxtBone : last->child) = next;
      last = next.get();
    }
    const int32_t rig = Rig({0, 0, 0}, root);
    for (const bool posed : {false, true}) {
      gl_.Clear();
      const int depth = Depth();
      Draw(posed ? Pose(rig) : rig);
      EXPECT_EQ(Depth(), depth);
      const std::vector<Marker> m = Markers();
      ASSERT_EQ(m.size(), size_t(kBones));
      // A list at rest stands at its hub plus each bone's own offset.
      const float x = list && !posed ? 0.2f : 0.1f * kBones;
      ExpectNear(m.back().centre, {x, 0, 0}, list ? "list" : "chain");
    }
  }
}

TEST_F(RenderBones, ABonePartNamingNoObjectStillShowsItsMarker) {
  for (const int32_t part : {-1, 99999, INT32_MAX}) {
    auto root = Bone(0, 0, 0);
    root->Part = part;
    gl_.Clear();
    Draw(Rig({0, 0, 0}, root));
    EXPECT_EQ(Markers().size(), 1u);
    EXPECT_EQ(gl_.Count(GLOp::Begin), 1u);
  }
}

// A rig that hangs on its own bone, directly or through another rig, is walked once.
TEST_F(RenderBones, ARigReachedThroughItsOwnPartsIsWalkedOnce) {
  auto root = Bone(0, 0, 0);
  const int32_t rig = Rig({0, 0, 0}, root);
  auto other = Bone(0, 0, 0);
  const int32_t second = Rig({0, 0, 0}, other);
  root->Part = second;
  other->Part = rig;
  Draw(rig);
  EXPECT_EQ(Markers().size(), 2u);
  root->Part = rig;
  gl_.Clear();
  const int depth = Depth();
  Draw(Pose(rig));
  EXPECT_EQ(Markers().size(), 1u);
  EXPECT_EQ(Depth(), depth);
}

// A damaged tree that links back to itself ends instead of looping.
TEST_F(RenderBones, ALoopInTheTreeEndsEveryWalk) {
  auto root = Bone(0, 0, 0);
  auto child = Bone(0, 1, 0, 2);
  root->child = child;
  child->child = root;
  child->nxtBone = child;
  const int32_t rig = Rig({0, 0, 0}, root);
  Draw(rig);
  EXPECT_EQ(Markers().size(), 2u);
  gl_.Clear();
  Draw(Pose(rig));
  EXPECT_EQ(Markers().size(), 2u);
  gl_.Clear();
  DrawGL3dBone(root.get(), nullptr);
  EXPECT_EQ(Markers().size(), 2u);
  EXPECT_EQ(Depth(), 1);
  child->child.reset();
  child->nxtBone.reset();
}

// The unposed twin places like the pose walk but turns only the part.
TEST_F(RenderBones, TheBoneWalkTurnsOnlyTheParts) {
  const int32_t part = Object(0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {{0, 1, 2, 0, 0, 0}});
  auto root = Bone(0, 0, 1);
  root->Part = part;
  root->scalex = 1;
  root->roty = 90;
  auto a = Bone(0.5f, 0, 0, 2);
  root->nxtBone = a;
  a->nxtBone = Bone(0, 0.5f, 0, 3);
  DrawGL3dBone(root.get(), nullptr);
  const std::vector<Marker> m = Markers();
  ASSERT_EQ(m.size(), 3u);
  ExpectNear(m[2].centre, {0.5f, 0.5f, 1}, "list bones add up");
  ExpectNear(Corners().at(0), {0, 0, 2}, "part turned by -90 about y");
  a->nxtBone.reset();
}

}  // namespace
