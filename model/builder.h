// TmodelData: the one builder through which every scene object is made,
// and the process-wide instance ModelData.
//
// Calling order for one object:
//   ModelData.ModelBegin(ModelData.ModelPtr - 1, name, kind);
//   ModelData.VertexBegin();
//   for each vertex: ModelData.AddVertex(ModelData.VertexPos, x, y, z); ModelData.IncVertex();
//   ModelData.VertexEnd();
//   ModelData.FaceBegin();
//   for each face: ModelData.AddFace(ModelData.FacePos, ModelData.VertexPtr, c1, c2, c3, col1, col2, col3)
//                  (or AddFaceUV with six texture coordinates added); ModelData.IncFace();
//   ModelData.FaceEnd();
//   ModelData.ModelEnd(); ModelData.ModelPtr += 1;
// The new object stays invisible (Visible 0) until its maker sets it.
//
//   ModelBegin(slot, name, kind)  fresh TModel in the slot (grows Models); kind 10 gets
//                                 StormDefs, kind 8 TreeObject; pivot (0,0,0), bend 1, five channels
//   ModelEnd()                    ObjectCount = ModelPos; ModelPos + 1; ModelPtr + 1
//   VertexBegin() / VertexEnd()   open object's VertexStart = VertexPos / VertexEnd = VertexPos - 1
//   AddVertex(i, x, y, z)         fresh vertex at i (grows the vertex arrays by 300)
//   IncVertex()                   VertexPos + 1, VertexCount + 1
//   FaceBegin() / FaceEnd()       open object's FaceStart = FacePos / FaceEnd = FacePos - 1
//   AddFace(i, base, a, b, c, c1, c2, c3)  fresh face at i, corners base + a.. truncated
//   AddFaceUV(..., tx1, ty1, tx2, ty2, tx3, ty3)  AddFace, then the texture coordinates
//   IncFace()                     FacePos + 1, FaceCount + 1
//   AddColori(r, g, b, a)         AddColor of the four bytes
//   AddColorf(r, g, b, a)         AddColor of each channel * 255, truncated
//   GetHeightFrom0(slot)          highest vertex y of the object, never below 0
//   Reserve(objects, vertices, faces)  the arrays grown now, in their usual steps, for that
//                                 many more objects, vertices and faces (an importer that
//                                 knows its counts); building past them still grows them
//   Init()                        builds the six built-in objects into slots 0..5
//
// The file readers and importers are members too; they are defined in their
// own files beside the readers (LoadModel, LoadFBXModel, LoadVOXModel,
// LoadOBJModel, LoadB3DModel, LoadMy3dModel). The importers parse whole
// bounds-checked buffers of their own.
//
// Text and chunk helpers (builder_text.cpp, b3d_chunks.cpp):
//   GetCommand(text, sep)         leading word before sep; the rest goes to out
//   b3dSetFile(stream)            reads .b3d chunks from the stream; empties the chunk stack
//   b3dReadChunk()                reads a tag and size and opens the chunk; "" when refused
//   b3dExitChunk()                seeks to the innermost open chunk's end and closes it
//   b3dChunkSize()                bytes left in the innermost open chunk
//   b3dReadByte/Int/Float/String  one value from the stream (0 or "" without one)
//
// Bad arguments (a negative slot or index, a vertex or face call with no
// object open) print one line and change nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/palette.h"
#include "model/store.h"
#include "platform/stream.h"

class TmodelData {
 public:
  int32_t ModelPtr = 0;   // in a bracket: the slot being built; at rest: next slot + 1
  int32_t ColorPtr = 0;   // ColorPos at the last ModelBegin; nothing reads it
  int32_t VertexPtr = 0;  // VertexPos at the last ModelBegin: first vertex and face-corner base
  int32_t FacePtr = 0;    // FacePos at the last ModelBegin
  int32_t ModelPos = 0;   // number of ModelEnd calls so far
  int32_t ColorPos = 0;   // colpos entries filled for the built-in object being read
  int32_t VertexPos = 0;  // next free vertex index
  int32_t FacePos = 0;    // next free face index
  int32_t col = 0;        // built-in table reader scratch
  float r = 0, g = 0, b = 0, a = 0;
  std::array<int32_t, 50> colpos{};  // built-in object's colour numbers -> palette indices
  float y = 0, z = 0;
  float v2 = 0, v3 = 0;
  std::string txt;        // scratch text: built-in name, importer's current line
  float data = 0;
  std::string out;        // the rest of the text after GetCommand
  std::array<int32_t, 100> b3d_stack{};  // end offsets of the open chunks; entry 0 unused
  platform::Stream* b3d_file = nullptr;  // not owned; the caller keeps it open
  int32_t b3d_tos = 0;                   // number of open chunks
  int32_t b3d_trianglecount = 0;

  // Builder
  int32_t ModelBegin(int32_t slot, const std::string& name, int32_t kind);
  int32_t ModelEnd();
  void Reserve(int64_t objects, int64_t vertices, int64_t faces);
  float GetHeightFrom0(int32_t slot);
  int32_t AddColorf(float r, float g, float b, float a);
  int32_t AddColori(int32_t r, int32_t g, int32_t b, int32_t a);
  int32_t AddVertex(int32_t i, float x, float y, float z);
  int32_t IncVertex();
  int32_t VertexBegin();
  int32_t VertexEnd();
  int32_t AddFace(int32_t i, int32_t base, float corner1, float corner2, float corner3, int32_t c1,
                  int32_t c2, int32_t c3);
  int32_t AddFaceUV(int32_t i, int32_t base, float corner1, float corner2, float corner3, int32_t c1,
                    int32_t c2, int32_t c3, float tx1, float ty1, float tx2, float ty2, float tx3,
                    float ty3);
  int32_t IncFace();
  int32_t FaceBegin();
  int32_t FaceEnd();
  int32_t Init();

  // Readers and importers (defined with the readers)
  int32_t LoadModel(const std::string& path);
  int32_t LoadFBXModel(const std::string& path);
  int32_t LoadVOXModel(const std::string& path);
  int32_t LoadOBJModel(const std::string& path);
  int32_t LoadB3DModel(const std::string& path);
  int32_t LoadMy3dModel(const std::string& path);

  // Text and chunk helpers
  std::string GetCommand(const std::string& text, const std::string& sep);
  int32_t b3dSetFile(platform::Stream* stream);
  int32_t b3dReadByte();
  int32_t b3dReadInt();
  float b3dReadFloat();
  std::string b3dReadString();
  std::string b3dReadChunk();
  int32_t b3dExitChunk();
  int32_t b3dChunkSize();

 private:
  TModel* OpenModel(const char* op);
};

extern TmodelData ModelData;
