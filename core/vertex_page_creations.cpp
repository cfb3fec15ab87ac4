// [SECTION] The vertex page's Create: remove or fill voxels, or a new rig.
#include "core/vertex_page_creations.h"

#include "core/core3d.h"
#include "core/primitive_rings.h"
#include "core/voxel_cells.h"
#include "model/builder.h"
#include "model/editor_modes.h"

// RemoveVoxelOnCell scales cell numbers to coordinates itself, so the walk passes them unscaled;
// multiplying here would apply the 0.1 twice.
int32_t RemoveSnapBoxVoxels() {
  ForEachSnapCell([](int32_t x, int32_t y, int32_t z) { RemoveVoxelOnCell(float(x), float(y), float(z)); });
  return 0;
}

int32_t BuildRigObject(int32_t& currentModel) {
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "Rig", ModelType::Rig);
  ModelData.VertexBegin();
  AppendVertex(0, 0, 0);
  AppendVertex(0, 0.34f, -0.03f);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  AppendFace(0, 1, 0, 2, 1, 0);
  ModelData.FaceEnd();
  // Read before ModelPtr advances: after the increment it would name the slot past the rig.
  currentModel = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return 0;
}

int32_t FillSnapBoxWithVoxels(const VoxelColour& c, int32_t& currentModel) {
  // With gSnapX 2 and gSnapX1 5 the walk visits x 2, 3 and 4, so currentModel ends with the result
  // for x 4.
  ForEachSnapCell([&](int32_t x, int32_t y, int32_t z) {
    currentModel = CreateVoxelOnCell(float(x), float(y), float(z), c.r, c.g, c.b, c.a);
  });
  // Only 0 is replaced; another snap mode stays as set.
  if (gSnapOn == 0) gSnapOn = 1;
  return 0;
}

int32_t RunVertexPageTool(int32_t tool, const VoxelColour& c, int32_t& currentModel) {
  switch (tool) {
    case 7: return RemoveSnapBoxVoxels();
    case 8: return BuildRigObject(currentModel);
    case 9: return FillSnapBoxWithVoxels(c, currentModel);
    default: return 0;
  }
}

int T3dCore::CreateCloudModifier() {
  // The colour is worked out for every tool, though only tool 9 uses it. CurrentModel goes by
  // reference, so tools 8 and 9 change it directly.
  return RunVertexPageTool(CurrentCloudModifier, SelectedVoxelColour(ColSRGB, ColorSelector, ColRGB), CurrentModel);
}
