// A rig object as the rig command makes it (root points (0,0,0) and
// (0,0.34,-0.03)) with helpers to grow its bone tree by hand.
#pragma once

#include <memory>

#include "model/bone.h"
#include "model/editor_modes.h"
#include "support/store_fixture.h"

class RigTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    rig = Build("Rig", ModelType::Rig, {{0, 0, 0}, {0, 0.34f, -0.03f}}, {{0, 1, 0, 0}});
    root = NewBone(1, 1, nullptr);
    Models[rig]->BoneSystem = root;
    MakeCurrent(root);
    boneMoveDiffX = boneMoveDiffY = boneMoveDiffZ = 0;
  }
  void TearDown() override {
    boneFrontX = boneFrontY = boneTopX = boneTopY = boneSideX = boneSideY = 0;
    StoreTest::TearDown();
  }

  static TBoneRef NewBone(int32_t ref, int32_t kind, const TBoneRef& parent) {
    auto b = std::make_shared<TBone>();
    b->refNumber = ref;
    b->kind = kind;
    b->parent = parent;
    b->red = 10 * ref;
    b->green = 20;
    b->blue = 30;
    return b;
  }
  void MakeCurrent(const TBoneRef& b) {
    Models[rig]->CurrentBone = b;
    Models[rig]->CurrentBoneRef = b ? b->refNumber : 0;
  }
  // The rig's base point in rig space: second root point with z reversed.
  float BaseX() const { return Vertexes[Models[rig]->VertexStart + 1].x; }
  float BaseY() const { return Vertexes[Models[rig]->VertexStart + 1].y; }
  float BaseZ() const { return -Vertexes[Models[rig]->VertexStart + 1].z; }

  int32_t rig = 0;
  TBoneRef root;
};
