// The builder's word splitter, its .b3d chunk stack and the .vox voxel record.

#include <gtest/gtest.h>

#include "import_fixture.h"
#include "model/builder.h"
#include "model/import_vox.h"
#include "platform/memory_stream.h"

TEST(GetCommandTest, SplitsAtFirstSeparatorButNeverTheLastCharacter) {
  struct Case {
    const char* text;
    const char* sep;
    const char* word;
    const char* rest;
  };
  const Case cases[] = {
      {"v 1.5 2 3", " ", "v", "1.5 2 3"},
      {"3", " ", "3", ""},
      {"3 ", " ", "3 ", ""},        // a trailing separator stays in the word
      {" v 1", " ", " v", "1"},     // a leading blank is part of the word
      {" v", " ", "", "v"},         // only the first character separates
      {"12/7/4", "/", "12", "7/4"},
      {"v\t1 2", " ", "v\t1", "2"},  // only the named separator splits
      {"", " ", "", ""},
  };
  TmodelData b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    b.out = "stale";
    EXPECT_EQ(b.GetCommand(c.text, c.sep), c.word);
    EXPECT_EQ(b.out, c.rest);
  }
}

TEST(B3dChunkTest, WalksNestedChunksAndSkipsTheirRest) {
  Bytes node;
  node.CText("ab").Float(2.5f).Text("TRIS").Int(8).Int(7).Int(9);
  Bytes file;
  file.Text("BB3D").Int(static_cast<int32_t>(4 + 8 + node.Size())).Int(1);
  file.Text("NODE").Int(static_cast<int32_t>(node.Size())).Add(node);
  file.Int(-77);  // after the file chunk
  platform::MemoryStream s(file.d);
  TmodelData b;
  b.b3d_tos = 5;
  b.b3dSetFile(&s);
  EXPECT_EQ(b.b3d_tos, 0);
  EXPECT_EQ(b.b3dChunkSize(), 0);  // nothing open

  EXPECT_EQ(b.b3dReadChunk(), "BB3D");
  EXPECT_EQ(b.b3dChunkSize(), static_cast<int32_t>(4 + 8 + node.Size()));
  EXPECT_EQ(b.b3dReadInt(), 1);
  EXPECT_EQ(b.b3dReadChunk(), "NODE");
  EXPECT_EQ(b.b3d_tos, 2);
  EXPECT_EQ(b.b3dReadString(), "ab");
  EXPECT_EQ(b.b3dReadFloat(), 2.5f);
  EXPECT_EQ(b.b3dReadChunk(), "TRIS");
  EXPECT_EQ(b.b3dChunkSize(), 8);
  EXPECT_EQ(b.b3dReadByte(), 7);
  EXPECT_EQ(b.b3dChunkSize(), 7);
  b.b3dExitChunk();  // skips the unread rest
  EXPECT_EQ(b.b3dChunkSize(), 0);
  b.b3dExitChunk();
  b.b3dExitChunk();
  EXPECT_EQ(b.b3d_tos, 0);
  EXPECT_EQ(b.b3dReadInt(), -77);
  b.b3dExitChunk();  // nothing open: nothing happens
  EXPECT_EQ(b.b3d_tos, 0);
}

TEST(B3dChunkTest, DamagedSizesNeverLeaveTheParentOrTheData) {
  struct Case {
    const char* name;
    int32_t innerSize;
    int32_t left;  // bytes left in the inner chunk right after opening it
  };
  // The outer chunk holds 12 bytes: the inner header (8) and 4 content bytes.
  const Case cases[] = {{"fits", 4, 4}, {"past the parent", 400, 4}, {"negative", -20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file;
    file.Text("BB3D").Int(12).Text("VRTS").Int(c.innerSize).Int(3).Int(99);
    platform::MemoryStream s(file.d);
    TmodelData b;
    b.b3dSetFile(&s);
    b.b3dReadChunk();
    EXPECT_EQ(b.b3dReadChunk(), "VRTS");
    EXPECT_EQ(b.b3dChunkSize(), c.left);
    while (b.b3dChunkSize() != 0) b.b3dReadInt();  // always ends
    b.b3dReadInt();                                // reading on past the end
    EXPECT_GE(b.b3dChunkSize(), 0);
    b.b3dExitChunk();
    b.b3dExitChunk();
    EXPECT_LE(s.Pos(), s.Size());
  }
  // A chunk running past the end of the data ends with the data.
  Bytes cut;
  cut.Text("BB3D").Int(1000).Text("xyz");
  platform::MemoryStream s(cut.d);
  TmodelData b;
  b.b3dSetFile(&s);
  b.b3dReadChunk();
  EXPECT_EQ(b.b3dChunkSize(), 3);
  // A text without its zero byte stops at the end of the data.
  EXPECT_EQ(b.b3dReadString(), "xyz");
  EXPECT_EQ(b.b3dChunkSize(), 0);
}

TEST(B3dChunkTest, RefusesTheHundredthOpenChunk) {
  Bytes file;
  for (int i = 0; i < 100; ++i) file.Text("NODE").Int(static_cast<int32_t>((99 - i) * 8));
  platform::MemoryStream s(file.d);
  TmodelData b;
  b.b3dSetFile(&s);
  for (int i = 0; i < 99; ++i) ASSERT_EQ(b.b3dReadChunk(), "NODE") << i;
  EXPECT_EQ(b.b3d_tos, 99);
  testing::internal::CaptureStdout();
  EXPECT_EQ(b.b3dReadChunk(), "");
  EXPECT_NE(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(b.b3d_tos, 99);
}

TEST(MagicaVoxelDataTest, ReadsFourBytesAndHalvesOnlyTheCell) {
  struct Case {
    int32_t half;
    int32_t x, y, z, color;
  };
  for (const Case& c : {Case{0, 39, 38, 200, 255}, Case{1, 19, 19, 100, 255}}) {
    SCOPED_TRACE(c.half);
    platform::MemoryStream s(std::vector<uint8_t>{39, 38, 200, 255});
    TMagicaVoxelData v;
    EXPECT_EQ(v.ReadVoxelData(s, c.half), 0);
    EXPECT_EQ(v.x, c.x);
    EXPECT_EQ(v.y, c.y);
    EXPECT_EQ(v.z, c.z);
    EXPECT_EQ(v.color, c.color);
  }
  platform::MemoryStream shortData(std::vector<uint8_t>{5, 6});
  TMagicaVoxelData v;
  v.ReadVoxelData(shortData, 0);
  EXPECT_EQ(v.x, 5);
  EXPECT_EQ(v.z, 0);
  EXPECT_EQ(v.color, 0);
}
