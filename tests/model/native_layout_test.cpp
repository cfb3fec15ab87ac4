// One file of each saved kind, every stored field holding a value of its
// own, against the byte layout written out here field by field. Two fields
// of one type stored in each other's place change the bytes. The same bytes
// then load and save again unchanged, which pins the reader's field order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/native_storm.h"
#include "native_layout.h"

namespace {

using layout::Distinct;
using layout::SameBytes;

// Each test runs in the same order. Object and the test body fill a scene with values drawn from
// one Distinct source, the static builders read those scene fields back and lay them out as
// expected bytes, and ExpectLayout compares that with the writer and sends it through the reader.
// The expected bytes are taken from the scene, not from the order of drawing, so only the field
// order in the builders states the layout.
class NativeLayoutTest : public NativeTest {
 protected:
  // A polygon object of three vertices and two faces, everything distinct.
  int32_t Object(const std::string& name, int32_t kind = ModelType::Polygon) {
    std::vector<std::array<float, 3>> vertices;
    for (int k = 0; k < 3; ++k) vertices.push_back({d.F(), d.F(), d.F()});
    // Both faces use the same three vertices in opposite order, so their index triples 0 1 2 and 2
    // 1 0 differ in the file. The colours given here are placeholders until the face loop below
    // replaces them.
    const int32_t o = Build(name, kind, vertices, {{0, 1, 2, 0}, {2, 1, 0, 0}});
    TModel& m = *Models[o];
    m.GUID = name + "-id";
    layout::SetChannels(m.AnimModel, d);
    layout::SetMaterial(m, d);
    // C++ does not fix the order in which these three arguments are evaluated. That does no harm,
    // because the layout reads the stored axis back.
    m.Axis = TVertex(d.F(), d.F(), d.F());
    m.bend = d.F();
    m.bendjitter = d.F();
    m.bendjitterspeed = d.F();
    m.LOD = d.I();
    // Bend weights lie in an array parallel to the vertices, so they are filled over the object's
    // own vertex range.
    for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) BendVertexes[v] = d.F();
    for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
      TFaceVertex& fv = FaceVerts[f];
      for (float* t : {&fv.tx1, &fv.ty1, &fv.tx2, &fv.ty2, &fv.tx3, &fv.ty3}) *t = d.F();
      // Three colours per face; the second face repeats one of the first.
      const int32_t first = f == m.FaceStart ? NewColor() : FaceCols[f - 1].col3;
      // The first face gets colours 0, 1, 2 and the second 2, 3, 4, so an object adds five palette
      // entries, not six. A writer that did not share repeated colours would be caught by the
      // palette size.
      FaceCols[f] = {first, NewColor(), NewColor()};
    }
    return o;
  }

  // Each call steps all four channels by different amounts: seed 0 gives 10, 200, 50, 255 and seed
  // 1 gives 13, 193, 61, 254. The values stay within 0 to 255 up to seed 18, where the third is
  // 248, and the plant's three meshes reach seed 14.
  int32_t NewColor() {
    const int32_t k = colorSeed_++;
    return AddColor(10 + 3 * k, 200 - 7 * k, 50 + 11 * k, 255 - k);
  }

  // [SECTION] The layout, written from the format's tables

  // File palette: scene colours in order of first use over the objects'
  // faces, corners col1, col2, col3.
  static std::vector<int32_t> Palette(const std::vector<int32_t>& objects) {
    // Members share one palette, so every object whose faces will be laid out has to be passed in,
    // in member order.
    std::vector<int32_t> p;
    for (int32_t o : objects)
      for (int32_t f = Models[o]->FaceStart; f <= Models[o]->FaceEnd; ++f)
        for (int32_t c : {FaceCols[f].col1, FaceCols[f].col2, FaceCols[f].col3})
          if (std::find(p.begin(), p.end(), c) == p.end()) p.push_back(c);
    return p;
  }

  // The form chunk is eight 16-bit values: version 1, the class, the count and five zeros. A lone
  // polygon object has class 1, while group, plant, storm and text have class 2.
  static FileBytes Form(int32_t objectClass, int32_t count) {
    FileBytes p;
    for (int32_t v : {1, objectClass, count, 0, 0, 0, 0, 0}) p.I16(v);
    return FileBytes().Chunk("form", p);
  }

  static FileBytes Cols(const std::vector<int32_t>& palette) {
    FileBytes p;
    p.Int(static_cast<int32_t>(palette.size()));
    // Each channel is widened to double, multiplied by 255 and cut off, not rounded: 0.5 gives
    // 127.5 and is stored as 127. Rounding here would shift some bytes by one.
    for (int32_t c : palette)
      for (float v : {Colors[c].r, Colors[c].g, Colors[c].b, Colors[c].a})
        p.U8(static_cast<int>(static_cast<int64_t>(static_cast<double>(v) * 255.0) & 0xFF));
    return FileBytes().Chunk("cols", p);
  }

  // "vrt2", then "bend" for polygon objects, "lod1", "fac2"; colour fields
  // are file palette indices, or -1 without a palette.
  static FileBytes Geometry(int32_t o, const std::vector<int32_t>* palette) {
    // A null palette marks a storm: it drops the "bend" chunk and stores -1 for each colour.
    const TModel& m = *Models[o];
    FileBytes f, vrt, fac;
    for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v)
      vrt.Float(Vertexes[v].x).Float(Vertexes[v].y).Float(Vertexes[v].z).Float(BendVertexes[v]);
    f.Chunk("vrt2", vrt);
    if (palette) f.Chunk("bend", FileBytes().Float(m.bend).Float(m.bendjitter).Float(m.bendjitterspeed));
    f.Chunk("lod1", FileBytes().Int(m.LOD));
    for (int32_t k = m.FaceStart; k <= m.FaceEnd; ++k) {
      const TFaceVertex& v = FaceVerts[k];
      // The scene holds vertex numbers that count over all objects, and the file counts from the
      // object's own first vertex. For an object starting at vertex 40, vertex 42 is stored as 2.
      fac.Int(v.v1 - m.VertexStart).Int(v.v2 - m.VertexStart).Int(v.v3 - m.VertexStart);
      // A colour absent from the palette would come out as the palette's size, one past its last
      // entry, so the palette must be built from these same objects.
      for (int32_t c : {FaceCols[k].col1, FaceCols[k].col2, FaceCols[k].col3})
        fac.Int(palette ? static_cast<int32_t>(std::find(palette->begin(), palette->end(), c) - palette->begin()) : -1);
      fac.Float(v.tx1).Float(v.ty1).Float(v.tx2).Float(v.ty2).Float(v.tx3).Float(v.ty3);
    }
    return f.Chunk("fac2", fac);
  }

  // The nine object chunks.
  static FileBytes ObjectChunks(int32_t o, const std::vector<int32_t>& palette) {
    const TModel& m = *Models[o];
    FileBytes f, ani, mat;
    f.Chunk("name", FileBytes().Text(m.name));
    f.Chunk("guid", FileBytes().Text(m.GUID));
    // A missing channel still takes its full record of zeros, which keeps the later channels at
    // fixed places.
    for (const auto& c : m.AnimModel) layout::PutChannel(ani, c.get());
    f.Chunk("ani2", ani);
    layout::PutMaterial(mat, m);
    f.Chunk("mat7", mat);
    f.Chunk("axis", FileBytes().Float(m.Axis.x).Float(m.Axis.y).Float(m.Axis.z));
    return f.Add(Geometry(o, &palette));
  }

  // "moid" and the object chunks of each member, in order.
  static FileBytes Members(const std::vector<int32_t>& members, const std::vector<int32_t>& palette) {
    FileBytes f;
    // The member's GUID stands twice, in "moid" and again in the "guid" chunk. The order of this
    // list also gives the ordinals by which group slots, plant parts and glyphs name their mesh.
    for (int32_t o : members) f.Chunk("moid", FileBytes().Text(Models[o]->GUID)).Add(ObjectChunks(o, palette));
    return f;
  }

  static FileBytes Head(int32_t objectClass, int32_t count) {
    return FileBytes().Header().Add(Form(objectClass, count));
  }

  // [SECTION] Checks

  // Written bytes equal the layout; loaded (with the originals retired, so
  // nothing links) and written again, they are the same bytes once more.
  void ExpectLayout(int32_t object, const FileBytes& want, const std::vector<int32_t>& retire,
                    const std::function<void(int32_t)>& afterLoad = {}) {
    // This is an EXPECT, so the reader is still tried when the writer's bytes are wrong, and it is
    // fed the expected bytes, not the written ones. The write has to come before Retire, which
    // marks the source objects deleted.
    EXPECT_TRUE(SameBytes(Write(object), want.d));
    Retire(retire);
    const int32_t back = Load(want.d);
    // Stops the helper before a failed load's result is used as an index into Models.
    ASSERT_GE(back, 6);
    // Lets a test restore by hand what the reader does not bring back, before the second save is
    // compared.
    if (afterLoad) afterLoad(back);
    EXPECT_TRUE(SameBytes(Write(back), want.d)) << "saved again after loading";
  }

  // Shared by all makers of one test, so a value given to one mesh does not turn up in another or
  // in the record around them. GoogleTest builds a new fixture for each test, so the ints start at
  // 1001 and the floats at 0.5 every time.
  Distinct d;
  int32_t colorSeed_ = 0;
};

