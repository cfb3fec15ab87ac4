// Save then load: every stored value comes back, for each kind of file.
#include "native_fixture.h"

#include <set>

namespace {

// Rich makes an object with unusual values and ExpectSameObject compares it with its loaded copy.
// Where a test must see members rebuilt, it retires the originals between Write and Load, because
// the loader reuses matching members that are still live. Retired objects keep their data in the
// arrays, so they can still be compared.
class NativeRoundTripTest : public NativeTest {
 protected:
  // A polygon object with every stored value away from its default.
  static int32_t Rich(const std::string& name, float shift) {
    const int32_t red = AddColor(200, 10, 20, 255), half = AddColor(0, 128, 255, 127);
    const int32_t m = Quad(name, red, half, shift);
    TModel& o = *Models[m];
    // Only the first face gets these colours and texture values, so values that land on another
    // face break the comparison.
    FaceCols[o.FaceStart] = {red, half, red};
    FaceVerts[o.FaceStart].tx2 = 0.25f;
    FaceVerts[o.FaceStart + 1].ty3 = 0.75f;
    BendVertexes[o.VertexStart + 2] = 0.5f;
    o.Axis = TVertex(0.5f, -1.25f, 2.0f);
    // An untouched object is written with 1, 0 and 5 in its bend chunk and 127 in lod1, so the
    // values here cannot be mistaken for defaults.
    o.bend = 0.3f;
    o.bendjitter = 0.2f;
    o.bendjitterspeed = 7.0f;
    o.LOD = 5;
    o.alpha = 0.5f;
    o.SAlpha = 1;
    o.image1width = 32;
    o.raise = 3;
    o.red2 = 17;
    o.AnimModel[2]->speed = 4;
    o.AnimModel[2]->fSpeed = 1.5f;
    o.AnimModel[2]->send = 3;
    o.AnimModel[2]->scale = 2.0f;
    o.AnimModel[2]->offset = -0.5f;
    return m;
  }

  static std::array<int32_t, 4> Bytes4(int32_t c) {
    // Indexes into Colors cannot be compared, since a loaded object may get other entries for the
    // same colours. The bytes are what the file keeps.
    const TRGBAColor& k = Colors[c];
    return {ColorByte(k.r), ColorByte(k.g), ColorByte(k.b), ColorByte(k.a)};
  }

