// The per-model draw of the 3D view: one scene object, as it looks at this
// moment of its animation, into the current matrix.
//
//   DrawGL3dModelGame2Edit(model, canvas, x, y, z, xrot, yrot, zrot, scale, yscale, red, green, blue)
//       1. each tint channel above 1 becomes 1 (no lower limit)
//       2. elapsed = clock - GlobalTime, once (the channels of this call share it)
//       3. push; Rotate(yrot, 0,1,0), Rotate(xrot, 1,0,0), Rotate(zrot, 0,0,1),
//          Scale(scale, scale * yscale, scale); no translation: x, y, z are only handed on
//       4. by kind (nType):
//          0  polygon  zrot = 0; the object's channels (may change the tint); set 5 (xrot, yrot, 0);
//                      DrawGLModelGame, or DrawGLModelGameInv when is2Sided is not 0
//          1  group    the member slots (group_walk.h): kinds 0 and 12 drawn, kind 10 emits, each
//                      slot with its own set 5; the member gizmo on the selected slot while a group tool is on
//          11 text     zrot = 0; the object's channels; set 5 (xrot, yrot, 0); the selected glyphs
//          12 voxel    set 5 (xrot, yrot, zrot); DrawGLModelVoxel
//          8  plant    set 5 (xrot, yrot, zrot) once; the field of twelve copies (plant_field.h)
//          4 rig       set 5 (xrot, yrot, zrot); the bone tree at rest (bone_walks.h)
//          13 pose     the posed bone tree of its rig (bone_walks.h); nothing, not even
//                      set 5, without a record naming a rig
//          14 key-frame animation  set 5 (xrot, yrot, zrot); DrawGL3dModelAnimMove
//                      (keyframe_draw.h) with the call's values, tint and alpha 1
//          10 storm    no attribute, nothing drawn: one emission step (storm_emit.h) born at
//                      the storm's first vertex plus (x, y, z), whatever the rotations and scale
//          2, 3, 5, 7, 9 and any other value: nothing at all
//       5. pop; return 0
//     Whatever the kind, the matrix stack and the current matrix are as before the call.
//     An index that names no object record draws nothing.
//   DrawGL3dModelGame(model, canvas, x, y, z, yrot, scale, yscale, red, green, blue)
//       the above with (x, -y, -z), rotations (0, yrot, 0); nothing calls it
//   XYZRotateGame(dst, src)   dst = src's three coordinates; nothing calls it
#pragma once

#include <cstdint>

class vector3d;

namespace platform {
class Canvas;
}

int DrawGL3dModelGame2Edit(int32_t model, platform::Canvas* canvas, float x, float y, float z, float xrot,
                           float yrot, float zrot, float scale, float yscale, float red, float green,
                           float blue);
int DrawGL3dModelGame(int32_t model, platform::Canvas* canvas, float x, float y, float z, float yrot,
                      float scale, float yscale, float red, float green, float blue);
int XYZRotateGame(vector3d& dst, const vector3d& src);
