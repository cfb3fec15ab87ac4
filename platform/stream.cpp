/*
 * Builds typed little-endian values, texts and lines on top of the raw Read and Write that a
 * concrete stream supplies, then implements such a stream over a C FILE. Typed reads funnel
 * through ReadBytes and typed writes through WriteBytes, which turn a short count into a sticky
 * error flag, so a caller can run many transfers and check once. ReadString flags its own short
 * reads, and ReadLine flags none. For files, closing combines the write flag with the results of
 * flush and close.
 */
#include "platform/stream.h"

#include "platform/file_stream.h"
#include "platform/filesys.h"
#include "platform/little_endian.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform {

// ---------------------------------------------------------------------------
// Typed reads and writes, little-endian whatever the host order.

bool Stream::ReadBytes(void* buf, size_t n) {
  if (n == 0) return true;
  size_t got = Read(buf, n);
  if (got == n) return true;
  read_error_ = true;
  // Zeroes the part that was not read, so a caller that ignores the result still sees defined
  // bytes.
  std::memset(static_cast<uint8_t*>(buf) + got, 0, n - got);
  return false;
}

int32_t Stream::ReadInt() {
  uint8_t b[4];
  if (!ReadBytes(b, 4)) return 0;
  return static_cast<int32_t>(LoadLE32(b));
}

float Stream::ReadFloat() {
  // Goes through the integer read, so a short read yields bits 0, which is 0.0f.
  uint32_t u = static_cast<uint32_t>(ReadInt());
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

int32_t Stream::ReadShort() {
  uint8_t b[2];
  if (!ReadBytes(b, 2)) return 0;
  return LoadLE16(b);
}

int32_t Stream::ReadByte() {
  uint8_t b;
  if (!ReadBytes(&b, 1)) return 0;
  return b;
}

std::string Stream::ReadString(int64_t n) {
  if (n <= 0) return {};
  // Never allocate more than the data can hold: a damaged count in a file
  // must not ask for gigabytes.
  int64_t left = Size() - Pos();
  if (left < 0) left = 0;
  // With n = 10 and 4 bytes left, 4 characters are allocated and returned, and the error is set.
  bool short_read = n > left;
  std::string s(static_cast<size_t>(short_read ? left : n), '\0');
  size_t got = s.empty() ? 0 : Read(s.data(), s.size());
  s.resize(got);
  if (short_read || got < static_cast<size_t>(n)) read_error_ = true;
  return s;
}

std::string Stream::ReadLine() {
  std::string s;
  uint8_t c;
  // An empty line and the end of the data both give an empty text; only Eof tells them apart.
  while (Read(&c, 1) == 1) {
    if (c == '\n' || c == 0) break;
    if (c != '\r') s.push_back(static_cast<char>(c));
  }
  return s;
}

bool Stream::WriteBytes(const void* buf, size_t n) {
  if (n == 0) return true;
  if (Write(buf, n) == n) return true;
  write_error_ = true;
  return false;
}

void Stream::WriteInt(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
  WriteBytes(b, 4);
}

void Stream::WriteFloat(float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  WriteInt(static_cast<int32_t>(u));
}

void Stream::WriteShort(int32_t v) {
  // Going through unsigned keeps the low 16 bits: -1 is stored as FF FF and ReadShort gives it
  // back as 65535.
  uint32_t u = static_cast<uint32_t>(v);
  uint8_t b[2] = {uint8_t(u), uint8_t(u >> 8)};
  WriteBytes(b, 2);
}

void Stream::WriteByte(int32_t v) {
  uint8_t b = static_cast<uint8_t>(static_cast<uint32_t>(v));
  WriteBytes(&b, 1);
}

void Stream::WriteString(const std::string& s) { WriteBytes(s.data(), s.size()); }

void Stream::WriteLine(const std::string& s) {
  WriteString(s);
  WriteBytes("\r\n", 2);
}

bool CloseStream(StreamPtr& s) {
  if (!s) return true;
  bool ok = s->Close();
  s.reset();
  return ok;
}

// ---------------------------------------------------------------------------
// File streams.

FileStream::FileStream(std::FILE* f, bool writable) : file_(f), writable_(writable) {
  struct stat st;
  if (file_ && fstat(fileno(file_), &st) == 0) size_ = st.st_size;
}

// The result is lost here; a caller that must know whether the data was written has to call Close
// first.
FileStream::~FileStream() { CloseFile(); }

size_t FileStream::Read(void* buf, size_t n) {
  if (!file_ || n == 0) return 0;
  size_t got = std::fread(buf, 1, n, file_);
  std::clearerr(file_);  // the end of the data is reported by the count
  return got;
}

size_t FileStream::Write(const void* buf, size_t n) {
  if (!file_ || !writable_ || n == 0) return 0;
  size_t put = std::fwrite(buf, 1, n, file_);
  if (put < n) NoteWriteErrno(errno);
  // The size only grows: writing 5 bytes at position 10 of a 100-byte file ends at 15 and leaves
  // it 100.
  int64_t end = Pos();
  if (end > size_) size_ = end;
  return put;
}

int64_t FileStream::Pos() const {
  if (!file_) return 0;
  off_t p = ftello(file_);
  return p < 0 ? 0 : static_cast<int64_t>(p);
}

int64_t FileStream::Size() const { return file_ ? size_ : 0; }

bool FileStream::Seek(int64_t pos) {
  if (!file_ || pos < 0 || pos > size_) return false;
  return fseeko(file_, static_cast<off_t>(pos), SEEK_SET) == 0;
}

bool FileStream::CloseFile() {
  if (!file_) return true;
  // A failure WriteBytes flagged earlier fails the close even when the flush succeeds.
  bool ok = !write_error_;
  // fwrite may only have filled the buffer, so a full disk can first show up here.
  if (writable_ && std::fflush(file_) != 0) {
    NoteWriteErrno(errno);
    ok = false;
  }
  if (std::fclose(file_) != 0) {
    if (writable_) NoteWriteErrno(errno);
    ok = false;
  }
  // fclose gives up the FILE even when it fails, so the pointer is dropped either way and a
  // repeated close returns true.
  file_ = nullptr;
  return ok;
}

bool FileStream::Close() { return CloseFile(); }

StreamPtr ReadStream(const std::string& path) {
  // On some systems fopen opens a directory for reading and only the reads fail, so directories
  // are refused first.
  if (path.empty() || FileType(path) == FILETYPE_DIR) return nullptr;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  return std::make_unique<FileStream>(f, false);
}

StreamPtr WriteStream(const std::string& path) {
  if (path.empty()) return nullptr;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return nullptr;
  return std::make_unique<FileStream>(f, true);
}

}  // namespace platform
