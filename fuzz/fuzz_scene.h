// The scene each fuzz run imports into: silent importers, a store that is
// started afresh before it grows large, and a hard stop when an import
// leaves the store inconsistent (libFuzzer then keeps the input).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/import_common.h"
#include "model/builder.h"
#include "model/store.h"

inline void PrepareFuzzScene() {
  static bool started = false;
  if (!started) {
    SetImportLog(nullptr);
    started = true;
    ResetModelStore();
  }
  if (ObjectCount > 200 || ModelData.FacePos > 20000) ResetModelStore();
}

inline void CheckFuzzScene() {
  const std::string broken = CheckStoreInvariants();
  if (!broken.empty()) {
    std::fprintf(stderr, "store invariant broken: %s\n", broken.c_str());
    std::abort();
  }
}