TEST_F(NativeLayoutTest, Polygon) {
  const int32_t o = Object("poly");
  const auto palette = Palette({o});
  ASSERT_EQ(palette.size(), 5u);
  FileBytes want = Head(1, 1);
  want.Add(Cols(palette)).Add(ObjectChunks(o, palette));
  ExpectLayout(o, want, {o});
}

TEST_F(NativeLayoutTest, Group) {
  const int32_t a = Object("A"), b = Object("B");
  const int32_t g = Container("grp", ModelType::Group);
  // Slots 0..3 show A, B, A and B; slot 3 is deleted. Slot 1 lacks its
  // fourth channel.
  for (int32_t s = 0; s < 4; ++s) {
    auto slot = std::make_shared<TGroup>();
    slot->Model = s % 2 == 0 ? a : b;
    slot->Visible = d.I();
    layout::SetChannels(slot->AnimGroup, d);
    layout::SetMaterial(*slot, d);
    slot->red3 = d.F();
    slot->green3 = d.F();
    slot->blue3 = d.F();
    for (TVertex* v : {&slot->Scale, &slot->Rotate, &slot->BRotate, &slot->Move}) *v = TVertex(d.F(), d.F(), d.F());
    Models[g]->GroupObjects[s] = slot;
  }
  // Has to follow SetChannels, which fills every channel. The layout then expects 28 zero bytes in
  // this place.
  Models[g]->GroupObjects[1]->AnimGroup[3].reset();
  Models[g]->GroupObjects[3]->Deleted = 1;

  const auto palette = Palette({a, b});
  FileBytes gr11;
  gr11.Counted("grp").Int(3);
  // Ordinals count within the member list A, B, not over scene objects. The third slot shows A
  // again and so repeats 0, while A's chunks are written once.
  const int32_t ordinals[3] = {0, 1, 0};
  for (int32_t s = 0; s < 3; ++s) {
    const TGroup& slot = *Models[g]->GroupObjects[s];
    gr11.Int(ordinals[s]).Int(slot.Visible);
    for (const auto& c : slot.AnimGroup) layout::PutChannel(gr11, c.get());
    layout::PutMaterial(gr11, slot);
    gr11.Float(slot.red3).Float(slot.green3).Float(slot.blue3);
    for (const TVertex& v : {slot.Scale, slot.Rotate, slot.BRotate, slot.Move}) gr11.Float(v.x).Float(v.y).Float(v.z);
  }
  // The count is 3 because the deleted fourth slot is left out of the file.
  FileBytes want = Head(2, 3);
  want.Chunk("guin", FileBytes().Int(4)).Add(Cols(palette)).Add(Members({a, b}, palette));
  // The size field is 269: 3 name bytes, 8 for the name length and slot count, and 86 per slot. A
  // slot is 86 four-byte values (2 for ordinal and visibility, 35 for five channels, 34 material,
  // 3 colour, 12 vectors), so the field counts values there, not bytes.
  want.Text("gr11").Int(3 + 8 + 86 * 3).Add(gr11);
  ExpectLayout(g, want, {a, b});
}

