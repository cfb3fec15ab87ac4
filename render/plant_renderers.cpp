/*
 * Grows one plant part and sends its triangles in a single batch. Both entry points run
 * DrawPlantPart and differ only in the side they pass. GrowPlantPart fills the shared scratch
 * positions and hands instances to the emit callback, which bends them if needed and sends their
 * faces, so all of that happens between Begin and End.
 */
#include "render/plant_renderers.h"

#include "framework/static_rand.h"
#include "gltoolkit/gl_api.h"
#include "model/deg_math.h"
#include "model/editor_modes.h"
#include "model/kind_records.h"
#include "model/store.h"
#include "render/family_emit.h"
#include "render/plant_shape.h"
#include "render/position_scratch.h"
#include "render/render_state.h"
#include "render/wind_bend.h"

namespace {

float DrawPlantPart(const render::TPlantArgs& a, render::PlantSide side) {
  const TModel* m = render::StartFamilyCall(a.base.model);
  const TModel* plant = LiveModel(a.plant, WithDeleted::Yes);
  // Leaves before any draw state is opened; 1.0 is also the height DrawPlantField assumes when it
  // has no trunk.
  if (!m || !plant || !plant->TreeObject || !a.part) return 1.0f;
  const bool one = side == render::PlantSide::OneSided;
  const render::TFamilyStyle& style =
      one ? render::kPlantOneSided : (a.partType == 0 ? render::kTrunkTwoSided : render::kPlantTwoSided);

  render::OpenFamilyDraw(*m, a.base, style.blend);
  gltk::Gl().Begin(gltk::kTriangles);
  render::SendMaterialAttributes(render::MaterialAttributes(a.base.mat, TextureMapImage != nullptr, style.set7q));

  const render::TTint multiplier = render::TintOf(a.base);
  const auto emit = [&](const render::TPlantInstance& inst) {
    render::TPositions positions(render::GrownPositions(), m->VertexStart);
    if (m->bend > 0) {
      // Takes the copy's and the instance's turns out of the wind direction, so the wind is
      // expressed in the instance's own frame. With GLWindDir 90, yrot 30 and turn 60, d is 0 and
      // the wind is 0 in x and -GLWindPower in z.
      const double d = double(GLWindDir - a.base.yrot - inst.turn);
      const render::TWind wind{static_cast<float>(GLWindPower * SinD(d)), static_cast<float>(GLWindPower * SinD(GLWindUp)),
                               static_cast<float>(-GLWindPower * CosD(d)), GLWindPower};
      render::BendCopy(*m, wind, inst.positions);
      // Switches to the bent scratch; without this the faces would be sent from the unbent grown
      // positions.
      positions = render::TPositions(render::BentPositions(), m->VertexStart);
    }
    render::EmitFaces(*m, positions, multiplier, style, {inst.red, inst.green, inst.blue});
  };
  const render::TPlantPartCall call{*plant->TreeObject, *a.part,  *m,        a.age, a.partType,
                                    a.trunkHeight,      a.base.x, a.base.y, side};
  const float height = render::GrowPlantPart(call, GLRand, render::GrownPositions(), emit);

  gltk::Gl().End();
  render::CloseFamilyDraw();
  return height;
}

}  // namespace

float DrawGLPlantGame(const render::TPlantArgs& a) { return DrawPlantPart(a, render::PlantSide::OneSided); }
float DrawGLPlantGameInv(const render::TPlantArgs& a) { return DrawPlantPart(a, render::PlantSide::TwoSided); }
