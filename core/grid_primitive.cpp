// [SECTION] The grid primitive: grid points per view plane, border rows, cells.
#include "core/grid_primitive.h"

#include <algorithm>

#include "core/core3d.h"
#include "core/primitive_rings.h"
#include "model/builder.h"

namespace {

enum class Plane { Front, Top, Left };

Plane PlaneOf(int32_t view) {
  switch (view) {
    case 102:
    case 106: return Plane::Top;
    case 103:
    case 107: return Plane::Left;
    default: return Plane::Front;  // 101, 105, and the 3D view
  }
}

}  // namespace

int32_t BuildGridPrimitive(const GridPrimitiveInput& in, int32_t view, int32_t& currentModel) {
  const int32_t W = in.width, H = in.height;
  // Leaves currentModel alone and returns the same 0 as a finished build, so the result does not
  // tell the two apart.
  if (W < 1 || H < 1) return 0;
  // Never below 0 either: a negative border would shrink the extent to 0.
  const int32_t T = std::clamp(in.top, 0, W / 2), B = std::clamp(in.bottom, 0, W / 2);
  const int32_t L = std::clamp(in.left, 0, H / 2), R = std::clamp(in.right, 0, H / 2);
  const int32_t ew = W + L + R, eh = H + T + B;
  // The longer side, borders included, spans one unit. W 4, H 2 and left 1 give ew 5, eh 2, a cell
  // of 0.2, x0 -0.5 and y0 0.2.
  const float cell = 1.0f / float(std::max(ew, eh));
  const float x0 = -(float(ew) * cell) / 2.0f;
  const float y0 = (float(eh) * cell) / 2.0f;
  const Plane plane = PlaneOf(view);

  ModelData.ModelBegin(ModelData.ModelPtr - 1, "Grid", ModelType::Polygon);
  ModelData.VertexBegin();
  // Points go row by row, W + 1 to a row; the face loop below computes its corner numbers from
  // this order.
  for (int32_t r = 0; r <= H; ++r) {
    for (int32_t c = 0; c <= W; ++c) {
      switch (plane) {
        case Plane::Front: AppendVertex(x0 + float(c) * cell, y0 - float(r) * cell, 0); break;
        case Plane::Top: AppendVertex(x0 + float(c) * cell, 0, y0 - float(r) * cell); break;
        case Plane::Left: AppendVertex(0, y0 - float(c) * cell, x0 + float(r) * cell); break;
      }
    }
  }
  if (plane == Plane::Front) {
    // With W 4 and T 2, row 1 holds columns 1 to 3 and row 2 only column 2. The clamp to W / 2
    // keeps each row from being empty. These points come after the grid's, so they shift no face
    // corner.
    for (int32_t k = 1; k <= T; ++k) {
      for (int32_t c = k; c <= W - k; ++c) AppendVertex(x0 + float(c) * cell, y0 + float(k) * cell, 0);
    }
    for (int32_t k = 1; k <= B; ++k) {
      for (int32_t c = k; c <= W - k; ++c) AppendVertex(x0 + float(c) * cell, y0 - float(H + k) * cell, 0);
    }
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  const int32_t s = W + 1;
  for (int32_t r = 0; r < H; ++r) {
    for (int32_t c = 0; c < W; ++c) {
      // For W 4, cell r 1, c 2 gives a = 7 and the faces (8, 7, 12) and (13, 8, 12), which share
      // the edge from 8 to 12.
      const int32_t a = r * s + c;
      AppendFace(a + 1, a, a + s, 0, 1, 2);
      AppendFace(a + s + 1, a + 1, a + s, 0, 1, 2);
    }
  }
  ModelData.FaceEnd();
  // Taken before ModelPtr moves on, so it names the object just built and not the next slot.
  currentModel = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return 0;
}

int T3dCore::CreateGridPrimitive(const TMControl& /*control*/) {
  return BuildGridPrimitive({CustomGridWidth, CustomGridHeight, CustomGridTop, CustomGridBottom, CustomGridLeft,
                             CustomGridRight},
                            CurrentView, CurrentModel);
}
