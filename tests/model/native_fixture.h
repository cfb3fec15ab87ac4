// Shared by the native model file tests: a byte builder for hand-made
// files, a fixture that captures the printed lines, and small scene makers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/import_common.h"
#include "model/native_material.h"
#include "model/native_reader.h"
#include "model/native_writer.h"
#include "model/palette.h"
#include "platform/memory_stream.h"
#include "support/byte_builder.h"
#include "support/store_fixture.h"

// Bytes as the native file stores them, with its header and form chunk.
struct FileBytes : qvtest::ByteBuilderOf<FileBytes> {
  FileBytes& Header() { return Text("RIFF").Int(-1).Text("QUOB").Int(-1); }
  FileBytes& Form(int version = 1) {
    FileBytes p;
    p.I16(version).I16(1).I16(1);
    for (int k = 0; k < 5; ++k) p.I16(0);
    return Chunk("form", p);
  }
};

// What a load may change; equal snapshots mean the scene was left alone.
struct NativeSnapshot {
  int32_t objects, modelPtr, modelPos, vertexPos, facePos, colors;
  static NativeSnapshot Take() {
    return {ObjectCount, ModelData.ModelPtr, ModelData.ModelPos, ModelData.VertexPos, ModelData.FacePos, ColorCount};
  }
  bool operator==(const NativeSnapshot&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const NativeSnapshot& s) {
  return o << "{objects " << s.objects << ", ptr " << s.modelPtr << ", pos " << s.modelPos << ", vertices "
           << s.vertexPos << ", faces " << s.facePos << ", colours " << s.colors << "}";
}

class NativeTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetImportLog(&log);
  }
  void TearDown() override {
    SetImportLog(&std::cout);
    EXPECT_EQ(ModelData.ModelPtr, ModelData.ModelPos) << "builder not at rest";
    StoreTest::TearDown();
  }

  static std::vector<uint8_t> Write(int32_t object) {
    platform::MemoryStream out;
    std::string why;
    EXPECT_TRUE(WriteNativeModel(object, out, why)) << why;
    return out.Data();
  }
  static int32_t Load(const std::vector<uint8_t>& bytes, const std::string& path = "/m/test.3do") {
    return LoadNativeModelData(bytes, path);
  }

  // A triangle pair in one colour per face.
  static int32_t Quad(const std::string& name, int32_t colA, int32_t colB, float shift = 0) {
    return Build(name, 0, {{shift, 0, 0}, {1, 0, 0}, {1, 1, 0.5f}, {0, 1, 0}}, {{0, 1, 2, colA}, {0, 2, 3, colB}});
  }

  // An object of a kind that holds other objects (group, plant, text).
  static int32_t Container(const std::string& name, int32_t kind) {
    ModelData.ModelBegin(ModelData.ModelPtr - 1, name, kind);
    const int32_t slot = ModelData.ModelPtr;
    ModelData.ModelEnd();
    ModelData.ModelPtr += 1;
    return slot;
  }

  // A group whose slots 0, 1, ... show the given objects.
  static int32_t Group(const std::vector<int32_t>& members) {
    const int32_t g = Container("g", ModelType::Group);
    for (size_t s = 0; s < members.size(); ++s) {
      Models[g]->GroupObjects[s] = std::make_shared<TGroup>();
      Models[g]->GroupObjects[s]->Model = members[s];
    }
    return g;
  }

  // Deleted objects are never linked, so a load builds its members anew.
  static void Retire(const std::vector<int32_t>& objects) {
    for (int32_t o : objects) {
      Models[o]->Deleted = 1;
      Models[o]->Visible = 0;
    }
  }

  std::ostringstream log;
};
