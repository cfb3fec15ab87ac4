/*
 * Holds the mode variables that the views, tools and transforms share as plain globals, and puts
 * them back to their start values. Each start value appears twice, once in the definition and once
 * in ResetEditorModes, so a changed or added variable needs both places edited or a reset will
 * differ from a fresh start.
 */
#include "model/editor_modes.h"

int32_t CurrentPick = 0;
int32_t CurrentViewType = 2;
int32_t Current3dView = 1;
int32_t ShowVertexNumbers = 0;
int32_t Show3dEdges = 0;
int32_t Show3dFade = 0;
int32_t CurrentBoneModifier = -1;
int32_t CurrentGroupModifier = 0;
int32_t GroupModifierActive = 0;
int32_t CurrentVertexWeight = 0;
// VertexMove reads this as a count of tenths, so 5 means steps of 0.5.
int32_t gSnapOn = 0;
int32_t gVoxelOn = 0;
int32_t gSnapX = -1, gSnapY = -1, gSnapZ = -1;
int32_t gSnapX1 = -1, gSnapY1 = -1, gSnapZ1 = -1;
int32_t BackgroundCol = 0;
int32_t BackgroundGrid = 1;
std::string TextureMapFilename;
std::string TextureImageName;
std::shared_ptr<platform::Image> TextureMapImage;
int32_t TextureMapWidth = -1, TextureMapHeight = -1;
int32_t TextureMapXRes = 42, TextureMapYRes = 27;
int32_t TextureMapX = 0, TextureMapY = 0;
// AxisMove adds the drag to this triple and writes the new pivot to the second one, leaving the
// start untouched during the drag.
float tempAxisX = 0, tempAxisY = 0, tempAxisZ = 0;
float tempAxisX2 = 0, tempAxisY2 = 0, tempAxisZ2 = 0;
int32_t PivotDragModel = -1;
float MGLx = 0, MGLy = 0, MGLz = 0;
float surfaceNormalX = 0, surfaceNormalY = 0, surfaceNormalZ = 0;
float vectorNormalX = 0, vectorNormalY = 0, vectorNormalZ = 0;
// Output slots of YRotate; read them before its next call.
double outxRot = 0, outzrot = 0;
float boneMoveDiffX = 0, boneMoveDiffY = 0, boneMoveDiffZ = 0;
float boneFrontX = 0, boneFrontY = 0, boneSideX = 0, boneSideY = 0, boneTopX = 0, boneTopY = 0;

void ResetEditorModes() {
  CurrentPick = 0;
  CurrentViewType = 2;
  Current3dView = 1;
  ShowVertexNumbers = 0;
  Show3dEdges = 0;
  Show3dFade = 0;
  CurrentBoneModifier = -1;
  CurrentGroupModifier = 0;
  GroupModifierActive = 0;
  CurrentVertexWeight = 0;
  gSnapOn = 0;
  gVoxelOn = 0;
  gSnapX = gSnapY = gSnapZ = -1;
  gSnapX1 = gSnapY1 = gSnapZ1 = -1;
  BackgroundCol = 0;
  BackgroundGrid = 1;
  TextureMapFilename.clear();
  TextureImageName.clear();
  // Drops this reference only; the image lives on while another shared_ptr holds it.
  TextureMapImage.reset();
  TextureMapWidth = TextureMapHeight = -1;
  TextureMapXRes = 42;
  TextureMapYRes = 27;
  TextureMapX = TextureMapY = 0;
  tempAxisX = tempAxisY = tempAxisZ = 0;
  tempAxisX2 = tempAxisY2 = tempAxisZ2 = 0;
  // -1 because 0 could be an object's index.
  PivotDragModel = -1;
  MGLx = MGLy = MGLz = 0;
  surfaceNormalX = surfaceNormalY = surfaceNormalZ = 0;
  vectorNormalX = vectorNormalY = vectorNormalZ = 0;
  outxRot = outzrot = 0;
  boneMoveDiffX = boneMoveDiffY = boneMoveDiffZ = 0;
  boneFrontX = boneFrontY = boneSideX = boneSideY = boneTopX = boneTopY = 0;
}

