// Native model writer. The file is first written into memory, so a refused
// save (too many colours) touches no file, and then saved through a
// temporary file that replaces the old one only when complete.
#include "model/native_writer.h"

#include <ostream>

#include "model/builder.h"
#include "model/file_palette.h"
#include "model/import_common.h"
#include "model/native_format.h"
#include "model/native_material.h"
#include "model/native_storm.h"
#include "model/store.h"
#include "platform/memory_stream.h"
#include "platform/safe_save.h"

namespace {

using platform::Stream;

// Deleted objects count as existing here, so a caller that wants to leave them out has to test
// Deleted itself, as PlantPartLive does.
bool ObjectExists(int32_t object) { return ValidModel(object, WithDeleted::Yes); }

// Exactly four characters of tag are taken, so it must point to at least that many.
void Tag(Stream& out, const char* tag, int32_t size) {
  out.WriteString(std::string(tag, 4));
  out.WriteInt(size);
}

// The text is converted first because the size field counts the bytes in the file, whose number
// can differ from that of the text in memory.
void TextChunk(Stream& out, const char* tag, const std::string& text) {
  const std::string bytes = native::ToFileText(text);
  Tag(out, tag, static_cast<int32_t>(bytes.size()));
  out.WriteString(bytes);
}

// Takes bytes already converted with ToFileText. Callers convert beforehand since they also need
// the length for the size of the enclosing chunk.
void CountedText(Stream& out, const std::string& bytes) {
  out.WriteInt(static_cast<int32_t>(bytes.size()));
  out.WriteString(bytes);
}

// The size of 16 is eight two-byte values. The class is 1 for a single polygon object and 2 for
// containers and storms.
void Form(Stream& out, int32_t objectClass, int32_t count) {
  Tag(out, "form", 16);
  const int32_t values[8] = {1, objectClass, count, 0, 0, 0, 0, 0};
  for (int32_t v : values) out.WriteShort(v);
}

void Guin(Stream& out) {
  Tag(out, "guin", 4);
  out.WriteInt(4);
}

void Cols(Stream& out, const FilePalette& palette) {
  const int32_t n = palette.Count();
  // Four bytes for the count and four for each colour, so three colours give a size of 16.
  Tag(out, "cols", 4 + 4 * n);
  out.WriteInt(n);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t scene = palette.SceneIndex(i);
    // A palette entry whose scene colour is out of range is written as a default colour, which
    // keeps the number of entries equal to n.
    const TRGBAColor c = Colors.InRange(scene) ? Colors[scene] : TRGBAColor();
    // Double product, truncated, low 8 bits: 1.0 -> 255, 0.5 -> 127.
    for (float v : {c.r, c.g, c.b, c.a}) {
      const double p = static_cast<double>(v) * 255.0;
      // Casting a double that does not fit the integer type is undefined, so values out of range
      // become 0. NaN fails both comparisons and ends up there too. Components above 1 wrap: 2.0
      // gives 510, stored as 254.
      const int64_t t = (p > -1e18 && p < 1e18) ? static_cast<int64_t>(p) : 0;
      out.WriteByte(static_cast<int32_t>(t & 0xFF));
    }
  }
}

void Channel(Stream& out, const TAnim* a) {
  // A missing channel is written as zeros of the same length, because the reader expects records
  // of fixed size. The loop count must therefore match the seven values written below.
  if (!a) {
    for (int k = 0; k < native::kChannelBytes / 4; ++k) out.WriteInt(0);
    return;
  }
  out.WriteInt(a->speed);
  out.WriteFloat(a->fSpeed);
  out.WriteInt(a->wave);
  out.WriteInt(a->reverse);
  out.WriteInt(a->send);
  out.WriteFloat(a->scale);
  out.WriteFloat(a->offset);
}

template <class T>
void Material(Stream& out, const T& source) {
  // The layout table sets the order, and the reader uses the same M34 layout for "gr11". The
  // template lets objects and group slots share this code.
  for (native::MatField f : native::MaterialLayout(native::MatLayout::M34))
    out.WriteInt(native::MaterialValue(source, f));
}

void Vector(Stream& out, const TVertex& v) {
  out.WriteFloat(v.x);
  out.WriteFloat(v.y);
  out.WriteFloat(v.z);
}

