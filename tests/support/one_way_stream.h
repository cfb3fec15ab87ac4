// A stream that cannot move its position and reads nothing: what loaders
// that need to seek must refuse.
#pragma once

#include "platform/stream.h"

namespace qvtest {

class OneWayStream final : public platform::Stream {
 public:
  size_t Read(void*, size_t) override { return 0; }
  size_t Write(const void*, size_t) override { return 0; }
  int64_t Pos() const override { return 0; }
  int64_t Size() const override { return 100; }
  bool Seek(int64_t) override { return false; }
  bool Close() override { return true; }
};

}  // namespace qvtest
