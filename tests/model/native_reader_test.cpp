// The reader on hand-made, damaged and older files.
#include "native_fixture.h"

#include <functional>
#include <random>

namespace {

class NativeReaderTest : public NativeTest {
 protected:
  // A valid polygon file: one quad of two faces in two colours.
  std::vector<uint8_t> Polygon() {
    // The bytes are taken before the object is marked deleted and hidden, so the file holds it as
    // a live one and the test's scene does not.
    const int32_t m = Quad("quad", AddColor(10, 20, 30, 255), AddColor(40, 50, 60, 255));
    auto bytes = Write(m);
    Models[m]->Deleted = 1;
    Models[m]->Visible = 0;
    return bytes;
  }
  static size_t Find(const std::vector<uint8_t>& b, const std::string& tag) {
    const std::string text(b.begin(), b.end());
    // Returns the first match of the tag's characters from byte 16 on. It does not walk the
    // chunks, so the same characters inside data would match too. A missing tag fails the test,
    // but the function still returns npos.
    const size_t p = text.find(tag, 16);
    EXPECT_NE(p, std::string::npos) << tag;
    return p;
  }
  static void PutInt(std::vector<uint8_t>& b, size_t at, int32_t v) {
    // Writes the least significant byte first. Going through uint32_t gives negatives a plain bit
    // pattern to shift: -7 is 0xFFFFFFF9 and is stored as F9 FF FF FF. The caller has to make sure
    // that four bytes fit at `at`.
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
  }
  static FileBytes ZeroGroupRecord(int32_t ordinal) {
    FileBytes r;
    r.Int(ordinal).Int(1);
    for (int k = 0; k < (344 - 8) / 4; ++k) r.Int(0);
    return r;
  }
};

struct BadFile {
  const char* what;
  std::function<std::vector<uint8_t>(std::vector<uint8_t>)> make;  // from a valid polygon file
};

TEST_F(NativeReaderTest, DamagedFilesLeaveTheSceneAsItWas) {
  const auto valid = Polygon();
  // These offsets point at a chunk's tag: its size field is at + 4 and its data at + 8. They hold
  // for the untouched file; a case that inserts bytes moves whatever follows.
  const size_t vrt2 = Find(valid, "vrt2"), fac2 = Find(valid, "fac2"), cols = Find(valid, "cols"),
               bend = Find(valid, "bend"), name = Find(valid, "name");
  const size_t form = Find(valid, "form");
  auto cut = [](size_t n) { return [n](std::vector<uint8_t> b) { b.resize(n); return b; }; };
  auto set = [](size_t at, int32_t v) {
    return [at, v](std::vector<uint8_t> b) { PutInt(b, at, v); return b; };
  };
  // The extra bytes go in at the offset itself, so they come in front of the chunk found there.
  // `extra` is captured by copy, since the returned lambda outlives this call.
  auto after = [](size_t at, FileBytes extra) {
    return [at, extra](std::vector<uint8_t> b) { b.insert(b.begin() + at, extra.d.begin(), extra.d.end()); return b; };
  };
  auto only = [](FileBytes f) { return [f](std::vector<uint8_t>) { return f.d; }; };
  const FileBytes head = FileBytes().Header().Form();
  // A face record in "fac2" is 48 bytes and opens with three vertex numbers, then three colour
  // indices from + 12. So fac2 + 8 + 12 is the first colour of face 0 and fac2 + 8 + 48 + 16 the
  // second colour of face 1. The cut at vrt2 + 6 falls halfway through the size field.
  const std::vector<BadFile> cases = {
      {"empty", only(FileBytes())},
      {"header only", only(FileBytes().Header())},
      {"not RIFF", [](std::vector<uint8_t> b) { b[3] = 'X'; return b; }},
      {"unknown tag larger than the file", [](std::vector<uint8_t> b) {
         FileBytes extra;
         extra.Text("zzzz").Int(1000);
         b.insert(b.end(), extra.d.begin(), extra.d.end());
         return b;
       }},
      {"truncated inside the vertices", cut(vrt2 + 8 + 20)},
      {"truncated inside a size field", cut(vrt2 + 6)},
      {"ends with the object open", cut(bend)},
      {"second header", after(cols, FileBytes().Text("QUOB").Int(-1))},
      {"colour index 5000", set(fac2 + 8 + 12, 5000)},
      {"colour index -7", set(fac2 + 8 + 48 + 16, -7)},
      {"a billion colours", set(cols + 8, 1000000000)},
      {"vertex chunk of 2^31-1 bytes", set(vrt2 + 4, 0x7FFFFFFF)},
      {"negative name length", set(name + 4, -5)},
      {"form of version 0", set(form + 8, 0)},
      {"chunk before form", only(FileBytes().Header().Chunk("name", FileBytes().Text("x")))},
      {"group of 1000 members", only(FileBytes(head).Chunk("gr11", FileBytes().Counted("g").Int(1000)))},
      {"group names a missing member",
       only(FileBytes(head).Chunk("gr11", FileBytes().Counted("g").Int(1).Add(ZeroGroupRecord(0))))},
      {"plant part 7", only(FileBytes(head).Chunk("tre2", [] {
         FileBytes p;
         p.Counted("t").Int(1).Int(0).Int(0).Int(7);
         for (int k = 0; k < 25; ++k) p.Int(0);
         return p;
       }()))},
      {"text character 200",
       only(FileBytes(head).Chunk("font", FileBytes().Counted("f").Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0)
                                                .Int(0).Int(0).Int(200).Int(0)))},
      {"absurd plant record count",
       only(FileBytes(head).Chunk("tre2", FileBytes().Counted("t").Int(0x40000000).Int(0).Int(0)))},
  };
  Quad("live", 0, 0);
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    log.str("");
    const NativeSnapshot before = NativeSnapshot::Take();
    EXPECT_EQ(Load(c.make(valid)), -1);
    EXPECT_EQ(NativeSnapshot::Take(), before);
    const std::string lines = log.str();
    EXPECT_EQ(lines.rfind("Error loading /m/test.3do", 0), 0u) << lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
  }
  // The valid file itself still loads after all that.
  EXPECT_GE(Load(valid), 6);
}

