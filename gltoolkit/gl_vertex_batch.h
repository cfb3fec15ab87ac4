// Gathers one immediate-mode stream (Begin, attributes and vertices, End)
// into arrays, so that the real GL backend draws it with one call instead of
// a dozen calls per vertex. No GL here: the backend draws the arrays and
// tells the batch what an attribute's value was before the stream when it
// needs it.
//
//   Begin(mode) / Open() / Mode()   start a stream; whether one is open; its primitive
//   Set(attrib, values, before)     an attribute's new value inside the stream
//   Vertex(x, y, z)                 one vertex with every gathered attribute's current value
//   Count(), Positions()            the vertices so far, three floats each
//   Gathered(attrib)                whether an attribute was set in the stream
//   Uniform(attrib)                 gathered, and one value (Last) for every vertex so far
//   Data(attrib)                    its array, one value per vertex (a uniform one is spread now)
//   Last(attrib)                    its value after the last change (GL's current value after End)
//   Close()                         forget the stream, keep the memory
//
// An attribute first changed after some vertices gets, for those vertices,
// the value it had before the stream, which `before` reads when asked; an
// attribute never changed in the stream is not gathered, so GL's current
// value applies to every vertex, as in immediate mode.
//
// Most attributes keep one value through a stream (a material's sets, a
// one-colour object): such an attribute gets no array until a vertex sees a
// second value, so the backend sends it once as GL's current value instead
// of copying it for every vertex.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gltoolkit/gl_enums.h"

namespace gltk {

enum BatchAttrib : int {
  kBatchColor,
  kBatchNormal,
  kBatchFog,
  kBatchTexCoord0,  // sets 0..7 follow
  kBatchAttribs = kBatchTexCoord0 + kTexCoordSets,
};

// Floats per vertex of each attribute.
constexpr int BatchAttribSize(int attrib) {
  return attrib == kBatchNormal ? 3 : attrib == kBatchFog ? 1 : 4;
}

class VertexBatch {
 public:
  using ReadBefore = void (*)(int attrib, float* out);

  void Begin(GLEnum mode);
  bool Open() const { return open_; }
  GLEnum Mode() const { return mode_; }
  void Set(int attrib, const float* values, ReadBefore before) {
    // Inline: a draw of 100k faces comes here a few times per corner.
    const int n = BatchAttribSize(attrib);
    float* last = last_[attrib].data();
    if (!gathered_[attrib] || (uniform_[attrib] && count_ > 0 && !SameBits(last, values, n))) {
      FirstOrSecondValue(attrib, before);
    }
    std::memcpy(last, values, sizeof(float) * size_t(n));
  }
  void Vertex(float x, float y, float z) {
    positions_.push_back(x);
    positions_.push_back(y);
    positions_.push_back(z);
    for (const int a : arrays_) {
      const float* v = last_[a].data();
      for (int i = 0, n = BatchAttribSize(a); i < n; ++i) data_[a].push_back(v[i]);
    }
    ++count_;
  }
  int Count() const { return count_; }
  const std::vector<float>& Positions() const { return positions_; }
  bool Gathered(int attrib) const { return gathered_[attrib]; }
  bool Uniform(int attrib) const { return uniform_[attrib]; }
  const std::vector<float>& Data(int attrib);
  const float* Last(int attrib) const { return last_[attrib].data(); }
  void Close();

 private:
  // Bit for bit: -0 and 0, or two NaNs, are different values to a shader.
  static bool SameBits(const float* a, const float* b, int n) {
    return std::memcmp(a, b, sizeof(float) * size_t(n)) == 0;
  }
  // An attribute's first value in the stream, or a uniform one's second.
  void FirstOrSecondValue(int attrib, ReadBefore before);
  // Gives a uniform attribute its array: Last for each vertex so far.
  void Spread(int attrib);

  bool open_ = false;
  GLEnum mode_ = kPoints;
  int count_ = 0;
  std::vector<float> positions_;
  std::array<bool, kBatchAttribs> gathered_{};
  std::array<bool, kBatchAttribs> uniform_{};
  std::array<std::vector<float>, kBatchAttribs> data_;
  std::array<std::array<float, 4>, kBatchAttribs> last_{};
  std::vector<int> gatheredList_;  // the gathered attributes, to forget at Close
  std::vector<int> arrays_;        // the gathered attributes with an array, filled per vertex
};

}  // namespace gltk
