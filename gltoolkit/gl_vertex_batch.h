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
//   Gathered(attrib), Data(attrib)  whether an attribute changed in the stream; its array
//   Last(attrib)                    its value after the last change (GL's current value after End)
//   Close()                         forget the stream, keep the memory
//
// An attribute first changed after some vertices gets, for those vertices,
// the value it had before the stream, which `before` reads when asked; an
// attribute never changed in the stream is not gathered, so GL's current
// value applies to every vertex, as in immediate mode.
#pragma once

#include <array>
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
int BatchAttribSize(int attrib);

class VertexBatch {
 public:
  using ReadBefore = void (*)(int attrib, float* out);

  void Begin(GLEnum mode);
  bool Open() const { return open_; }
  GLEnum Mode() const { return mode_; }
  void Set(int attrib, const float* values, ReadBefore before);
  void Vertex(float x, float y, float z);
  int Count() const { return count_; }
  const std::vector<float>& Positions() const { return positions_; }
  bool Gathered(int attrib) const { return gathered_[attrib]; }
  const std::vector<float>& Data(int attrib) const { return data_[attrib]; }
  const float* Last(int attrib) const { return last_[attrib].data(); }
  void Close();

 private:
  bool open_ = false;
  GLEnum mode_ = kPoints;
  int count_ = 0;
  std::vector<float> positions_;
  std::array<bool, kBatchAttribs> gathered_{};
  std::array<std::vector<float>, kBatchAttribs> data_;
  std::array<std::array<float, 4>, kBatchAttribs> last_{};
  std::vector<int> order_;  // the gathered attributes, in the order first changed
};

}  // namespace gltk
