// libFuzzer target: arbitrary bytes through the .vox importer into the scene.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_scene.h"
#include "model/import_vox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzScene& scene = FuzzScene::Get();
  ImportVOXData(std::span<const uint8_t>(data, size), "fuzz.vox");
  scene.CheckAndRestore();
  return 0;
}
