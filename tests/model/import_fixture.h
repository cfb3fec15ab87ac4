// Shared by the importer tests: a byte builder for small fixture files, the
// sample folder, a snapshot of what an import may change, and a fixture that
// captures the importers' printed lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/import_common.h"
#include "platform/filesys.h"
#include "support/byte_builder.h"
#include "support/samples.h"
#include "support/store_fixture.h"

using Bytes = qvtest::ByteBuilder;

using qvtest::SamplePath;

inline std::vector<uint8_t> Sample(const std::string& name) {
  auto bytes = platform::LoadBytes(SamplePath(name));
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or(std::vector<uint8_t>{});
}

// What any import may change; equal snapshots mean the scene was left alone.
struct SceneSnapshot {
  int32_t objects, modelPtr, vertexPos, facePos, colors, visibleVoxels;

  static SceneSnapshot Take() {
    int32_t shown = 0;
    for (int32_t i = 0; i < ObjectCount; ++i)
      if (Models[i] && Models[i]->nType == 12 && Models[i]->Visible) ++shown;
    return {ObjectCount, ModelData.ModelPtr, ModelData.VertexPos, ModelData.FacePos, ColorCount, shown};
  }
  bool operator==(const SceneSnapshot&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const SceneSnapshot& s) {
  return o << "{objects " << s.objects << ", ptr " << s.modelPtr << ", vertices " << s.vertexPos
           << ", faces " << s.facePos << ", colours " << s.colors << ", shown voxels "
           << s.visibleVoxels << "}";
}

class ImportTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetImportLog(&log);
  }
  void TearDown() override {
    SetImportLog(&std::cout);
    StoreTest::TearDown();
  }

  // The absolute vertex indices of face f.
  static std::vector<int32_t> Corners(int32_t f) {
    return {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3};
  }
  static int32_t FaceCountOf(int32_t model) { return Models[model]->FaceEnd - Models[model]->FaceStart + 1; }
  static int32_t VertexCountOf(int32_t model) {
    return Models[model]->VertexEnd - Models[model]->VertexStart + 1;
  }

  std::ostringstream log;
};
