// [SECTION] The extras: reference figure, light and wind.
#include "core/extra_objects.h"

#include <array>
#include <cstdio>
#include <vector>

#include "core/core3d.h"
#include "core/primitive_rings.h"
#include "model/builder.h"
#include "model/palette.h"

namespace {

struct Extra {
  const char* name;
  int32_t kind;
  std::vector<std::array<float, 3>> vertices;
  std::vector<std::array<int32_t, 3>> faces;
  int32_t r, g, b;  // colour through AddColor; r < 0: palette index 0 itself
};

const Extra& ExtraAt(int32_t which) {
  // The figure's vertex and face order is fixed: the views read the image
  // frames from the first and third corner of each triangle.
  static const Extra kExtras[] = {
      {"Quor",
       ModelType::Figure,
       {{-0.11f, 0.62f, 0}, {0.29f, 0.62f, 0}, {0.29f, 0, 0}, {0, 0.62f, -0.15f}, {0, 0.62f, 0.05f}, {0, 0, -0.15f}},
       {{0, 1, 2}, {3, 4, 5}},
       -1, 0, 0},
      {"Light", ModelType::Light, {{1.5f, 1.5f, -1.5f}, {0, 0, 0}}, {{0, 1, 0}}, 255, 255, 255},
      {"Wind", ModelType::Wind, {{1.5f, 1.5f, -1.5f}, {0, 0, 0}}, {{0, 1, 0}}, 255, 155, 0},
  };
  return kExtras[which];
}

}  // namespace

int32_t BuildExtraObject(int32_t which, int32_t& currentModel) {
  std::printf("createextrasprimitive = %d\n", which);
  if (which < 0 || which > 2) return 0;
  const Extra& e = ExtraAt(which);
  const int32_t colour = e.r < 0 ? 0 : AddColor(e.r, e.g, e.b, 255);

  ModelData.ModelBegin(ModelData.ModelPtr - 1, e.name, e.kind);
  ModelData.VertexBegin();
  for (const auto& v : e.vertices) AppendVertex(v[0], v[1], v[2]);
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  for (const auto& f : e.faces) AppendFace(f[0], f[1], f[2], colour, colour, colour);
  ModelData.FaceEnd();
  currentModel = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return 0;
}

int T3dCore::CreateExtrasPrimitive() { return BuildExtraObject(ExtrasPrimitive, CurrentModel); }
