#include "gltoolkit/gl_vertex_batch.h"

#include <cstddef>

namespace gltk {

int BatchAttribSize(int attrib) {
  switch (attrib) {
    case kBatchColor: return 4;
    case kBatchNormal: return 3;
    case kBatchFog: return 1;
    default: return 4;
  }
}

void VertexBatch::Begin(GLEnum mode) {
  Close();
  open_ = true;
  mode_ = mode;
}

void VertexBatch::Set(int attrib, const float* values, ReadBefore before) {
  const int n = BatchAttribSize(attrib);
  if (!gathered_[attrib]) {
    gathered_[attrib] = true;
    order_.push_back(attrib);
    if (count_ > 0) {
      float old[4] = {0, 0, 0, 1};
      before(attrib, old);
      std::vector<float>& d = data_[attrib];
      d.reserve(positions_.capacity() / 3 * size_t(n));
      for (int i = 0; i < count_; ++i) d.insert(d.end(), old, old + n);
    }
  }
  for (int i = 0; i < n; ++i) last_[attrib][i] = values[i];
}

void VertexBatch::Vertex(float x, float y, float z) {
  positions_.push_back(x);
  positions_.push_back(y);
  positions_.push_back(z);
  for (int a : order_) {
    const float* v = last_[a].data();
    data_[a].insert(data_[a].end(), v, v + BatchAttribSize(a));
  }
  ++count_;
}

void VertexBatch::Close() {
  open_ = false;
  count_ = 0;
  positions_.clear();
  for (int a : order_) {
    data_[a].clear();
    gathered_[a] = false;
  }
  order_.clear();
}

}  // namespace gltk