// "vrt2", "lod1" and "fac2" of one object; palette null writes -1 colours.
void Geometry(Stream& out, int32_t object, const FilePalette* palette, bool withBend) {
  const TModel& m = *Models[object];
  int32_t vs, ve, fs, fe;
  ObjectGeometry(object, vs, ve, fs, fe);
  // Both ranges include their end, hence the + 1: vertices 10 to 13 are four records. When the end
  // is one below the start the size is 0 and the loop writes nothing.
  Tag(out, "vrt2", native::kVertexRecordBytes * (ve - vs + 1));
  for (int32_t v = vs; v <= ve; ++v) {
    out.WriteFloat(Vertexes[v].x);
    out.WriteFloat(Vertexes[v].y);
    out.WriteFloat(Vertexes[v].z);
    out.WriteFloat(BendVertexes[v]);
  }
  if (withBend) {
    Tag(out, "bend", 12);
    out.WriteFloat(m.bend);
    out.WriteFloat(m.bendjitter);
    out.WriteFloat(m.bendjitterspeed);
  }
  Tag(out, "lod1", 4);
  out.WriteInt(m.LOD);
  Tag(out, "fac2", native::kFaceRecordBytes * (fe - fs + 1));
  for (int32_t f = fs; f <= fe; ++f) {
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    // Corners are stored relative to the object's first vertex, so vertex 12 of an object that
    // starts at 10 is written as 2. This keeps the file independent of where the object lies in
    // the scene arrays.
    out.WriteInt(fv.v1 - vs);
    out.WriteInt(fv.v2 - vs);
    out.WriteInt(fv.v3 - vs);
    for (int32_t c : {fc.col1, fc.col2, fc.col3}) out.WriteInt(palette ? palette->FileIndex(c) : -1);
    for (float t : {fv.tx1, fv.ty1, fv.tx2, fv.ty2, fv.tx3, fv.ty3}) out.WriteFloat(t);
  }
}

// Marks left by an earlier save would make MemberWriter take an object as already written and skip
// it, so they are cleared before each container is saved.
void ResetMarks() {
  for (int32_t i = 5; i < Models.Length(); ++i)
    if (Models[i]) Models[i]->Saved = -1;
}

// Stores each member once and numbers it. Saved is both the mark for "already written" and the
// file ordinal that the closing chunk refers to: members A, B, A are stored as 0 and 1, and the
// third use points back to 0. Numbers start at 0 for each writer, so a file needs its own
// instance.
class MemberWriter {
 public:
  explicit MemberWriter(Stream& out) : out_(out) {}
  void Write(int32_t object) {
    TModel& m = *Models[object];
    if (m.Saved != -1) return;
    // The identity must exist before "moid" is written; SaveModelObject then finds it set and
    // repeats the same one in "guid".
    if (m.GUID.empty()) m.SetGuid();
    TextChunk(out_, "moid", m.GUID);
    SaveModelObject(out_, object);
    m.Saved = next_++;
  }

 private:
  Stream& out_;
  int32_t next_ = 0;
};

// Gives one entry for each live slot in slot order, so an object used by two slots appears twice.
// MemberWriter drops the repeats.
std::vector<int32_t> GroupMembers(const TModel& g) {
  std::vector<int32_t> out;
  for (int32_t s = 0; s < TModel::kGroupSlots; ++s)
    if (GroupSlotLive(g, s)) out.push_back(g.GroupObjects[s]->Model);
  return out;
}

std::vector<int32_t> PlantMembers(const TModel& p) {
  std::vector<int32_t> out;
  for (int32_t k = 0; k < native::kPlantParts; ++k)
    if (PlantPartLive(p, k)) out.push_back(p.TreeObject->Part[k]->model);
  return out;
}

// For each character the plain object comes before the bold one. File ordinals follow from this
// order.
std::vector<int32_t> FontMembers(const TModel& t) {
  std::vector<int32_t> out;
  if (!t.FontDefs) return out;
  for (int32_t c = 0; c < native::kCharacters; ++c) {
    if (FontEntryLive(t.FontDefs->model[c])) out.push_back(t.FontDefs->model[c]);
    if (FontEntryLive(t.FontDefs->boldModel[c])) out.push_back(t.FontDefs->boldModel[c]);
  }
  return out;
}

