/*
 * Converts coordinates to voxel cell numbers, hides voxel objects in bulk and appends new ones
 * through the shared builder ModelData.
 */
#include "model/voxel_cells.h"

#include <cstdlib>

#include "model/builder.h"
#include "model/store.h"

int32_t CorrectVoxelPos(float x) {
  // The single-precision value times 100 is exact in double.
  const double hundredths = static_cast<double>(x) * 100.0;
  // Written as a negated range test so that NaN also gives 0. Excluding the lowest int32 keeps
  // std::abs from overflowing.
  if (!(hundredths > -2147483648.0 && hundredths < 2147483648.0)) return 0;
  const int32_t h = static_cast<int32_t>(hundredths);
  // Round on the magnitude so -0.7 (stored as -0.69999999) is cell -7 just
  // as 0.7 is cell 7.
  const int32_t m = std::abs(h);
  // 0.25 gives m = 25, remainder 5, cell 2; 0.28 gives 28, remainder 8, cell 3.
  const int32_t cell = m / 10 + (m % 10 >= 6 ? 1 : 0);
  return h < 0 ? -cell : cell;
}

int32_t HideAllVoxels() {
  for (int32_t i = 5; i < ObjectCount; ++i) {
    TModel* m = LiveModel(i);
    if (m && m->nType == ModelType::Voxel && m->Visible != 0) m->Visible = 0;
  }
  return 0;
}

int32_t BuildVoxelObject(float x, float y, float z, int32_t colour) {
  TmodelData& b = ModelData;
  b.ModelBegin(b.ModelPtr - 1, "voxel", ModelType::Voxel);
  b.VertexBegin();
  for (int k = 0; k < 2; ++k) {
    b.AddVertex(b.VertexPos, x, y, z);
    b.IncVertex();
  }
  b.VertexEnd();
  b.FaceBegin();
  b.AddFace(b.FacePos, b.VertexPtr, 0, 1, 0, colour, 1, 0);
  b.IncFace();
  b.FaceEnd();
  // Read before ModelPtr moves on, since afterwards it names the slot for the next object.
  const int32_t index = b.ModelPtr;
  b.ModelEnd();
  b.ModelPtr += 1;
  TModel& m = *Models[index];
  m.reflect = 99;
  m.Visible = 1;
  return index;
}
