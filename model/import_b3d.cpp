// .b3d reader.
//
// Layout: little-endian int32 and float32; a text is bytes ended by a zero
// byte. A chunk is a 4-byte tag, an int32 size and size bytes of content.
// The file is one "BB3D" chunk: int32 version (below 100), then chunks.
//   "TEXS"  per texture to the chunk's end: text file, int32 flags, int32
//           blend, 5 float32 (position, scale, rotation)
//   "BRUS"  int32 t; per brush to the end: text name, float32 r, g, b, a,
//           float32 shininess, int32 blend, int32 effects, t x int32 textures
//   "NODE"  text name, 10 float32 (position 3, scale 3, rotation 4), children
//   "MESH"  int32 brush, then children ("VRTS", "TRIS", ...)
//   "VRTS"  int32 flags, int32 sets s, int32 floats per set k; per vertex to
//           the end: float32 x, y, z; 3 float32 normal when flags & 1;
//           4 float32 colour when flags & 2; s x k float32 texture coordinates
//   "TRIS"  int32 brush; per triangle to the end: int32 a, b, c (vertex
//           numbers into the mesh's "VRTS", from 0)
//   other tags (ANIM, BONE, KEYS, ...) are skipped by their size.
//
// What the editor takes: vertex positions, scaled by 0.01 with x and z
// negated (half a turn about the vertical axis), and the triangles, with
// their corner order reversed (a, c, b). Each "TRIS" becomes one object made
// of the vertices its triangles use, in mesh order, renumbered from 0; a
// triangle naming a vertex the mesh does not have is skipped. The objects of
// one mesh take the colour cycle in turn, from its start.
//
// Every chunk must lie inside its parent and every record inside its chunk;
// nesting is bounded. The whole file is checked before anything is built.

#include "model/import_b3d.h"

#include <algorithm>
#include <vector>

#include "model/builder.h"
#include "platform/paths.h"

namespace {

constexpr int32_t kCycle[10][3] = {{200, 200, 200}, {250, 250, 250}, {150, 150, 150},
                                   {250, 100, 100}, {100, 250, 100}, {100, 100, 250},
                                   {250, 250, 100}, {250, 100, 250}, {100, 250, 250},
                                   {250, 200, 100}};

struct B3dObject {
  std::vector<ImportVertex> vertices;
  std::vector<ImportFace> faces;  // colours hold the cycle position until built
};

struct B3dWalk {
  explicit B3dWalk(std::span<const uint8_t> bytes) : r(bytes) {}
  ByteReader r;
  std::vector<B3dObject> objects;
  int64_t vertexTotal = 0, faceTotal = 0;
  int32_t skippedTriangles = 0;
  std::string error;

  bool Fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }
};

bool ReadVertices(B3dWalk& w, size_t end, std::vector<ImportVertex>& vertices) {
  int32_t flags = 0, sets = 0, perSet = 0;
  if (end - w.r.Pos() < 12) return w.Fail("VRTS chunk too short");
  w.r.Int(flags), w.r.Int(sets), w.r.Int(perSet);
  if (flags & 2) ImportLog() << "Model vertices colour\n";
  const size_t left = end - w.r.Pos();
  vertices.clear();
  if (left > 0) {
    if (sets < 0 || perSet < 0) return w.Fail("VRTS chunk with a negative texture set count");
    const int64_t extra = int64_t{sets} * perSet;  // below 2^62
    if (extra > static_cast<int64_t>(left / 4)) return w.Fail("VRTS chunk ends inside a vertex");
    const int64_t size = 12 + (flags & 1 ? 12 : 0) + (flags & 2 ? 16 : 0) + 4 * extra;
    if (left % static_cast<size_t>(size) != 0) return w.Fail("VRTS chunk ends inside a vertex");
    const int64_t n = static_cast<int64_t>(left) / size;
    if (w.vertexTotal + n > kMaxImportVertices) return w.Fail("more vertices than the editor takes");
    vertices.resize(static_cast<size_t>(n));
    for (ImportVertex& v : vertices) {
      float x = 0, y = 0, z = 0;
      w.r.Float(x), w.r.Float(y), w.r.Float(z);
      v = {-x * 0.01f, y * 0.01f, -z * 0.01f};
      w.r.Skip(static_cast<size_t>(size - 12));
    }
  }
  ImportLog() << "model vertexes=" << vertices.size() << "\n";
  return true;
}

