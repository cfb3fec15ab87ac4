// libFuzzer entry point for the native model reader: every input goes
// through the in-memory reader; a crash, a sanitizer report, a builder left
// inside an object, a refused file that changed the scene or a broken store
// invariant is a finding. Built only with -DQV_FUZZ=ON (clang).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz_scene.h"
#include "model/native_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzScene& scene = FuzzScene::Get();
  const int32_t before = ObjectCount;
  const int32_t result = LoadNativeModelData(std::span<const uint8_t>(data, size), "fuzz.3do");
  if (ModelData.ModelPtr != ModelData.ModelPos || (result == -1 && ObjectCount != before)) std::abort();
  scene.CheckAndRestore();
  return 0;
}