TEST_F(NativeLayoutTest, Plant) {
  const int32_t p = Container("bush", ModelType::Plant);
  TTree& tree = *Models[p]->TreeObject;
  tree.seed = d.I();
  tree.age = d.I();
  // Parts 0, 1 and 3; part 2 was never given a mesh. Colours are kept in
  // hundredths, each a different one.
  std::vector<int32_t> meshes;
  int32_t hundredths = 11;
  for (int32_t k : {0, 1, 3}) {
    auto part = std::make_shared<TTreePart>();
    part->model = Object("part" + std::to_string(k));
    meshes.push_back(part->model);
    for (int32_t* v : {&part->visible, &part->ysizetype, &part->ysizefrom, &part->ysizeto, &part->xzsizetype,
                       &part->xzsizefrom, &part->xzsizeto, &part->xbend, &part->zbend, &part->ybendstart,
                       &part->ybendend, &part->twist, &part->count, &part->ystart, &part->yEnd, &part->rndFactor})
      *v = d.I();
    for (float* c : {&part->red, &part->green, &part->blue}) *c = static_cast<float>(hundredths++) / 100.0f;
    part->red3 = d.F();
    part->green3 = d.F();
    part->blue3 = d.F();
    for (int32_t& v : part->profile) v = d.I();
    tree.Part[static_cast<size_t>(k)] = part;
  }

  const auto palette = Palette(meshes);
  FileBytes tre2;
  tre2.Counted("bush").Int(3).Int(tree.seed).Int(tree.age);
  int32_t running = 0;
  for (int32_t k : {0, 1, 3}) {
    const TTreePart& t = *tree.Part[static_cast<size_t>(k)];
    // Both the part's index and its running mesh ordinal are stored, and they part ways after the
    // gap: part 3 is written as 3, then 2.
    tre2.Int(k).Int(running++).Int(t.visible);
    for (int32_t v : {t.ysizetype, t.ysizefrom, t.ysizeto, t.xzsizetype, t.xzsizefrom, t.xzsizeto, t.xbend,
                      t.zbend, t.ybendstart, t.ybendend, t.twist, t.count, t.ystart, t.yEnd})
      tre2.Int(v);
    // Colours are whole hundredths in the file. Rounding is needed because a float such as 0.11
    // times 100 may fall just below 11, and cutting it off would give 10.
    for (float c : {t.red, t.green, t.blue}) tre2.Int(static_cast<int32_t>(std::lround(c * 100.0f)));
    tre2.Float(t.red3).Float(t.green3).Float(t.blue3);
    for (int32_t v : t.profile) tre2.Int(v);
    tre2.Int(t.rndFactor);
  }
  // The form count stays 0 for a plant; the number of parts stands in "tre2" itself.
  FileBytes want = Head(2, 0);
  want.Chunk("guin", FileBytes().Int(4)).Add(Cols(palette)).Add(Members(meshes, palette));
  // The size field is 98: 4 name bytes, 16 for the name length, part count, seed and age, and 26
  // for each of three parts.
  want.Text("tre2").Int(4 + 16 + 26 * 3).Add(tre2);
  // The profile of part 0 is stored but not read back.
  ExpectLayout(p, want, meshes, [&tree](int32_t back) {
    // Only part 0 gets this help, so the profiles of parts 1 and 3 must survive the load by
    // themselves.
    Models[back]->TreeObject->Part[0]->profile = tree.Part[0]->profile;
  });
}

