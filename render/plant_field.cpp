/*
 * Draws a plant object as a small grid of turned copies. DrawPlantField places a copy on the
 * matrix stack and fills in the arguments its parts share; DrawPart adds the part's own model,
 * colours and material and picks the renderer. The trunk goes first because its returned height
 * feeds the other parts of the same copy.
 */
#include "render/plant_field.h"

#include "gltoolkit/gl_api.h"
#include "model/kind_records.h"
#include "model/store.h"
#include "render/material_pack.h"
#include "render/plant_renderers.h"
#include "render/render_state.h"

namespace render {

namespace {

// Draws one part of one copy; answers whether it drew, and its result.
bool DrawPart(int32_t plant, const TTree& tree, int32_t k, float trunkHeight, const TPlantArgs& copy,
              bool lodGate, float& result) {
  // On any refusal result is left untouched, so the caller must go by the returned bool.
  const TTreePart* part = tree.Part[size_t(k)].get();
  if (!part || part->visible == 0) return false;
  const TModel* object = GeometryModel(part->model, WithDeleted::Yes);
  if (!object || (lodGate && (object->LOD & gLevelOfDetail) <= 0)) return false;
  TPlantArgs a = copy;
  a.plant = plant;
  a.trunkHeight = trunkHeight;
  a.age = tree.age;
  a.partType = k;
  a.part = part;
  a.base.model = part->model;
  a.base.red = part->red3 * copy.base.red;
  a.base.green = part->green3 * copy.base.green;
  a.base.blue = part->blue3 * copy.base.blue;
  a.base.mat = MaterialOf(*object);
  result = object->is2Sided != 0 ? DrawGLPlantGameInv(a) : DrawGLPlantGame(a);
  return true;
}

}  // namespace

void DrawPlantField(int32_t plant, const TPlantFieldCall& call) {
  const TModel* m = LiveModel(plant, WithDeleted::Yes);
  const TTree* tree = m ? m->TreeObject.get() : nullptr;
  gltk::GLApi& gl = gltk::Gl();
  float turn = 30;
  for (int32_t xi = -2; xi <= 1; ++xi) {
    for (int32_t zi = -1; zi <= 1; ++zi) {
      gl.PushMatrix();
      // Turning before translating swings the copy's grid offset around the plant's origin as well
      // as turning the copy itself. The angle runs on across both loops, from 30 for the first
      // copy to 140 for the last.
      gl.Rotate(turn, 0, 1, 0);
      gl.Translate(float(xi), 0, float(zi));
      if (tree) {
        TPlantArgs copy;
        copy.base.red = call.tint.r;
        copy.base.green = call.tint.g;
        copy.base.blue = call.tint.b;
        copy.base.alpha = call.tint.a;
        copy.base.x = call.x + float(xi);
        copy.base.y = call.y;
        copy.base.z = call.z + float(zi);
        copy.base.yrot = call.yrot + turn;
        copy.base.spare = 1.0f;
        float trunkHeight = 1.0f, result = 1.0f;
        if (DrawPart(plant, *tree, 0, 1.0f, copy, call.lodGate, result)) trunkHeight = result;
        // These results are dropped: trunkHeight was already fixed by the trunk, or stays 1.0 when
        // no trunk was drawn.
        for (int32_t k = 1; k <= 3; ++k) DrawPart(plant, *tree, k, trunkHeight, copy, call.lodGate, result);
      }
      turn += 10;
      gl.PopMatrix();
    }
  }
}

}  // namespace render
