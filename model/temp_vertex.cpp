#include "model/temp_vertex.h"

#include <cstddef>

int32_t TTempVertex::GetVertex(float px, float py, float pz) const {
  // Float equality on purpose: the merge feeds whole cell coordinates, and
  // exact matches are what join neighbouring sides.
  for (int32_t i = 0; i <= count; ++i) {
    if (x[i] == px && y[i] == py && z[i] == pz) return i;
  }
  return -1;
}

int32_t TTempVertex::AddVertex(float px, float py, float pz) {
  const int32_t found = GetVertex(px, py, pz);
  if (found >= 0) return found;
  ++count;
  if (count >= static_cast<int32_t>(x.size())) {
    const std::size_t bigger = x.size() * 2;
    x.resize(bigger, 0.0f);
    y.resize(bigger, 0.0f);
    z.resize(bigger, 0.0f);
  }
  x[count] = px;
  y[count] = py;
  z[count] = pz;
  return count;
}
