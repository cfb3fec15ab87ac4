// Inside the native model reader (native_reader*.cpp only).
//
// Reading runs in two passes. Parse walks every chunk, checks every count,
// index and size against the file and the object being read, and records
// what to build as a list of steps; nothing in the scene changes. Only when
// the whole file is sound does Apply run the steps through the builder, and
// they cannot fail. So a bad file leaves the scene as it was, and the builder
// always ends at rest (ModelPtr = ModelPos).
//
// Parse-time state mirrors the file's structure: is an object open, how many
// vertices it has so far, is the current member linked to a live object, how
// many objects have been completed (file ordinals), the pending pivot.
// Build-time state holds what only the scene knows: slots, the file ordinal
// -> scene index map, the palette map and the part model list.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/import_common.h"
#include "model/kind_records.h"
#include "model/native_material.h"
#include "model/records.h"

namespace native {

// Bounds-checked little-endian reads; a read that would pass the end fails
// and leaves the cursor where it was.
class Cursor : public ByteReader {
 public:
  using ByteReader::ByteReader;
  bool Short(int32_t& v);  // unsigned 0..65535
  bool Byte(int32_t& v);
  bool Text(int64_t n, std::string& s);  // n bytes, converted to UTF-8
  bool CountedText(std::string& s);
  bool Skip(int64_t n);
};

struct VertexRecord {
  float x = 0, y = 0, z = 0, bend = 0;
};

struct FaceRecord {
  int32_t v[3] = {};
  int32_t col[3] = {};
  float t[6] = {0, 0, 1, 0, 0, 1};
};

using Channels = std::array<TAnim, 5>;

// What the steps share while the scene is being built.
struct Build {
  std::string fileName;           // the file's name without folders
  int32_t open = -1;              // slot of the object being built
  bool verticesBegun = false;
  int32_t loaded = -1;            // result of the load
  int32_t lastStorm = -1;
  std::vector<int32_t> objectMap;   // file ordinal -> scene index
  std::vector<int32_t> partModels;  // first five completed objects, for plants
  std::vector<int32_t> colorMap;    // file palette index -> scene palette index
  int32_t fallbackColor = -1;

  // Scene colour of a file palette index; indices outside the file's palette
  // all get one fixed colour (opaque white).
  int32_t Color(int32_t fileIndex);
  // Ends the open object: pivot, ModelEnd, height. ordinal: also numbered.
  void Complete(const TVertex& pivot, bool ordinal);
  // A member linked to a live object ends here.
  void CompleteLinked(int32_t index);
};

using Step = std::function<void(Build&)>;

// The colour rules a face chunk uses.
enum class FaceColors { Current, Older };

// One group record layout: channels per record (28, 20 or 0 bytes), the
// material block (none for "grup"), and whether a tint follows it.
struct GroupLayout {
  int32_t channelBytes;
  bool hasMaterial;
  MatLayout material;
  bool tint;
  void (*defaults)(MaterialBlock&);
};

class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, const std::string& path);
  bool Parse();
  int32_t Apply();
  const std::string& Why() const { return why_; }
  // Faces left out because a corner named a vertex outside its own object.
  int64_t DroppedFaces() const { return droppedFaces_; }

  // [SECTION] Chunk handlers; size is the chunk's size field.
  bool Quob(int32_t size);
  bool Form(int32_t size);
  bool Guin(int32_t size);
  bool Cols(int32_t size);
  bool Moid(int32_t size);
  bool Name(int32_t size);
  bool Guid(int32_t size);
  bool Ani2(int32_t size);
  bool Mat7(int32_t size);
  bool Axis(int32_t size);
  bool Vrt2(int32_t size);
  bool Bend(int32_t size);
  bool Lod1(int32_t size);
  bool Fac2(int32_t size);
  bool Strm(int32_t size);
  bool Stdf(int32_t size);
  bool Gr11(int32_t size);
  bool Tre2(int32_t size);
  bool Font(int32_t size);
  // Older chunks (native_reader_old_chunks.cpp)
  bool Vert(int32_t size);
  bool Face(int32_t size);
  bool Anim(int32_t size);
  bool Mat6(int32_t size);
  bool Mat5(int32_t size);
  bool Mat4(int32_t size);
  bool Mat3(int32_t size);
  bool Mat2(int32_t size);
  bool Mat1(int32_t size);
  bool Tree(int32_t size);
  bool Gr10(int32_t size);
  bool Grp9(int32_t size);
  bool Grp8(int32_t size);
  bool Grp7(int32_t size);
  bool Grp6(int32_t size);
  bool Grp5(int32_t size);
  bool Grp4(int32_t size);
  bool Grp3(int32_t size);
  bool Grp2(int32_t size);
  bool Grup(int32_t size);

 private:
  bool Fail(const std::string& why);
  bool Truncated() { return Fail("the file ends inside a chunk"); }
  bool Building() const { return objectOpen_ && !linked_; }
  void CloseOpen();
  // Shared by the current and the older chunks.
  bool ReadChannels(int32_t recordBytes, Channels& out);
  bool ReadMaterial(MatLayout layout, MaterialBlock& out);
  bool MaterialChunk(MatLayout layout, void (*defaults)(MaterialBlock&));
  bool ChannelChunk(int32_t recordBytes);
  bool Vertices(int32_t size, int32_t recordBytes, bool withBend);
  bool Faces(int32_t size, int32_t recordBytes, FaceColors rules);
  bool GroupChunk(const GroupLayout& layout);
  bool PlantChunk(bool older);
  bool StartContainer(const std::string& name, int32_t kind);
  bool CheckOrdinal(int32_t ordinal);

  Cursor in_;
  std::string path_;
  std::string why_;
  std::vector<Step> steps_;

  // The "form" class of container and storm files: their last chunk is the
  // container's chunk or the storm's "stdf".
  static constexpr int32_t kFormClassContainer = 2;

  int32_t chunkPos_ = 0;
  int32_t formVersion_ = -1;
  int32_t formClass_ = 0;
  bool closed_ = false;        // a container chunk, or a storm's "stdf", was read
  int32_t sceneObjects_ = 0;   // objects before this load: the only ones a member may link to
  bool objectOpen_ = false;    // an object is being built from its chunks
  bool memberPending_ = false; // a "moid" member has not reached its face chunk yet
  int32_t openVertices_ = 0;
  bool linked_ = false;
  int32_t linkedIndex_ = 0;
  int32_t completed_ = 0;      // objects completed or linked: the next file ordinal
  bool anyObject_ = false;     // an object was started, completed or linked
  bool stormStarted_ = false;
  int64_t droppedFaces_ = 0;
  TVertex pivot_{0, 0, 0};
};

}  // namespace native
