/*
 * Sends a fixed series of typed values through the Stream interface, compares the bytes with a
 * table written out by hand, and reads the values back. The same write and read helpers serve a
 * file stream and a MemoryStream, so both must agree byte for byte. The other tests cover short
 * reads, line splitting, seeking, overwriting, opening and closing. Files live in a temporary
 * folder; where their bytes matter, they are read with the standard library, so the stream's own
 * reader cannot hide a bad write.
 */
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "platform/memory_stream.h"
#include "support/temp_dir.h"

namespace {

using platform::MemoryStream;
using platform::Stream;
using platform::StreamPtr;

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, which the callers see as a mismatch with
  // the bytes they expect.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutFile(const std::string& path, const std::string& bytes) {
  // The unnamed ofstream is destroyed at the end of the statement, which flushes and closes the
  // file before a caller opens it. Opening also truncates, so a name can be reused.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every typed write, then the same values read back.
void WriteAll(Stream& s) {
  s.WriteInt(0x12345678);
  s.WriteInt(-2);
  s.WriteInt(std::numeric_limits<int32_t>::min());
  s.WriteFloat(1.5f);
  s.WriteFloat(-0.1f);
  s.WriteShort(0xBEEF);
  s.WriteShort(-1);       // low 16 bits: 65535
  s.WriteShort(0x12345);  // low 16 bits: 0x2345
  s.WriteByte(200);
  s.WriteByte(-1);  // 255
  // Just the low 8 bits are kept: 0x1FF becomes 0xFF, read back as 255.
  s.WriteByte(0x1FF);
  s.WriteString("RIFF");
  // The explicit length keeps the zero byte; built from the bare literal, the string would end
  // after "a".
  s.WriteString(std::string("a\0\xff", 3));
  s.WriteLine("line");
}

// The 42 bytes WriteAll must produce: 12 + 8 + 6 + 3 for the numbers, 7 of text and 6 for the
// line. WriteString adds neither length nor terminator; WriteLine adds CR LF. A change to WriteAll
// needs the same change here and in ReadAllBack, in the same order.
const std::vector<uint8_t> kExpected = {
    0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80,  // ints
    0x00, 0x00, 0xC0, 0x3F, 0xCD, 0xCC, 0xCC, 0xBD,                          // floats
    0xEF, 0xBE, 0xFF, 0xFF, 0x45, 0x23,                                      // shorts
    0xC8, 0xFF, 0xFF,                                                        // bytes
    'R', 'I', 'F', 'F', 'a', 0x00, 0xFF, 'l', 'i', 'n', 'e', '\r', '\n'};

void ReadAllBack(Stream& s) {
  EXPECT_EQ(s.ReadInt(), 0x12345678);
  EXPECT_EQ(s.ReadInt(), -2);
  EXPECT_EQ(s.ReadInt(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(s.ReadFloat(), 1.5f);
  // Exact comparison holds because the float's four bytes are stored as they are, with no decimal
  // text between to round them.
  EXPECT_EQ(s.ReadFloat(), -0.1f);
  EXPECT_EQ(s.ReadShort(), 0xBEEF);
  // Shorts come back unsigned, so the -1 that was written does not return as -1.
  EXPECT_EQ(s.ReadShort(), 65535);
  EXPECT_EQ(s.ReadShort(), 0x2345);
  EXPECT_EQ(s.ReadByte(), 200);
  EXPECT_EQ(s.ReadByte(), 255);
  EXPECT_EQ(s.ReadByte(), 255);
  // No length is stored in the data, so the reader has to know the 4 and the 3.
  EXPECT_EQ(s.ReadString(4), "RIFF");
  EXPECT_EQ(s.ReadString(3), std::string("a\0\xff", 3));
  EXPECT_EQ(s.ReadLine(), "line");
  // Taking the last byte sets end of file but is no error; an error needs a read that asks for
  // more than is left.
  EXPECT_TRUE(s.Eof());
  EXPECT_FALSE(s.ReadError());
}

TEST(Stream, FileRoundTripIsLittleEndianByteForByte) {
  qvtest::TempDir dir;
  std::string path = dir / "values.bin";
  StreamPtr w = platform::WriteStream(path);
  ASSERT_TRUE(w);
  WriteAll(*w);
  EXPECT_EQ(w->Pos(), static_cast<int64_t>(kExpected.size()));
  EXPECT_FALSE(w->WriteError());
  // CloseStream clears the caller's pointer, so w cannot be used afterwards. The file is compared
  // after the close, when nothing can still be buffered.
  EXPECT_TRUE(platform::CloseStream(w));
  EXPECT_EQ(w, nullptr);
  EXPECT_EQ(FileBytes(path), kExpected);

  StreamPtr r = platform::ReadStream(path);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Size(), static_cast<int64_t>(kExpected.size()));
  ReadAllBack(*r);
  EXPECT_TRUE(platform::CloseStream(r));
}

TEST(Stream, MemoryRoundTripMatchesTheFileBytes) {
  MemoryStream w;
  WriteAll(w);
  EXPECT_EQ(w.Data(), kExpected);
  // Take leaves w empty. A stream built from bytes starts at position 0, so ReadAllBack needs no
  // seek.
  MemoryStream r(w.Take());
  EXPECT_EQ(w.Size(), 0);
  ReadAllBack(r);
}

TEST(Stream, FreeFunctionsReadLikeTheMethods) {
  MemoryStream s;
  platform::WriteInt(s, 7);
  platform::WriteFloat(s, 2.25f);
  platform::WriteShort(s, 9);
  platform::WriteByte(s, 3);
  platform::WriteString(s, "ab");
  platform::WriteLine(s, "x");
  // 4 + 4 + 2 + 1 + 2 bytes, then 3 for "x" with its CR LF.
  EXPECT_EQ(platform::StreamSize(s), 16);
  // Reads and writes share one position, which the writes left at the end.
  ASSERT_TRUE(platform::SeekStream(s, 0));
  EXPECT_EQ(platform::ReadInt(s), 7);
  EXPECT_EQ(platform::ReadFloat(s), 2.25f);
  EXPECT_EQ(platform::ReadShort(s), 9);
  EXPECT_EQ(platform::ReadByte(s), 3);
  EXPECT_EQ(platform::ReadString(s, 2), "ab");
  EXPECT_EQ(platform::StreamPos(s), 13);
  EXPECT_EQ(platform::ReadLine(s), "x");
  EXPECT_TRUE(platform::Eof(s));
}

// Each typed read on too little data: 0 (or what was there), the error flag
// set, the position at the end, and no bytes invented.
TEST(Stream, ReadingPastTheEndIsReported) {
  struct Case {
    const char* what;
    std::string data;
    std::function<void(Stream&)> read;
  };
  // Each case takes a plain Stream&, so it runs on memory and on a file alike. The huge count asks
  // for 2^40 bytes where three exist, and must return those three.
  const std::vector<Case> cases = {
      {"int from 3 bytes", "\x01\x02\x03", [](Stream& s) { EXPECT_EQ(s.ReadInt(), 0); }},
      {"float from 2 bytes", "\x01\x02", [](Stream& s) { EXPECT_EQ(s.ReadFloat(), 0.0f); }},
      {"short from 1 byte", "\x01", [](Stream& s) { EXPECT_EQ(s.ReadShort(), 0); }},
      {"byte from nothing", "", [](Stream& s) { EXPECT_EQ(s.ReadByte(), 0); }},
      {"text of 4 from 2", "QU", [](Stream& s) { EXPECT_EQ(s.ReadString(4), "QU"); }},
      {"huge text count", "abc", [](Stream& s) { EXPECT_EQ(s.ReadString(int64_t(1) << 40), "abc"); }},
      {"raw bytes", "xy", [](Stream& s) {
         // Filled with 9 so that a cleared byte can be told from an untouched one.
         uint8_t b[4] = {9, 9, 9, 9};
         EXPECT_FALSE(s.ReadBytes(b, 4));
         EXPECT_EQ(b[0], 'x');
         EXPECT_EQ(b[2], 0);  // the missing part is cleared, not left as it was
       }},
  };
  qvtest::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStream m(c.data);
    c.read(m);
    EXPECT_TRUE(m.ReadError());
    // The position moves to the end even when the partial value is thrown away: the int from 3
    // bytes gives 0 and leaves the position at 3.
    EXPECT_EQ(m.Pos(), m.Size());

    PutFile(dir / "short.bin", c.data);
    StreamPtr f = platform::ReadStream(dir / "short.bin");
    ASSERT_TRUE(f);
    c.read(*f);
    EXPECT_TRUE(f->ReadError());
    EXPECT_EQ(f->Pos(), f->Size());
  }
}

TEST(Stream, ReadErrorStaysUntilCleared) {
  // Two bytes are too few for the int but enough for the short read after the seek.
  MemoryStream m(std::string("\x05\x00", 2));
  m.ReadInt();
  ASSERT_TRUE(m.ReadError());
  ASSERT_TRUE(m.Seek(0));
  EXPECT_EQ(m.ReadShort(), 5);
  EXPECT_TRUE(m.ReadError());  // a later good read does not hide the fault
  m.ClearError();
  EXPECT_FALSE(m.ReadError());
}

TEST(Stream, LinesEndAtLineFeedOrZeroAndDropCarriageReturns) {
  // The count of 28 takes in the literal's closing zero, so "last" is ended by a zero byte, and
  // that zero must not start a seventh line.
  const std::string data("one\r\ntwo\nth\rree\0four\r\n\nlast", 28);
  MemoryStream m(data);
  std::vector<std::string> lines;
  while (!m.Eof()) lines.push_back(m.ReadLine());
  // The carriage return inside "th\rree" is dropped without splitting the line, and the empty line
  // between two line feeds is kept.
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "last"}));
  // Unlike the typed reads, ReadLine at the end gives "" without setting the error flag.
  EXPECT_EQ(m.ReadLine(), "");
  EXPECT_FALSE(m.ReadError());

  qvtest::TempDir dir;
  PutFile(dir / "lines.txt", data);
  StreamPtr f = platform::ReadStream(dir / "lines.txt");
  ASSERT_TRUE(f);
  std::vector<std::string> flines;
  while (!f->Eof()) flines.push_back(f->ReadLine());
  EXPECT_EQ(flines, lines);
}