void GroupChunk(Stream& out, const TModel& g) {
  const std::string name = native::ToFileText(g.name);
  // The slots are gathered first because their number comes before the records. The test is the
  // one GroupMembers uses, so every slot listed here has had its object passed to MemberWriter.
  std::vector<const TGroup*> slots;
  for (int32_t s = 0; s < TModel::kGroupSlots; ++s)
    if (GroupSlotLive(g, s)) slots.push_back(g.GroupObjects[s].get());
  const auto n = static_cast<int32_t>(slots.size());
  Tag(out, "gr11", static_cast<int32_t>(name.size()) + 8 + native::kGroupRecordValues * n);
  CountedText(out, name);
  out.WriteInt(n);
  for (const TGroup* slot : slots) {
    // Holds the file ordinal only once MemberWriter has run, so the members have to be written
    // before this chunk.
    out.WriteInt(Models[slot->Model]->Saved);
    out.WriteInt(slot->Visible);
    for (const auto& channel : slot->AnimGroup) Channel(out, channel.get());
    Material(out, *slot);
    out.WriteFloat(slot->red3);
    out.WriteFloat(slot->green3);
    out.WriteFloat(slot->blue3);
    Vector(out, slot->Scale);
    Vector(out, slot->Rotate);
    Vector(out, slot->BRotate);
    Vector(out, slot->Move);
  }
}

void PlantChunk(Stream& out, const TModel& p) {
  const std::string name = native::ToFileText(p.name);
  std::vector<int32_t> parts;
  for (int32_t k = 0; k < native::kPlantParts; ++k)
    if (PlantPartLive(p, k)) parts.push_back(k);
  const auto r = static_cast<int32_t>(parts.size());
  Tag(out, "tre2", static_cast<int32_t>(name.size()) + 16 + native::kPlantRecordValues * r);
  CountedText(out, name);
  out.WriteInt(r);
  // A plant without a tree has no live parts, so it is written with a record count, seed and age
  // of 0.
  out.WriteInt(p.TreeObject ? p.TreeObject->seed : 0);
  out.WriteInt(p.TreeObject ? p.TreeObject->age : 0);
  for (int32_t j = 0; j < r; ++j) {
    const TTreePart& t = *p.TreeObject->Part[parts[j]];
    // The second value is the part's member by file ordinal: it counts 0, 1,
    // ... like a running number while every part has an object of its own,
    // and keeps a shared object (stored once) with each part that uses it.
    for (int32_t v : {parts[j], Models[t.model]->Saved, t.visible, t.ysizetype, t.ysizefrom, t.ysizeto, t.xzsizetype,
                      t.xzsizefrom, t.xzsizeto, t.xbend, t.zbend, t.ybendstart, t.ybendend, t.twist,
                      t.count, t.ystart, t.yEnd})
      out.WriteInt(v);
    // These three are converted to integers, and the reader turns them back with
    // PlantColorFromFile. The second colour is stored as plain floats.
    out.WriteInt(native::PlantColorToFile(t.red));
    out.WriteInt(native::PlantColorToFile(t.green));
    out.WriteInt(native::PlantColorToFile(t.blue));
    out.WriteFloat(t.red3);
    out.WriteFloat(t.green3);
    out.WriteFloat(t.blue3);
    for (int32_t v : t.profile) out.WriteInt(v);
    out.WriteInt(t.rndFactor);
  }
}

