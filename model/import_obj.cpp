// Wavefront .obj reader.
//
// Layout: text lines, ended by a line feed or a zero byte; carriage returns
// are blanks. Fields are separated by any run of blanks or tabs. The first
// field, in any letter case, names the statement:
//   v x y z      a vertex; missing or malformed numbers read as 0; taken at
//                (x, y, z) * 0.05
//   f c1 c2 ...  a face of three or more corners; each corner is a vertex
//                number, optionally followed by "/" and texture or normal
//                numbers, which are ignored. Number k > 0 names the k-th "v"
//                line, k < 0 counts back from the latest "v" line (-1 is the
//                latest). A face naming 0 or a vertex not yet read is skipped.
//   anything else (vt, vn, g, o, s, usemtl, comments) is ignored.
//
// A face of n corners is cut into the fan (1, k+1, k) for k = 2 .. n-1:
// corner 1 is the apex and each triangle's order is reversed. The
// triangles alternate grey 200 and grey 180, starting with 200 on every face.
// The object holds the vertices read up to its last face; a file without
// a usable face builds nothing.

#include "model/import_obj.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "model/builder.h"
#include "platform/paths.h"

namespace {

struct ObjTriangle {
  int32_t a, b, c;  // 0-based vertex numbers
  int32_t grey;     // 0 grey 200, 1 grey 180
};

struct ObjFile {
  std::vector<ImportVertex> vertices;
  std::vector<ObjTriangle> triangles;
  size_t usedVertices = 0;  // vertices read before the last face
  int32_t skippedFaces = 0;
};

// Blank characters by table: the line scan looks at every byte.
struct BlankTable {
  bool blank[256] = {};
  constexpr BlankTable() {
    for (unsigned char c : {' ', '\t', '\r', '\v', '\f'}) blank[c] = true;
  }
};
constexpr BlankTable kBlanks;

bool IsBlank(char c) { return kBlanks.blank[static_cast<unsigned char>(c)]; }

// The fields of one line, one at a time.
class Fields {
 public:
  explicit Fields(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}
  // The next run of non-blanks; false at the end of the line.
  bool Next(std::string_view& field) {
    while (at_ != end_ && IsBlank(*at_)) ++at_;
    const char* start = at_;
    while (at_ != end_ && !IsBlank(*at_)) ++at_;
    field = std::string_view(start, static_cast<size_t>(at_ - start));
    return at_ != start;
  }

 private:
  const char* at_;
  const char* end_;
};

// A statement word, in any letter case (ASCII only, as the format is).
bool IsStatement(std::string_view word, char name) {
  return word.size() == 1 && (word[0] == name || word[0] == name - 'a' + 'A');
}

// Lines end at a line feed or a zero byte. Both are found with memchr, and
// the next zero byte is looked up again only once it has been passed.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text), zero_(Find('\0')) {}
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    if (zero_ < pos_) zero_ = Find('\0');
    const size_t end = std::min(Find('\n'), zero_);
    line = std::string_view(text_.data() + pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }

 private:
  size_t Find(char c) const {
    // An empty file has no bytes to search, and may have no address either.
    if (pos_ >= text_.size()) return text_.size();
    const void* at = std::memchr(text_.data() + pos_, c, text_.size() - pos_);
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text_.data()) : text_.size();
  }
  std::string_view text_;
  size_t pos_ = 0;
  size_t zero_ = 0;
};

// The leading number of a word, 0 when there is none or it is not finite.
float ToFloat(std::string_view w) {
  if (!w.empty() && w[0] == '+') w.remove_prefix(1);
  float v = 0;
  auto res = std::from_chars(w.data(), w.data() + w.size(), v);
  if (res.ec != std::errc() || !std::isfinite(v)) return 0;
  return v;
}

// The leading integer of a word; false when there is none.
bool ToInt(std::string_view w, int64_t& v) {
  if (!w.empty() && w[0] == '+') w.remove_prefix(1);
  auto res = std::from_chars(w.data(), w.data() + w.size(), v);
  return res.ec == std::errc();
}

