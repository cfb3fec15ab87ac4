// The editor's shared mode variables: set by the editor's input, read by the
// views, the core and the renderer. ResetModelStore puts them back to their
// start values with the store.
//
//   ResetEditorModes()   every variable below to its start value
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/records.h"

namespace platform {
class Image;
}

extern int32_t CurrentPick;          // 0 vertex, 1 edge, 2 face, 3 object, 4 connected
extern int32_t CurrentViewType;      // 0 isometric, 1 3D, 2 perspective (start 2)
extern int32_t Current3dView;        // 1 lines, 2 faces, 3 texture coordinates (start 1)
extern int32_t ShowVertexNumbers;
extern int32_t Show3dEdges;
extern int32_t Show3dFade;
extern int32_t CurrentBoneModifier;  // -1 arrow, 0 align, 1 lower, 2 upper limit, 3 move, 4 amend
extern int32_t CurrentGroupModifier; // group member tool: 0 none, 1 move, 2 scale, 3 rotate, 4 rotate about centre
extern int32_t GroupModifierActive;  // axes of the group drag: 1 x, 2 y, 4 z
extern int32_t CurrentVertexWeight;  // soft-selection spread steps
extern int32_t gSnapOn;              // snap to multiples of gSnapOn * 0.1; 0 off
extern int32_t gVoxelOn;             // voxel edit mode
extern int32_t gSnapX, gSnapY, gSnapZ;     // first voxel box corner, cells (start -1)
extern int32_t gSnapX1, gSnapY1, gSnapZ1;  // second corner (start -1)
extern int32_t BackgroundCol;        // 3D background preset
extern int32_t BackgroundGrid;       // grid in the 3D view (start 1)
extern std::string TextureMapFilename;  // atlas file shown in the texture view
extern std::string TextureImageName;    // texture bound to the model shader
extern std::shared_ptr<platform::Image> TextureMapImage;  // loaded atlas, null none
extern int32_t TextureMapWidth, TextureMapHeight;  // atlas pixels (start -1)
extern int32_t TextureMapXRes, TextureMapYRes;     // atlas cells (start 42, 27)
extern int32_t TextureMapX, TextureMapY;           // selected atlas cell
extern float tempAxisX, tempAxisY, tempAxisZ;      // pivot at the start of a pivot drag
extern float tempAxisX2, tempAxisY2, tempAxisZ2;   // pivot after the last pivot move
extern int32_t PivotDragModel;  // object whose pivot the press's drag moved (AxisMove); -1 none, every press clears it
extern float MGLx, MGLy, MGLz;                     // pointer unprojected into the scene
extern float surfaceNormalX, surfaceNormalY, surfaceNormalZ;  // surface-normal result
extern float vectorNormalX, vectorNormalY, vectorNormalZ;     // normal-rotation result
extern double outxRot, outzrot;                               // y-rotation result
extern float boneMoveDiffX, boneMoveDiffY, boneMoveDiffZ;     // last move of a bone end
extern float boneFrontX, boneFrontY, boneSideX, boneSideY, boneTopX, boneTopY;  // current joint at an align press

void ResetEditorModes();
