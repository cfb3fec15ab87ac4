// What the benchmarks share: the wavy sheet they time, and medians.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/palette.h"
#include "model/store.h"

namespace bench {

// A wavy sheet of side x side quads about the origin in the x-z plane,
// 2 side^2 triangles in one colour, shown; `up` winds its faces towards a
// camera above it (the 3D view's own), else away from it.
inline int32_t Sheet(int side, bool up = true) {
  const int32_t colour = AddColor(180, 160, 120, 255);
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "sheet", 0);
  ModelData.VertexBegin();
  for (int j = 0; j <= side; ++j) {
    for (int i = 0; i <= side; ++i) {
      const float x = float(i) / float(side) * 2 - 1, z = float(j) / float(side) * 2 - 1;
      AppendVertex(x, 0.1f * std::sin(x * 9) * std::cos(z * 7), z);
    }
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      const int32_t a = j * (side + 1) + i, b = a + 1, c = a + side + 1, d = c + 1;
      if (up) {
        AppendFace(a, b, c, colour, colour, colour);
        AppendFace(b, d, c, colour, colour, colour);
      } else {
        AppendFace(a, c, b, colour, colour, colour);
        AppendFace(b, c, d, colour, colour, colour);
      }
    }
  }
  ModelData.FaceEnd();
  const int32_t slot = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  Models[slot]->Visible = 1;
  return slot;
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace bench
