// .my3d reader.
//
// Layout (little-endian, no magic, no version, no gaps):
//   int32 S                  surface count
//   S surfaces, each:
//     int32 n                vertex count
//     n x 48 bytes           float32 x, y, z; 3 float32 unused;
//                            float32 red, green, blue (0..255); 3 float32 unused
//     int32 t                triangle count
//     t x 12 bytes           int32 a, b, c: vertex numbers within the surface, from 0
//
// Positions are scaled by 0.1; each vertex colour (truncated, alpha 255)
// goes into the palette and every corner takes its own vertex's colour.
// Triangles reverse their corner order (a, c, b). A surface without
// vertices builds nothing. The result is the last surface's object, or 0
// when that surface has no triangle.

#include "model/import_my3d.h"

#include <cmath>
#include <vector>

#include "model/builder.h"
#include "platform/paths.h"

namespace {

struct My3dVertex {
  float x, y, z;
  int32_t r, g, b;
};

struct My3dSurface {
  std::vector<My3dVertex> vertices;
  std::vector<int32_t> corners;  // three per triangle, file order
};

bool ColourChannel(float c, int32_t& out) {
  if (!(c >= 0.0f && c < 256.0f)) return false;  // also refuses NaN
  out = static_cast<int32_t>(c);
  return true;
}

std::string ParseMy3d(std::span<const uint8_t> bytes, std::vector<My3dSurface>& surfaces) {
  ByteReader r(bytes);
  int32_t count = 0;
  if (!r.Int(count) || count < 0 || count > static_cast<int64_t>(r.Left() / 8))
    return "not a my3d file (bad surface count)";
  ImportLog() << "surfaces=" << count << "\n";
  int64_t vertexTotal = 0, faceTotal = 0;
  surfaces.resize(static_cast<size_t>(count));
  for (My3dSurface& s : surfaces) {
    int32_t n = 0, t = 0;
    if (!r.Int(n) || n < 0 || n > static_cast<int64_t>(r.Left() / 48))
      return "not a my3d file (bad vertex count)";
    ImportLog() << " vertexes=" << n << "\n";
    vertexTotal += n;
    if (vertexTotal > kMaxImportVertices) return "more vertices than the editor takes";
    s.vertices.resize(static_cast<size_t>(n));
    for (My3dVertex& v : s.vertices) {
      float unused, red, green, blue;
      r.Float(v.x), r.Float(v.y), r.Float(v.z);
      r.Float(unused), r.Float(unused), r.Float(unused);
      r.Float(red), r.Float(green), r.Float(blue);
      r.Float(unused), r.Float(unused), r.Float(unused);
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        return "not a my3d file (bad vertex position)";
      if (!ColourChannel(red, v.r) || !ColourChannel(green, v.g) || !ColourChannel(blue, v.b))
        return "not a my3d file (bad vertex colour)";
    }
    if (!r.Int(t) || t < 0 || t > static_cast<int64_t>(r.Left() / 12))
      return "not a my3d file (bad triangle count)";
    ImportLog() << "triangles=" << t << "\n";
    faceTotal += t;
    if (faceTotal > kMaxImportFaces) return "more faces than the editor takes";
    s.corners.resize(static_cast<size_t>(t) * 3);
    for (int32_t& c : s.corners) {
      r.Int(c);
      if (c < 0 || c >= n) return "not a my3d file (a triangle names a missing vertex)";
    }
  }
  if (!r.AtEnd()) return "not a my3d file (data after the last surface)";
  return "";
}

}  // namespace

ImportResult ImportMy3dData(std::span<const uint8_t> bytes, const std::string& path) {
  std::vector<My3dSurface> surfaces;
  const std::string why = ParseMy3d(bytes, surfaces);
  if (!why.empty()) return ImportFailed(path, why);

  const std::string name = platform::StripDir(path);
  ImportResult result;
  std::vector<ImportVertex> vertices;
  std::vector<int32_t> colour;
  std::vector<ImportFace> faces;
  for (const My3dSurface& s : surfaces) {
    if (s.vertices.empty()) continue;
    vertices.clear();
    colour.clear();
    faces.clear();
    for (const My3dVertex& v : s.vertices) {
      vertices.push_back({v.x * 0.1f, v.y * 0.1f, v.z * 0.1f});
      colour.push_back(ModelData.AddColori(v.r, v.g, v.b, 255));
    }
    for (size_t i = 0; i < s.corners.size(); i += 3) {
      const int32_t a = s.corners[i], b = s.corners[i + 1], c = s.corners[i + 2];
      faces.push_back({a, c, b, colour[static_cast<size_t>(a)], colour[static_cast<size_t>(c)],
                       colour[static_cast<size_t>(b)]});
    }
    result.model = BuildPolygonObject(name, vertices, faces);
    result.built += 1;
  }
  if (result.built == 0) return ImportFailed(path, "no surface to import");
  // A last surface without triangles builds its object, but the result
  // names none: the load command then keeps the current object.
  if (surfaces.back().corners.empty()) result.model = 0;
  return result;
}

ImportResult ImportMy3d(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadImportFile(path, bytes, why)) return ImportFailed(path, why);
  return ImportMy3dData(bytes, path);
}

int32_t TmodelData::LoadMy3dModel(const std::string& path) { return ImportMy3d(path).model; }