TEST_F(NativeLayoutTest, Storm) {
  // A storm has geometry of its own, unlike the other kinds of class 2. Object also gives it
  // channels, a material and an axis, none of which the storm layout contains.
  const int32_t s = Object("rain", ModelType::Storm);
  TStormDefine& sd = *Models[s]->StormDefs;
  // LastEmit gets a value too but has no place in "stdf", so a writer that stored it would change
  // the bytes.
  for (int32_t* v : {&sd.Emit, &sd.EmitRandom, &sd.emitrate, &sd.life, &sd.lifeRandom, &sd.FlatFacing,
                     &sd.Additive, &sd.ParticleA, &sd.ParticleB, &sd.ABMix, &sd.scalekind, &sd.alphakind,
                     &sd.rotatekind, &sd.LastEmit})
    *v = d.I();
  for (float* v : {&sd.gravity, &sd.windfx, &sd.ABTime, &sd.ABStart, &sd.ABRotStart, &sd.ABEnd, &sd.ABWidth,
                   &sd.ABRandom, &sd.scaleTime, &sd.scaleStart, &sd.scaleRotStart, &sd.scaleEnd,
                   &sd.scaleWidth, &sd.ScaleRandom, &sd.alphaTime, &sd.alphaStart, &sd.alphaRotStart,
                   &sd.alphaEnd, &sd.alphaWidth, &sd.alphaRandom, &sd.rotateTime, &sd.rotateStart,
                   &sd.rotateRotStart, &sd.rotateEnd, &sd.rotateWidth, &sd.rotateRandom, &sd.xmov, &sd.ymov,
                   &sd.zmov, &sd.xmovrand, &sd.ymovrand, &sd.zmovrand, &sd.colMiddle, &sd.colMiddle2,
                   &sd.colARed, &sd.colAGreen, &sd.colABlue, &sd.colARandom, &sd.colBRed, &sd.colBGreen,
                   &sd.colBBlue, &sd.colBRandom, &sd.colCRed, &sd.colCGreen, &sd.colCBlue, &sd.colCRandom,
                   &sd.colArDiff, &sd.colAgDiff, &sd.colAbDiff, &sd.colBrDiff, &sd.colBgDiff, &sd.colBbDiff})
    *v = d.F();

  const std::string name = "rain", guid = Models[s]->GUID;
  FileBytes stdf;
  stdf.Int(sd.Emit).Int(sd.EmitRandom).Int(sd.emitrate).Int(sd.life).Int(sd.lifeRandom);
  stdf.Float(sd.gravity).Float(sd.windfx);
  stdf.Int(sd.FlatFacing).Int(sd.Additive).Int(sd.ParticleA).Int(sd.ParticleB).Int(sd.ABMix);
  stdf.Float(sd.ABTime).Float(sd.ABStart).Float(sd.ABRotStart).Float(sd.ABEnd).Float(sd.ABWidth).Float(sd.ABRandom);
  stdf.Int(sd.scalekind);
  stdf.Float(sd.scaleTime).Float(sd.scaleStart).Float(sd.scaleRotStart).Float(sd.scaleEnd).Float(sd.scaleWidth)
      .Float(sd.ScaleRandom);
  stdf.Int(sd.alphakind);
  stdf.Float(sd.alphaTime).Float(sd.alphaStart).Float(sd.alphaRotStart).Float(sd.alphaEnd).Float(sd.alphaWidth)
      .Float(sd.alphaRandom);
  stdf.Int(sd.rotatekind);
  stdf.Float(sd.rotateTime).Float(sd.rotateStart).Float(sd.rotateRotStart).Float(sd.rotateEnd)
      .Float(sd.rotateWidth).Float(sd.rotateRandom);
  stdf.Float(sd.xmov).Float(sd.ymov).Float(sd.zmov).Float(sd.xmovrand).Float(sd.ymovrand).Float(sd.zmovrand);
  stdf.Float(sd.colMiddle).Float(sd.colMiddle2);
  stdf.Float(sd.colARed).Float(sd.colAGreen).Float(sd.colABlue).Float(sd.colARandom);
  stdf.Float(sd.colBRed).Float(sd.colBGreen).Float(sd.colBBlue).Float(sd.colBRandom);
  stdf.Float(sd.colCRed).Float(sd.colCGreen).Float(sd.colCBlue).Float(sd.colCRandom);
  stdf.Float(sd.colArDiff).Float(sd.colAgDiff).Float(sd.colAbDiff).Float(sd.colBrDiff).Float(sd.colBgDiff)
      .Float(sd.colBbDiff);
  // Guards the hand-written list against a dropped or doubled field: 13 ints and 52 floats make 65
  // values of 4 bytes.
  ASSERT_EQ(stdf.d.size(), 260u);

  FileBytes want = Head(2, 0);
  // The size field is 15 here: 4 for "rain", 7 for "rain-id" and a single 4, although two counted
  // strings follow.
  want.Text("strm").Int(static_cast<int32_t>(name.size() + 4 + guid.size())).Counted(name).Counted(guid);
  want.Add(Geometry(s, nullptr)).Chunk("stdf", stdf);
  // A loaded storm is not locked and takes no identity from the file; its
  // faces, without a palette, read back in one colour.
  ExpectLayout(s, want, {s}, [&guid](int32_t back) { Models[back]->GUID = guid; });
}

