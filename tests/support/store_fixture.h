// Shared fixture: every test starts from a fresh start-up store and ends by
// checking the store's invariants.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/builder.h"
#include "model/store.h"

namespace qvtest {

// Opens an object the way every maker does, runs the vertex and face calls
// inside their brackets, closes it and returns its slot. The object stays
// hidden.
inline int32_t BuildObjectWith(const std::string& name, int32_t kind, const std::function<void()>& vertices,
                               const std::function<void()>& faces = [] {}) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, name, kind);
  ModelData.VertexBegin();
  vertices();
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  faces();
  ModelData.FaceEnd();
  const int32_t slot = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return slot;
}

// Builds one object and returns its slot. Faces are (corner, corner, corner,
// palette index) with corners counted from the object's first vertex. The
// object is made visible.
inline int32_t BuildObject(const std::string& name, int32_t kind, const std::vector<std::array<float, 3>>& vertices,
                           const std::vector<std::array<int32_t, 4>>& faces) {
  const int32_t slot = BuildObjectWith(
      name, kind,
      [&] {
        for (const auto& v : vertices) {
          ModelData.AddVertex(ModelData.VertexPos, v[0], v[1], v[2]);
          ModelData.IncVertex();
        }
      },
      [&] {
        for (const auto& f : faces) {
          ModelData.AddFace(ModelData.FacePos, ModelData.VertexPtr, static_cast<float>(f[0]),
                            static_cast<float>(f[1]), static_cast<float>(f[2]), f[3], f[3], f[3]);
          ModelData.IncFace();
        }
      });
  Models[slot]->Visible = 1;
  return slot;
}

// An object of a kind that owns no geometry (a group, a light), made the way
// its maker does: begun and ended with no ranges, so they read 0..0, the
// built-in "axis".
inline int32_t BuildRangeless(const std::string& name, int32_t kind, int32_t visible) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, name, kind);
  const int32_t slot = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  Models[slot]->Visible = visible;
  return slot;
}

}  // namespace qvtest

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModelStore(); }
  void TearDown() override { EXPECT_EQ(CheckStoreInvariants(), ""); }

  static int32_t Build(const std::string& name, int32_t kind,
                       const std::vector<std::array<float, 3>>& vertices,
                       const std::vector<std::array<int32_t, 4>>& faces) {
    return qvtest::BuildObject(name, kind, vertices, faces);
  }

  // A square 0.4 units across about the origin, in the z = 0 plane: two faces.
  static int32_t BuildQuad() {
    return Build("quad", 0, {{-.2f, -.2f, 0}, {.2f, -.2f, 0}, {.2f, .2f, 0}, {-.2f, .2f, 0}},
                 {{0, 1, 2, 0}, {0, 2, 3, 0}});
  }

  // A flat strip of n vertices and n - 2 faces, all in palette colour 0.
  static int32_t BuildStrip(int32_t vertices) {
    std::vector<std::array<float, 3>> vs;
    std::vector<std::array<int32_t, 4>> fs;
    for (int32_t i = 0; i < vertices; ++i) vs.push_back({i * 0.1f, (i % 2) * 0.1f, 0.0f});
    for (int32_t i = 0; i + 2 < vertices; ++i) fs.push_back({i, i + 1, i + 2, 0});
    return Build("strip", 0, vs, fs);
  }
};