TEST(Stream, SeekStaysInsideTheData) {
  qvtest::TempDir dir;
  PutFile(dir / "ten.bin", "0123456789");
  StreamPtr f = platform::ReadStream(dir / "ten.bin");
  ASSERT_TRUE(f);
  MemoryStream m(std::string("0123456789"));
  for (Stream* s : {f.get(), static_cast<Stream*>(&m)}) {
    EXPECT_TRUE(s->Seek(7));
    EXPECT_EQ(s->ReadByte(), '7');
    EXPECT_FALSE(s->Seek(11));
    EXPECT_FALSE(s->Seek(-1));
    EXPECT_EQ(s->Pos(), 8);  // a refused seek leaves the position
    // The size itself is a valid position, the end; 11 is the first one past it.
    EXPECT_TRUE(s->Seek(10));
    EXPECT_TRUE(s->Eof());
  }
}

TEST(Stream, OverwritingInMemoryGrowsOnlyPastTheEnd) {
  MemoryStream m(std::string("abcdef"));
  ASSERT_TRUE(m.Seek(4));
  // From position 4 of 6, X and Y replace e and f, and Z is appended.
  m.WriteString("XYZ");
  EXPECT_EQ(std::string(m.Data().begin(), m.Data().end()), "abcdXYZ");
}