// One object of the triangles whose corners all name a vertex of the mesh.
bool ReadTriangles(B3dWalk& w, size_t end, const std::vector<ImportVertex>& mesh, int32_t& cursor) {
  int32_t brush = 0;
  if (!w.r.Int(brush) || w.r.Pos() > end) return w.Fail("TRIS chunk too short");
  const size_t left = end - w.r.Pos();
  if (left % 12 != 0) return w.Fail("TRIS chunk ends inside a triangle");
  const size_t m = left / 12;
  std::vector<int32_t> corners;
  corners.reserve(m * 3);
  for (size_t i = 0; i < m; ++i) {
    int32_t t[3];
    w.r.Int(t[0]), w.r.Int(t[1]), w.r.Int(t[2]);
    bool inside = true;
    for (int32_t v : t) inside = inside && v >= 0 && static_cast<size_t>(v) < mesh.size();
    if (!inside) {
      w.skippedTriangles += 1;
      continue;
    }
    corners.insert(corners.end(), t, t + 3);
  }
  if (corners.empty()) return true;
  if (w.faceTotal + static_cast<int64_t>(corners.size() / 3) > kMaxImportFaces)
    return w.Fail("more faces than the editor takes");

  std::vector<int32_t> used = corners;
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  if (w.vertexTotal + static_cast<int64_t>(used.size()) > kMaxImportVertices)
    return w.Fail("more vertices than the editor takes");
  auto local = [&](int32_t v) {
    return static_cast<int32_t>(std::lower_bound(used.begin(), used.end(), v) - used.begin());
  };
  B3dObject& o = w.objects.emplace_back();
  o.vertices.reserve(used.size());
  for (int32_t v : used) o.vertices.push_back(mesh[static_cast<size_t>(v)]);
  o.faces.reserve(corners.size() / 3);
  for (size_t i = 0; i < corners.size(); i += 3)
    o.faces.push_back({local(corners[i]), local(corners[i + 2]), local(corners[i + 1]), cursor,
                       cursor, cursor});
  w.vertexTotal += static_cast<int64_t>(o.vertices.size());
  w.faceTotal += static_cast<int64_t>(o.faces.size());
  cursor = (cursor + 1) % 10;
  return true;
}

bool ReadTextures(B3dWalk& w, size_t end, const std::string& indent) {
  while (w.r.Pos() < end) {
    std::string file;
    if (!w.r.CString(end, file) || end - w.r.Pos() < 28) return w.Fail("TEXS chunk ends inside a texture");
    w.r.Skip(28);
    ImportLog() << indent << file << "\n";
  }
  return true;
}

bool ReadBrushes(B3dWalk& w, size_t end, const std::string& indent) {
  int32_t textures = 0;
  if (!w.r.Int(textures) || w.r.Pos() > end) return w.Fail("BRUS chunk too short");
  if (textures < 0 || textures > static_cast<int64_t>((end - w.r.Pos()) / 4))
    return w.Fail("BRUS chunk with a bad texture count");
  const size_t rest = 12 + 4 * static_cast<size_t>(textures);
  while (w.r.Pos() < end) {
    std::string name;
    float c[4];
    if (!w.r.CString(end, name) || end - w.r.Pos() < 16 + rest) return w.Fail("BRUS chunk ends inside a brush");
    w.r.Float(c[0]), w.r.Float(c[1]), w.r.Float(c[2]), w.r.Float(c[3]);
    w.r.Skip(rest);
    ImportLog() << indent << " " << name << "\n"
                << indent << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3] << "\n";
  }
  return true;
}

