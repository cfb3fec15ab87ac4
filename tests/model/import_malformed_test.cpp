// Damaged and hostile files, one row each: every one is refused with an
// "Error loading" line and leaves the scene exactly as it was. Add any file
// a fuzzer finds here.

#include <gtest/gtest.h>

#include <functional>

#include "import_fixture.h"
#include "model/import_b3d.h"
#include "model/import_obj.h"
#include "model/import_vox.h"

namespace {

Bytes VoxHeader() { return Bytes().Text("VOX ").Int(150); }
// A VOX chunk carries two sizes, its own content and its children. Both are passed in and not
// measured, so a row can claim a size that its data does not have.
Bytes VoxChunkHeader(const std::string& id, int32_t n, int32_t m = 0) { return Bytes().Text(id).Int(n).Int(m); }

// The outer size is true, and the body has to bring its own version. The damage in a row can then
// sit inside an otherwise sound file, or be the version itself.
Bytes B3d(const Bytes& body) {
  return Bytes().Text("BB3D").Int(static_cast<int32_t>(body.Size())).Add(body);
}
// Writes the true size; rows that need a wrong one write the tag and number by hand.
Bytes B3dChunk(const std::string& tag, const Bytes& content) {
  return Bytes().Text(tag).Int(static_cast<int32_t>(content.Size())).Add(content);
}
// Wraps from the innermost node outwards, so the result has exactly depth levels, and depth 0
// gives no bytes. The nodes hold no mesh, which leaves the depth as the only thing that can be
// refused.
Bytes Nested(int depth) {
  Bytes inner;
  for (int i = 0; i < depth; ++i) {
    Bytes node;
    node.CText("n");
    for (int k = 0; k < 10; ++k) node.Float(0);
    inner = B3dChunk("NODE", node.Add(inner));
  }
  return inner;
}

// One damaged file with its importer; what is the label shown when a check fails.
struct Row {
  const char* what;
  std::function<ImportResult(const std::vector<uint8_t>&)> import;
  Bytes file;
};

// The three wrappers use names starting with "bad.", which the search for the error line below
// depends on.
ImportResult Vox(const std::vector<uint8_t>& b) { return ImportVOXData(b, "bad.vox"); }
ImportResult B3dImport(const std::vector<uint8_t>& b) { return ImportB3DData(b, "bad.b3d"); }
ImportResult Obj(const std::vector<uint8_t>& b) { return ImportOBJData(b, "bad.obj"); }

using MalformedImportTest = ImportTest;

TEST_F(MalformedImportTest, DamagedFilesAreRefusedAndChangeNothing) {
  // A sound chunk of 8 bytes: a count of 1 and one four-byte voxel. Rows add it after a damaged
  // part, so that the file is not refused merely for having no voxels.
  const Bytes xyzi = VoxChunkHeader("XYZI", 8).Int(1).U8(1).U8(1).U8(1).U8(1);
  Bytes cutVoxel = VoxHeader().Add(xyzi);
  // The header still claims 8 bytes while 7 are left.
  cutVoxel.d.pop_back();
  // Three zero ints and nine floats make three complete vertices, so in the row using them only
  // the cut triangle is wrong.
  const Bytes vrts3 = Bytes().Int(0).Int(0).Int(0).Float(1).Float(2).Float(3).Float(4).Float(5).Float(6).Float(7).Float(8).Float(9);
  // Several counts are chosen to defeat careless arithmetic. 0x40000000 * 0x40000000 is 2^60,
  // which wraps to 0 in 32 bits and would make the vertex look complete. Texture sets of -1 * 3
  // would cancel the three position floats and give a record of no length, so a loop over it would
  // not advance. A voxel count of 0x7fffffff times four bytes wraps to -4.
  const Row rows[] = {
      {"vox: empty", Vox, Bytes()},
      {"vox: other magic", Vox, Bytes().Text("VOX!").Int(150)},
      {"vox: no version", Vox, Bytes().Text("VOX ")},
      {"vox: cut chunk header", Vox, VoxHeader().Text("MAIN").Int(0)},
      {"vox: chunk larger than the file", Vox, VoxHeader().Add(VoxChunkHeader("XYZI", 400)).Int(1)},
      {"vox: negative chunk size", Vox, VoxHeader().Add(VoxChunkHeader("XYZI", -8)).Int(1)},
      {"vox: voxel count past its chunk", Vox, VoxHeader().Add(VoxChunkHeader("XYZI", 8)).Int(2).Int(0x01010101)},
      {"vox: huge voxel count", Vox, VoxHeader().Add(VoxChunkHeader("XYZI", 8)).Int(0x7fffffff).Int(0)},
      {"vox: negative voxel count", Vox, VoxHeader().Add(VoxChunkHeader("XYZI", 4)).Int(-1)},
      {"vox: file ends inside a voxel", Vox, cutVoxel},
      {"vox: short SIZE", Vox, VoxHeader().Add(VoxChunkHeader("SIZE", 8)).Int(40).Int(40).Add(xyzi)},
      {"vox: short RGBA", Vox, VoxHeader().Add(xyzi).Add(VoxChunkHeader("RGBA", 4)).Int(-1)},
      {"b3d: empty", B3dImport, Bytes()},
      {"b3d: other first chunk", B3dImport, B3dChunk("MESH", Bytes().Int(1))},
      {"b3d: BB3D larger than the file", B3dImport, Bytes().Text("BB3D").Int(100).Int(1)},
      {"b3d: no version", B3dImport, Bytes().Text("BB3D").Int(0)},
      {"b3d: child past its parent", B3dImport,
       B3d(Bytes().Int(1).Add(B3dChunk("NODE", Bytes().CText("n").Add(Bytes().Text("MESH").Int(64)))))},
      {"b3d: negative chunk size", B3dImport, B3d(Bytes().Int(1).Text("TRIS").Int(-12))},
      {"b3d: cut chunk header", B3dImport, B3d(Bytes().Int(1).Text("NO"))},
      {"b3d: name without its end", B3dImport, B3d(Bytes().Int(1).Add(B3dChunk("NODE", Bytes().Text("name"))))},
      {"b3d: node without its transform", B3dImport, B3d(Bytes().Int(1).Add(B3dChunk("NODE", Bytes().CText("n").Float(1))))},
      {"b3d: vertex list ends inside a vertex", B3dImport,
       B3d(Bytes().Int(1).Add(B3dChunk("MESH", Bytes().Int(0).Add(B3dChunk("VRTS", Bytes().Int(0).Int(0).Int(0).Float(1)))))) },
      {"b3d: texture sets overflow", B3dImport,
       B3d(Bytes().Int(1).Add(B3dChunk("MESH", Bytes().Int(0).Add(B3dChunk("VRTS", Bytes().Int(0).Int(0x40000000).Int(0x40000000).Float(1).Float(1).Float(1))))))},
      {"b3d: negative texture sets", B3dImport,
       B3d(Bytes().Int(1).Add(B3dChunk("MESH", Bytes().Int(0).Add(B3dChunk("VRTS", Bytes().Int(0).Int(-1).Int(3).Float(1).Float(1).Float(1))))))},
      {"b3d: triangle list ends inside a triangle", B3dImport,
       B3d(Bytes().Int(1).Add(B3dChunk("MESH", Bytes().Int(0).Add(B3dChunk("VRTS", vrts3)).Add(B3dChunk("TRIS", Bytes().Int(0).Int(0).Int(1))))))},
      {"b3d: brush texture count past its chunk", B3dImport,
       B3d(Bytes().Int(1).Add(B3dChunk("BRUS", Bytes().Int(0x7fffffff).CText("b"))))},
      {"b3d: cut texture", B3dImport, B3d(Bytes().Int(1).Add(B3dChunk("TEXS", Bytes().CText("t.png").Int(0))))},
      {"b3d: nested too deeply", B3dImport, B3d(Bytes().Int(1).Add(Nested(kB3dMaxDepth)))},
      {"obj: empty", Obj, Bytes()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const SceneSnapshot before = SceneSnapshot::Take();
    // Emptied for each row, so the checks below see the lines of this import alone.
    log.str("");
    const ImportResult r = row.import(row.file.d);
    EXPECT_FALSE(r.Loaded());
    EXPECT_FALSE(r.error.empty());
    // First and last match at the same place means the line was printed once. Both searches also
    // agree when nothing is found, so the next check is needed to prove that it is there.
    EXPECT_EQ(log.str().rfind("Error loading bad."), log.str().find("Error loading bad.")) << log.str();
    EXPECT_NE(log.str().find("Error loading bad."), std::string::npos) << log.str();
    // Compared with a snapshot from just before this row, so the row that changed the scene is the
    // one reported.
    EXPECT_EQ(SceneSnapshot::Take(), before);
  }
  // At the bound the nodes are still walked (and hold no triangles).
  EXPECT_EQ(B3dImport(B3d(Bytes().Int(1).Add(Nested(kB3dMaxDepth - 1))).d).error, "no triangle list to import");
}

// The lengths are passed explicitly because a std::string made from a plain literal stops at the
// first zero byte, which would leave the first text empty. The texts have faces naming vertices
// that were not defined, one line of 5000 letters without an end, and a zero byte between a vertex
// and a face.
TEST_F(MalformedImportTest, ObjTextsThatAreNotModels) {
  for (const std::string& text : {std::string("\0\0\0f 1 2 3", 10), std::string("f 1 2 3\n"),
                                 std::string(5000, 'f'), std::string("v 1 2 3\0f 1 2 3", 15)}) {
    const SceneSnapshot before = SceneSnapshot::Take();
    // The span only views text, which lives until the end of the loop pass.
    const ImportResult r = ImportOBJData(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "bad.obj");
    EXPECT_FALSE(r.Loaded());
    EXPECT_EQ(SceneSnapshot::Take(), before);
  }
}

}  // namespace
