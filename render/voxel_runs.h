// Voxels of the 3D view's model pass drawn many at a time. Every voxel is an
// object of its own, and each drew two triangle fans of its own: an imported
// model of 36k voxels sent 73k streams per frame. A run of voxels that draw
// under the same state now goes out as one indexed draw from GL buffers kept
// while the run stays the same.
//
//   DrawVoxelsAfter(lead, count, current)  after the model pass has drawn object `lead` as
//       usual: when it is a voxel, the shown voxels that follow it (objects that are not
//       shown draw nothing and are passed over), up to the first object that breaks the run,
//       drawn at once; returns the index the pass goes on from (lead + 1 when none joined)
//   EndVoxelRunFrame()   the buffers of runs not drawn since the last call deleted
//   ForgetVoxelRuns()    every run's buffers deleted
//   VoxelRunCount()      runs kept now
//
// A voxel joins the lead's run when it is shown, a voxel with a face, has nothing selected
// (render::NothingSelected), and has the lead's alphaOn and material fields: then every state
// its own draw would set (the rotation attribute of a frame draw, the blending, the culling, the
// material attributes, the tint 1) is the lead's, and the lead's draw has already left culling
// on and blending as a voxel leaves it. The run is drawn as its voxels would have been, one
// after another: the lead's material and state, the cubes in object order as the triangles of
// their fans (corner 1 with each next pair, as GL splits a fan), each cube's corners with its
// texture coordinate and colour; after it the last cube's texture coordinate, set 4 = (100, 0,
// -1, 1) and the overlay's colour, as the pass leaves them after a voxel. GLModelCount counts
// each voxel. A run's buffers are kept while the list of its voxels with their positions,
// texture coordinates and colours is unchanged (compared each frame: adding, removing, moving,
// hiding or recolouring a voxel needs no mark). Buffer draws off (model_buffers.h) or GL
// without buffer objects: every voxel drawn alone.
#pragma once

#include <cstddef>
#include <cstdint>

namespace render {

int32_t DrawVoxelsAfter(int32_t lead, int32_t count, int32_t current);
void EndVoxelRunFrame();
void ForgetVoxelRuns();
size_t VoxelRunCount();

}  // namespace render
