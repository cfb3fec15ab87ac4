// The builder's .b3d chunk stack: a chunk is a 4-byte tag, an int32 size and
// size bytes of content; b3d_stack[1..b3d_tos] hold the end offsets of the
// chunks open now, innermost last.
//
// A chunk never ends past its parent or past the data, and the bytes left
// in a chunk are never below 0, so a reader looping "while bytes are left"
// always stops, even on a damaged file. More than 99 open chunks are refused.

#include <algorithm>
#include <cstdio>

#include "model/builder.h"

int32_t TmodelData::b3dSetFile(platform::Stream* stream) {
  b3d_file = stream;
  b3d_tos = 0;
  return 0;
}

int32_t TmodelData::b3dReadByte() { return b3d_file ? b3d_file->ReadByte() : 0; }

int32_t TmodelData::b3dReadInt() { return b3d_file ? b3d_file->ReadInt() : 0; }

float TmodelData::b3dReadFloat() { return b3d_file ? b3d_file->ReadFloat() : 0.0f; }

std::string TmodelData::b3dReadString() {
  std::string s;
  if (!b3d_file) return s;
  while (!b3d_file->Eof()) {
    const int32_t c = b3d_file->ReadByte();
    if (c == 0) break;
    s += static_cast<char>(c);
  }
  return s;
}

std::string TmodelData::b3dReadChunk() {
  if (!b3d_file) return "";
  if (b3d_tos >= static_cast<int32_t>(b3d_stack.size()) - 1) {
    std::printf("b3d: chunks nested too deeply\n");
    return "";
  }
  const std::string tag = b3d_file->ReadString(4);
  const int32_t size = b3d_file->ReadInt();
  int64_t limit = b3d_file->Size();
  if (b3d_tos > 0) limit = std::min<int64_t>(limit, b3d_stack[b3d_tos]);
  const int64_t end = b3d_file->Pos() + std::max(size, 0);
  b3d_tos += 1;
  const int64_t pos = b3d_file->Pos();
  b3d_stack[b3d_tos] = static_cast<int32_t>(std::clamp<int64_t>(end, pos, std::max(limit, pos)));
  return tag;
}

int32_t TmodelData::b3dExitChunk() {
  if (!b3d_file || b3d_tos <= 0) return 0;
  b3d_file->Seek(std::min<int64_t>(b3d_stack[b3d_tos], b3d_file->Size()));
  b3d_tos -= 1;
  return 0;
}

int32_t TmodelData::b3dChunkSize() {
  if (!b3d_file || b3d_tos <= 0) return 0;
  return static_cast<int32_t>(std::max<int64_t>(b3d_stack[b3d_tos] - b3d_file->Pos(), 0));
}
