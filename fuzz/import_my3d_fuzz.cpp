// libFuzzer target: arbitrary bytes through the .my3d importer into the scene.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_scene.h"
#include "model/import_my3d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzScene& scene = FuzzScene::Get();
  ImportMy3dData(std::span<const uint8_t>(data, size), "fuzz.my3d");
  scene.CheckAndRestore();
  return 0;
}
