// A stream over an open stdio file. Internal to the platform layer: the
// program opens files through ReadStream, WriteStream and SafeWriteStream.
#pragma once

#include "platform/stream.h"

#include <cstdio>

namespace platform {

class FileStream : public Stream {
 public:
  // Takes ownership of f; writable tells whether writes are allowed.
  FileStream(std::FILE* f, bool writable);
  ~FileStream() override;

  size_t Read(void* buf, size_t n) override;
  size_t Write(const void* buf, size_t n) override;
  int64_t Pos() const override;
  int64_t Size() const override;
  bool Seek(int64_t pos) override;
  bool Close() override;

 protected:
  // Flushes and closes the file; false when anything written may be lost.
  bool CloseFile();
  std::FILE* file_ = nullptr;

 private:
  bool writable_;
  // Written files can grow past the size they had when opened; reads of a
  // file opened for reading see the size found at open.
  mutable int64_t size_ = 0;
};

}  // namespace platform