// The 0-based vertex a corner word names, or -1 when it names none read so far.
int64_t CornerVertex(std::string_view word, size_t vertexCount) {
  word = std::string_view(word.data(), std::min(word.size(), word.find('/')));
  int64_t k = 0;
  if (!ToInt(word, k) || k == 0) return -1;
  const int64_t count = static_cast<int64_t>(vertexCount);
  const int64_t index = k > 0 ? k - 1 : count + k;
  return index >= 0 && index < count ? index : -1;
}

// The file's "v" lines and the triangles its "f" lines make, counted before
// the parse so its arrays are sized once (the counts are of lines the file
// holds, so they never exceed what it can hold).
void CountStatements(std::string_view text, size_t& vertices, size_t& triangles) {
  vertices = triangles = 0;
  Lines lines(text);
  std::string_view line, word;
  while (lines.Next(line)) {
    Fields fields(line);
    if (!fields.Next(word)) continue;
    if (IsStatement(word, 'v')) {
      vertices += 1;
    } else if (IsStatement(word, 'f')) {
      size_t corners = 0;
      while (fields.Next(word)) corners += 1;
      if (corners >= 3) triangles += corners - 2;
    }
  }
}

std::string ParseObj(std::span<const uint8_t> bytes, ObjFile& f) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  size_t vertices = 0, triangles = 0;
  CountStatements(text, vertices, triangles);
  f.vertices.reserve(std::min(vertices, static_cast<size_t>(kMaxImportVertices)));
  f.triangles.reserve(std::min(triangles, static_cast<size_t>(kMaxImportFaces)));
  std::vector<int32_t> corners;
  Lines lines(text);
  std::string_view line, word;
  while (lines.Next(line)) {
    Fields fields(line);
    if (!fields.Next(word)) continue;
    if (IsStatement(word, 'v')) {
      if (static_cast<int64_t>(f.vertices.size()) >= kMaxImportVertices)
        return "more vertices than the editor takes";
      float c[3] = {0, 0, 0};
      for (size_t k = 0; k < 3 && fields.Next(word); ++k) c[k] = ToFloat(word);
      f.vertices.push_back({c[0] * 0.05f, c[1] * 0.05f, c[2] * 0.05f});
    } else if (IsStatement(word, 'f')) {
      corners.clear();
      bool usable = true;
      while (usable && fields.Next(word)) {
        const int64_t v = CornerVertex(word, f.vertices.size());
        if (v < 0) usable = false;
        corners.push_back(static_cast<int32_t>(v));
      }
      if (!usable || corners.size() < 3) {
        f.skippedFaces += 1;
        continue;
      }
      if (static_cast<int64_t>(f.triangles.size() + corners.size()) > kMaxImportFaces)
        return "more faces than the editor takes";
      for (size_t k = 1; k + 1 < corners.size(); ++k)
        f.triangles.push_back({corners[0], corners[k + 1], corners[k], static_cast<int32_t>((k - 1) % 2)});
      f.usedVertices = f.vertices.size();
    }
  }
  return "";
}

}  // namespace

ImportResult ImportOBJData(std::span<const uint8_t> bytes, const std::string& path) {
  ObjFile f;
  const std::string why = ParseObj(bytes, f);
  if (!why.empty()) return ImportFailed(path, why);
  if (f.skippedFaces > 0)
    ImportLog() << "obj: skipped " << f.skippedFaces << " faces naming no vertex\n";
  if (f.triangles.empty()) return ImportFailed(path, "no face to import");

  const int32_t grey[2] = {ModelData.AddColori(200, 200, 200, 255),
                           ModelData.AddColori(180, 180, 180, 255)};
  f.vertices.resize(f.usedVertices);
  ModelData.Reserve(1, static_cast<int64_t>(f.vertices.size()), static_cast<int64_t>(f.triangles.size()));
  std::vector<ImportFace> faces;
  faces.reserve(f.triangles.size());
  for (const ObjTriangle& t : f.triangles) {
    const int32_t c = grey[t.grey];
    faces.push_back({t.a, t.b, t.c, c, c, c});
  }
  ImportResult result;
  result.model = BuildPolygonObject(platform::StripDir(path), f.vertices, faces);
  result.built = 1;
  return result;
}

ImportResult ImportOBJ(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadImportFile(path, bytes, why)) return ImportFailed(path, why);
  return ImportOBJData(bytes, path);
}

int32_t TmodelData::LoadOBJModel(const std::string& path) { return ImportOBJ(path).model; }
