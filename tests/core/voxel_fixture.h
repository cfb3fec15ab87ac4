// Shared by the voxel tests: setting the snap box, and reading a voxel's
// cell and colour back.
#pragma once

#include <array>

#include "core_fixture.h"
#include "model/palette.h"
#include "model/voxel_cells.h"
#include "object_readback.h"

class VoxelTest : public CoreTest {
 protected:
  static void Box(int x, int x1, int y, int y1, int z, int z1) {
    gSnapX = x;
    gSnapX1 = x1;
    gSnapY = y;
    gSnapY1 = y1;
    gSnapZ = z;
    gSnapZ1 = z1;
  }
  static std::array<int32_t, 6> BoxNow() { return {gSnapX, gSnapX1, gSnapY, gSnapY1, gSnapZ, gSnapZ1}; }
  // The cell of the voxel's first vertex.
  static I3 CellOf(int32_t slot) {
    const TVertexSel& v = Vertexes[Models[slot]->VertexStart];
    return {CorrectVoxelPos(v.x), CorrectVoxelPos(v.y), CorrectVoxelPos(v.z)};
  }
  static int32_t ColourOf(int32_t slot) { return FaceCols[Models[slot]->FaceStart].col1; }
  static std::array<int32_t, 4> RgbaOf(int32_t slot) {
    const TRGBAColor& c = Colors[ColourOf(slot)];
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
  }
  int32_t Voxel(int x, int y, int z, int r = 100, int g = 100, int b = 100, int a = 255) {
    return core->CreateNewVoxel(float(x), float(y), float(z), r, g, b, a);
  }
};
