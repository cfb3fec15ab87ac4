// Byte streams: files and memory buffers read and written in little-endian
// order, one character per byte for texts.
//
//   Stream                 base class: raw Read/Write, Pos, Size, Seek, Eof, Close
//   Stream::ReadInt        int32, little-endian
//   Stream::ReadFloat      float32, little-endian
//   Stream::ReadShort      16 bits, unsigned: 0..65535
//   Stream::ReadByte       one byte: 0..255
//   Stream::ReadString     a text of n bytes, one character per byte
//   Stream::ReadLine       up to a line feed or a zero byte, carriage returns dropped
//   Stream::ReadBytes      n raw bytes
//   Stream::WriteInt / WriteFloat / WriteShort (low 16 bits) / WriteByte (low 8 bits)
//   Stream::WriteString    the text's bytes, no length, no terminator
//   Stream::WriteLine      the text's bytes, then CR LF
//   Stream::WriteBytes     n raw bytes
//   Stream::ReadError      a read ran past the end of the data (sticky)
//   Stream::WriteError     a write did not reach the file (sticky)
//   Stream::WriteErrno     the system's error number of the first write, flush or close that failed
//   ReadStream(path)       a file opened for reading, null when it cannot be opened
//   WriteStream(path)      a file created or emptied for writing, null on failure
//   ReadInt(s) ... CloseStream(s), Eof(s), StreamPos(s), SeekStream(s, pos),
//   StreamSize(s)          free-function spellings of the methods above
//
// Reading past the end never gives undefined data: the read returns 0 (or the
// bytes that were there, for texts), the stream position stops at the end and
// ReadError() turns true until ClearError(). Readers check it after a run of
// reads and report the file as damaged.
//
// Memory streams are in memory_stream.h, temp-file-and-rename saves in
// safe_save.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Stream {
 public:
  virtual ~Stream() = default;
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  // Raw transfer. Read returns the number of bytes it got (fewer at the end
  // of the data, without setting ReadError); Write returns the number written.
  virtual size_t Read(void* buf, size_t n) = 0;
  virtual size_t Write(const void* buf, size_t n) = 0;
  virtual int64_t Pos() const = 0;
  virtual int64_t Size() const = 0;
  // Moves to pos (0..Size()); false, position unchanged, when out of range.
  virtual bool Seek(int64_t pos) = 0;
  // Flushes and releases the stream. False when written data may be lost
  // (or, for a safe save, when the target was not replaced). Safe to repeat.
  virtual bool Close() = 0;

  bool Eof() const { return Pos() >= Size(); }

  bool ReadError() const { return read_error_; }
  bool WriteError() const { return write_error_; }
  // Why the first write, flush or close of a file failed (ENOSPC on a full
  // disk...); 0 while none has, or when the stream cannot tell.
  int WriteErrno() const { return write_errno_; }
  void ClearError() {
    read_error_ = write_error_ = false;
    write_errno_ = 0;
  }

  // Exact-size reads: on a short read they set ReadError and give 0 / false.
  bool ReadBytes(void* buf, size_t n);
  int32_t ReadInt();
  float ReadFloat();
  int32_t ReadShort();
  int32_t ReadByte();
  // n bytes as n characters; at the end of the data the bytes that were
  // there, with ReadError set. n <= 0 gives the empty text.
  std::string ReadString(int64_t n);
  // Bytes up to a line feed or a zero byte (which is consumed, not returned)
  // or the end of the data; carriage returns are dropped wherever they stand.
  // Never sets ReadError; at the end it gives the empty text.
  std::string ReadLine();

  bool WriteBytes(const void* buf, size_t n);
  void WriteInt(int32_t v);
  void WriteFloat(float v);
  void WriteShort(int32_t v);
  void WriteByte(int32_t v);
  void WriteString(const std::string& s);
  void WriteLine(const std::string& s);

 protected:
  bool read_error_ = false;
  bool write_error_ = false;
  int write_errno_ = 0;
  // Keeps the first reason: what follows a failure is mostly its echo.
  void NoteWriteErrno(int e) {
    if (write_errno_ == 0) write_errno_ = e;
  }
};

using StreamPtr = std::unique_ptr<Stream>;

StreamPtr ReadStream(const std::string& path);
StreamPtr WriteStream(const std::string& path);

// Closes the stream and sets the pointer to null; false as for Close().
// A null pointer gives true.
bool CloseStream(StreamPtr& s);

inline int32_t ReadInt(Stream& s) { return s.ReadInt(); }
inline float ReadFloat(Stream& s) { return s.ReadFloat(); }
inline int32_t ReadShort(Stream& s) { return s.ReadShort(); }
inline int32_t ReadByte(Stream& s) { return s.ReadByte(); }
inline std::string ReadString(Stream& s, int64_t n) { return s.ReadString(n); }
inline std::string ReadLine(Stream& s) { return s.ReadLine(); }
inline void WriteInt(Stream& s, int32_t v) { s.WriteInt(v); }
inline void WriteFloat(Stream& s, float v) { s.WriteFloat(v); }
inline void WriteShort(Stream& s, int32_t v) { s.WriteShort(v); }
inline void WriteByte(Stream& s, int32_t v) { s.WriteByte(v); }
inline void WriteString(Stream& s, const std::string& v) { s.WriteString(v); }
inline void WriteLine(Stream& s, const std::string& v) { s.WriteLine(v); }
inline bool Eof(const Stream& s) { return s.Eof(); }
inline int64_t StreamPos(const Stream& s) { return s.Pos(); }
inline int64_t StreamSize(const Stream& s) { return s.Size(); }
inline bool SeekStream(Stream& s, int64_t pos) { return s.Seek(pos); }

}  // namespace platform
