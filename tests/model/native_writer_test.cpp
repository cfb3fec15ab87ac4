/*
 * Saves small scenes and checks the bytes that come out, without loading them again. A test builds
 * objects in the global arrays, calls Write, and then either compares the result with a file
 * assembled from FileBytes or finds a chunk by its tag and reads integers at fixed offsets. Some
 * tests also look at what a save leaves in memory, such as Saved, GUIDin and SavePalette, which
 * must be read after Write. Refused saves go through SaveModel and a temporary folder, where the
 * return value, the disk and the log are checked.
 */
#include "native_fixture.h"

#include "model/file_palette.h"
#include "platform/filesys.h"
#include "support/temp_dir.h"

namespace {

class NativeWriterTest : public NativeTest {};

// Five records of seven 4-byte values, 28 bytes each. The sixth value, the scale, is the only one
// that is not zero.
FileBytes DefaultChannels() {
  FileBytes p;
  for (int k = 0; k < 5; ++k) p.Int(0).Float(0).Int(0).Int(0).Int(0).Float(1).Float(0);
  return p;
}

// These are 34 values of four bytes each. The chunk carries no field names, so a value's place in
// this order is its meaning.
FileBytes DefaultMaterial() {
  FileBytes p;
  p.Int(0).Int(0).Int(0).Int(0).Int(99).Int(99).Int(0).Int(0);  // image fields
  p.Int(0).Int(0).Int(0).Int(0).Int(0).Int(1).Int(0).Int(0);    // alphaOn .. shine
  p.Float(1.0f);                                                // alpha
  for (int k = 0; k < 14; ++k) p.Int(0);                        // material .. fade
  return p.Int(255).Int(255).Int(255);
}

TEST_F(NativeWriterTest, OneTriangleMatchesTheGoldenLayout) {
  const int32_t col = AddColor(255, 127, 0, 255);
  const int32_t tri = Build("tri", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, col}});
  // Set by hand, since a save gives an object with an empty GUID a new one, and the bytes could
  // then not be predicted.
  Models[tri]->GUID = "G1";

  FileBytes golden;
  golden.Header().Form();
  golden.Chunk("cols", FileBytes().Int(1).U8(255).U8(127).U8(0).U8(255));
  golden.Chunk("name", FileBytes().Text("tri"));
  golden.Chunk("guid", FileBytes().Text("G1"));
  golden.Chunk("ani2", DefaultChannels());
  golden.Chunk("mat7", DefaultMaterial());
  golden.Chunk("axis", FileBytes().Float(0).Float(0).Float(0));
  golden.Chunk("vrt2", FileBytes().Float(0).Float(0).Float(0).Float(0).Float(1).Float(0).Float(0).Float(0)
                           .Float(0).Float(1).Float(0).Float(0));
  golden.Chunk("bend", FileBytes().Float(1).Float(0).Float(5));
  golden.Chunk("lod1", FileBytes().Int(127));
  // A face takes 48 bytes: three corners counted from the object's first vertex, three positions
  // in the cols list, then three texture pairs.
  golden.Chunk("fac2", FileBytes().Int(0).Int(1).Int(2).Int(0).Int(0).Int(0)
                           .Float(0).Float(0).Float(1).Float(0).Float(0).Float(1));
  EXPECT_EQ(Write(tri), golden.d);
  EXPECT_EQ(Models[tri]->GUIDin, "G1");
}

