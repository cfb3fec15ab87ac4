// What the model importers (.vox, .obj, .b3d, .my3d, .fbx) share.
//
//   ImportResult            outcome of one import: objects built or changed, or why refused
//   ImportLog()             where importers print progress and error lines (standard output)
//   SetImportLog(out)       redirects those lines; null silences them (tests, fuzzing)
//   ReadImportFile(path, bytes)  the whole file, or the reason it cannot be read
//   ImportFailed(path, why) prints "Error loading <path>: <why>" and returns the refusal
//   ByteReader              bounds-checked little-endian cursor over a byte buffer
//   ImportVertex, ImportFace  one object's geometry, collected before anything is built
//   BuildPolygonObject(...) builds one polygon object (kind 0) through ModelData
//
// Every importer reads and checks the whole file before it builds anything,
// so a refused file leaves the scene exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

struct ImportResult {
  int32_t model = -1;   // index of the last object built or shown; -1 none
  int32_t built = 0;    // objects appended to the scene
  int32_t changed = 0;  // objects already in the scene that the import changed
  std::string error;    // empty unless the file was refused

  // False for a refused file and for a file that yielded nothing: the caller
  // then keeps its current object.
  bool Loaded() const { return error.empty() && (built > 0 || changed > 0); }
};

std::ostream& ImportLog();
void SetImportLog(std::ostream* out);

// Files larger than this are refused before they are read into memory.
constexpr int64_t kMaxImportFileSize = int64_t{256} << 20;
// Most vertices and faces one import may add. Each costs the store well over
// 50 bytes, so this keeps a hostile file from exhausting memory; it also
// stays below 2^24, up to which the builder's float face corners are exact.
constexpr int64_t kMaxImportVertices = int64_t{1} << 22;
constexpr int64_t kMaxImportFaces = int64_t{1} << 22;

bool ReadImportFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& why);
ImportResult ImportFailed(const std::string& path, const std::string& why);

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

  size_t Pos() const { return pos_; }
  size_t Size() const { return data_.size(); }
  size_t Left() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ >= data_.size(); }

  // Each read checks first and, when the data end too soon, fails without
  // moving the cursor.
  bool U8(uint8_t& v);
  bool Int(int32_t& v);
  bool Float(float& v);
  bool Chars(size_t n, std::string& s);  // n bytes as n characters
  bool Tag(std::string& tag) { return Chars(4, tag); }
  bool Skip(size_t n);
  bool SeekTo(size_t pos);
  // Bytes up to a zero byte found before `limit` (consumed, not returned).
  bool CString(size_t limit, std::string& s);

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

struct ImportVertex {
  float x = 0, y = 0, z = 0;
};

// Corners are numbered from the object's first vertex; colours are palette indices.
struct ImportFace {
  int32_t a = 0, b = 0, c = 0;
  int32_t col1 = 0, col2 = 0, col3 = 0;
};

// Appends one polygon object through the builder and returns its index. The
// caller has checked every corner against the vertex count; the object stays
// invisible, as every importer leaves it.
int32_t BuildPolygonObject(const std::string& name, const std::vector<ImportVertex>& vertices,
                           const std::vector<ImportFace>& faces);
