// The scene each fuzz input is read into, and a hard stop when a reader
// leaves the store inconsistent (libFuzzer then keeps the input).
//
// Every input starts from the same scene: the built-in objects, two hidden
// voxels a .vox file may land on, and a locked polygon object whose
// identity ("fuzz-member") a native file may link to. After the reader ran
// and the store was checked, Restore() drops what the input appended and
// puts the scene's own records back. Only the appended objects are freed:
// vertices, faces and colours past the restored counters are unused entries
// of arrays that keep their length, so nothing is made afresh per input.
// Inputs never depend on one another, an input costs what its own import
// costs, and what an input allocates it frees again, which keeps libFuzzer
// from running each input twice more to look for leaks.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/builder.h"
#include "model/import_common.h"
#include "model/import_my3d.h"
#include "model/import_vox.h"
#include "model/store.h"

class FuzzScene {
 public:
  static FuzzScene& Get() {
    static FuzzScene scene;
    return scene;
  }

  // Stops the run when the store broke, then brings the scene back.
  void CheckAndRestore() {
    const std::string broken = CheckStoreInvariants();
    if (!broken.empty()) {
      std::fprintf(stderr, "store invariant broken: %s\n", broken.c_str());
      std::abort();
    }
    Restore();
  }

 private:
  FuzzScene() {
    SetImportLog(nullptr);
    ResetModelStore();
    // Two voxels, hidden as a load leaves the voxels it does not show.
    std::vector<uint8_t> vox = {'V', 'O', 'X', ' ', 150, 0, 0, 0, 'X', 'Y', 'Z', 'I', 12, 0, 0, 0, 0, 0, 0, 0,
                                2,   0,   0,   0,   1, 2, 0, 7, 3,   4,   5,   9};
    ImportVOXData(vox, "base.vox");
    for (int32_t i = 6; i < ObjectCount; ++i) Models[i]->Visible = 0;
    const std::vector<uint8_t> my3d = Triangle();
    const int32_t member = ImportMy3dData(my3d, "base.my3d").model;
    if (member > 0) {
      Models[member]->GUID = Models[member]->GUIDin = "fuzz-member";
      Models[member]->locked = 1;
    }
    builder_ = ModelData;
    objects_ = ObjectCount;
    vertices_ = VertexCount;
    faces_ = FaceCount;
    colors_ = ColorCount;
    for (int32_t i = 0; i < objects_; ++i) records_.push_back(*Models[i]);
    for (int32_t f = 0; f < faces_; ++f) faceColors_.push_back(FaceCols[f]);
  }

  // One surface of one triangle, in the .my3d layout.
  static std::vector<uint8_t> Triangle() {
    std::vector<uint8_t> b;
    auto put = [&b](const void* p) {
      const auto* u = static_cast<const uint8_t*>(p);
      b.insert(b.end(), u, u + 4);
    };
    auto putInt = [&put](int32_t v) { put(&v); };
    auto putFloat = [&put](float v) { put(&v); };
    putInt(1);
    putInt(3);
    for (int k = 0; k < 3; ++k)
      for (float v : {k == 1 ? 10.0f : 0.0f, k == 2 ? 10.0f : 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 200.0f, 100.0f,
                      50.0f, 0.0f, 0.0f, 0.0f})
        putFloat(v);
    putInt(1);
    for (int32_t v : {0, 1, 2}) putInt(v);
    return b;
  }

  void Restore() {
    const int32_t top = std::max({ObjectCount, ModelData.ModelPtr, ModelData.ModelPos}) + 1;
    for (int32_t i = objects_; i < top && i < Models.Length(); ++i) Models[i].reset();
    for (int32_t i = 0; i < objects_; ++i) *Models[i] = records_[static_cast<size_t>(i)];
    for (int32_t f = 0; f < faces_; ++f) FaceCols[f] = faceColors_[static_cast<size_t>(f)];
    ModelData = builder_;
    ObjectCount = objects_;
    VertexCount = vertices_;
    FaceCount = faces_;
    ColorCount = colors_;
  }

  TmodelData builder_;
  int32_t objects_ = 0, vertices_ = 0, faces_ = 0, colors_ = 0;
  std::vector<TModel> records_;         // slots 0 .. objects_ - 1 as the scene holds them
  std::vector<TFaceColor> faceColors_;  // a .vox file recolours voxels it lands on
};
