// Every older chunk, loaded with a value of its own in each field it
// carries: the values land in the fields they name, the fields it lacks take
// the values listed for that chunk, and every other field keeps its value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "native_layout.h"

namespace {

using layout::Block;
using layout::Distinct;
using layout::Mat;

// Material values by name, as a load should leave them.
using Values = std::map<std::string, double>;
using Fill = std::function<void(Values&)>;

void Set(Values& v, std::initializer_list<Mat> fields, double value) {
  for (const Mat& f : fields) v[f.name] = value;
}

// The image fields of a block that has none.
void ImageFields(Values& v) {
  using namespace layout;
  Set(v, {kImage1x, kImage1y, kImage1width, kImage1height, kImage2width, kImage2height}, 0);
  Set(v, {kImage2x, kImage2y}, 99);
}
// Copies sizes that are already in the map, so it has to run after the older block has gone in.
// Run earlier in the "mat6" case, it would copy the width and height of the "mat7" block instead.
void SecondImageFromFirst(Values& v) {
  v["image2width"] = v["image1width"];
  v["image2height"] = v["image1height"];
}
void Grp5(Values& v) {
  using namespace layout;
  ImageFields(v);
  Set(v, {kData3, kData4, kSmooth, kInvert, kRaise, kSAlpha, kBump, kFade}, 0);
  Set(v, {kRed2, kGreen2, kBlue2}, 255);
}
void Grp3(Values& v) {
  using namespace layout;
  Grp5(v);
  Set(v, {kAlpha}, 1.0);
  Set(v, {kMaterial, kData1, kData2}, 0);
}

// The block's values in file order, each the next distinct value; the same
// values go into `expect` under their names.
FileBytes PutBlock(const Block& block, Distinct& d, Values& expect) {
  FileBytes p;
  for (const Mat& f : block) {
    // A field whose `model` is unset is a float. Both arms write four bytes, so a block's size is
    // four times its field count: the 31 fields of "mat6" give 124 bytes.
    if (!f.model) {
      const float a = d.F();
      p.Float(a);
      expect[f.name] = a;
    } else {
      const int32_t i = d.I();
      p.Int(i);
      expect[f.name] = i;
    }
  }
  return p;
}

// Serves both TModel and TGroup. It walks the full field list and reads `expect` with at(), which
// throws on a missing name, so the map must first be filled for the whole of kM34, from a "mat7"
// block or from a fresh TGroup.
template <class T>
void ExpectMaterial(const T& t, const Values& expect) {
  for (const Mat& f : layout::kM34) EXPECT_EQ(layout::Get(t, f), expect.at(f.name)) << f.name;
}

class NativeOlderChunksTest : public NativeTest {
 protected:
  Distinct d;
};

// Each case loads one object holding two material chunks, "mat7" and then the older one. The
// expected map is built in the same order: a field in both ends up with the older value, and a
// field that neither the older block nor the Fill names keeps the one from "mat7".
TEST_F(NativeOlderChunksTest, ObjectMaterialChunks) {
  using namespace layout;
  struct Case {
    const char* tag;
    const Block& block;
    size_t bytes;
    Fill lacking;
  };
  // "mat3" and "mat2" share a block of ten fields, 40 bytes, and differ in the rest: "mat3" resets
  // the image fields and kIs2Sided, while the empty Fill of "mat2" leaves them alone.
  const Case cases[] = {
      {"mat6", kM31, 124, SecondImageFromFirst},
      {"mat5", kM25, 100, ImageFields},
      {"mat4", kM20, 80, [](Values& v) { ImageFields(v); Set(v, {kData4}, 0); }},
      {"mat3", kM10, 40, [](Values& v) { ImageFields(v); Set(v, {kIs2Sided}, 0); }},
      {"mat2", kM10, 40, {}},
      {"mat1", kM6, 24, ImageFields},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // A "mat7" first gives every field a value the older chunk must keep
    // unless it names the field.
    Values expect;
    const FileBytes mat7 = PutBlock(kM34, d, expect);
    const FileBytes older = PutBlock(c.block, d, expect);
    ASSERT_EQ(older.d.size(), c.bytes);
    if (c.lacking) c.lacking(expect);
    FileBytes f;
    f.Header().Form().Chunk("name", FileBytes().Text("m")).Chunk("mat7", mat7).Chunk(c.tag, older);
    f.Chunk("vrt2", FileBytes()).Chunk("fac2", FileBytes());
    const int32_t m = Load(f.d);
    ASSERT_GE(m, 6);
    ExpectMaterial(*Models[m], expect);
  }
}

TEST_F(NativeOlderChunksTest, GroupChunks) {
  using namespace layout;
  struct Case {
    const char* tag;
    int32_t channelBytes;  // per channel record; 0: none
    const Block* block;    // null: none
    size_t recordBytes;
    Fill lacking;
  };
  // A record is 8 bytes for ordinal and visibility, five channels, the material block and 48 bytes
  // of transforms. For "gr10" that is 8 + 5 * 28 + 34 * 4 + 48 = 332; for "grup", with neither
  // channels nor material, it is 8 + 48 = 56.
  const Case cases[] = {
      {"gr10", 28, &kM34, 332, {}},
      {"grp9", 28, &kM31, 320, SecondImageFromFirst},
      {"grp8", 20, &kM31, 280, SecondImageFromFirst},
      {"grp7", 20, &kM25, 256, ImageFields},
      {"grp6", 20, &kM20, 236, [](Values& v) { ImageFields(v); Set(v, {kData4, kSAlpha}, 0); }},
      {"grp5", 20, &kM11, 200, Grp5},
      {"grp4", 20, &kM10, 196, Grp5},
      {"grp3", 20, &kM6, 180, Grp3},
      {"grp2", 0, &kM6, 80, Grp3},
      {"grup", 0, nullptr, 56, [](Values& v) {
         Grp3(v);
         // With no material in the record, the six fields that even "grp3" and "grp2" carry need
         // values too; kCastShadow is the one set to 1.
         Set(v, {kIsLight, kIsFauxLight, kIsGlass, kReflect, kShine}, 0);
         Set(v, {kCastShadow}, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Two members, then two records naming them in reverse order.
    FileBytes f;
    f.Header().Form().Chunk("cols", FileBytes().Int(1).U8(9).U8(8).U8(7).U8(255));
    for (const char* id : {"M0", "M1"}) {
      f.Chunk("moid", FileBytes().Text(id)).Chunk("name", FileBytes().Text(id));
      f.Chunk("vert", FileBytes().Float(0).Float(0).Float(0).Float(1).Float(0).Float(0).Float(0).Float(1).Float(0));
      f.Chunk("face", FileBytes().Int(0).Int(1).Int(2).Int(0).Int(0).Int(0));
    }
    struct Record {
      int32_t ordinal, visible;
      std::array<std::array<float, 7>, 5> channels;  // speed, fSpeed, wave, reverse, send, scale, offset
      Values material;
      std::array<float, 12> transforms;
    };
    Record records[2];
    FileBytes chunk;
    chunk.Counted("old group").Int(2);
    for (int32_t r = 0; r < 2; ++r) {
      Record& rec = records[r];
      FileBytes bytes;
      // Record 0 names member 1 and record 1 names member 0, so a reader that ignored the ordinal
      // would be caught.
      rec.ordinal = 1 - r;
      rec.visible = d.I();
      bytes.Int(rec.ordinal).Int(rec.visible);
      for (auto& ch : rec.channels) {
        const int32_t speed = d.I(), wave = d.I(), reverse = d.I(), send = d.I();
        const float fSpeed = d.F() + 0.125f;  // not a whole number: it is kept as read
        // Scale 1 and offset 0 are what a 20-byte channel should load with; a 28-byte one replaces
        // both below.
        ch = {static_cast<float>(speed), fSpeed, static_cast<float>(wave), static_cast<float>(reverse),
              static_cast<float>(send), 1.0f, 0.0f};
        if (c.channelBytes == 0) continue;
        bytes.Int(speed).Float(fSpeed).Int(wave).Int(reverse).Int(send);
        if (c.channelBytes == 28) {
          ch[5] = d.F();
          ch[6] = d.F();
          bytes.Float(ch[5]).Float(ch[6]);
        }
      }
      const TGroup fresh;
      // A fresh TGroup supplies the value of a field that neither the block nor the Fill names.
      // The block goes in next and the Fill last, the order SecondImageFromFirst depends on.
      for (const Mat& m : kM34) rec.material[m.name] = Get(fresh, m);
      if (c.block) bytes.Add(PutBlock(*c.block, d, rec.material));
      if (c.lacking) c.lacking(rec.material);
      for (float& t : rec.transforms) bytes.Float(t = d.F());
      ASSERT_EQ(bytes.d.size(), c.recordBytes);
      chunk.Add(bytes);
    }
    f.Chunk(c.tag, chunk);

    const int32_t g = Load(f.d);
    ASSERT_GE(g, 8);
    const TModel& group = *Models[g];
    EXPECT_EQ(group.nType, ModelType::Group);
    // GroupObjectCount holds the index of the last slot, so two records give 1.
    EXPECT_EQ(group.GroupObjectCount, 1);
    EXPECT_EQ(group.filename, "test.3do");
    for (int32_t r = 0; r < 2; ++r) {
      SCOPED_TRACE(r);
      const Record& rec = records[r];
      const TGroup& slot = *group.GroupObjects[static_cast<size_t>(r)];
      // The members are built just before the group, at g - 2 and g - 1. Record 0 has ordinal 1,
      // so its slot points at g - 1.
      EXPECT_EQ(slot.Model, g - 2 + rec.ordinal);
      EXPECT_EQ(std::tuple(slot.Visible, slot.Deleted), std::tuple(rec.visible, 0));
      for (size_t k = 0; k < 5; ++k) {
        const TAnim& a = *slot.AnimGroup[k];
        const auto& ch = rec.channels[k];
        if (c.channelBytes == 0) {
          EXPECT_EQ(std::tuple(a.speed, a.fSpeed, a.send, a.scale, a.timeoffset), std::tuple(0, 0.0f, 0, 1.0f, 0));
          continue;
        }
        EXPECT_EQ(std::tuple(a.speed, a.fSpeed, a.wave, a.reverse, a.send, a.scale, a.offset),
                  std::tuple(static_cast<int32_t>(ch[0]), ch[1], static_cast<int32_t>(ch[2]),
                             static_cast<int32_t>(ch[3]), static_cast<int32_t>(ch[4]), ch[5], ch[6]));
        // The time offset is not in the file, so a range is the most that can be checked. Without
        // channels it is 0.
        EXPECT_TRUE(a.timeoffset >= 0 && a.timeoffset <= 1000) << a.timeoffset;
      }
      ExpectMaterial(slot, rec.material);
      EXPECT_EQ(std::tuple(slot.red3, slot.green3, slot.blue3), std::tuple(1.0f, 1.0f, 1.0f));
      // The twelve floats are four triples in this order, so Move.x, for example, is
      // transforms[9].
      const TVertex* v[4] = {&slot.Scale, &slot.Rotate, &slot.BRotate, &slot.Move};
      for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(std::tuple(v[k]->x, v[k]->y, v[k]->z),
                  std::tuple(rec.transforms[3 * k], rec.transforms[3 * k + 1], rec.transforms[3 * k + 2]))
            << k;
    }
  }
}

// "vert", "face" and "anim" in one object; "tree" over two such objects.
TEST_F(NativeOlderChunksTest, GeometryChannelAndPlantChunks) {
  FileBytes f;
  f.Header().Form();
  f.Chunk("cols", FileBytes().Int(3).U8(1).U8(2).U8(3).U8(255).U8(4).U8(5).U8(6).U8(255).U8(7).U8(8).U8(9).U8(255));
  std::vector<std::array<float, 3>> vertices;
  for (int k = 0; k < 4; ++k) vertices.push_back({d.F(), d.F(), d.F()});
  const float fSpeeds[5] = {2.75f, -3.25f, 0.5f, -0.75f, 7.0f};
  // The loop refills this for P1, so afterwards it holds the second object's values; that is why
  // the channel check reads first + 1.
  std::array<std::array<int32_t, 4>, 5> channels;  // speed, wave, reverse, send
  for (const char* id : {"P0", "P1"}) {
    f.Chunk("moid", FileBytes().Text(id)).Chunk("name", FileBytes().Text(id));
    FileBytes anim, vert;
    for (size_t k = 0; k < 5; ++k) {
      for (int32_t& v : channels[k]) v = d.I();
      anim.Int(channels[k][0]).Float(fSpeeds[k]).Int(channels[k][1]).Int(channels[k][2]).Int(channels[k][3]);
    }
    f.Chunk("anim", anim);
    for (const auto& v : vertices) vert.Float(v[0]).Float(v[1]).Float(v[2]);
    f.Chunk("vert", vert);
    // Faces (3, 1, 0) and (2, 3, 1); corner colours name file entries 2, 0, 1
    // and 1, 2, 0.
    f.Chunk("face", FileBytes().Int(3).Int(1).Int(0).Int(2).Int(0).Int(1).Int(2).Int(3).Int(1).Int(1).Int(2).Int(0));
  }
  FileBytes tree;
  const int32_t seed = d.I(), age = d.I();
  tree.Counted("bush").Int(2).Int(seed).Int(age);
  std::array<std::array<int32_t, 26>, 2> parts;
  for (size_t j = 0; j < 2; ++j) {
    // The int after the part number is an arbitrary value here, yet part j is expected to use
    // object first + j: the member follows from the record's position.
    for (int32_t& v : parts[j]) v = d.I();
    parts[j][0] = j == 0 ? 3 : 0;  // part numbers 3 and 0
    for (size_t k = 0; k < 5; ++k) parts[j][20 + k] = 10 * static_cast<int32_t>(j + k) + 5;  // percent
    for (int32_t v : parts[j]) tree.Int(v);
  }
  f.Chunk("tree", tree);

  const int32_t plant = Load(f.d);
  ASSERT_GE(plant, 8);
  const int32_t first = plant - 2;
  for (int32_t m : {first, first + 1}) {
    SCOPED_TRACE(m);
    const TModel& o = *Models[m];
    EXPECT_EQ(o.nType, ModelType::Polygon);
    // VertexEnd and FaceEnd are inclusive, so four vertices give a difference of 3 and two faces a
    // difference of 1.
    ASSERT_EQ(o.VertexEnd - o.VertexStart, 3);
    for (int32_t k = 0; k < 4; ++k) {
      const TVertexSel& v = Vertexes[o.VertexStart + k];
      EXPECT_EQ(std::tuple(v.x, v.y, v.z), std::tuple(vertices[k][0], vertices[k][1], vertices[k][2]));
    }
    ASSERT_EQ(o.FaceEnd - o.FaceStart, 1);
    const TFaceVertex& f0 = FaceVerts[o.FaceStart];
    const TFaceVertex& f1 = FaceVerts[o.FaceStart + 1];
    // File corners count from the object's own first vertex, while the store counts over all
    // objects, so corner 3 becomes VertexStart + 3.
    EXPECT_EQ(std::tuple(f0.v1, f0.v2, f0.v3), std::tuple(o.VertexStart + 3, o.VertexStart + 1, o.VertexStart));
    EXPECT_EQ(std::tuple(f1.v1, f1.v2, f1.v3), std::tuple(o.VertexStart + 2, o.VertexStart + 3, o.VertexStart + 1));
    EXPECT_EQ(std::tuple(f1.tx1, f1.ty1, f1.tx2, f1.ty2, f1.tx3, f1.ty3), std::tuple(0.f, 0.f, 1.f, 0.f, 0.f, 1.f));
    const int32_t c0 = AddColor(1, 2, 3, 255), c1 = AddColor(4, 5, 6, 255), c2 = AddColor(7, 8, 9, 255);
    const TFaceColor& k0 = FaceCols[o.FaceStart];
    const TFaceColor& k1 = FaceCols[o.FaceStart + 1];
    EXPECT_EQ(std::tuple(k0.col1, k0.col2, k0.col3, k1.col1, k1.col2, k1.col3), std::tuple(c2, c0, c1, c1, c2, c0));
  }
  // The channels of the second object; fSpeed truncated toward zero.
  const float whole[5] = {2.0f, -3.0f, 0.0f, 0.0f, 7.0f};
  for (size_t k = 0; k < 5; ++k) {
    const TAnim& a = *Models[first + 1]->AnimModel[k];
    EXPECT_EQ(std::tuple(a.speed, a.fSpeed, a.wave, a.reverse, a.send, a.scale, a.offset),
              std::tuple(channels[k][0], whole[k], channels[k][1], channels[k][2], channels[k][3], 1.0f, 0.0f));
  }

  const TTree& t = *Models[plant]->TreeObject;
  EXPECT_EQ(std::tuple(t.seed, t.age), std::tuple(seed, age));
  for (size_t j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    const auto& r = parts[j];
    // Parts sit in the slot of their number, not in file order: the first record is in slot 3, the
    // second in slot 0.
    ASSERT_TRUE(t.Part[static_cast<size_t>(r[0])]);
    const TTreePart& p = *t.Part[static_cast<size_t>(r[0])];
    EXPECT_EQ(p.model, first + static_cast<int32_t>(j));
    const int32_t got[16] = {p.visible, p.ysizetype, p.ysizefrom, p.ysizeto, p.xzsizetype, p.xzsizefrom,
                             p.xzsizeto, p.xbend, p.zbend, p.ybendstart, p.ybendend, p.twist,
                             p.count, p.ystart, p.yEnd, p.rndFactor};
    // got[0] to got[14] match the stored ints 2 to 16. Ints 17 to 19 are the colours, 20 to 24 the
    // profile, and 25 is rndFactor, checked on its own below.
    for (size_t k = 0; k < 15; ++k) EXPECT_EQ(got[k], r[2 + k]) << k;
    EXPECT_EQ(got[15], r[25]);
    // The stored colours are not read: an older part is white.
    EXPECT_EQ(std::tuple(p.red, p.green, p.blue, p.red3, p.green3, p.blue3),
              std::tuple(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f));
    if (r[0] > 0) {
      for (size_t k = 0; k < 5; ++k) EXPECT_EQ(p.profile[k], r[20 + k]) << k;
      // The tree's own profile rows start at part 1, so part 3 uses row 2. Percentages become
      // fractions: the stored 5 is 0.05 in column 0, and the next one, 15, is 0.15 in column 25.
      EXPECT_NEAR(t.profile[r[0] - 1][0], r[20] * 0.01, 1e-5);
      EXPECT_NEAR(t.profile[r[0] - 1][25], r[21] * 0.01, 1e-5);
    } else {
      for (int32_t v : p.profile) EXPECT_EQ(v, 0);  // part 0 ignores its profile
    }
  }
}

}  // namespace
