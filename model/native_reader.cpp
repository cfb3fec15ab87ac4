// Native model reader: the chunk loop and the polygon-object chunks.
// Container and storm chunks are in native_reader_containers.cpp, older
// chunks in native_reader_old_chunks.cpp.
#include "model/native_reader.h"

#include <algorithm>
#include <cmath>

#include "model/builder.h"
#include "model/import_common.h"
#include "model/native_format.h"
#include "model/native_reader_internal.h"
#include "model/store.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/text_convert.h"

namespace native {

// [SECTION] Cursor

bool Cursor::Short(int32_t& v) {
  // Checking for both bytes first means a failed read consumes nothing. The result is not
  // sign-extended: FF FF gives 65535, not -1.
  if (Left() < 2) return false;
  uint8_t lo = 0, hi = 0;
  U8(lo);
  U8(hi);
  v = lo | (hi << 8);
  return true;
}

bool Cursor::Byte(int32_t& v) {
  uint8_t b = 0;
  if (!U8(b)) return false;
  v = b;
  return true;
}

bool Cursor::Text(int64_t n, std::string& s) {
  std::string bytes;
  // A negative length must be refused before the cast, which would turn it into a huge size. On
  // failure s keeps its old value.
  if (n < 0 || !Chars(static_cast<size_t>(n), bytes)) return false;
  s = FromFileText(bytes);
  return true;
}

bool Cursor::CountedText(std::string& s) {
  const size_t start = Pos();
  int32_t n = 0;
  if (!Int(n) || !Text(n, s)) {
    // A failure puts the cursor back on the count, so the caller finds it where it was before the
    // call.
    SeekTo(start);
    return false;
  }
  return true;
}

bool Cursor::Skip(int64_t n) {
  return n >= 0 && ByteReader::Skip(static_cast<size_t>(n));
}

// [SECTION] Build steps

int32_t Build::Color(int32_t fileIndex) {
  // colorMap holds the scene colour for each file palette index. With three entries, index 2 is
  // mapped, while 3 or -1 gets the white fallback, which is added to the scene palette once, when
  // first needed.
  if (fileIndex >= 0 && static_cast<size_t>(fileIndex) < colorMap.size()) return colorMap[static_cast<size_t>(fileIndex)];
  if (fallbackColor < 0) fallbackColor = ModelData.AddColori(255, 255, 255, 255);
  return fallbackColor;
}

// Finishes the object under construction. With ordinal set it also takes the next place in
// objectMap, so its position there is its file ordinal; without it the object stays in the scene
// but is neither numbered nor reported as loaded.
void Build::Complete(const TVertex& pivot, bool ordinal) {
  const int32_t slot = ModelData.ModelPtr;
  Models[slot]->Axis = pivot;
  if (ordinal) {
    loaded = slot;
    if (partModels.size() < 5) partModels.push_back(slot);
    objectMap.push_back(slot);
  }
  ModelData.ModelEnd();
  // ModelPtr moves on only after ModelEnd has run for this object; the local slot still names the
  // finished object for the height below.
  ModelData.ModelPtr += 1;
  Models[slot]->heightFrom0 = ModelData.GetHeightFrom0(slot);
  open = -1;
}

// Nothing was built for a linked member, so ModelPtr stays put. The existing object still takes a
// place in objectMap, because otherwise the ordinals of all later members would be off by one.
void Build::CompleteLinked(int32_t index) {
  loaded = index;
  if (partModels.size() < 5) partModels.push_back(index);
  objectMap.push_back(index);
  Models[index]->heightFrom0 = ModelData.GetHeightFrom0(index);
}

// [SECTION] Chunk loop

namespace {

// Pairs a tag with the method that reads its payload. The fifth character is the terminating NUL,
// which the comparison with a std::string needs.
struct Handler {
  char tag[5];
  bool (Reader::*read)(int32_t size);
};

constexpr Handler kHandlers[] = {
    {"form", &Reader::Form}, {"guin", &Reader::Guin}, {"cols", &Reader::Cols},
    {"moid", &Reader::Moid}, {"name", &Reader::Name}, {"guid", &Reader::Guid},
    {"ani2", &Reader::Ani2}, {"mat7", &Reader::Mat7}, {"axis", &Reader::Axis},
    {"vrt2", &Reader::Vrt2}, {"bend", &Reader::Bend}, {"lod1", &Reader::Lod1},
    {"fac2", &Reader::Fac2}, {"strm", &Reader::Strm}, {"stdf", &Reader::Stdf},
    {"gr11", &Reader::Gr11}, {"tre2", &Reader::Tre2}, {"font", &Reader::Font},
    {"vert", &Reader::Vert}, {"face", &Reader::Face}, {"anim", &Reader::Anim},
    {"mat6", &Reader::Mat6}, {"mat5", &Reader::Mat5}, {"mat4", &Reader::Mat4},
    {"mat3", &Reader::Mat3}, {"mat2", &Reader::Mat2}, {"mat1", &Reader::Mat1},
    {"tree", &Reader::Tree}, {"gr10", &Reader::Gr10}, {"grp9", &Reader::Grp9},
    {"grp8", &Reader::Grp8}, {"grp7", &Reader::Grp7}, {"grp6", &Reader::Grp6},
    {"grp5", &Reader::Grp5}, {"grp4", &Reader::Grp4}, {"grp3", &Reader::Grp3},
    {"grp2", &Reader::Grp2}, {"grup", &Reader::Grup},
};

// A tag as an error line may show it: a file can put any byte there, and
// NUL or control bytes would cut or garble the line. Bytes outside printable
// ASCII, the quote and the backslash are shown as \xNN.
std::string PrintableTag(const std::string& tag) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char ch : tag) {
    // The cast matters: where char is signed, a byte from 0x80 up would be negative and kHex[c >>
    // 4] would read before the array. A newline byte comes out as \x0a.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

// The object count is taken here, before any build step runs, and later limits the search for
// members that are already in the scene.
Reader::Reader(std::span<const uint8_t> bytes, const std::string& path)
    : in_(bytes), path_(path), sceneObjects_(ObjectCount) {}

bool Reader::Fail(const std::string& why) {
  // Only the first reason is kept, as it lies closest to the cause. Returning false lets a handler
  // end with "return Fail(...)".
  if (why_.empty()) why_ = why;
  return false;
}

// Checks the file from start to end while the handlers queue build steps in steps_. The scene is
// changed later by Apply, so a file that fails halfway through leaves no half-built objects
// behind.
bool Reader::Parse() {
  std::string riff;
  int32_t unused = 0;
  if (!in_.Text(4, riff) || riff != "RIFF" || !in_.Int(unused)) return Fail("not a native model file");
  while (in_.Left() >= 4) {
    std::string tag;
    int32_t size = 0;
    // The loop condition guarantees these four bytes, so the result needs no check; the size after
    // them may still be missing.
    in_.Chars(4, tag);
    if (!in_.Int(size)) return Truncated();
    bool ok = true;
    if (tag == "QUOB") {
      ok = Quob(size);
    } else if (tag == "form") {
      ok = chunkPos_ != 0 ? Form(size) : Fail("\"form\" stands where the header belongs");
    } else {
      const Handler* h = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                      [&tag](const Handler& k) { return tag == k.tag; });
      if (h == std::end(kHandlers)) {
        // An unknown chunk is stepped over by its size field, so files with additional chunks
        // still load. Known chunks may ignore that field and read their fixed layout.
        ok = in_.Skip(size) || Fail("chunk \"" + PrintableTag(tag) + "\" is larger than the file");
      } else if (chunkPos_ < 1 || formVersion_ < 1) {
        ok = Fail("chunk \"" + PrintableTag(tag) + "\" comes before a \"form\" chunk of version 1 or more");
      } else {
        // A handler must leave the cursor just behind its payload, even when it has no use for the
        // data, since the next tag is read from there.
        ok = (this->*(h->read))(size);
      }
    }
    if (!ok) return false;
    ++chunkPos_;
  }
  // The file has no length field and no end marker: what shows a cut file
  // is a chunk left incomplete, an object left open, or a container or storm
  // file (form class 2) without the chunk that ends it.
  if (in_.Left() > 0) return Truncated();
  if (objectOpen_ || memberPending_) return Fail("the file ends inside an object");
  if (!anyObject_) return Fail("the file holds no object");
  if (formClass_ == kFormClassContainer && !closed_) return Fail("the file ends before its closing chunk");
  return true;
}

// Call once, after Parse has returned true. The steps run in file order and share one Build, which
// carries the colour map, the open slot and the file ordinals from step to step; a second call
// would build everything again.
int32_t Reader::Apply() {
  Build b;
  b.fileName = platform::StripDir(path_);
  for (const Step& step : steps_) step(b);
  return b.loaded;
}

// A start chunk while an object is open ends the open one first, so the
// builder never begins a second object over a half-built one.
void Reader::CloseOpen() {
  // A linked member has no object under construction, so there is nothing to complete. An object
  // closed here had no face chunk and gets no file ordinal.
  if (objectOpen_ && !linked_) {
    // pivot_ will have moved on to later objects by the time the step runs, so the step carries
    // its own copy.
    const TVertex pivot = pivot_;
    steps_.push_back([pivot](Build& b) { b.Complete(pivot, false); });
  }
  objectOpen_ = false;
  linked_ = false;
  memberPending_ = false;
}

// [SECTION] Header, palette, members

bool Reader::Quob(int32_t) {
  return chunkPos_ == 0 || Fail("a second header inside the file");
}

bool Reader::Form(int32_t) {
  // All eight values are read to pass the whole 16-byte payload, though only the first two are
  // used.
  int32_t v[8];
  for (int32_t& x : v)
    if (!in_.Short(x)) return Truncated();
  formVersion_ = v[0];
  formClass_ = v[1];
  return true;
}

bool Reader::Guin(int32_t) {
  int32_t unused = 0;
  return in_.Int(unused) || Truncated();
}

bool Reader::Cols(int32_t) {
  int32_t n = 0;
  if (!in_.Int(n)) return Truncated();
  if (n < 0 || n > kMaxFileColors) return Fail("a palette of " + std::to_string(n) + " colours");
  // The bytes are checked before the vector is allocated, so the Byte calls below cannot run
  // short. A count of 3 needs 12 bytes.
  if (static_cast<uint64_t>(n) * 4 > in_.Left()) return Truncated();
  std::vector<std::array<int32_t, 4>> entries(static_cast<size_t>(n));
  for (auto& e : entries)
    for (int32_t& c : e) in_.Byte(c);
  steps_.push_back([entries = std::move(entries)](Build& b) {
    // A later palette replaces the earlier one instead of adding to it, since face indices count
    // from its first entry.
    b.colorMap.clear();
    for (const auto& e : entries) b.colorMap.push_back(ModelData.AddColori(e[0], e[1], e[2], e[3]));
  });
  return true;
}

bool Reader::Moid(int32_t size) {
  std::string id;
  if (!in_.Text(size, id)) return Truncated();
  // CloseOpen clears memberPending_, so it has to run before the flag is set below. The pivot goes
  // back to the origin so that a member without an "axis" chunk does not inherit the previous
  // one's.
  CloseOpen();
  pivot_ = TVertex(0, 0, 0);
  memberPending_ = true;
  // Only objects that were in the scene before this load, and never on an
  // empty identity: two objects without one are not the same object.
  if (!id.empty()) {
    for (int32_t i = 5; i < sceneObjects_; ++i) {
      const TModel* m = LiveModel(i);
      // GUID is compared, not GUIDin: an object whose identity was renewed since its load no
      // longer matches, and the file's member is built as a new object. On a match the member's
      // chunks are still read, but the scene's object is used.
      if (m && m->GUID == id) {
        linked_ = true;
        linkedIndex_ = i;
        anyObject_ = true;
        break;
      }
    }
  }
  return true;
}

// [SECTION] Object chunks

bool Reader::Name(int32_t size) {
  std::string name;
  if (!in_.Text(size, name)) return Truncated();
  // This must come before CloseOpen, which would clear linked_ and have the member built a second
  // time.
  if (linked_) return true;
  // CloseOpen resets the flag, but this name belongs to the pending member, so the value is saved
  // and put back.
  const bool member = memberPending_;
  CloseOpen();
  memberPending_ = member;
  steps_.push_back([name](Build& b) {
    ModelData.ModelBegin(ModelData.ModelPtr - 1, name, 0);
    const int32_t slot = ModelData.ModelPtr;
    Models[slot]->filename = b.fileName;
    // Empty ranges at once: an object without vertex or face chunks must
    // not keep ranges that name the built-in objects' data.
    ModelData.VertexBegin();
    ModelData.VertexEnd();
    ModelData.FaceBegin();
    ModelData.FaceEnd();
    b.open = slot;
    // Lets the first vertex chunk open the range again at the current position; further chunks of
    // the same object then extend it.
    b.verticesBegun = false;
  });
  objectOpen_ = true;
  openVertices_ = 0;
  anyObject_ = true;
  return true;
}

bool Reader::Guid(int32_t size) {
  std::string id;
  if (!in_.Text(size, id)) return Truncated();
  // The text is read before this test so that the cursor reaches the next chunk even when the
  // identity is not wanted.
  if (!Building()) return true;
  steps_.push_back([id](Build& b) {
    TModel& m = *Models[b.open];
    m.GUID = m.GUIDin = id;
    // The lock makes SetGuid return early, so the object keeps the identity from the file and a
    // later load can recognise it.
    m.locked = 1;
  });
  return true;
}

bool Reader::ReadChannels(int32_t recordBytes, Channels& out) {
  for (TAnim& a : out) {
    float scale = 1.0f, offset = 0.0f;
    if (!in_.Int(a.speed) || !in_.Float(a.fSpeed) || !in_.Int(a.wave) || !in_.Int(a.reverse) ||
        !in_.Int(a.send))
      return Truncated();
    // The 20-byte record ends after the fifth value, so its channels get scale 1 and offset 0; the
    // 28-byte record stores both.
    if (recordBytes == kChannelBytes && (!in_.Float(scale) || !in_.Float(offset))) return Truncated();
    a.scale = scale;
    a.offset = offset;
  }
  return true;
}

bool Reader::ChannelChunk(int32_t recordBytes) {
  Channels channels;
  if (!ReadChannels(recordBytes, channels)) return false;
  if (!Building()) return true;
  if (recordBytes == kOldChannelBytes)
    for (TAnim& a : channels) a.fSpeed = std::trunc(a.fSpeed);
  steps_.push_back([channels](Build& b) {
    TModel& m = *Models[b.open];
    for (size_t k = 0; k < channels.size(); ++k) {
      // Each channel gets its own record, so no two objects share animation state. The time offset
      // is not in the file; it is drawn when the step runs and differs between loads.
      auto a = std::make_shared<TAnim>(channels[k]);
      a->timeoffset = platform::Rand(0, 1000);
      m.AnimModel[k] = std::move(a);
    }
  });
  return true;
}

bool Reader::Ani2(int32_t) { return ChannelChunk(kChannelBytes); }

bool Reader::ReadMaterial(MatLayout layout, MaterialBlock& out) {
  for (MatField f : MaterialLayout(layout)) {
    int32_t raw = 0;
    // Every value is read as 32 raw bits; Set reinterprets those of alpha as a float and marks the
    // field as present.
    if (!in_.Int(raw)) return Truncated();
    out.Set(f, raw);
  }
  return true;
}

bool Reader::MaterialChunk(MatLayout layout, void (*defaults)(MaterialBlock&)) {
  MaterialBlock block;
  if (!ReadMaterial(layout, block)) return false;
  if (!Building()) return true;
  // The callback can fill in fields that a shorter layout lacks. Fields still absent after it keep
  // the values the builder gave the object, because ApplyMaterial skips them.
  if (defaults) defaults(block);
  steps_.push_back([block](Build& b) { ApplyMaterial(*Models[b.open], block); });
  return true;
}

bool Reader::Mat7(int32_t) { return MaterialChunk(MatLayout::M34, nullptr); }

bool Reader::Axis(int32_t) {
  float x, y, z;
  if (!in_.Float(x) || !in_.Float(y) || !in_.Float(z)) return Truncated();
  // The pivot is only remembered here; Complete writes it to the object at the end, so this chunk
  // may come before or after the vertices.
  pivot_ = TVertex(x, y, z);
  return true;
}

bool Reader::Vertices(int32_t size, int32_t recordBytes, bool withBend) {
  // With the size known to fit, the record count is bounded and the reads below cannot fail, which
  // is why their results are ignored.
  if (size < 0 || static_cast<uint64_t>(size) > in_.Left()) return Truncated();
  const int32_t n = size / recordBytes;
  std::vector<VertexRecord> records(static_cast<size_t>(n));
  for (VertexRecord& v : records) {
    in_.Float(v.x);
    in_.Float(v.y);
    in_.Float(v.z);
    if (withBend) in_.Float(v.bend);
  }
  // Steps over a remainder that fills no record: a size of 40 with 16-byte records gives two
  // records and 8 bytes to skip.
  in_.Skip(size - n * recordBytes);
  if (!Building()) return true;
  // The total is kept while parsing, because Faces has to check corner numbers before any vertex
  // exists in the scene. Several vertex chunks add up.
  openVertices_ += n;
  steps_.push_back([records = std::move(records), withBend](Build& b) {
    if (!b.verticesBegun) {
      ModelData.VertexBegin();
      b.verticesBegun = true;
    }
    for (const VertexRecord& v : records) {
      ModelData.AddVertex(ModelData.VertexPos, v.x, v.y, v.z);
      // The weight must be stored before IncVertex, while VertexPos still names the vertex just
      // added.
      if (withBend) BendVertexes[ModelData.VertexPos] = v.bend;
      ModelData.IncVertex();
    }
    ModelData.VertexEnd();
  });
  return true;
}

bool Reader::Vrt2(int32_t size) { return Vertices(size, kVertexRecordBytes, true); }

bool Reader::Bend(int32_t) {
  float bend, jitter, speed;
  if (!in_.Float(bend) || !in_.Float(jitter) || !in_.Float(speed)) return Truncated();
  if (!Building()) return true;
  steps_.push_back([=](Build& b) {
    TModel& m = *Models[b.open];
    m.bend = bend;
    m.bendjitter = jitter;
    m.bendjitterspeed = speed;
  });
  return true;
}

bool Reader::Lod1(int32_t) {
  int32_t lod = 0;
  if (!in_.Int(lod)) return Truncated();
  if (!Building()) return true;
  steps_.push_back([lod](Build& b) { Models[b.open]->LOD = lod; });
  return true;
}

// Face chunks end the object. A face whose corners leave the object is
// dropped and counted; colours must be -1 or a possible file palette index.
bool Reader::Faces(int32_t size, int32_t recordBytes, FaceColors rules) {
  if (size < 0 || static_cast<uint64_t>(size) > in_.Left()) return Truncated();
  const int32_t n = size / recordBytes;
  std::vector<FaceRecord> records(static_cast<size_t>(n));
  for (FaceRecord& f : records) {
    for (int32_t& v : f.v) in_.Int(v);
    for (int32_t& c : f.col) in_.Int(c);
    // The 24-byte records end after the colours and have no texture coordinates.
    if (recordBytes == kFaceRecordBytes)
      for (float& t : f.t) in_.Float(t);
  }
  in_.Skip(size - n * recordBytes);

  // The scene's object stands in for the member, so the records just read are dropped and only its
  // ordinal is queued.
  if (linked_) {
    const int32_t index = linkedIndex_;
    steps_.push_back([index](Build& b) { b.CompleteLinked(index); });
    ++completed_;
    linked_ = false;
    memberPending_ = false;
    return true;
  }
  if (!objectOpen_) return true;  // no object to end: the records are dropped
  for (const FaceRecord& f : records)
    for (int32_t c : f.col)
      if (c < -1 || c >= kMaxFileColors) return Fail("a face names colour " + std::to_string(c));
  // Other programs' importers can write faces that reach into another
  // object's vertices. Only those faces go; the rest of the model loads.
  const int32_t vertices = openVertices_;
  const auto outside = [vertices](const FaceRecord& f) {
    return std::any_of(std::begin(f.v), std::end(f.v), [vertices](int32_t v) { return v < 0 || v >= vertices; });
  };
  // remove_if keeps the order of the remaining faces. In an object of 8 vertices, corners 0 to 7
  // are valid, and one corner of 8 or -1 drops the face.
  const auto kept = std::remove_if(records.begin(), records.end(), outside);
  droppedFaces_ += static_cast<int64_t>(records.end() - kept);
  records.erase(kept, records.end());
  const TVertex pivot = pivot_;
  const bool uv = recordBytes == kFaceRecordBytes;
  steps_.push_back([records = std::move(records), pivot, uv, rules](Build& b) {
    ModelData.FaceBegin();
    for (const FaceRecord& f : records) {
      int32_t col[3];
      for (int k = 0; k < 3; ++k) {
        // Current face chunks read -1 as the file's second colour.
        const int32_t c = (rules == FaceColors::Current && f.col[k] == -1) ? 1 : f.col[k];
        col[k] = b.Color(c);
      }
      const auto v1 = static_cast<float>(f.v[0]), v2 = static_cast<float>(f.v[1]),
                 v3 = static_cast<float>(f.v[2]);
      if (uv) {
        ModelData.AddFaceUV(ModelData.FacePos, ModelData.VertexPtr, v1, v2, v3, col[0], col[1], col[2],
                            f.t[0], f.t[1], f.t[2], f.t[3], f.t[4], f.t[5]);
      } else {
        ModelData.AddFace(ModelData.FacePos, ModelData.VertexPtr, v1, v2, v3, col[0], col[1], col[2]);
      }
      ModelData.IncFace();
    }
    ModelData.FaceEnd();
    // Complete comes last, since it ends the object and moves ModelPtr on, so the face range must
    // be closed by then.
    b.Complete(pivot, true);
  });
  ++completed_;
  objectOpen_ = false;
  memberPending_ = false;
  return true;
}

bool Reader::Fac2(int32_t size) { return Faces(size, kFaceRecordBytes, FaceColors::Current); }

}  // namespace native