TEST_F(NativeWriterTest, PaletteFollowsFirstUseAndNamesAreLowBytes) {
  while (ColorCount < 10) AddColor(ColorCount * 20, 3, 3, 255);
  const int32_t m = Build("\xE2\x82\xAC", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}, {0, 1, 2, 0}});
  const int32_t f = Models[m]->FaceStart;
  // Read corner by corner, the colours are 7, 7, 3, 3, 9, 7. First use gives 7, 3 and 9 the
  // palette places 0, 1 and 2, so the faces are stored as (0, 0, 1) and (1, 2, 0).
  FaceCols[f] = {7, 7, 3};
  FaceCols[f + 1] = {3, 9, 7};
  const auto bytes = Write(m);
  const FileBytes head = FileBytes().Header().Form();
  // "cols" n = 3 follows the header and "form"; entries 7, 3, 9 in first-use order.
  ASSERT_GT(bytes.size(), head.d.size() + 24);
  EXPECT_EQ(bytes[head.d.size() + 8], 3);
  EXPECT_EQ(bytes[head.d.size() + 12], ColorByte(Colors[7].r));
  EXPECT_EQ(bytes[head.d.size() + 16], ColorByte(Colors[3].r));
  EXPECT_EQ(bytes[head.d.size() + 20], ColorByte(Colors[9].r));
  // The euro sign keeps the low 8 bits of its code: one byte 172.
  const size_t name = head.d.size() + 8 + 4 + 12;
  EXPECT_EQ(std::string(bytes.begin() + name, bytes.begin() + name + 4), "name");
  EXPECT_EQ(bytes[name + 4], 1);
  EXPECT_EQ(bytes[name + 8], 172);
  // Colour fields (0, 0, 1) and (1, 2, 0) at the end of the two face records.
  const size_t fac = bytes.size() - 96;
  auto at = [&bytes](size_t p) { return bytes[p] | bytes[p + 1] << 8; };
  EXPECT_EQ(at(fac + 12), 0);
  EXPECT_EQ(at(fac + 20), 1);
  EXPECT_EQ(at(fac + 48 + 12), 1);
  EXPECT_EQ(at(fac + 48 + 16), 2);
  EXPECT_EQ(at(fac + 48 + 20), 0);
}

TEST_F(NativeWriterTest, KindsWithoutAFileGiveTheHeaderAlone) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "lamp", ModelType::Light);
  const int32_t lamp = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  EXPECT_EQ(Write(lamp).size(), 16u);
}

TEST_F(NativeWriterTest, GroupWritesEachMemberOnceAndMarksTheRest) {
  const int32_t a = Quad("A", 1, 2), b = Quad("B", 3, 3), other = Quad("other", 4, 4);
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "grp", ModelType::Group);
  const int32_t g = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  for (int32_t s : {0, 1, 2, 3}) {
    Models[g]->GroupObjects[s] = std::make_shared<TGroup>();
    Models[g]->GroupObjects[s]->Model = (s == 1) ? b : a;
  }
  Models[g]->GroupObjects[3]->Deleted = 1;  // a deleted slot writes nothing
  // The three live slots are counted, though they show only two objects.
  EXPECT_EQ(GetObjectCount(g), 3);
  const auto bytes = Write(g);
  const std::string text(bytes.begin(), bytes.end());
  size_t moids = 0;
  for (size_t p = text.find("moid"); p != std::string::npos; p = text.find("moid", p + 1)) ++moids;
  EXPECT_EQ(moids, 2u);
  // After a save, Saved holds the member's ordinal in the file, or -1 for an object that is not in
  // it.
  EXPECT_EQ(Models[a]->Saved, 0);
  EXPECT_EQ(Models[b]->Saved, 1);
  EXPECT_EQ(Models[other]->Saved, -1);
  // The palette lists A's colours before B's.
  EXPECT_EQ(SavePalette().Count(), 3);
  // SceneIndex turns a palette place into an index in Colors: A brings 1 and 2, then B brings 3.
  EXPECT_EQ(SavePalette().SceneIndex(0), 1);
  EXPECT_EQ(SavePalette().SceneIndex(2), 3);
}

TEST_F(NativeWriterTest, StormHasNoPaletteAndWritesMinusOneColours) {
  const int32_t s = Build("storm", ModelType::Storm, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 2}});
  Models[s]->name = "rain";
  Models[s]->GUID = "01234567890123456789";
  const auto bytes = Write(s);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("cols"), std::string::npos);
  EXPECT_EQ(text.find("guin"), std::string::npos);
  const size_t strm = text.find("strm");
  ASSERT_NE(strm, std::string::npos);
  EXPECT_EQ(bytes[strm + 4], 28);  // 4 + 4 + 20
  const size_t fac = text.find("fac2");
  // Skips tag and size (8 bytes) and the three corners (12 bytes). 0xFF is the low byte of a
  // stored -1.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(bytes[fac + 8 + 12 + 4 * k], 0xFF);
}

