/*
 * A growable byte buffer read and written through one shared position, so a read after a write
 * starts where the write ended.
 */
#include "platform/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

size_t MemoryStream::Read(void* buf, size_t n) {
  if (pos_ >= data_.size() || n == 0) return 0;
  size_t got = std::min(n, data_.size() - pos_);
  std::memcpy(buf, data_.data() + pos_, got);
  pos_ += got;
  return got;
}

size_t MemoryStream::Write(const void* buf, size_t n) {
  if (n == 0) return 0;
  // Overwrites in place and grows only past the end: 4 bytes written at 8 of 10 make 12.
  if (pos_ + n > data_.size()) data_.resize(pos_ + n);
  std::memcpy(data_.data() + pos_, buf, n);
  pos_ += n;
  return n;
}

bool MemoryStream::Seek(int64_t pos) {
  // The end itself is allowed, so writing can append there.
  if (pos < 0 || pos > Size()) return false;
  pos_ = static_cast<size_t>(pos);
  return true;
}

std::vector<uint8_t> MemoryStream::Take() {
  pos_ = 0;
  return std::exchange(data_, {});
}

}  // namespace platform
