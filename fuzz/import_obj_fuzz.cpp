// libFuzzer target: arbitrary bytes through the .obj importer into the scene.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_scene.h"
#include "model/import_obj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzScene& scene = FuzzScene::Get();
  ImportOBJData(std::span<const uint8_t>(data, size), "fuzz.obj");
  scene.CheckAndRestore();
  return 0;
}
