// Passes over one object that nothing in the editor calls: a planar shadow,
// a range of a group's member slots, a wireframe, and one member slot drawn
// as a frame or morphed towards another slot's member. Each places the object
// as the nested draw does and walks a group with the one slot walk
// (group_walk.h): every member starts from the pass's tint, so one member's
// colour channel tints that member only. The frame and the morph draw one
// member and run no channels; they test no level of detail of the group.
//
//   base placement   Translate(x, y, z); Rotate(yrot, 0,1,0); Rotate(xrot, 1,0,0);
//                    Rotate(zrot, 0,0,1); Scale(scale, scale * yscale, scale)
//   gate             the index names an object record (deleted counts) whose LOD shares a
//                    bit with gLevelOfDetail; otherwise no GL call at all
//   member test      present, not Deleted, Visible, its object's LOD shares a bit
//
//   DrawGL3dModelShadow(model, canvas, x, y, z, xrot, yrot, zrot, scale, height, f1, f2)
//       base placement at (x, height, z) scaled (scale + 0.1, 0, scale + 0.1); kind 0: the
//       channels (colour has no effect), set 5 (xrot, yrot, -1, 0), DrawGLModelShadow with
//       alpha 0.3; kind 1: every member by DrawGLModelShadow2 with alpha 0.3; other kinds nothing
//   DrawGL3dModelGroup(model, first, last, x, y, z, xrot, yrot, zrot, scale, yscale, r, g, b)
//       a group's slots first..last (both within 0..130, else nothing at all; first above
//       last walks none) by the member renderers, two-sided by the slot's is2Sided, alpha 1
//   DrawGL3dModelGame2Wire(model, canvas, x, y, z, xrot, yrot, zrot, scale, yscale, r, g, b)
//       kind 0: zrot 0 after placing, the channels, set 5 (xrot, yrot, -1, 0),
//       DrawGLModelGameWire; kind 1: every member by DrawGLModelGame2Wire; alpha 1; other
//       kinds (storms, rigs, plants) push and pop only
//   DrawGL3dModelFrame(model, slot, x, y, z, xrot, yrot, zrot, scale, yscale, r, g, b, a)
//       a group's one slot (0..130 and naming an object, else nothing at all): hidden slots
//       too, no channels, DrawGLModelGame2 whatever its is2Sided
//   DrawGL3dModelSmoothGroup(model, slotA, slotB, mix, x, y, z, xrot, yrot, zrot, scale, yscale, r, g, b, a)
//       as the frame of slot A, drawn only while slot B holds a member too (B's Deleted and LOD
//       untested): DrawGLModelSmoothFrame from A's member towards B's by mix, slot A's
//       placement, set 5 and material, over the faces both have; members without faces of
//       their own draw nothing
// Tints above 1 become 1 on entry (the shadow pass has none). All return 0.
#pragma once

#include <cstdint>

namespace platform {
class Canvas;
}

int DrawGL3dModelShadow(int32_t model, platform::Canvas* canvas, float x, float y, float z, float xrot, float yrot,
                        float zrot, float scale, float height, float further1, float further2);
int DrawGL3dModelGroup(int32_t model, int32_t first, int32_t last, float x, float y, float z, float xrot, float yrot,
                       float zrot, float scale, float yscale, float red, float green, float blue);
int DrawGL3dModelGame2Wire(int32_t model, platform::Canvas* canvas, float x, float y, float z, float xrot,
                           float yrot, float zrot, float scale, float yscale, float red, float green, float blue);
int DrawGL3dModelFrame(int32_t model, int32_t slot, float x, float y, float z, float xrot, float yrot, float zrot,
                       float scale, float yscale, float red, float green, float blue, float alpha);
int DrawGL3dModelSmoothGroup(int32_t model, int32_t slotA, int32_t slotB, float mix, float x, float y, float z,
                             float xrot, float yrot, float zrot, float scale, float yscale, float red, float green,
                             float blue, float alpha);