TEST_F(NativeReaderTest, TolerableOddities) {
  const auto valid = Polygon();
  const size_t cols = Find(valid, "cols"), fac2 = Find(valid, "fac2"), guid = Find(valid, "guid");
  {
    SCOPED_TRACE("an unknown chunk is skipped by its size");
    auto b = valid;
    FileBytes extra;
    // This chunk states its true size, 8 bytes, so the reader can step over it. The unknown tag
    // among the damaged files differs in promising more than the file holds.
    extra.Chunk("zzzz", FileBytes().Int(7).Int(8));
    b.insert(b.begin() + cols, extra.d.begin(), extra.d.end());
    EXPECT_GE(Load(b), 6);
  }
  {
    SCOPED_TRACE("corner -1 is the file's second colour; a file index past the palette gets white");
    auto b = valid;
    // An index outside the file's colours is not refused in general: -1 and 2048 load, while -7
    // and 5000 fail among the damaged files. Offsets + 12 and + 16 are the first two colours of
    // face 0.
    PutInt(b, fac2 + 8 + 12, -1);
    PutInt(b, fac2 + 8 + 16, 2048);
    const int32_t m = Load(b);
    ASSERT_GE(m, 6);
    const TFaceColor& c = FaceCols[Models[m]->FaceStart];
    EXPECT_EQ(c.col1, AddColor(40, 50, 60, 255));
    EXPECT_EQ(c.col2, AddColor(255, 255, 255, 255));
  }
  {
    SCOPED_TRACE("a second start chunk closes the open object first");
    auto b = valid;
    FileBytes extra;
    extra.Chunk("name", FileBytes().Text("second"));
    // The file's own "name" comes before "guid", so this is the second start chunk in a row. What
    // follows, from "guid" on, goes to the object called "second".
    b.insert(b.begin() + guid, extra.d.begin(), extra.d.end());
    const int32_t before = ObjectCount;
    const int32_t m = Load(b);
    EXPECT_EQ(m, before + 1);
    EXPECT_EQ(Models[m]->name, "second");
    // Object `before` was opened and closed without geometry. Ranges are inclusive, so an empty
    // one ends one below its start.
    EXPECT_EQ(Models[before]->FaceEnd, Models[before]->FaceStart - 1);
    EXPECT_EQ(Models[before]->VertexEnd, Models[before]->VertexStart - 1);
  }
}