TEST_F(NativeWriterTest, TooManyColoursIsRefusedAndWritesNothing) {
  std::vector<std::array<float, 3>> vs = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  std::vector<std::array<int32_t, 4>> fs;
  // The pair i % 256 and i / 256 is different for each of the 700 faces. The third value, 7, 8 or
  // 9 further down, keeps the three corners of a face apart.
  for (int32_t i = 0; i < 700; ++i) fs.push_back({0, 1, 2, AddColor(i % 256, i / 256, 7, 255)});
  const int32_t m = Build("many", 0, vs, fs);
  // Three distinct colours per face: 2100 file colours.
  for (int32_t f = Models[m]->FaceStart; f <= Models[m]->FaceEnd; ++f) {
    const int32_t i = f - Models[m]->FaceStart;
    FaceCols[f] = {AddColor(i % 256, i / 256, 7, 255), AddColor(i % 256, i / 256, 8, 255),
                   AddColor(i % 256, i / 256, 9, 255)};
  }
  qvtest::TempDir dir;
  EXPECT_EQ(SaveModel(m, dir / "many.3do"), 0);
  EXPECT_EQ(platform::FileType(dir / "many.3do"), platform::FILETYPE_NONE);
  EXPECT_NE(log.str().find("Error saving"), std::string::npos);
  EXPECT_NE(log.str().find("2049"), std::string::npos);
}

TEST_F(NativeWriterTest, SavingIntoAMissingFolderFailsWithOneLine) {
  const int32_t m = Quad("q", 0, 0);
  qvtest::TempDir dir;
  EXPECT_EQ(SaveModel(m, dir / "no/such/q.3do"), 0);
  EXPECT_EQ(platform::FileType(dir / "no"), platform::FILETYPE_NONE);
  EXPECT_NE(log.str().find("Error saving"), std::string::npos);
  // The same object saves normally afterwards, so a failed save must leave nothing behind that
  // blocks the next one.
  EXPECT_EQ(SaveModel(m, dir / "q.3do"), 1);
  EXPECT_EQ(platform::FileType(dir / "q.3do"), platform::FILETYPE_FILE);
}

}  // namespace