void FontChunk(Stream& out, const TModel& t) {
  const std::string name = native::ToFileText(t.name);
  struct Record { int32_t style, c, ordinal; };
  std::vector<Record> records;
  if (t.FontDefs) {
    for (int32_t c = 0; c < native::kCharacters; ++c) {
      const int32_t plain = t.FontDefs->model[c], bold = t.FontDefs->boldModel[c];
      // Style 0 is the plain object and 1 the bold one, as the reader expects. A character that
      // has both gets two records.
      if (FontEntryLive(plain)) records.push_back({0, c, Models[plain]->Saved});
      if (FontEntryLive(bold)) records.push_back({1, c, Models[bold]->Saved});
    }
  }
  const auto e = static_cast<int32_t>(records.size());
  Tag(out, "font", static_cast<int32_t>(name.size()) + 8 + native::kGroupRecordValues * e);
  CountedText(out, name);
  out.WriteInt(e);
  // The reader requires all seven metrics, so a text object without font definitions writes those
  // of a default one.
  const TFontDefine fresh;
  const TFontDefine& d = t.FontDefs ? *t.FontDefs : fresh;
  for (int32_t v : {d.fontXHeight, d.fontAscender, d.fontDescender, d.fontCrossline1, d.fontCrossline2,
                    d.fontCharWidth, d.fontCapsline})
    out.WriteInt(v);
  for (const Record& rec : records) {
    out.WriteInt(rec.style);
    out.WriteInt(rec.c);
    out.WriteInt(rec.ordinal);
  }
}

void StormFile(Stream& out, int32_t object) {
  TModel& m = *Models[object];
  Form(out, 2, 0);
  if (m.GUID.empty()) m.SetGuid();
  m.GUIDin = m.GUID;
  const std::string name = native::ToFileText(m.name), guid = native::ToFileText(m.GUID);
  Tag(out, "strm", static_cast<int32_t>(name.size() + 4 + guid.size()));
  CountedText(out, name);
  CountedText(out, guid);
  // A storm file has no "cols" chunk, so the faces are written without a palette and with -1 as
  // their colours. The "bend" chunk is left out as well.
  Geometry(out, object, nullptr, false);
  Tag(out, "stdf", 4 * native::kStormValues);
  // A storm without parameters is written with the defaults. The 65 visited values of four bytes
  // each make 260 bytes, and the reader walks the same list.
  TStormDefine fresh;
  TStormDefine& d = m.StormDefs ? *m.StormDefs : fresh;
  native::VisitStormValues(d, [&out](auto& v) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, float>) out.WriteFloat(v);
    else out.WriteInt(v);
  });
}

// False, with the reason, when n colours are more than a file palette holds.
bool PaletteFits(int32_t n, std::string& why) {
  if (n <= native::kMaxFileColors) return true;
  why = "the object uses " + std::to_string(n) + " colours, a file holds at most " +
        std::to_string(native::kMaxFileColors);
  return false;
}

// Writes a container: palette, members and closing chunk.
bool ContainerFile(Stream& out, int32_t object, std::string& why) {
  const TModel& m = *Models[object];
  std::vector<int32_t> members;
  if (m.nType == ModelType::Group) members = GroupMembers(m);
  else if (m.nType == ModelType::Plant) members = PlantMembers(m);
  else members = FontMembers(m);

  // The members of a group or text object are what the "form" count counts.
  const int32_t count = m.nType == ModelType::Plant ? 0 : static_cast<int32_t>(members.size());
  int32_t n = 0;
  // The colour buffers are cleared once, then each call takes the total so far and returns the new
  // one, so a single palette serves all members. This has to happen before Cols, which writes what
  // was collected here.
  NullColorBuffers();
  for (int32_t member : members) n = GetColorCount(member, n);
  if (!PaletteFits(n, why)) return false;
  Form(out, 2, count);
  Guin(out);
  Cols(out, SavePalette());
  // The order matters from here on: marks are cleared, members are written and numbered, and the
  // closing chunk then refers to those numbers. The reader refuses a record that names a member it
  // has not yet completed.
  ResetMarks();
  MemberWriter writer(out);
  for (int32_t member : members) writer.Write(member);
  if (m.nType == ModelType::Group) {
    GroupChunk(out, m);
  } else if (m.nType == ModelType::Plant) {
    ImportLog() << "saving tree data\n";
    PlantChunk(out, m);
  } else {
    FontChunk(out, m);
  }
  return true;
}

}  // namespace

// The slot's own Deleted flag decides. An object that is itself marked deleted is still saved as
// long as a live slot uses it.
bool GroupSlotLive(const TModel& group, int32_t slot) {
  const TGroup* g = group.GroupObjects[static_cast<size_t>(slot)].get();
  return g && g->Deleted == 0 && ObjectExists(g->Model);
}