// A face reaching outside its own object's vertices costs only that face.
TEST_F(NativeReaderTest, FacesOutsideTheirObjectAreDroppedAlone) {
  const int32_t a = Quad("A", 1, 2), b = Quad("B", 3, 4);
  const auto valid = Write(Group({a, b}));
  // Both originals are retired so that the loads below build members of their own from the file's
  // geometry and do not link to the live ones; the check for before + 2 relies on it.
  Retire({a, b});
  // Face records of the two members: A's in the first "fac2", B's in the second.
  const std::string text(valid.begin(), valid.end());
  const size_t facA = text.find("fac2"), facB = text.find("fac2", facA + 4);
  ASSERT_NE(facB, std::string::npos);
  // Offset of vertex number k of a face: 8 bytes of tag and size, 48 per face, 4 per corner.
  // corner(facA, 1, 2) is facA + 8 + 48 + 8, or facA + 64.
  auto corner = [](size_t fac, int face, int k) { return fac + 8 + 48 * face + 4 * k; };

  struct Case {
    const char* what;
    std::vector<std::pair<size_t, int32_t>> corners;  // offset, vertex number written there
    int32_t dropped;
    std::vector<int32_t> keptA, keptB;  // last corner of each face kept, per member
  };
  // The two faces of a quad end in vertices 2 and 3, so the last corner is enough to tell them
  // apart. In the first case face 1 of A gets vertex 4 where 0 to 3 exist: it goes, the face
  // ending in 2 stays, and B keeps both. The last case loses one face of A and both of B, three in
  // total.
  const Case cases[] = {
      {"vertex 4 of 4", {{corner(facA, 1, 2), 4}}, 1, {2}, {2, 3}},
      {"vertex -1", {{corner(facA, 0, 0), -1}}, 1, {3}, {2, 3}},
      {"a huge vertex number in each member",
       {{corner(facA, 0, 1), 0x7FFFFFFF}, {corner(facB, 0, 1), 9}, {corner(facB, 1, 0), -4}}, 3, {3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = valid;
    for (const auto& [at, v] : c.corners) PutInt(bytes, at, v);
    log.str("");
    const int32_t before = ObjectCount;
    const int32_t back = Load(bytes);
    ASSERT_EQ(back, before + 2);
    EXPECT_EQ(log.str(), "Loading /m/test.3do: dropped " + std::to_string(c.dropped) +
                             " faces naming vertices outside their object\n");
    const int32_t ma = Models[back]->GroupObjects[0]->Model, mb = Models[back]->GroupObjects[1]->Model;
    for (auto [m, kept] : {std::pair(ma, c.keptA), std::pair(mb, c.keptB)}) {
      const TModel& o = *Models[m];
      EXPECT_EQ(o.VertexEnd - o.VertexStart, 3);  // every vertex stays
      // Written with + 1 so that a member with no faces left, such as B in the last case, compares
      // as 0.
      ASSERT_EQ(o.FaceEnd - o.FaceStart + 1, static_cast<int32_t>(kept.size()));
      for (size_t k = 0; k < kept.size(); ++k) {
        const TFaceVertex& fv = FaceVerts[o.FaceStart + static_cast<int32_t>(k)];
        EXPECT_EQ(fv.v3 - o.VertexStart, kept[k]);
        for (int32_t v : {fv.v1, fv.v2, fv.v3}) EXPECT_TRUE(v >= o.VertexStart && v <= o.VertexEnd);
      }
    }
    Retire({ma, mb});
  }
  {
    SCOPED_TRACE("an older \"face\" chunk");
    FileBytes f;
    f.Header().Form().Chunk("cols", FileBytes().Int(1).U8(1).U8(2).U8(3).U8(255));
    f.Chunk("name", FileBytes().Text("old"));
    f.Chunk("vert", FileBytes().Float(0).Float(0).Float(0).Float(1).Float(0).Float(0).Float(0).Float(1).Float(0));
    // The first face names vertex 3 of an object with vertices 0 to 2 and is dropped; (2, 1, 0)
    // moves into its place, so the face at FaceStart begins with vertex 2.
    f.Chunk("face", FileBytes().Int(0).Int(1).Int(3).Int(0).Int(0).Int(0).Int(2).Int(1).Int(0).Int(0).Int(0).Int(0));
    log.str("");
    const int32_t m = Load(f.d);
    ASSERT_GE(m, 6);
    EXPECT_EQ(Models[m]->FaceEnd, Models[m]->FaceStart);
    EXPECT_EQ(FaceVerts[Models[m]->FaceStart].v1, Models[m]->VertexStart + 2);
    EXPECT_NE(log.str().find("dropped 1 faces"), std::string::npos) << log.str();
  }
  // A file with nothing to drop says nothing about it.
  log.str("");
  EXPECT_GE(Load(valid), 6);
  EXPECT_EQ(log.str(), "");
}

TEST_F(NativeReaderTest, ExtensionsChooseTheReader) {
  log.str("");
  EXPECT_EQ(ModelData.LoadModel("/no/such/file.3do"), -1);
  EXPECT_NE(log.str().find("Error loading /no/such/file.3do"), std::string::npos);
  log.str("");
  // The upper-case extension must not end up in the native reader. The checks rule out that
  // reader's own message and ask for no particular result beyond a number below 6.
  EXPECT_LT(ModelData.LoadModel("/no/such/file.FBX"), 6);
  EXPECT_EQ(log.str().find("Error loading /no/such/file.FBX: the file"), std::string::npos);
}

// [SECTION] Older chunks

TEST_F(NativeReaderTest, OlderObjectChunksLoadWithTheirDefaults) {
  FileBytes f;
  f.Header().Form();
  f.Chunk("cols", FileBytes().Int(2).U8(1).U8(2).U8(3).U8(255).U8(4).U8(5).U8(6).U8(255));
  f.Chunk("name", FileBytes().Text("old"));
  f.Chunk("guid", FileBytes().Text("OLD-1"));
  FileBytes anim;
  // The order is speed, fSpeed, wave, reverse, send. fSpeed is 1.9 in channel 0 and -1.9 in the
  // others, which tells truncation from rounding down: -1.9 must load as -1, not -2. `send` is the
  // channel's own number.
  for (int k = 0; k < 5; ++k) anim.Int(1).Float(k == 0 ? 1.9f : -1.9f).Int(2).Int(0).Int(k);
  f.Chunk("anim", anim);
  // In order: isLight 1, a 0 that is not checked below, isGlass 1, castShadow 0, reflect 4, shine
  // 5.
  f.Chunk("mat1", FileBytes().Int(1).Int(0).Int(1).Int(0).Int(4).Int(5));
  f.Chunk("vert", FileBytes().Float(0).Float(0).Float(0).Float(1).Float(0).Float(0).Float(0).Float(1).Float(0));
  f.Chunk("face", FileBytes().Int(0).Int(1).Int(2).Int(0).Int(1).Int(1));
  const int32_t m = Load(f.d);
  ASSERT_GE(m, 6);
  const TModel& o = *Models[m];
  EXPECT_EQ(std::tuple(o.image1x, o.image1width, o.image2x, o.image2y, o.image2width), std::tuple(0, 0, 99, 99, 0));
  EXPECT_EQ(std::tuple(o.isLight, o.isGlass, o.castShadow, o.reflect, o.shine), std::tuple(1, 1, 0, 4, 5));
  EXPECT_EQ(o.AnimModel[0]->fSpeed, 1.0f);
  EXPECT_EQ(o.AnimModel[1]->fSpeed, -1.0f);
  EXPECT_EQ(o.AnimModel[4]->send, 4);
  EXPECT_EQ(o.AnimModel[0]->scale, 1.0f);
  EXPECT_EQ(o.VertexEnd - o.VertexStart, 2);
  const TFaceVertex& fv = FaceVerts[o.FaceStart];
  EXPECT_EQ(std::tuple(fv.tx1, fv.tx2, fv.ty3), std::tuple(0.0f, 1.0f, 1.0f));  // no texture coordinates
  EXPECT_EQ(FaceCols[o.FaceStart].col2, AddColor(4, 5, 6, 255));
  EXPECT_EQ(o.locked, 1);
}

TEST_F(NativeReaderTest, OlderMaterialBlocks) {
  struct Case { const char* tag; FileBytes block; std::function<void(const TModel&)> check; };
  FileBytes m6, m5;
  // A "mat6" block has 31 fields: six for the images, seven ints, alpha, then 17 ints. "mat5" is
  // the same without the first six, which leaves 25.
  m6.Int(1).Int(2).Int(32).Int(16).Int(3).Int(4);
  for (int k = 0; k < 7; ++k) m6.Int(0);
  m6.Float(0.75f);
  for (int k = 0; k < 17; ++k) m6.Int(k == 8 ? 1 : 0);  // SAlpha is the ninth after alpha
  for (int k = 0; k < 7; ++k) m5.Int(0);
  m5.Float(0.25f);
  for (int k = 0; k < 17; ++k) m5.Int(k == 8 ? 1 : 0);
  const std::vector<Case> cases = {
      {"mat6", m6, [](const TModel& o) {
         EXPECT_EQ(std::tuple(o.image2width, o.image2height, o.image2x), std::tuple(32, 16, 3));
         EXPECT_EQ(o.alpha, 0.75f);
         EXPECT_EQ(o.SAlpha, 1);
       }},
      {"mat5", m5, [](const TModel& o) {
         EXPECT_EQ(std::tuple(o.alpha, o.SAlpha, o.image2x), std::tuple(0.25f, 1, 99));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    FileBytes f;
    f.Header().Form().Chunk("name", FileBytes().Text("m")).Chunk(c.tag, c.block).Chunk("fac2", FileBytes());
    const int32_t m = Load(f.d);
    ASSERT_GE(m, 6);
    c.check(*Models[m]);
  }
}

TEST_F(NativeReaderTest, OlderPlantAndGroupChunks) {
  FileBytes f;
  // The palette has no entries, so colour index 0 in "face" is past its end; the load is expected
  // to accept that.
  f.Header().Form().Chunk("cols", FileBytes().Int(0));
  f.Chunk("moid", FileBytes().Text("M-1")).Chunk("name", FileBytes().Text("leaf"));
  f.Chunk("vert", FileBytes().Float(0).Float(0).Float(0).Float(1).Float(0).Float(0).Float(0).Float(1).Float(0));
  f.Chunk("face", FileBytes().Int(0).Int(1).Int(2).Int(0).Int(0).Int(0));
  FileBytes tree;
  tree.Counted("bush").Int(1).Int(3).Int(4);
  // A plant part is 26 ints. These are the part number, an int not checked here, and the
  // visibility; the loop then sets ysizetype to 0, ysizefrom to 1 and so on up to yEnd at 13. The
  // last nine are three colours that do not reach the part, five profile percentages and
  // rndFactor.
  tree.Int(1).Int(0).Int(1);
  for (int k = 0; k < 14; ++k) tree.Int(k);
  tree.Int(200).Int(100).Int(50).Int(10).Int(20).Int(30).Int(40).Int(50).Int(6);
  f.Chunk("tree", tree);
  FileBytes grup;
  grup.Counted("old group").Int(1).Int(0).Int(1);
  for (float v : {1.f, 2.f, 3.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 4.f, 5.f, 6.f}) grup.Float(v);
  f.Chunk("grup", grup);
  const int32_t g = Load(f.d);
  ASSERT_GE(g, 6);
  // "face" completes an object that a plant's parts can use.
  const int32_t plant = g - 1, leaf = g - 2;
  const TTreePart& part = *Models[plant]->TreeObject->Part[1];
  EXPECT_EQ(part.model, leaf);
  EXPECT_EQ(std::tuple(part.red, part.green, part.blue, part.red3), std::tuple(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(std::tuple(part.ysizefrom, part.yEnd, part.rndFactor), std::tuple(1, 13, 6));
  const TGroup& slot = *Models[g]->GroupObjects[0];
  EXPECT_EQ(slot.Model, leaf);
  EXPECT_EQ(std::tuple(slot.castShadow, slot.alpha, slot.red3, slot.red2), std::tuple(1, 1.0f, 1.0f, 255));
  EXPECT_EQ(std::tuple(slot.Scale.z, slot.Move.x), std::tuple(3.0f, 4.0f));
  for (const auto& a : slot.AnimGroup) EXPECT_EQ(std::tuple(a->send, a->timeoffset), std::tuple(0, 0));
}

TEST_F(NativeReaderTest, MembersLinkOnlyToEarlierObjectsWithAnIdentity) {
  struct Case {
    const char* what;
    std::string idA, idB;  // identities the two members are saved with
  };
  // Locked objects keep even an empty identity when saved.
  const Case cases[] = {{"empty identities match nothing", "", ""},
                        {"a twin identity new to the scene", "TWIN", "TWIN"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t a = Quad("a", 1, 2), b = Quad("b", 3, 4);
    Models[a]->locked = Models[b]->locked = 1;
    Models[a]->GUID = c.idA;
    Models[b]->GUID = c.idB;
    ModelData.ModelBegin(ModelData.ModelPtr - 1, "g", ModelType::Group);
    const int32_t g = ModelData.ModelPtr;
    ModelData.ModelEnd();
    ModelData.ModelPtr += 1;
    for (int32_t s = 0; s < 2; ++s) {
      Models[g]->GroupObjects[s] = std::make_shared<TGroup>();
      Models[g]->GroupObjects[s]->Model = s == 0 ? a : b;
    }
    Models[g]->GroupObjectCount = 1;
    const auto bytes = Write(g);
    // The live twins get another identity, so TWIN in the file matches nothing in the scene, and
    // the second member must not link to the first one built in the same load. In the other case
    // the live objects keep their empty identities, equal to those in the file, and still must not
    // be matched.
    if (!c.idA.empty()) Models[a]->GUID = Models[b]->GUID = "renewed";  // the twin is not in the scene
    const int32_t before = ObjectCount;
    const int32_t back = Load(bytes);
    ASSERT_EQ(back, before + 2);  // two members built anew, then the group
    EXPECT_EQ(Models[back]->GroupObjects[0]->Model, before);
    EXPECT_EQ(Models[back]->GroupObjects[1]->Model, before + 1);
  }
}

// A cut file is a bad file wherever the cut falls: inside a chunk, on a
// chunk boundary, or a few bytes of the next tag past it. A container or
// storm file cut before its closing chunk would otherwise load its members
// alone, or a storm without its parameters.
TEST_F(NativeReaderTest, EveryCutOfAFileIsRefused) {
  std::vector<std::pair<const char*, std::vector<uint8_t>>> files;
  files.emplace_back("polygon", Polygon());
  {
    const int32_t a = Quad("a", 1, 2), b = Quad("b", 3, 4);
    files.emplace_back("group", Write(Group({a, b})));
    const int32_t plant = Container("bush", ModelType::Plant);
    auto part = std::make_shared<TTreePart>();
    part->model = a;
    Models[plant]->TreeObject->Part[0] = part;
    files.emplace_back("plant", Write(plant));
    const int32_t text = Container("label", ModelType::Text);
    Models[text]->FontDefs = std::make_shared<TFontDefine>();
    Models[text]->FontDefs->Init();
    Models[text]->FontDefs->model[33] = b;
    files.emplace_back("text", Write(text));
    files.emplace_back("storm", Write(Build("rain", ModelType::Storm, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}})));
    Retire({a, b});
  }
  for (const auto& [kind, whole] : files) {
    // n stops one byte short of the file. The whole file is loaded after the loop and has to
    // succeed, which shows that the refusals come from the cut.
    for (size_t n = 0; n < whole.size(); ++n) {
      log.str("");
      const NativeSnapshot before = NativeSnapshot::Take();
      ASSERT_EQ(Load(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n))), -1)
          << kind << " cut to " << n << " of " << whole.size() << " bytes";
      ASSERT_EQ(NativeSnapshot::Take(), before) << kind << " cut to " << n;
      const std::string lines = log.str();
      ASSERT_EQ(lines.rfind("Error loading /m/test.3do", 0), 0u) << lines;
      ASSERT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    }
    EXPECT_GE(Load(whole), 6) << kind << " whole";
  }
}

// A tag is whatever four bytes the file holds: the error line shows those
// that would cut or garble it as \xNN, never as they are.
TEST_F(NativeReaderTest, ErrorLinesShowOddTagBytesEscaped) {
  // The first tag needs its length given because it starts with a zero byte, at which a plain
  // literal would end. "\xff" and "a" are separate literals, since a hex escape would take the a
  // as one more digit. The quote and the backslash are escaped too, as the error line puts the tag
  // in quotes.
  const struct {
    std::string tag, shown;
  } cases[] = {
      {std::string("\0\x1b[2", 4), "\\x00\\x1b[2"},
      {"\r\n\"\\", "\\x0d\\x0a\\x22\\x5c"},
      {"\x7f\x80\xff" "a", "\\x7f\\x80\\xffa"},
      {"zzzz", "zzzz"},
  };
  for (const auto& c : cases) {
    log.str("");
    // An unknown chunk larger than the file.
    EXPECT_EQ(Load(FileBytes().Header().Form().Text(c.tag).Int(1000).d), -1);
    EXPECT_EQ(log.str(), "Error loading /m/test.3do: chunk \"" + c.shown + "\" is larger than the file\n");
  }
}

// [SECTION] Mutated files

TEST_F(NativeReaderTest, MutatedFilesNeverBreakTheStore) {
  std::vector<std::vector<uint8_t>> bases;
  {
    bases.push_back(Polygon());
    const int32_t a = Quad("a", 1, 2), b = Quad("b", 3, 4);
    bases.push_back(Write(Group({a, b, a})));
    const int32_t st = Build("storm", ModelType::Storm, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}});
    bases.push_back(Write(st));
  }
  SetImportLog(nullptr);
  // A fixed seed repeats the same mutations from run to run, so the iteration number in a failure
  // leads back to its file.
  std::mt19937 rng(20240611);
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  int32_t loaded = 0;
  for (int i = 0; i < 3000; ++i) {
    std::vector<uint8_t> b = bases[pick(bases.size())];
    switch (rng() % 4) {
      case 0:  // flip a few bytes
        for (int k = 0, n = 1 + rng() % 4; k < n; ++k) b[pick(b.size())] ^= static_cast<uint8_t>(1 + rng() % 255);
        break;
      case 1:  // truncate
        b.resize(pick(b.size()));
        break;
      case 2:  // an odd int somewhere
        if (b.size() >= 4) {
          // Positions run up to size - 4, the last one where four bytes fit. About half of the
          // values are small, -1 to 298, close to plausible counts and indices; the others are
          // drawn from the full 32 bits.
          PutInt(b, pick(b.size() - 3), static_cast<int32_t>(rng() % 2 ? rng() : rng() % 300) - 1);
        }
        break;
      default: {  // repeat a stretch
        // The length is 0 to 200 bytes, capped by what is left after `from`, so the stretch ends
        // within the file.
        const size_t from = pick(b.size()), len = pick(std::min<size_t>(200, b.size() - from) + 1);
        b.insert(b.begin() + pick(b.size()), b.begin() + from, b.begin() + from + len);
      }
    }
    const NativeSnapshot before = NativeSnapshot::Take();
    const int32_t r = Load(b);
    ASSERT_EQ(ModelData.ModelPtr, ModelData.ModelPos) << "iteration " << i;
    if (r == -1) {
      ASSERT_EQ(NativeSnapshot::Take(), before) << "iteration " << i;
    } else {
      ++loaded;
      ASSERT_TRUE(Models.InRange(r) && Models[r]) << "iteration " << i;
    }
    // True at 499, 999 and so on up to 2999, so the full check runs six times and covers the last
    // iteration.
    if (i % 500 == 499) {
      ASSERT_EQ(CheckStoreInvariants(), "") << "iteration " << i;
    }
  }
  SetImportLog(&log);
  // Without a single accepted file, the branch for successful loads would have gone untested.
  EXPECT_GT(loaded, 0);
}

}  // namespace