TEST_F(NativeLayoutTest, Text) {
  const int32_t a = Object("glyph A"), b = Object("glyph B");
  const int32_t t = Container("label", ModelType::Text);
  auto defs = std::make_shared<TFontDefine>();
  defs->Init();
  for (int32_t* v : {&defs->fontAscender, &defs->fontCapsline, &defs->fontDescender, &defs->fontXHeight,
                     &defs->fontCrossline1, &defs->fontCrossline2, &defs->fontCharWidth})
    *v = d.I();
  // Covers a glyph with both weights (33), one with only the plain mesh (40) and one with only the
  // bold (95), with each mesh used twice.
  defs->model[33] = a;
  defs->boldModel[33] = b;
  defs->model[40] = b;
  defs->boldModel[95] = a;
  Models[t]->FontDefs = defs;

  const auto palette = Palette({a, b});
  FileBytes font;
  font.Counted("label").Int(4);
  // The file order of these metrics differs from the order in which they were filled above, so it
  // must be kept as listed.
  for (int32_t v : {defs->fontXHeight, defs->fontAscender, defs->fontDescender, defs->fontCrossline1,
                    defs->fontCrossline2, defs->fontCharWidth, defs->fontCapsline})
    font.Int(v);
  // Four entries of three ints: bold flag, glyph index, mesh ordinal. They run by glyph index with
  // plain before bold, so 1, 33, 1 is the bold glyph 33 shown by the second mesh.
  for (int32_t v : {0, 33, 0, 1, 33, 1, 0, 40, 1, 1, 95, 0}) font.Int(v);
  FileBytes want = Head(2, 4);
  want.Chunk("guin", FileBytes().Int(4)).Add(Cols(palette)).Add(Members({a, b}, palette));
  // The size field is 357: 5 name bytes, 8 for the name length and entry count, and 86 per entry.
  // That is the figure used for a group slot, though an entry here holds three ints, so it cannot
  // be worked out from the record.
  want.Text("font").Int(5 + 8 + 86 * 4).Add(font);
  ExpectLayout(t, want, {a, b});
}

}  // namespace
