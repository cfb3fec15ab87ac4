// Small records that fill the scene arrays (see store.h).
//
//   TVertex      a point or a triple of transform values; new: (1, 1, 1)
//   TVertexSel   one edited vertex of Vertexes: position, selection, weight
//   TFaceVertex  one face of FaceVerts: absolute corner indices and texture
//                coordinates; FaceSelect reuses it for per-corner flags
//   TFaceColor   palette index of each corner of one face (FaceCols)
//   TRGBAColor   one palette entry of Colors, floats 0..1, plus its free flag
//   TVertexCol   a point with a colour number (selection marquee corners)
//   TFaces       per-face marker record of Faces (never read)
#pragma once

#include <cstdint>

class TVertex {
 public:
  float x = 1.0f;  // a new point is (1, 1, 1), not the origin
  float y = 1.0f;
  float z = 1.0f;

  TVertex() = default;
  TVertex(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  // Takes the source's position; with no source nothing changes.
  int32_t Copy(const TVertex* source) {
    if (source) { x = source->x; y = source->y; z = source->z; }
    return 0;
  }
};

class TVertexSel {
 public:
  float x = 0, y = 0, z = 0;  // position in model space
  int32_t sel = 0;             // 1 selected
  int32_t sel2 = 0;            // scratch mark of the operations
  float weight = 0;            // deformer weight; deformers move only weight > 0
  float xtra = 0;              // per-vertex noise factor
};

class TFaceVertex {
 public:
  int32_t v1 = 0, v2 = 0, v3 = 0;  // absolute vertex indices (FaceSelect: corner flags)
  float tx1 = 0, ty1 = 0;
  float tx2 = 1, ty2 = 0;
  float tx3 = 0, ty3 = 1;
  float v1nx = 0, v1ny = 0, v1nz = 0;  // a normal nothing uses
};

class TFaceColor {
 public:
  int32_t col1 = 0, col2 = 0, col3 = 0;  // indices into Colors
};

class TRGBAColor {
 public:
  float r = 0, g = 0, b = 0, a = 0;  // 0..1
  // 1 only after RemoveUnusedColors found no corner using the entry; AddColor
  // reuses such entries first. An entry in use is never free, whatever its
  // colour, so black with alpha 0 is an ordinary colour.
  int32_t isFree = 0;

  int32_t SetCol(float r_, float g_, float b_, float a_) {
    r = r_; g = g_; b = b_; a = a_;
    return 0;
  }
};

class TVertexCol {
 public:
  float x = 0, y = 0, z = 0;
  int32_t col = 0;
};

class TFaces {
 public:
  int16_t triangle = 0;  // never read
};
