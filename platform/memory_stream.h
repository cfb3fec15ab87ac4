// In-memory streams, so readers can be tested without files and savers can
// write into a buffer first.
//
//   MemoryStream()            empty, growing as it is written
//   MemoryStream(bytes)       reads (and may overwrite) a copy of bytes
//   MemoryStream::Data        the bytes written or given, whole
//   MemoryStream::Take        moves the bytes out, leaving the stream empty
#pragma once

#include "platform/stream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class MemoryStream final : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
  explicit MemoryStream(const std::string& bytes) : data_(bytes.begin(), bytes.end()) {}

  size_t Read(void* buf, size_t n) override;
  // Writes at the position, growing the buffer as needed.
  size_t Write(const void* buf, size_t n) override;
  int64_t Pos() const override { return static_cast<int64_t>(pos_); }
  int64_t Size() const override { return static_cast<int64_t>(data_.size()); }
  bool Seek(int64_t pos) override;
  bool Close() override { return true; }

  const std::vector<uint8_t>& Data() const { return data_; }
  std::vector<uint8_t> Take();

 private:
  std::vector<uint8_t> data_;
  size_t pos_ = 0;
};

}  // namespace platform
