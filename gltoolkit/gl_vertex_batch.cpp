#include "gltoolkit/gl_vertex_batch.h"

#include <algorithm>
#include <cstddef>

namespace gltk {

namespace {

void Append(std::vector<float>& d, const float* v, int n) {
  for (int i = 0; i < n; ++i) d.push_back(v[i]);
}

}  // namespace

void VertexBatch::Begin(GLEnum mode) {
  Close();
  open_ = true;
  mode_ = mode;
}

void VertexBatch::Spread(int attrib) {
  const int n = BatchAttribSize(attrib);
  std::vector<float>& d = data_[attrib];
  d.clear();
  // Room for the stream so far and as many again: the positions' capacity is
  // what the largest stream ever needed (a frame's selection overlay), and a
  // short stream (a background quad) that changes colour would take as much.
  d.reserve(size_t(count_) * 2 * size_t(n));
  for (int i = 0; i < count_; ++i) Append(d, last_[attrib].data(), n);
  uniform_[attrib] = false;
  arrays_.push_back(attrib);
}

void VertexBatch::FirstOrSecondValue(int attrib, ReadBefore before) {
  if (gathered_[attrib]) {
    Spread(attrib);  // a second value: from now on each vertex keeps its own
    return;
  }
  gathered_[attrib] = true;
  gatheredList_.push_back(attrib);
  if (count_ == 0) {
    uniform_[attrib] = true;
    return;
  }
  // Set late: the vertices so far had the value from before the stream.
  float old[4] = {0, 0, 0, 1};
  before(attrib, old);
  std::copy(old, old + BatchAttribSize(attrib), last_[attrib].data());
  Spread(attrib);
}

const std::vector<float>& VertexBatch::Data(int attrib) {
  if (uniform_[attrib]) Spread(attrib);
  return data_[attrib];
}

void VertexBatch::Close() {
  open_ = false;
  count_ = 0;
  positions_.clear();
  for (int a : gatheredList_) {
    data_[a].clear();
    gathered_[a] = false;
    uniform_[a] = false;
  }
  gatheredList_.clear();
  arrays_.clear();
}

}  // namespace gltk
