// libFuzzer entry point for the native model reader: every input goes
// through the in-memory reader; a crash, a sanitizer report or a broken
// store invariant is a finding. Built only with -DQV_FUZZ=ON (clang).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "model/builder.h"
#include "model/import_common.h"
#include "model/native_reader.h"
#include "model/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int runs = 0;
  // A fresh scene now and then keeps each run small and fast.
  if (runs++ % 500 == 0) {
    ResetModelStore();
    SetImportLog(nullptr);
  }
  const int32_t before = ObjectCount;
  const int32_t result = LoadNativeModelData(std::span<const uint8_t>(data, size), "fuzz.3do");
  if (ModelData.ModelPtr != ModelData.ModelPos || (result == -1 && ObjectCount != before)) std::abort();
  const std::string broken = CheckStoreInvariants();
  if (!broken.empty()) {
    std::fprintf(stderr, "store invariant broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