// The container chunks' size fields count values, not bytes; their records
// must still sit where a reader expects them.
TEST_F(NativeWriterTest, ContainerChunkSizesAndRecords) {
  // ModelPtr is the new object's slot while it is being built. The lambda moves it on by one
  // itself, so that the next object does not begin on the same slot.
  auto container = [](const char* name, int32_t kind) {
    ModelData.ModelBegin(ModelData.ModelPtr - 1, name, kind);
    const int32_t slot = ModelData.ModelPtr;
    ModelData.ModelEnd();
    ModelData.ModelPtr += 1;
    return slot;
  };
  // The top byte is made unsigned before the shift, because 128 or more shifted left by 24 does
  // not fit in a signed 32-bit integer.
  auto intAt = [](const std::vector<uint8_t>& b, size_t p) {
    return static_cast<int32_t>(b[p] | b[p + 1] << 8 | b[p + 2] << 16 | static_cast<uint32_t>(b[p + 3]) << 24);
  };
  struct Chunk {
    size_t payload;  // offset of the payload in the file
    int32_t sizeField;
    size_t length;   // bytes from the payload to the end of the file
  };
  // The container's chunk is the last in the file, hence rfind and a length that runs to the end
  // of the file.
  auto last = [&intAt](const std::vector<uint8_t>& b, const std::string& tag) {
    const std::string text(b.begin(), b.end());
    const size_t at = text.rfind(tag);
    EXPECT_NE(at, std::string::npos) << tag;
    return Chunk{at + 8, intAt(b, at + 4), b.size() - at - 8};
  };

  {
    SCOPED_TRACE("group: slot 1 deleted, slot 0 without its third channel");
    const int32_t a = Quad("A", 1, 1), b = Quad("B", 2, 2);
    const int32_t g = container("grp", ModelType::Group);
    for (int32_t s = 0; s < 3; ++s) {
      auto slot = std::make_shared<TGroup>();
      slot->Model = s == 1 ? b : a;
      for (int32_t k = 0; k < 5; ++k)
        if (k != 2) slot->AnimGroup[k] = std::make_shared<TAnim>();
      Models[g]->GroupObjects[s] = slot;
    }
    Models[g]->GroupObjects[1]->Deleted = 1;
    const auto bytes = Write(g);
    const Chunk c = last(bytes, "gr11");
    // A 344-byte record is 86 four-byte values, and 180 is 8 + 86 * 2. In bytes the payload is
    // 699: 3 letters, 8 for the name's length and n, and 688 for the two records.
    EXPECT_EQ(c.sizeField, 3 + 180);
    EXPECT_EQ(c.length, 3u + 8 + 344 * 2);
    EXPECT_EQ(intAt(bytes, c.payload + 4 + 3), 2);  // n
    const size_t record = c.payload + 8 + 3;
    EXPECT_EQ(intAt(bytes, record), 0);        // both live slots show A, file ordinal 0
    EXPECT_EQ(intAt(bytes, record + 344), 0);
    // Channels lie 28 bytes apart, channel 1 at 36 and channel 2 at 64. The missing one still
    // takes its 28 bytes, all zero, so later channels keep their places.
    EXPECT_NE(intAt(bytes, record + 36 + 20), 0);  // channel 1 exists: its scale is 1.0
    for (size_t k = 64; k < 92; ++k) EXPECT_EQ(bytes[record + k], 0) << k;
  }
  {
    SCOPED_TRACE("plant: four parts of their own, colours in hundredths");
    const int32_t p = container("bush", ModelType::Plant);
    for (int32_t k = 0; k < 4; ++k) {
      auto part = std::make_shared<TTreePart>();
      part->model = Quad("part" + std::to_string(k), 1, 1);
      part->red = k == 0 ? 0.9f : 1.0f;
      Models[p]->TreeObject->Part[k] = part;
    }
    const auto bytes = Write(p);
    const Chunk c = last(bytes, "tre2");
    EXPECT_EQ(c.sizeField, 4 + 120);
    EXPECT_EQ(c.length, 4u + 16 + 116 * 4);
    EXPECT_EQ(intAt(bytes, c.payload + 4 + 4), 4);  // r
    const size_t record = c.payload + 16 + 4;
    for (int32_t k = 0; k < 4; ++k) {
      // The two numbers agree here because the four parts have an object each; parts that share
      // one repeat the second number.
      EXPECT_EQ(intAt(bytes, record + 116 * k), k);      // part number
      EXPECT_EQ(intAt(bytes, record + 116 * k + 4), k);  // running number
    }
    EXPECT_EQ(intAt(bytes, record + 68), 90);  // red of part 0
    EXPECT_EQ(intAt(bytes, record + 116 + 68), 100);
  }
  {
    SCOPED_TRACE("text: character 33 plain and bold");
    const int32_t plain = Quad("plain", 1, 1), bold = Quad("bold", 2, 2);
    const int32_t t = container("txt", ModelType::Text);
    Models[t]->FontDefs = std::make_shared<TFontDefine>();
    Models[t]->FontDefs->Init();
    Models[t]->FontDefs->model[33] = plain;
    Models[t]->FontDefs->boldModel[33] = bold;
    const auto bytes = Write(t);
    const Chunk c = last(bytes, "font");
    // The field counts 86 per entry although an entry is 12 bytes long, so positions must be
    // worked out from the byte lengths.
    EXPECT_EQ(c.sizeField, 3 + 8 + 86 * 2);
    EXPECT_EQ(c.length, 3u + 36 + 12 * 2);
    EXPECT_EQ(intAt(bytes, c.payload + 4 + 3), 2);  // e
    const size_t record = c.payload + 36 + 3;
    // An entry holds 0 for plain or 1 for bold, the character code and the member's ordinal. Saved
    // is read after Write, which sets it.
    const int32_t want[6] = {0, 33, Models[plain]->Saved, 1, 33, Models[bold]->Saved};
    for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(intAt(bytes, record + 4 * k), want[k]) << k;
    EXPECT_NE(Models[plain]->Saved, Models[bold]->Saved);
  }
}