// [SECTION] Entry points

namespace {

// Larger files are refused before they are read; it also keeps every
// vertex number below 2^24, where the builder's float corners are exact.
constexpr int64_t kMaxNativeFileSize = kMaxImportFileSize;

}  // namespace

ImportResult ImportNativeData(std::span<const uint8_t> bytes, const std::string& path) {
  if (static_cast<int64_t>(bytes.size()) > kMaxNativeFileSize) return ImportFailed(path, "the file is too large");
  native::Reader reader(bytes, path);
  // Returning here, before Apply, is what keeps the scene unchanged when a file is refused.
  if (!reader.Parse()) return ImportFailed(path, reader.Why());
  if (reader.DroppedFaces() > 0)
    ImportLog() << "Loading " << path << ": dropped " << reader.DroppedFaces()
                << " faces naming vertices outside their object\n";
  ImportResult result;
  // Dropped faces are only logged; the model still loads and its slot is returned.
  result.model = reader.Apply();
  return result;
}

ImportResult ImportNative(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadImportFile(path, bytes, why)) return ImportFailed(path, why);
  return ImportNativeData(bytes, path);
}

// Gives only the slot; callers that need the reason for a failure use ImportNativeData.
int32_t LoadNativeModelData(std::span<const uint8_t> bytes, const std::string& path) {
  return ImportNativeData(bytes, path).model;
}

int32_t LoadNativeModel(const std::string& path) { return ImportNative(path).model; }

int32_t TmodelData::LoadModel(const std::string& path) {
  // Lower case makes "SHIP.OBJ" and "ship.obj" take the same reader. Any other extension, or none,
  // goes to the native reader, which refuses data that does not start with "RIFF".
  const std::string ext = platform::ToLower(platform::ExtractExt(path));
  if (ext == "vox") return LoadVOXModel(path);
  if (ext == "obj") return LoadOBJModel(path);
  if (ext == "b3d") return LoadB3DModel(path);
  if (ext == "my3d") return LoadMy3dModel(path);
  if (ext == "fbx") return LoadFBXModel(path);
  return LoadNativeModel(path);
}