// A part has no such flag of its own here, so the object's is tested. ObjectExists runs first
// because it guards the access to Models.
bool PlantPartLive(const TModel& plant, int32_t part) {
  if (!plant.TreeObject) return false;
  const TTreePart* p = plant.TreeObject->Part[static_cast<size_t>(part)].get();
  return p && ObjectExists(p->model) && Models[p->model]->Deleted == 0;
}

bool FontEntryLive(int32_t entry) { return entry >= 0 && ObjectExists(entry); }

// Counts slots, not distinct objects: three live slots that show one object give 3.
int32_t GetObjectCount(int32_t object) {
  if (!ObjectExists(object) || Models[object]->nType != ModelType::Group) return 0;
  int32_t n = 0;
  for (int32_t s = 0; s < TModel::kGroupSlots; ++s) n += GroupSlotLive(*Models[object], s) ? 1 : 0;
  return n;
}

// Plain and bold entries count separately, so a character that has both adds 2.
int32_t GetFontObjectCount(int32_t object) {
  if (!ObjectExists(object) || Models[object]->nType != ModelType::Text) return 0;
  return static_cast<int32_t>(FontMembers(*Models[object]).size());
}

// The palette must already be collected for the file being written, as Geometry looks up face
// colours in it. The call also changes the object: it gets an identity if it has none, and GUIDin
// is set to match.
int32_t SaveModelObject(Stream& out, int32_t object) {
  TModel& m = *Models[object];
  TextChunk(out, "name", m.name);
  if (m.GUID.empty()) m.SetGuid();
  TextChunk(out, "guid", m.GUID);
  m.GUIDin = m.GUID;
  Tag(out, "ani2", 5 * native::kChannelBytes);
  for (const auto& channel : m.AnimModel) Channel(out, channel.get());
  Tag(out, "mat7", 4 * native::kMaterialValues);
  Material(out, m);
  Tag(out, "axis", 12);
  Vector(out, m.Axis);
  Geometry(out, object, &SavePalette(), true);
  return 0;
}

bool WriteNativeModel(int32_t object, Stream& out, std::string& why) {
  if (!ObjectExists(object)) {
    why = "there is no object in slot " + std::to_string(object);
    return false;
  }
  // The header goes out before the object is checked for too many colours, so on false the stream
  // holds the start of a file and the caller has to discard it.
  out.WriteString("RIFF");
  out.WriteInt(-1);
  out.WriteString("QUOB");
  out.WriteInt(-1);
  switch (Models[object]->nType) {
    case ModelType::Polygon: {
      // Clearing, counting and writing must stay in this order, since SavePalette returns what
      // GetColorCount gathered.
      NullColorBuffers();
      if (!PaletteFits(GetColorCount(object, 0), why)) return false;
      Form(out, 1, 1);
      Cols(out, SavePalette());
      SaveModelObject(out, object);
      return true;
    }
    case ModelType::Group:
    case ModelType::Plant:
    case ModelType::Text:
      return ContainerFile(out, object, why);
    case ModelType::Storm:
      StormFile(out, object);
      return true;
    default:
      return true;  // other kinds: the header alone
  }
}

ModelFileResult WriteModelFile(int32_t object, const std::string& path) {
  ModelFileResult result;
  platform::MemoryStream buffer;
  if (!WriteNativeModel(object, buffer, result.refused)) {
    // An empty reason means the object was not refused, so a refusal must carry some text.
    // SaveModel uses this to tell it from a failed disk write.
    if (result.refused.empty()) result.refused = "the object cannot be written";
    return result;
  }
  result.saved = platform::SaveBytes(path, buffer.Data());
  return result;
}

int32_t SaveModel(int32_t object, const std::string& path, ModelFileResult* outcome) {
  const ModelFileResult result = WriteModelFile(object, path);
  // The outcome is handed over on success and failure alike, and a caller that does not need it
  // passes null.
  if (outcome) *outcome = result;
  if (result.written()) return 1;
  // One fixed line for any failure of the disk (scripts read it); the
  // window shows the reason itself.
  const std::string why = result.refused.empty() ? "the file could not be written" : result.refused;
  ImportLog() << "Error saving " << path << ": " << why << "\n";
  return 0;
}
