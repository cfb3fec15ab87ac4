/*
 * Loads a model file whole, decodes little-endian values from its bytes and turns collected
 * geometry into an object through ModelData. A binary importer wraps the bytes from ReadImportFile
 * in a ByteReader, whose cursor moves only when a read succeeds, gathers vertices and faces, and
 * hands them to BuildPolygonObject. Refusals end in ImportFailed, which writes to the stream
 * SetImportLog last chose, a pointer shared by the importers.
 */
#include "model/import_common.h"

#include <bit>
#include <cstring>
#include <iostream>

#include "model/builder.h"
#include "platform/filesys.h"

namespace {

std::ostream null_log(nullptr);  // no buffer: every write is dropped
std::ostream* import_log = &std::cout;

}  // namespace

std::ostream& ImportLog() { return import_log ? *import_log : null_log; }

// Keeps only the pointer, so the stream must outlive its use as the log; after null, ImportLog
// hands out null_log.
void SetImportLog(std::ostream* out) { import_log = out; }

bool ReadImportFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& why) {
  if (platform::FileType(path) != platform::FILETYPE_FILE) {
    why = "cannot open the file";
    return false;
  }
  const int64_t size = platform::FileSize(path);
  if (size > kMaxImportFileSize) {
    why = "the file is too large";
    return false;
  }
  // No format has a model in no bytes; each reader would name its own
  // missing header, where a person needs to hear that the file is empty.
  if (size == 0) {
    why = "the file is empty";
    return false;
  }
  auto data = platform::LoadBytes(path);
  if (!data) {
    why = "cannot read the file";
    return false;
  }
  bytes = std::move(*data);
  return true;
}

ImportResult ImportFailed(const std::string& path, const std::string& why) {
  ImportLog() << "Error loading " << path << ": " << why << "\n";
  ImportResult r;
  r.error = why;
  return r;
}

// [SECTION] ByteReader

bool ByteReader::U8(uint8_t& v) {
  if (Left() < 1) return false;
  v = data_[pos_++];
  return true;
}

bool ByteReader::Int(int32_t& v) {
  if (Left() < 4) return false;
  // Widening each byte before its shift keeps a top byte of 128 or more from overflowing a signed
  // int; bytes 2C 01 00 00 give 300.
  uint32_t u = uint32_t{data_[pos_]} | uint32_t{data_[pos_ + 1]} << 8 |
               uint32_t{data_[pos_ + 2]} << 16 | uint32_t{data_[pos_ + 3]} << 24;
  v = static_cast<int32_t>(u);
  pos_ += 4;
  return true;
}

bool ByteReader::Float(float& v) {
  int32_t i;
  if (!Int(i)) return false;
  v = std::bit_cast<float>(i);
  return true;
}

bool ByteReader::Chars(size_t n, std::string& s) {
  if (Left() < n) return false;
  s.assign(reinterpret_cast<const char*>(data_.data() + pos_), n);
  pos_ += n;
  return true;
}

bool ByteReader::Skip(size_t n) {
  // Comparing n with Left() instead of adding it to pos_ first keeps a huge n from wrapping round.
  if (Left() < n) return false;
  pos_ += n;
  return true;
}

bool ByteReader::SeekTo(size_t pos) {
  if (pos > data_.size()) return false;
  pos_ = pos;
  return true;
}

bool ByteReader::CString(size_t limit, std::string& s) {
  if (limit > data_.size()) limit = data_.size();
  if (pos_ >= limit) return false;
  const uint8_t* start = data_.data() + pos_;
  const void* zero = std::memchr(start, 0, limit - pos_);
  if (!zero) return false;
  // With the cursor at 10 on "abc" and its zero byte, n is 3 and the cursor ends at 14, past the
  // zero.
  size_t n = static_cast<size_t>(static_cast<const uint8_t*>(zero) - start);
  s.assign(reinterpret_cast<const char*>(start), n);
  pos_ += n + 1;
  return true;
}

// [SECTION] Building

int32_t BuildPolygonObject(const std::string& name, const std::vector<ImportVertex>& vertices,
                           const std::vector<ImportFace>& faces) {
  TmodelData& b = ModelData;
  b.ModelBegin(b.ModelPtr - 1, name, 0);
  b.VertexBegin();
  for (const ImportVertex& v : vertices) {
    b.AddVertex(b.VertexPos, v.x, v.y, v.z);
    b.IncVertex();
  }
  b.VertexEnd();
  b.FaceBegin();
  for (const ImportFace& f : faces) {
    b.AddFace(b.FacePos, b.VertexPtr, static_cast<float>(f.a), static_cast<float>(f.b),
              static_cast<float>(f.c), f.col1, f.col2, f.col3);
    b.IncFace();
  }
  b.FaceEnd();
  // Taken before the increment below, which moves ModelPtr past this object.
  int32_t index = b.ModelPtr;
  b.ModelEnd();
  b.ModelPtr += 1;
  return index;
}
