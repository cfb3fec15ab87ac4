// Reading an object back out of the store for table comparisons: its
// vertices, its faces with corners relative to its first vertex, and its
// corner colours. Also a check that every face stays inside its object.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/store.h"

using P3 = std::array<float, 3>;
using I3 = std::array<int32_t, 3>;

inline std::vector<P3> VerticesOf(int32_t slot) {
  std::vector<P3> out;
  const TModel& m = *Models[slot];
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) out.push_back({Vertexes[v].x, Vertexes[v].y, Vertexes[v].z});
  return out;
}

inline std::vector<I3> FacesOf(int32_t slot) {
  std::vector<I3> out;
  const TModel& m = *Models[slot];
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const TFaceVertex& fv = FaceVerts[f];
    out.push_back({fv.v1 - m.VertexStart, fv.v2 - m.VertexStart, fv.v3 - m.VertexStart});
  }
  return out;
}

inline std::vector<I3> ColoursOf(int32_t slot) {
  std::vector<I3> out;
  const TModel& m = *Models[slot];
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) out.push_back({FaceCols[f].col1, FaceCols[f].col2, FaceCols[f].col3});
  return out;
}

inline int32_t VertexCountOf(int32_t slot) { return Models[slot]->VertexEnd - Models[slot]->VertexStart + 1; }
inline int32_t FaceCountOf(int32_t slot) { return Models[slot]->FaceEnd - Models[slot]->FaceStart + 1; }

// Every corner of every face of the object is one of its own vertices.
inline ::testing::AssertionResult FacesStayInside(int32_t slot) {
  const int32_t n = VertexCountOf(slot);
  for (const I3& f : FacesOf(slot)) {
    for (int32_t c : f) {
      if (c < 0 || c >= n) return ::testing::AssertionFailure() << "corner " << c << " outside 0.." << n - 1;
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const P3& got, const P3& want, float tolerance = 1e-4f) {
  for (int i = 0; i < 3; ++i) {
    if (!(std::fabs(got[size_t(i)] - want[size_t(i)]) <= tolerance)) {
      return ::testing::AssertionFailure() << "(" << got[0] << ", " << got[1] << ", " << got[2] << ") not near ("
                                           << want[0] << ", " << want[1] << ", " << want[2] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult AllNear(const std::vector<P3>& got, const std::vector<P3>& want,
                                          float tolerance = 1e-4f) {
  if (got.size() != want.size()) return ::testing::AssertionFailure() << got.size() << " vertices, want " << want.size();
  for (size_t i = 0; i < got.size(); ++i) {
    if (auto r = Near(got[i], want[i], tolerance); !r) return r << " at vertex " << i;
  }
  return ::testing::AssertionSuccess();
}