TEST(Stream, OpeningFailsWithoutAStream) {
  qvtest::TempDir dir;
  EXPECT_EQ(platform::ReadStream(dir / "missing.bin"), nullptr);
  EXPECT_EQ(platform::ReadStream(dir.path()), nullptr);  // a folder is no file
  EXPECT_EQ(platform::ReadStream(""), nullptr);
  // Missing parent folders are not created.
  EXPECT_EQ(platform::WriteStream(dir / "no/such/folder.bin"), nullptr);
  EXPECT_EQ(platform::WriteStream(dir.path()), nullptr);
  StreamPtr none;
  // Closing an empty pointer counts as success.
  EXPECT_TRUE(platform::CloseStream(none));
}

TEST(Stream, WriteStreamEmptiesAnOldFile) {
  qvtest::TempDir dir;
  PutFile(dir / "old.bin", "a much longer old content");
  StreamPtr w = platform::WriteStream(dir / "old.bin");
  ASSERT_TRUE(w);
  w->WriteString("new");
  ASSERT_TRUE(platform::CloseStream(w));
  EXPECT_EQ(FileBytes(dir / "old.bin"), (std::vector<uint8_t>{'n', 'e', 'w'}));
}

TEST(Stream, ReadStreamRefusesWrites) {
  qvtest::TempDir dir;
  PutFile(dir / "ro.bin", "abc");
  StreamPtr r = platform::ReadStream(dir / "ro.bin");
  ASSERT_TRUE(r);
  // WriteInt gives no result to check here; the refusal shows in WriteError and again when
  // CloseStream returns false.
  r->WriteInt(1);
  EXPECT_TRUE(r->WriteError());
  EXPECT_FALSE(platform::CloseStream(r));
  EXPECT_EQ(FileBytes(dir / "ro.bin").size(), 3u);
}

}  // namespace
