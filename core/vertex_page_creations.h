// The vertex page's creating tools, chosen by CurrentCloudModifier:
//
//   7  RemoveSnapBoxVoxels()          each cell of the snap box loses its
//                                     live voxel; the current object stays
//   8  BuildRigObject(currentModel)   appends "Rig" (kind 4): root ends (0, 0, 0)
//                                     and (0, 0.34, -0.03), face (0, 1, 0) with
//                                     colours 2, 1, 0; it becomes current. The
//                                     rig page's New button builds the same.
//   9  FillSnapBoxWithVoxels(c, currentModel)
//                                     CreateVoxelOnCell for each cell in walk
//                                     order; currentModel takes each result, so
//                                     it ends -1 when the last cell was occupied
//                                     (the editor's pre-draw pass picks another)
//                                     and keeps its value when no cell is
//                                     visited; then gSnapOn 0 becomes 1
//   any other tool does nothing.
//
//   RunVertexPageTool(tool, c, currentModel)  the dispatch above. All return 0.
#pragma once

#include <cstdint>

#include "core/voxel_colour_tools.h"

int32_t RemoveSnapBoxVoxels();
int32_t BuildRigObject(int32_t& currentModel);
int32_t FillSnapBoxWithVoxels(const VoxelColour& c, int32_t& currentModel);
int32_t RunVertexPageTool(int32_t tool, const VoxelColour& c, int32_t& currentModel);
