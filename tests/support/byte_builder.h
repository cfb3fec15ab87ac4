// Little-endian bytes for hand-made test files, written the way the program's
// file formats store them. Calls chain:
//   ByteBuilder().Text("RIFF").Int(-1).Chunk("name", ByteBuilder().Text("m"))
// A format's own fixture derives from ByteBuilderOf<itself> to add its
// headers and keep the chaining.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

template <class Self>
class ByteBuilderOf {
 public:
  std::vector<uint8_t> d;

  Self& U8(int v) {
    d.push_back(static_cast<uint8_t>(v));
    return self();
  }
  Self& I16(int v) {
    U8(v & 0xFF);
    return U8((v >> 8) & 0xFF);
  }
  Self& Int(int32_t v) {
    for (int k = 0; k < 4; ++k) d.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    return self();
  }
  Self& Float(float v) { return Int(std::bit_cast<int32_t>(v)); }
  Self& Text(const std::string& s) {
    d.insert(d.end(), s.begin(), s.end());
    return self();
  }
  Self& CText(const std::string& s) { return Text(s).U8(0); }  // zero-ended
  Self& Counted(const std::string& s) { return Int(static_cast<int32_t>(s.size())).Text(s); }
  template <class Other>
  Self& Add(const ByteBuilderOf<Other>& b) {
    d.insert(d.end(), b.d.begin(), b.d.end());
    return self();
  }
  // A chunk: four-letter tag, the payload's length, the payload.
  template <class Other>
  Self& Chunk(const std::string& tag, const ByteBuilderOf<Other>& payload) {
    return Text(tag).Int(static_cast<int32_t>(payload.d.size())).Add(payload);
  }
  size_t Size() const { return d.size(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class ByteBuilder : public ByteBuilderOf<ByteBuilder> {};

}  // namespace qvtest
