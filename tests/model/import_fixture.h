// Shared by the importer tests: a byte builder for small fixture files, the
// sample folder, a snapshot of what an import may change, and a fixture that
// captures the importers' printed lines.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/import_common.h"
#include "platform/filesys.h"
#include "support/store_fixture.h"

// Little-endian bytes, written the way the importers' formats store them.
struct Bytes {
  std::vector<uint8_t> d;

  Bytes& U8(int v) { d.push_back(static_cast<uint8_t>(v)); return *this; }
  Bytes& Int(int32_t v) {
    for (int k = 0; k < 4; ++k) d.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    return *this;
  }
  Bytes& Float(float v) { return Int(std::bit_cast<int32_t>(v)); }
  Bytes& Text(const std::string& s) { d.insert(d.end(), s.begin(), s.end()); return *this; }
  Bytes& CText(const std::string& s) { Text(s); return U8(0); }  // zero-ended
  Bytes& Add(const Bytes& b) { d.insert(d.end(), b.d.begin(), b.d.end()); return *this; }
  size_t Size() const { return d.size(); }
};

inline std::vector<uint8_t> Sample(const std::string& name) {
  auto bytes = platform::LoadBytes(std::string(QV_SAMPLES_DIR) + "/" + name);
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or(std::vector<uint8_t>{});
}

inline std::string SamplePath(const std::string& name) { return std::string(QV_SAMPLES_DIR) + "/" + name; }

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