  static void ExpectSameObject(int32_t a, int32_t b) {
    SCOPED_TRACE("objects " + std::to_string(a) + " and " + std::to_string(b));
    const TModel& x = *Models[a];
    const TModel& y = *Models[b];
    EXPECT_EQ(y.name, x.name);
    EXPECT_EQ(y.GUID, x.GUID);
    // ASSERT leaves only this helper, not the calling test. It keeps the loops below from reading
    // past the shorter object.
    ASSERT_EQ(y.VertexEnd - y.VertexStart, x.VertexEnd - x.VertexStart);
    ASSERT_EQ(y.FaceEnd - y.FaceStart, x.FaceEnd - x.FaceStart);
    // VertexEnd and FaceEnd are inclusive: a triangle with VertexStart 30 has VertexEnd 32, so the
    // difference is 2 and the loop needs <= to reach the third vertex.
    for (int32_t k = 0; k <= x.VertexEnd - x.VertexStart; ++k) {
      const TVertexSel &p = Vertexes[x.VertexStart + k], &q = Vertexes[y.VertexStart + k];
      EXPECT_EQ(q.x, p.x);
      EXPECT_EQ(q.y, p.y);
      EXPECT_EQ(q.z, p.z);
      EXPECT_EQ(BendVertexes[y.VertexStart + k], BendVertexes[x.VertexStart + k]);
    }
    for (int32_t k = 0; k <= x.FaceEnd - x.FaceStart; ++k) {
      const TFaceVertex &p = FaceVerts[x.FaceStart + k], &q = FaceVerts[y.FaceStart + k];
      // Corners index the global Vertexes array, so each is taken relative to its own object:
      // corner 32 of an object starting at 30 and corner 82 of a copy starting at 80 are both 2.
      EXPECT_EQ(q.v1 - y.VertexStart, p.v1 - x.VertexStart);
      EXPECT_EQ(q.v2 - y.VertexStart, p.v2 - x.VertexStart);
      EXPECT_EQ(q.v3 - y.VertexStart, p.v3 - x.VertexStart);
      EXPECT_EQ(std::vector<float>({q.tx1, q.ty1, q.tx2, q.ty2, q.tx3, q.ty3}),
                std::vector<float>({p.tx1, p.ty1, p.tx2, p.ty2, p.tx3, p.ty3}));
      const TFaceColor &c = FaceCols[x.FaceStart + k], &d = FaceCols[y.FaceStart + k];
      EXPECT_EQ(Bytes4(d.col1), Bytes4(c.col1));
      EXPECT_EQ(Bytes4(d.col2), Bytes4(c.col2));
      EXPECT_EQ(Bytes4(d.col3), Bytes4(c.col3));
    }
    for (native::MatField f : native::MaterialLayout(native::MatLayout::M34))
      EXPECT_EQ(native::MaterialValue(y, f), native::MaterialValue(x, f)) << "material field " << f;
    for (size_t k = 0; k < 5; ++k) {
      const TAnim &p = *x.AnimModel[k], &q = *y.AnimModel[k];
      EXPECT_EQ(std::tuple(q.speed, q.fSpeed, q.wave, q.reverse, q.send, q.scale, q.offset),
                std::tuple(p.speed, p.fSpeed, p.wave, p.reverse, p.send, p.scale, p.offset));
    }
    EXPECT_EQ(std::tuple(y.Axis.x, y.Axis.y, y.Axis.z), std::tuple(x.Axis.x, x.Axis.y, x.Axis.z));
    EXPECT_EQ(std::tuple(y.bend, y.bendjitter, y.bendjitterspeed), std::tuple(x.bend, x.bendjitter, x.bendjitterspeed));
    EXPECT_EQ(y.LOD, x.LOD);
  }

};

// Besides the stored values, this checks the state a loaded polygon starts in: locked, hidden,
// GUIDin equal to its GUID and the file's name recorded.
TEST_F(NativeRoundTripTest, PolygonComesBackWithEveryValue) {
  const int32_t m = Rich("poly", 0.125f);
  const auto bytes = Write(m);
  const int32_t back = Load(bytes);
  ASSERT_GE(back, 6);
  ExpectSameObject(m, back);
  EXPECT_EQ(Models[back]->nType, ModelType::Polygon);
  EXPECT_EQ(Models[back]->locked, 1);
  EXPECT_EQ(Models[back]->GUIDin, Models[back]->GUID);
  EXPECT_EQ(Models[back]->filename, "test.3do");
  EXPECT_EQ(Models[back]->Visible, 0);
  EXPECT_FLOAT_EQ(Models[back]->heightFrom0, 1.0f);
  // A second save of the loaded object gives the same bytes.
  EXPECT_EQ(Write(back), bytes);
}

// The slots show A, B, A, so the file holds two members and the slots name them by ordinal 0, 1,
// 0. After loading, both slots for A must share one object while each slot keeps its own settings.
TEST_F(NativeRoundTripTest, GroupSlotsABAKeepOrdinalsAndValues) {
  const int32_t a = Rich("A", 0), b = Rich("B", 0.5f);
  const int32_t g = Container("grp", ModelType::Group);
  for (int32_t s = 0; s < 3; ++s) {
    auto slot = std::make_shared<TGroup>();
    slot->Model = s == 1 ? b : a;
    // Slots 0 and 2 show the same object but differ in Visible and Move, so values kept per object
    // instead of per slot would be noticed.
    slot->Visible = s == 2 ? 0 : 1;
    slot->CopyAnim(Models[a]->AnimModel[0].get(), Models[a]->AnimModel[1].get(), Models[a]->AnimModel[2].get(),
                   Models[a]->AnimModel[3].get(), Models[a]->AnimModel[4].get());
    slot->Move = TVertex(s * 1.0f, 2, 3);
    slot->Raise = 6;
    slot->red3 = 0.5f;
    Models[g]->GroupObjects[s] = slot;
  }
  // ExpectSameObject compares GUIDs below, so the new one must have reached Models[a] as well as
  // the file.
  Models[a]->GUID.clear();  // renewed by the save
  const auto bytes = Write(g);
  Retire({a, b});
  // New objects take the next free indexes: with ObjectCount 10, the members get 10 and 11 and the
  // container 12.
  const int32_t before = ObjectCount;
  const int32_t back = Load(bytes);
  ASSERT_EQ(back, before + 2);  // two members, then the container
  const TModel& c = *Models[back];
  EXPECT_EQ(c.nType, ModelType::Group);
  EXPECT_EQ(c.GroupObjectCount, 2);
  const int32_t ma = c.GroupObjects[0]->Model, mb = c.GroupObjects[1]->Model;
  EXPECT_EQ(c.GroupObjects[2]->Model, ma);
  EXPECT_NE(ma, mb);
  ExpectSameObject(a, ma);
  ExpectSameObject(b, mb);
  for (int32_t s = 0; s < 3; ++s) {
    const TGroup& p = *Models[g]->GroupObjects[s];
    const TGroup& q = *c.GroupObjects[s];
    EXPECT_EQ(q.Visible, p.Visible);
    EXPECT_EQ(q.Move.x, p.Move.x);
    EXPECT_EQ(q.Raise, 6);
    EXPECT_EQ(q.red3, 0.5f);
    EXPECT_EQ(q.AnimGroup[2]->scale, 2.0f);
  }
}

// A and B stay live, so loading reuses them. The snapshot after the first load is the baseline:
// the second load may add one object and no vertices.
TEST_F(NativeRoundTripTest, LoadingAGroupTwiceBuildsOnlyANewContainer) {
  const int32_t a = Quad("A", 1, 1), b = Quad("B", 2, 2);
  const int32_t g = Container("grp", ModelType::Group);
  for (int32_t s = 0; s < 3; ++s) {
    Models[g]->GroupObjects[s] = std::make_shared<TGroup>();
    Models[g]->GroupObjects[s]->Model = s == 1 ? b : a;
  }
  const auto bytes = Write(g);
  const int32_t first = Load(bytes);
  const NativeSnapshot afterFirst = NativeSnapshot::Take();
  const int32_t second = Load(bytes);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(ObjectCount, afterFirst.objects + 1);
  EXPECT_EQ(ModelData.VertexPos, afterFirst.vertexPos);
  for (int32_t s = 0; s < 3; ++s)
    EXPECT_EQ(Models[second]->GroupObjects[s]->Model, Models[first]->GroupObjects[s]->Model);
  // A deleted match is built anew.
  Retire({Models[first]->GroupObjects[1]->Model});
  // Only B was retired, so it is built at second + 1 and the container follows at second + 2,
  // while slot 0 still points to the old A.
  const int32_t third = Load(bytes);
  EXPECT_EQ(third, second + 2);
  EXPECT_EQ(Models[third]->GroupObjects[0]->Model, Models[first]->GroupObjects[0]->Model);
  EXPECT_EQ(Models[third]->GroupObjects[1]->Model, second + 1);
}

// The three quads are alike in name, shape and colours, so a save or load that told members apart
// by these would merge them into one.
TEST_F(NativeRoundTripTest, FreshMembersStayDistinctObjects) {
  const int32_t g = Container("grp", ModelType::Group);
  for (int32_t s = 0; s < 3; ++s) {
    Models[g]->GroupObjects[s] = std::make_shared<TGroup>();
    Models[g]->GroupObjects[s]->Model = Quad("prim", 0, 0);
  }
  const auto bytes = Write(g);
  for (int32_t s = 0; s < 3; ++s) Retire({Models[g]->GroupObjects[s]->Model});
  const int32_t before = ObjectCount;
  const int32_t back = Load(bytes);
  EXPECT_EQ(back, before + 3);
  // A set drops duplicates, so a size of 3 proves that no two slots share an object or a GUID.
  std::set<int32_t> members;
  std::set<std::string> ids;
  for (int32_t s = 0; s < 3; ++s) {
    members.insert(Models[back]->GroupObjects[s]->Model);
    ids.insert(Models[Models[back]->GroupObjects[s]->Model]->GUID);
  }
  EXPECT_EQ(members.size(), 3u);
  EXPECT_EQ(ids.size(), 3u);
}

TEST_F(NativeRoundTripTest, PlantKeepsPartsAndColours) {
  const int32_t p = Container("bush", ModelType::Plant);
  TTree& tree = *Models[p]->TreeObject;
  tree.seed = 42;
  tree.age = 7;
  std::vector<int32_t> meshes;
  for (int32_t k = 0; k < 4; ++k) {
    meshes.push_back(Rich("part" + std::to_string(k), k * 0.25f));
    auto part = std::make_shared<TTreePart>();
    part->model = meshes.back();
    part->count = 3 + k;
    part->twist = -k;
    // Plant colours are stored as whole hundredths, so 0.37 is stored as 37 and comes back
    // exactly, which the comparison below relies on.
    part->red = 0.37f;
    part->green = 0.99f;
    part->blue = 0.0f;
    part->red3 = 0.5f;
    part->rndFactor = 9;
    part->Set(10, 20, 30, 40, 50);
    tree.Part[k] = part;
  }
  const auto bytes = Write(p);
  Retire({meshes[0], meshes[1], meshes[2], meshes[3]});
  const int32_t back = Load(bytes);
  const TTree& t = *Models[back]->TreeObject;
  EXPECT_EQ(Models[back]->nType, ModelType::Plant);
  EXPECT_EQ(std::tuple(t.seed, t.age), std::tuple(42, 7));
  for (int32_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(t.Part[k]);
    const TTreePart& q = *t.Part[k];
    ExpectSameObject(meshes[k], q.model);
    EXPECT_EQ(std::tuple(q.count, q.twist, q.rndFactor), std::tuple(3 + k, -k, 9));
    EXPECT_EQ(std::tuple(q.red, q.green, q.blue, q.red3), std::tuple(0.37f, 0.99f, 0.0f, 0.5f));
    // The tree's own profile table is read at k - 1, so part 0 has no row in it. It holds
    // fractions: the 10 set on the part becomes 0.1 there.
    if (k > 0) {
      EXPECT_EQ(q.profile[4], 50);
      EXPECT_FLOAT_EQ(t.profile[k - 1][0], 0.1f);
    }
  }
}

// A leaf that uses the branch's object: the object is stored once, and
// both parts come back with it and with their own values.
TEST_F(NativeRoundTripTest, PlantPartsSharingAnObjectKeepIt) {
  const int32_t p = Container("bush", ModelType::Plant);
  TTree& tree = *Models[p]->TreeObject;
  const int32_t trunk = Rich("trunk", 0), quad = Rich("quad", 0.5f);
  const int32_t uses[4] = {trunk, quad, quad, trunk};
  for (int32_t k = 0; k < 4; ++k) {
    auto part = std::make_shared<TTreePart>();
    part->model = uses[k];
    part->count = 10 + k;
    // The first profile value differs per part (0, 10, 20, 30), so that parts sharing an object
    // are seen to keep their own values.
    part->Set(10.0f * k, 20, 30, 40, 50);
    tree.Part[k] = part;
  }
  const auto bytes = Write(p);
  Retire({trunk, quad});
  const int32_t back = Load(bytes);
  const TTree& t = *Models[back]->TreeObject;
  for (int32_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(t.Part[k]);
    ASSERT_GT(t.Part[k]->model, 0);
    ExpectSameObject(uses[k], t.Part[k]->model);
    EXPECT_EQ(t.Part[k]->count, 10 + k);
    EXPECT_EQ(t.Part[k]->profile[0], 10 * k);
  }
  EXPECT_EQ(t.Part[1]->model, t.Part[2]->model) << "one object for both";
  EXPECT_EQ(t.Part[0]->model, t.Part[3]->model);
  // Saved again, each record names the same member: trunk 0, quad 1.
  const auto again = Write(back);
  // Reads the member number out of each part record. The four 116-byte records are the last bytes
  // of the file, so a 1000-byte file has them at 536, 652, 768 and 884; the number is the
  // little-endian integer 4 bytes in. This holds only for a plant with four parts.
  auto members = [](const std::vector<uint8_t>& file) {
    std::vector<int32_t> out;
    for (size_t r = file.size() - 4 * 116; r < file.size(); r += 116)
      out.push_back(int32_t(file[r + 4] | file[r + 5] << 8 | file[r + 6] << 16 | file[r + 7] << 24));
    return out;
  };
  EXPECT_EQ(members(bytes), (std::vector<int32_t>{0, 1, 1, 0}));
  EXPECT_EQ(members(again), members(bytes));
}

// Our files keep plant colours in hundredths; files of the older layout hold
// the truncated colour, so their 1 is 1.0. We never write a 1 ourselves.
TEST_F(NativeRoundTripTest, PlantColoursReadOlderWholeNumbersAndNeverWriteOne) {
  const int32_t p = Container("bush", ModelType::Plant);
  auto part = std::make_shared<TTreePart>();
  part->model = Quad("leaf", 1, 1);
  Models[p]->TreeObject->Part[0] = part;
  struct Case {
    float colour;
    int32_t stored;
    float back;
  };
  // The stored value is the colour times 100, rounded, with 1 replaced by 0. So 0.014 gives 1.4,
  // rounds to 1 and is stored as 0, while 0.016 gives 1.6 and is stored as 2, which loads as 0.02.
  const Case cases[] = {
      {0.37f, 37, 0.37f}, {1.0f, 100, 1.0f}, {0.0f, 0, 0.0f},
      {0.01f, 0, 0.0f},   // would be stored 1, which reads as 1.0
      {0.014f, 0, 0.0f},  {0.016f, 2, 0.02f}, {0.99f, 99, 0.99f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    part->red = part->green = part->blue = c.colour;
    const auto bytes = Write(p);
    const std::string text(bytes.begin(), bytes.end());
    // Steps from the tag to the first part record: 8 bytes for tag and size, 4 for the name's
    // length, 4 for the letters of "bush" and 12 for three integers. A name of another length
    // would move the record. The colours then sit at bytes 68, 72 and 76 of it.
    const size_t record = text.rfind("tre2") + 8 + 4 + 4 + 12;
    for (size_t k = 0; k < 3; ++k) {
      const size_t at = record + 68 + 4 * k;
      EXPECT_EQ(static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24),
                c.stored);
    }
    // Takes the leaf out of the scene so that loading builds a new one. Deleted is cleared at the
    // end of the pass, because the next pass saves the same plant again.
    Models[part->model]->Deleted = 1;
    Models[part->model]->Visible = 0;
    const TTreePart& q = *Models[Load(bytes)]->TreeObject->Part[0];
    EXPECT_EQ(std::tuple(q.red, q.green, q.blue), std::tuple(c.back, c.back, c.back));
    Models[p]->Deleted = Models[part->model]->Deleted = 0;
  }
  // A part record as the older layout writes it: whole-number colours.
  FileBytes f;
  // A file put together by hand: an empty palette, one member without vertices or faces, then the
  // plant that refers to it as member 0.
  f.Header().Form().Chunk("cols", FileBytes().Int(0));
  f.Chunk("moid", FileBytes().Text("M")).Chunk("name", FileBytes().Text("leaf"));
  f.Chunk("vrt2", FileBytes()).Chunk("fac2", FileBytes());
  FileBytes tre2;
  tre2.Counted("bush").Int(1).Int(0).Int(0);
  tre2.Int(0).Int(0).Int(1);
  // Three integers before and fourteen here fill bytes 0 to 67, which puts the colours at 68. The
  // three floats and six zeros after them bring the record to 116 bytes.
  for (int k = 0; k < 14; ++k) tre2.Int(k);
  tre2.Int(1).Int(0).Int(1).Float(1).Float(1).Float(1);
  for (int k = 0; k < 6; ++k) tre2.Int(0);
  f.Chunk("tre2", tre2);
  const TTreePart& older = *Models[Load(f.d)]->TreeObject->Part[0];
  EXPECT_EQ(std::tuple(older.red, older.green, older.blue), std::tuple(1.0f, 0.0f, 1.0f));
}

TEST_F(NativeRoundTripTest, StormKeepsGeometryAndParameters) {
  const int32_t white = AddColor(255, 255, 255, 255);
  const int32_t s = Build("rain", ModelType::Storm, {{0, 0, 0}, {1, 0, 0}, {0, 1, 2}}, {{0, 1, 2, white}});
  TStormDefine& d = *Models[s]->StormDefs;
  d.emitrate = 250;
  d.ParticleA = 5;
  d.ParticleB = 9;
  d.colBbDiff = -0.25f;
  d.rotateRandom = 3.5f;
  // LastEmit is set to see it dropped: the loaded storm must start again at 0.
  d.LastEmit = 1234;
  Models[s]->LOD = 3;
  const int32_t back = Load(Write(s));
  const TModel& y = *Models[back];
  EXPECT_EQ(y.nType, ModelType::Storm);
  EXPECT_EQ(y.locked, 0);
  EXPECT_EQ(y.name, "rain");
  EXPECT_EQ(y.LOD, 3);
  const TStormDefine& e = *y.StormDefs;
  EXPECT_EQ(std::tuple(e.emitrate, e.ParticleA, e.ParticleB, e.colBbDiff, e.rotateRandom, e.LastEmit),
            std::tuple(250, 5, 9, -0.25f, 3.5f, 0));
  EXPECT_NE(log.str().find("5 9\n"), std::string::npos);
  // Storm faces carry no palette: they read back in the one fixed colour,
  // white, which is what this storm was given.
  ASSERT_EQ(y.FaceEnd, y.FaceStart);
  EXPECT_EQ(Bytes4(FaceCols[y.FaceStart].col2), Bytes4(white));
  EXPECT_EQ(Vertexes[y.VertexEnd].z, 2.0f);
}

TEST_F(NativeRoundTripTest, TextKeepsCharactersAndMetrics) {
  const int32_t t = Container("label", ModelType::Text);
  Models[t]->FontDefs = std::make_shared<TFontDefine>();
  TFontDefine& f = *Models[t]->FontDefs;
  f.Init();
  f.fontCapsline = 11;
  const int32_t a = Rich("glyph A", 0), b = Rich("glyph B", 0.5f);
  // The tables are indexed by character code. Four entries use two objects, and GetFontObjectCount
  // counts the entries, not the objects.
  f.model[33] = a;
  f.boldModel[33] = b;
  f.model[34] = a;
  f.boldModel[34] = a;
  EXPECT_EQ(GetFontObjectCount(t), 4);
  const auto bytes = Write(t);
  Retire({a, b});
  const int32_t back = Load(bytes);
  const TFontDefine& g = *Models[back]->FontDefs;
  EXPECT_EQ(g.fontCapsline, 11);
  EXPECT_EQ(g.model[34], g.model[33]);
  EXPECT_EQ(g.boldModel[34], g.model[33]);
  ExpectSameObject(a, g.model[33]);
  ExpectSameObject(b, g.boldModel[33]);
  // A character without an object reads as -1.
  EXPECT_EQ(g.model[0], -1);
  // B is the last member built, so the container comes right after it.
  EXPECT_EQ(back, g.boldModel[33] + 1);
}

TEST_F(NativeRoundTripTest, EveryColourByteSurvives) {
  std::vector<std::array<int32_t, 4>> faces;
  // Red, blue and alpha run from 0 to 255 and green from 255 to 0, so each byte value goes through
  // each channel, and an inexact conversion at a single value would be noticed.
  for (int32_t v = 0; v < 256; ++v) faces.push_back({0, 1, 2, AddColor(v, 255 - v, v, v)});
  const int32_t m = Build("bytes", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, faces);
  const int32_t back = Load(Write(m));
  ExpectSameObject(m, back);
}

}  // namespace