// Walks the chunks from the cursor to `end`, `depth` chunks being open.
bool WalkChunks(B3dWalk& w, size_t end, int32_t depth, std::string indent) {
  indent += "  ";
  std::vector<ImportVertex> mesh;  // this level's vertex list
  int32_t cursor = 0;              // this level's place in the colour cycle
  while (w.r.Pos() < end) {
    std::string tag;
    int32_t size = 0;
    if (end - w.r.Pos() < 8) return w.Fail("the file ends inside a chunk header");
    w.r.Tag(tag), w.r.Int(size);
    if (size < 0 || static_cast<size_t>(size) > end - w.r.Pos())
      return w.Fail("a chunk runs past the end of the chunk holding it");
    if (depth + 1 > kB3dMaxDepth) return w.Fail("chunks nested too deeply");
    const size_t chunkEnd = w.r.Pos() + static_cast<size_t>(size);
    bool ok = true;
    if (tag == "MESH") {
      int32_t brush = 0;
      if (size < 4) return w.Fail("MESH chunk too short");
      w.r.Int(brush);
      ok = WalkChunks(w, chunkEnd, depth + 1, indent);
    } else if (tag == "VRTS") {
      ok = ReadVertices(w, chunkEnd, mesh);
    } else if (tag == "TRIS") {
      ok = ReadTriangles(w, chunkEnd, mesh, cursor);
    } else if (tag == "NODE") {
      std::string name;
      if (!w.r.CString(chunkEnd, name) || chunkEnd - w.r.Pos() < 40) return w.Fail("NODE chunk too short");
      w.r.Skip(40);
      ok = WalkChunks(w, chunkEnd, depth + 1, indent);
    } else if (tag == "TEXS") {
      ok = ReadTextures(w, chunkEnd, indent);
    } else if (tag == "BRUS") {
      ok = ReadBrushes(w, chunkEnd, indent);
    }
    if (!ok) return false;
    w.r.SeekTo(chunkEnd);
  }
  return true;
}

}  // namespace

ImportResult ImportB3DData(std::span<const uint8_t> bytes, const std::string& path) {
  ImportLog() << "b3d loader file=" << path << "\n";
  B3dWalk w(bytes);
  std::string tag;
  int32_t size = 0, version = 0;
  if (!w.r.Tag(tag) || tag != "BB3D") return ImportFailed(path, "Invalid b3d file.");
  if (!w.r.Int(size) || size < 4 || static_cast<size_t>(size) > w.r.Left())
    return ImportFailed(path, "the file is shorter than its BB3D chunk");
  const size_t end = w.r.Pos() + static_cast<size_t>(size);
  w.r.Int(version);
  if (version >= 100) return ImportFailed(path, "Invalid b3d file version.");
  if (!WalkChunks(w, end, 1, "")) return ImportFailed(path, w.error);
  if (w.skippedTriangles > 0)
    ImportLog() << "b3d: skipped " << w.skippedTriangles << " triangles naming no vertex\n";
  if (w.objects.empty()) return ImportFailed(path, "no triangle list to import");

  int32_t colours[10];
  for (int k = 0; k < 10; ++k)
    colours[k] = ModelData.AddColori(kCycle[k][0], kCycle[k][1], kCycle[k][2], 255);
  const std::string name = platform::StripDir(path);
  ImportResult result;
  for (B3dObject& o : w.objects) {
    for (ImportFace& f : o.faces) f.col1 = f.col2 = f.col3 = colours[f.col1];
    result.model = BuildPolygonObject(name, o.vertices, o.faces);
    result.built += 1;
  }
  ImportLog() << " b3d model=" << result.model << "\n";
  return result;
}

ImportResult ImportB3D(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadImportFile(path, bytes, why)) return ImportFailed(path, why);
  return ImportB3DData(bytes, path);
}

int32_t TmodelData::LoadB3DModel(const std::string& path) { return ImportB3D(path).model; }
