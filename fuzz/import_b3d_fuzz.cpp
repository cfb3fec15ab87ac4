// libFuzzer target: arbitrary bytes through the .b3d importer into the scene.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_scene.h"
#include "model/import_b3d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzScene& scene = FuzzScene::Get();
  ImportB3DData(std::span<const uint8_t>(data, size), "fuzz.b3d");
  scene.CheckAndRestore();
  return 0;
}
